// The drift charts: Pascha's Gregorian date through the years, and how
// often each date comes in a span of years. The module gives every number
// (the band of dates each column of pixels reaches, the count of each
// date); this module draws them as SVG whenever their sections are laid
// out (on screen or not, and for print), with their numbers in tables that
// are filled while they are open, and copies them as CSV.
import { makeRow, setAttribute, setText } from '../shared/dom.js';
import { csvText, offerFile } from '../shared/files.js';
import { chartWords } from './chart-words.js';

let bridge;
let year = null;  // the field's year the charts follow
let frame = 0;    // the animation frame that draws them, or 0
// The numbers drawn, for the tables and the copies.
let bands = null;   // { first, last, columns: [{ first, last, fromYear, toYear }] }
let counts = null;  // { first, last, julian, gregorian }

const yearSpan = document.getElementById('drift-span');
const yearChart = document.getElementById('drift-chart');
const yearSummary = document.getElementById('drift-summary');
const yearDetails = document.getElementById('drift-details');
const yearRows = document.getElementById('drift-rows');
const countSpan = document.getElementById('dates-span');
const julianChart = document.getElementById('dates-julian');
const gregorianChart = document.getElementById('dates-gregorian');
const countSummary = document.getElementById('dates-summary');
const countDetails = document.getElementById('dates-details');
const countRows = document.getElementById('dates-rows');

// The plot's margins and height in CSS pixels; its width is the chart's.
// The left margin takes the widest month name of the language shown, and
// at least kLeastLeft.
const kLeastLeft = 48;
let marginLeft = kLeastLeft;
let measured = false;
const kRight = 12;
const kTop = 8;
const kBottom = 24;
const kHeight = 280;
// The width a chart is drawn at for print, in CSS pixels: about an A4 or a
// Letter page's within its margins. Printed, each chart scales to the
// page's width from there.
const kPrintWidth = 640;
// The dates drawn either side of those the Gregorian histogram's Paschas
// reach.
const kDateMargin = 3;

const round = (n) => Math.round(n * 10) / 10;

// A date by its place among the 366 dates of a leap year, in the module's
// order: { month, day }.
function dateOfIndex(index) {
  let month = 12;
  while (bridge.monthStarts[month - 1] > index) {
    month -= 1;
  }
  return { month, day: index - bridge.monthStarts[month - 1] + 1 };
}

// The years the year chart shows: that many around the field's year, kept
// within the range.
function spanOf(years) {
  const [low, high] = [bridge.firstPaschaJulianYear, bridge.lastPaschaJulianYear];
  const first = Math.max(low, Math.min(year - Math.floor(years / 2), high - years + 1));
  return { first, last: first + years - 1 };
}

// The width of a chart's frame on screen, at least 240 pixels.
const widthOf = (svg) => Math.max(Math.floor(svg.parentElement.clientWidth), 240);

// Sizes a chart to a width: gives the plot's width and bottom edge. The
// view box lets a printed chart scale to the page's width.
function frameOf(svg, width, height = kHeight) {
  setAttribute(svg, 'width', width);
  setAttribute(svg, 'height', height);
  setAttribute(svg, 'viewBox', `0 0 ${width} ${height}`);
  return { plot: width - marginLeft - kRight, bottom: height - kBottom };
}

const kSvg = 'http://www.w3.org/2000/svg';

// Gives an SVG element exactly these attributes ({ name: value }, in their
// order) and, where given, this text, writing only what differs.
function renew(element, attributes, text) {
  for (const name of element.getAttributeNames()) {
    if (!(name in attributes)) {
      element.removeAttribute(name);
    }
  }
  for (const [name, value] of Object.entries(attributes)) {
    setAttribute(element, name, value);
  }
  if (text !== undefined) {
    setText(element, text);
  }
}

// An SVG element with its attributes and, where given, its text.
function svgElement(name, attributes, text) {
  const element = document.createElementNS(kSvg, name);
  renew(element, attributes, text);
  return element;
}

// An SVG text element's attributes: at x, y, of a class where one is named.
const textAttributes = (x, y, className = '') => (className === '' ? { x, y } : { x, y, class: className });

// Writes a chart's drawing: its shapes ([[name, attributes]]) and its texts
// ({ x, y, text, className }) as SVG elements. Where the chart holds the
// same elements as the drawing, in the same order, they are kept and only
// the attributes and texts that differ are written (a step of the year
// moves a few); else the elements are made apart from the page and put in
// at once. A page that reads right to left mirrors the drawing, so that
// its years run from the right; each text keeps its letters unmirrored
// round its own anchor, where the page's direction (rtl) anchors it from
// the other side.
function drawChart(svg, width, shapes, texts) {
  const mirrored = document.documentElement.dir === 'rtl';
  const drawing = [...shapes, ...texts.map(({ x, y, text, className }) => ['text', mirrored
    ? { ...textAttributes(x, y, className), transform: `matrix(-1 0 0 1 ${2 * x} 0)` }
    : textAttributes(x, y, className), text])];
  let parent = svg;
  if (mirrored) {
    const group = svg.firstElementChild;
    const transform = { transform: `matrix(-1 0 0 1 ${width} 0)` };
    if (svg.childElementCount === 1 && group.localName === 'g') {
      renew(group, transform);
    } else {
      svg.replaceChildren(svgElement('g', transform));
    }
    parent = svg.firstElementChild;
  }
  const kept = parent.children;
  if (kept.length === drawing.length && drawing.every(([name], i) => kept[i].localName === name)) {
    drawing.forEach(([, attributes, text], i) => renew(kept[i], attributes, text));
  } else {
    parent.replaceChildren(...drawing.map(([name, attributes, text]) => svgElement(name, attributes, text)));
  }
}

// Names below a plot: the first starts at its left edge and the last ends
// at its right one, so that neither is cut; the others are centred.
function labelsBelow(labels, bottom) {
  return labels.map(([x, text], i) => ({
    x: round(x), y: bottom + 16, text, className: i === 0 ? 's' : i < labels.length - 1 ? 'x' : '',
  }));
}

// The months' lines down the left of a plot, and their names (a text
// stands at its end; class x centres it, class s starts it).
function monthAxis(width, yOf) {
  const starts = bridge.monthStarts.map((start) => round(yOf(start)));
  return {
    lines: ['path', { class: 'grid', d: starts.map((y) => `M${marginLeft} ${y}H${width - kRight}`).join('') }],
    names: starts.map((y, m) => ({ x: marginLeft - 6, y: y + 10, text: chartWords.month(m) })),
  };
}

// Pascha through the years: for each column of pixels the band of dates
// its years reach, a band wrapping through the year's end drawn as its two
// parts; the Western Easter's dates from its first year; the field's year.
function drawYears(width) {
  const { first, last } = spanOf(Number(yearSpan.value));
  const { plot, bottom } = frameOf(yearChart, width);
  const yOf = (index) => kTop + ((bottom - kTop) * index) / bridge.dates;
  const xOf = (y) => marginLeft + (plot * (y - first)) / (last - first + 1);
  const columns = bridge.chartBands(first, last, Math.min(plot, bridge.mostColumns)) ?? [];
  bands = { first, last, columns };
  const step = plot / columns.length;
  let path = '';
  columns.forEach(({ first: top, last: end }, i) => {
    const x = round(marginLeft + i * step);
    const parts = top <= end ? [[top, end]] : [[top, bridge.dates - 1], [0, end]];
    for (const [from, to] of parts) {
      // A run of a date or two is drawn 3 pixels tall, so that it shows.
      const grow = Math.max(3 - (yOf(to + 1) - yOf(from)), 0) / 2;
      path += `M${x} ${round(yOf(from) - grow)}h${round(step)}V${round(yOf(to + 1) + grow)}h${round(-step)}z`;
    }
  });
  const western = [];
  if (last >= bridge.firstWesternYear) {
    const x = round(xOf(Math.max(first, bridge.firstWesternYear)));
    western.push(['rect', {
      class: 'western', x, width: round(marginLeft + plot - x), y: round(yOf(bridge.easterFirstDate)),
      height: round(yOf(bridge.easterLastDate + 1) - yOf(bridge.easterFirstDate)),
    }]);
  }
  const pascha = bridge.paschaBands(year, year, 1)[0].first;
  const x = round(xOf(year + 0.5));
  // Five years named below the plot, three where it is narrow.
  const tickSteps = plot < 480 ? 2 : 4;
  const ticks = Array.from({ length: tickSteps + 1 }, (_, t) => first + Math.round(((last - first) * t) / tickSteps));
  const axis = monthAxis(width, yOf);
  drawChart(yearChart, width, [
    axis.lines, ...western, ['path', { class: 'band', d: path }],
    ['line', { class: 'mark', x1: x, x2: x, y1: kTop, y2: bottom }],
    ['circle', { class: 'mark', cx: x, cy: round(yOf(pascha + 0.5)), r: 4 }],
  ], [
    ...axis.names,
    ...labelsBelow(ticks.map((tick, t) => [t === 0 ? marginLeft : t === tickSteps ? marginLeft + plot : xOf(tick),
      chartWords.year(tick)]), bottom),
  ]);
  setAttribute(yearChart, 'data-year', year);
  setAttribute(yearChart, 'data-first', first);
  const band = bridge.paschaBands(first, last, 1)[0];
  yearSummary.textContent = chartWords.yearsSummary({
    year, pascha: dateOfIndex(pascha), first, last, from: dateOfIndex(band.first), to: dateOfIndex(band.last),
    wraps: band.first > band.last, whole: band.last - band.first === bridge.dates - 1,
  });
  if (yearDetails.open) {
    fillYearRows();
  }
}

// Bars of counts over a row of dates, the dates named below at some of
// them: labels are [place in the row, text], the first and the last
// standing at the plot's edges.
function drawBars(svg, width, values, labels) {
  const height = 160;
  const { plot, bottom } = frameOf(svg, width, height);
  const most = Math.max(...values, 1);
  const step = plot / values.length;
  let path = '';
  values.forEach((count, i) => {
    if (count > 0) {
      const top = kTop + ((bottom - kTop) * (most - count)) / most;
      path += `M${round(marginLeft + i * step)} ${bottom}V${round(top)}h${round(Math.max(step - 1, 0.5))}V${bottom}z`;
    }
  });
  drawChart(svg, width, [
    ['path', { class: 'grid', d: `M${marginLeft} ${bottom}H${width - kRight}` }], ['path', { class: 'band', d: path }],
  ], [
    { x: marginLeft - 6, y: kTop + 10, text: String(most) },
    { x: marginLeft - 6, y: bottom, text: '0' },
    ...labelsBelow(labels.map(([i, text], n) =>
      [n === 0 ? marginLeft : n === labels.length - 1 ? marginLeft + plot : marginLeft + (i + 0.5) * step, text]), bottom),
  ]);
  setAttribute(svg, 'data-year', year);
}

// The dates the Gregorian histogram spans: those from the band its Paschas
// reach, a few more either side, in order round the year's end where the
// band runs through it; every date from 1 January where that is most.
function gregorianWindow(band) {
  const length = (band.last - band.first + bridge.dates) % bridge.dates + 1 + 2 * kDateMargin;
  const start = length >= bridge.dates ? 0 : (band.first - kDateMargin + bridge.dates) % bridge.dates;
  return Array.from({ length: Math.min(length, bridge.dates) }, (_, i) => (start + i) % bridge.dates);
}

// Some places in a row of `length`, the first and the last among them:
// three where the plot is narrow, five where it is wide.
function labelPlaces(length, plot) {
  const gaps = plot < 480 ? 2 : 4;
  return [...new Set(Array.from({ length: gaps + 1 }, (_, n) => Math.round(((length - 1) * n) / gaps)))];
}

// How often each date: Pascha's Julian-calendar dates over the span, and
// the Gregorian dates the same Paschas fall on.
function drawCounts(width) {
  const first = Math.min(year, bridge.lastPaschaJulianYear - Number(countSpan.value) + 1);
  const found = bridge.paschaDateCounts(first, Number(countSpan.value));
  counts = { first, last: first + Number(countSpan.value) - 1, ...found };
  const julianDate = (i) => dateOfIndex(bridge.easterFirstDate + i);
  drawBars(julianChart, width, counts.julian, [0, 10, 20, 34].map((i) => [i, chartWords.shortDate(julianDate(i))]));
  const dates = gregorianWindow(found.band);
  setAttribute(gregorianChart, 'data-dates', dates.length);
  drawBars(gregorianChart, width, dates.map((i) => counts.gregorian[i]),
    labelPlaces(dates.length, width - marginLeft - kRight).map((n) => [n, chartWords.shortDate(dateOfIndex(dates[n]))]));
  const reached = Array.from(counts.gregorian, (count, i) => [count, i]).filter(([count]) => count > 0);
  const most = reached.reduce((best, entry) => (entry[0] > best[0] ? entry : best));
  countSummary.textContent = chartWords.countsSummary({
    years: counts.last - first + 1, first, last: counts.last,
    fewest: Math.min(...counts.julian), most: Math.max(...counts.julian),
    dates: reached.length, mostDate: dateOfIndex(most[1]), mostCount: most[0],
  });
  if (countDetails.open) {
    fillCountRows();
  }
}

// The rows of a table body, renewed from lists of cell texts, a row's
// first cell its header.
function fillRows(body, rows) {
  body.replaceChildren(...rows.map(([header, ...cells]) => makeRow(header, cells)));
}

// Each column's first and last years and the dates they reach.
function yearRowsOf() {
  return bands.columns.map(({ first, last, fromYear, toYear }) => [fromYear, toYear, dateOfIndex(first), dateOfIndex(last)]);
}

function fillYearRows() {
  fillRows(yearRows, yearRowsOf().map(([from, to, top, end]) => [
    chartWords.yearRange(from, to), chartWords.date(top), chartWords.date(end)]));
}

function countRowsOf() {
  return [
    ...Array.from(counts.julian, (count, i) => ['julian', dateOfIndex(bridge.easterFirstDate + i), count]),
    ...Array.from(counts.gregorian, (count, i) => ['gregorian', dateOfIndex(i), count]).filter(([, , count]) => count > 0),
  ];
}

function fillCountRows() {
  fillRows(countRows, countRowsOf().map(([calendar, date, count]) => [
    chartWords.calendars[calendar], chartWords.date(date), String(count)]));
}

// The charts, each drawn at the next frame while its section is laid out
// (on screen or scrolled away, so that a picture of the whole page or a
// printed one shows it) and its year, span or width has changed since it
// was last drawn: steps of the year quicker than frames draw once, and a
// chart in a hidden section costs a step nothing until it is shown.
const charts = [
  { svg: yearChart, span: yearSpan, draw: drawYears },
  { svg: julianChart, span: countSpan, draw: drawCounts },
].map((chart) => ({ ...chart, section: chart.svg.closest('section'), drawn: '' }));

// Draws the charts whose sections are laid out and whose drawing is out of
// date, at their frames' widths or at `width`.
function drawDue(width) {
  for (const chart of charts) {
    // A section with no boxes is not displayed: it or a container is
    // hidden.
    if (chart.section.getClientRects().length === 0) {
      continue;
    }
    if (!measured) {
      measured = true;
      marginLeft = widestMonth(chart.svg) + 10;
    }
    const at = width ?? widthOf(chart.svg);
    const key = `${year} ${chart.span.value} ${at}`;
    if (key !== chart.drawn) {
      chart.drawn = key;
      chart.draw(at);
    }
  }
}

// The widest month name on the axis, in CSS pixels, as a laid-out chart
// writes it; at least what the left margin leaves at its least.
function widestMonth(svg) {
  svg.replaceChildren(...Array.from({ length: 12 }, (_, m) => svgElement('text', textAttributes(0, 0), chartWords.month(m))));
  const widths = Array.from(svg.querySelectorAll('text'), (text) => text.getComputedTextLength());
  return Math.max(kLeastLeft - 10, Math.ceil(Math.max(...widths)));
}

function schedule() {
  if (frame !== 0 || year === null) {
    return;
  }
  frame = window.requestAnimationFrame(() => {
    frame = 0;
    drawDue();
  });
}

// Shows the field's year in the charts.
export function drawCharts(g) {
  year = g;
  schedule();
}

// Copies a chart's numbers as CSV, or offers them as a file where the
// browser gives the page no clipboard.
async function copyCsv(text, name, status) {
  try {
    await navigator.clipboard.writeText(text);
    status.textContent = chartWords.copied;
  } catch {
    // No clipboard (a page over plain http) or a refusal: the file instead.
    offerFile(text, name, 'text/csv');
    status.textContent = chartWords.saved(name);
  }
}

export function startCharts(moduleBridge) {
  bridge = moduleBridge;
  yearSpan.addEventListener('change', schedule);
  countSpan.addEventListener('change', schedule);
  // A section's size changes when it is shown or hidden and when the
  // page's width changes.
  const sized = new ResizeObserver(schedule);
  for (const chart of charts) {
    sized.observe(chart.section);
  }
  // A frame still to come may not run before the page is printed: the
  // charts are drawn now, at the print width, and again for the screen
  // after.
  window.addEventListener('beforeprint', () => {
    window.cancelAnimationFrame(frame);
    frame = 0;
    if (year !== null) {
      drawDue(kPrintWidth);
    }
  });
  window.addEventListener('afterprint', schedule);
  yearDetails.addEventListener('toggle', () => yearDetails.open && bands !== null && fillYearRows());
  countDetails.addEventListener('toggle', () => countDetails.open && counts !== null && fillCountRows());
  const iso = ({ month, day }) => `${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
  // Until a chart is drawn there is nothing to copy.
  document.getElementById('drift-copy').addEventListener('click', () => bands !== null && copyCsv(
    csvText([chartWords.yearsCsvHeader, ...yearRowsOf().map(([from, to, top, end]) => [from, to, iso(top), iso(end)])]),
    chartWords.fileName('drift', bands.first, bands.last), document.getElementById('drift-status')));
  document.getElementById('dates-copy').addEventListener('click', () => counts !== null && copyCsv(
    csvText([chartWords.countsCsvHeader, ...countRowsOf().map(([calendar, date, count]) => [calendar, iso(date), count])]),
    chartWords.fileName('dates', counts.first, counts.last), document.getElementById('dates-status')));
}
