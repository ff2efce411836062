import cldr from 'cldr:sr';
import { basics } from './basics.js';

const b = basics('sr', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
