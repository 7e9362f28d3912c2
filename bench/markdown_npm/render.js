// The yardstick of bench_answer_render's first render: the same answer
// rendered to HTML by markdown-it under Node (tables on, as the answers
// have them), in passes of one whole render each after a warm-up.
//
//   node render.js <answer file> [seconds]
//
// Prints one line: chars=<n> seconds_per_pass=<median>.

'use strict';

const fs = require('fs');
const path = require('path');
const MarkdownIt = require(path.join(__dirname, 'node_modules', 'markdown-it'));

const [file, secondsArg = '2'] = process.argv.slice(2);
const text = fs.readFileSync(file, 'utf8');
const budget = Number(secondsArg) * 1000;
const md = new MarkdownIt();

let html = '';
for (let i = 0; i < 5; ++i)
    html = md.render(text);
const times = [];
const start = performance.now();
while (performance.now() - start < budget || times.length < 5) {
    const t = performance.now();
    html = md.render(text);
    times.push(performance.now() - t);
}
if (html.length === 0)
    throw new Error('nothing rendered');
times.sort((a, b) => a - b);
console.log(`chars=${text.length} seconds_per_pass=${times[Math.floor(times.length / 2)] / 1000}`);
