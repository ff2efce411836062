import cldr from 'cldr:ar';
import { basics } from './basics.js';

const b = basics('ar', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
