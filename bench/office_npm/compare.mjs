// Times the established converters on the same files as bench_office:
// mammoth (Word documents to HTML), SheetJS xlsx (workbooks to HTML) and
// pptxtojson (presentations to slides of positioned, coloured elements).
// Prints one JSON object: file -> median milliseconds per conversion.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, join } from 'node:path';

const require = createRequire(join(process.cwd(), 'package.json'));
const mammoth = require('mammoth');
const XLSX = require('xlsx');
// The package's main entry is a browser bundle; its CommonJS build runs under Node.
const { parse: parseDeck } = require('pptxtojson/dist/index.cjs');

async function median(fn, minMs = 1500) {
  for (let i = 0; i < 3; ++i) await fn();
  const times = [];
  const start = performance.now();
  while (performance.now() - start < minMs || times.length < 5) {
    const t = performance.now();
    await fn();
    times.push(performance.now() - t);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const results = {};
for (const path of process.argv.slice(2)) {
  const bytes = readFileSync(path);
  if (path.endsWith('.docx')) {
    results[basename(path)] = await median(() => mammoth.convertToHtml({ buffer: bytes }));
  } else if (path.endsWith('.pptx')) {
    const deck = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    results[basename(path)] = await median(() => parseDeck(deck));
  } else if (path.endsWith('.xlsx')) {
    results[basename(path)] = await median(() => {
      const book = XLSX.read(bytes, { type: 'buffer' });
      return book.SheetNames.map((name) => XLSX.utils.sheet_to_html(book.Sheets[name])).join('');
    });
  }
}
console.log(JSON.stringify(results));
