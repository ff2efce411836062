// What every view does to its elements: text, attributes and whether it is
// hidden written only where they change, so that a step of the year
// rewrites and lays out again only what differs; and a table made with its
// caption, its header row and its rows from plain texts.

// Sets an element's text, where it differs.
export function setText(element, text) {
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

// Sets an element's attribute to a text or a number, where it differs.
export function setAttribute(element, name, value) {
  const text = String(value);
  if (element.getAttribute(name) !== text) {
    element.setAttribute(name, text);
  }
}

// Shows or hides an element, where that changes.
export function setHidden(element, hidden) {
  if (element.hidden !== hidden) {
    element.hidden = hidden;
  }
}

// A header cell with a text, naming its row or its column (scope).
function headerCell(scope, text) {
  const cell = document.createElement('th');
  cell.scope = scope;
  cell.textContent = text;
  return cell;
}

// A body row: a header cell with a text, naming the row, then a cell for
// each of `texts`.
export function makeRow(header, texts) {
  const row = document.createElement('tr');
  row.append(headerCell('row', header));
  for (const text of texts) {
    row.insertCell().textContent = text;
  }
  return row;
}

// Header cells naming columns, one for each text.
export function columnHeaders(texts) {
  return texts.map((text) => headerCell('col', text));
}

// A table with a caption, a header row naming its columns by `headers` and
// an empty body: { table, caption, body }. The caption's text is the
// caller's to set.
export function makeTable(headers) {
  const table = document.createElement('table');
  const caption = table.createCaption();
  table.createTHead().insertRow().append(...columnHeaders(headers));
  return { table, caption, body: table.createTBody() };
}
