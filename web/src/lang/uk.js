import cldr from 'cldr:uk';
import { basics } from './basics.js';

const b = basics('uk', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
