// Builds the highlighter's script for the client's JavaScript engine:
//   node bundle.js <node_modules> <output file>
// esbuild makes one script of the library; the "u" flag and
// {__proto__: null} literals, which the engine gets wrong, are removed.
const path = require('path');
const fs = require('fs');

const modules = path.resolve(process.argv[2]);
const output = path.resolve(process.argv[3]);
const esbuild = require(path.join(modules, 'esbuild'));

const here = __dirname;
fs.mkdirSync(path.dirname(output), { recursive: true });

function bundle(entry) {
    const result = esbuild.buildSync({
        entryPoints: [entry],
        bundle: true,
        format: 'iife',
        target: 'es2017',
        write: false,
        nodePaths: [modules],
        logLevel: 'error',
    });
    return result.outputFiles[0].text;
}

let script = fs.readFileSync(path.join(here, 'prelude.js'), 'utf8') + '\n' + bundle(path.join(here, 'entry.js'));
// {__proto__: null, …} literals: the engine makes an object whose
// prototype is an own property.
script = script.replace(/__proto__:\s*null,?\s*/g, '');
fs.writeFileSync(output, script);
