// Files the page gives: rows as CSV, and a text offered for download.

// Rows of cells as CSV, CR LF after each row.
export function csvText(rows) {
  return rows.map((row) => `${row.map(csvCell).join(',')}\r\n`).join('');
}

// A cell as RFC 4180 writes it: in quotes, its quotes doubled, where it
// holds a comma, a quote or a line break.
function csvCell(cell) {
  const text = String(cell);
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// Offers a file for download under a name.
export function offerFile(text, name, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), 60000);
}
