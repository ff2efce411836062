// What both of the page's modules share with their bridges: the layout
// each writes of the records it shares with the page, read into named
// numbers, the records read from its memory by that layout, and the
// module's bytes inflated and compiled. Nothing here knows where a field
// stands but from the layout.
import { base91Bytes } from './base91.js';

// The layout text the module writes: a line a record or group of named
// numbers, "Name key:number key:number ...". Gives { Name: { key: number } }.
export function parseLayout(text) {
  const layout = {};
  for (const line of text.split('\n')) {
    if (line === '') {
      continue;
    }
    const [name, ...pairs] = line.split(' ');
    layout[name] = Object.fromEntries(pairs.map((pair) => {
      const [key, value] = pair.split(':');
      return [key, Number(value)];
    }));
  }
  return layout;
}

// The named numbers of one line of the layout, each of which the page asks
// for by name; a name the module does not give stops the page at once, not
// at the first use of a number that is not there.
export function take(layout, name, keys) {
  const line = layout[name];
  if (line === undefined) {
    throw new Error(`the module's layout has no ${name}`);
  }
  for (const key of keys) {
    if (!Number.isInteger(line[key])) {
      throw new Error(`the module's layout has no ${name}.${key}`);
    }
  }
  return line;
}

// Reads `count` records of a layout from the module's memory: an object a
// record, with the record's fields by their names (all 32-bit integers).
export function readRecords(memory, pointer, count, record, fields) {
  const view = new DataView(memory.buffer);
  return Array.from({ length: count }, (_, i) => Object.fromEntries(fields.map(
    (field) => [field, view.getInt32(pointer + i * record.size + record[field], true)])));
}

// The parts of a bridge share an instance's exports, its memory and its
// layout: { exports, memory, layout }. The layout is written once.
export function moduleParts(exports) {
  const memory = exports.memory;
  const layoutLength = exports.writeLayout();
  if (layoutLength < 0) {
    throw new Error('the module\'s layout did not fit its buffer');
  }
  const layout = parseLayout(new TextDecoder('ascii').decode(
    new Uint8Array(memory.buffer, exports.layoutBytes(), layoutLength)));
  return { exports, memory, layout };
}

// The bytes of a raw deflate stream. Written and read by hand: a Blob's or
// a Response's stream would wait for tasks of its own, which costs the
// first table tens of milliseconds.
async function inflate(deflated) {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  // A failure shows in the reading too.
  writer.write(deflated).catch(() => {});
  writer.close().catch(() => {});
  const reader = stream.readable.getReader();
  const parts = [];
  let length = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    parts.push(part.value);
    length += part.value.length;
  }
  const bytes = new Uint8Array(length);
  length = 0;
  for (const part of parts) {
    bytes.set(part, length);
    length += part.length;
  }
  return bytes;
}

// The exports of a fresh instance of the module whose bytes are given
// deflated (a raw deflate stream) and in basE91, once it is compiled; a
// failure of any step rejects.
export async function instantiate(text) {
  const bytes = await inflate(base91Bytes(text));
  // A module this small compiles here and now in a millisecond or two,
  // sooner than a compilation in the background comes back; a browser that
  // refuses to compile it on its main thread (RangeError) compiles it there.
  let module;
  try {
    module = new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) {
      throw error;
    }
    module = await WebAssembly.compile(bytes);
  }
  return new WebAssembly.Instance(module, {}).exports;
}
