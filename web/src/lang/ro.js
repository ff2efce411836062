import cldr from 'cldr:ro';
import { basics } from './basics.js';

const b = basics('ro', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
