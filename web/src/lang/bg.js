import cldr from 'cldr:bg';
import { basics } from './basics.js';

const b = basics('bg', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
