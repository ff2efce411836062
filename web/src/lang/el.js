import cldr from 'cldr:el';
import { basics } from './basics.js';

const b = basics('el', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
