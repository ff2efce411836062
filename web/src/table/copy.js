// Copying the table: as the console program prints it, or as CSV. Without
// the clipboard API (a page served over plain http has none) the text is
// selected in a box to copy by hand, and offered as a file. What a copy
// says belongs to the table it copied: a new table clears it.
import { csvText } from '../shared/files.js';
import { copyWords } from './table-words.js';
import { kMonths } from '../shared/words.js';
import { cellText, isCurrent, shownYear } from './table.js';

let bridge;
let downloadUrl = null;

const textButton = document.getElementById('copy');
const csvButton = document.getElementById('copy-csv');
const status = document.getElementById('copy-status');
const fallback = document.getElementById('copy-fallback');
const box = document.getElementById('copy-box');
const boxLabel = document.getElementById('copy-box-label');
const download = document.getElementById('copy-download');

// The table as CSV: a header row of months, then a row per day with the day
// and its twelve cells as the page shows them, empty for dates that do not
// exist; CR LF after each row.
function tableCsv() {
  const rows = [[copyWords.csvHeader, ...kMonths]];
  for (let day = 1; day <= bridge.days; day += 1) {
    const row = [String(day)];
    for (let month = 0; month < bridge.months; month += 1) {
      row.push(cellText((day - 1) * bridge.months + month));
    }
    rows.push(row);
  }
  return csvText(rows);
}


function offerText(text, kind, reason) {
  const start = shownYear();
  const name = copyWords.fileName(start, kind.extension);
  box.value = text;
  boxLabel.textContent = copyWords.boxLabel(start, kind.name);
  if (downloadUrl !== null) {
    URL.revokeObjectURL(downloadUrl);
  }
  downloadUrl = URL.createObjectURL(new Blob([text], { type: kind.type }));
  download.href = downloadUrl;
  download.download = name;
  download.textContent = copyWords.save(name);
  fallback.hidden = false;
  box.focus();
  box.select();
  // The old way to copy a selection still works where the browser allows it.
  const copied = document.execCommand('copy');
  status.textContent = copied ? copyWords.copiedAndBox(start, kind.name) : copyWords.notCopied(start, reason);
}

async function copyTable(kind) {
  const text = kind === copyWords.kinds.csv ? tableCsv() : bridge.tableText();
  if (navigator.clipboard?.writeText === undefined) {
    offerText(text, kind, copyWords.noClipboard);
    return;
  }
  try {
    await navigator.clipboard.writeText(text);
    fallback.hidden = true;
    status.textContent = copyWords.copied(shownYear(), kind.name);
  } catch (error) {
    offerText(text, kind, copyWords.refused(error.message));
  }
}

// Forgets the last copy: its words and its box belonged to another table.
export function clearCopy() {
  if (status.textContent !== '') {
    status.textContent = '';
  }
  if (!fallback.hidden) {
    fallback.hidden = true;
    box.value = '';
  }
}

// The buttons copy only the field's own table.
export function renewCopy() {
  textButton.disabled = !isCurrent();
  csvButton.disabled = textButton.disabled;
}

export function startCopy(moduleBridge) {
  bridge = moduleBridge;
  textButton.addEventListener('click', () => copyTable(copyWords.kinds.text));
  csvButton.addEventListener('click', () => copyTable(copyWords.kinds.csv));
}
