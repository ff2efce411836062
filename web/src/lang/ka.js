import cldr from 'cldr:ka';
import { basics } from './basics.js';

const b = basics('ka', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
