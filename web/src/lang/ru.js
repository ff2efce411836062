import cldr from 'cldr:ru';
import { basics } from './basics.js';

const b = basics('ru', cldr);
export default { dir: 'ltr', markup: { ...b.monthHeaders, Year: 'Год' }, words: {} };
