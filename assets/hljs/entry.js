// The code highlighter that runs inside the client's JavaScript engine:
// highlight.js with the languages answers name, and one entry point.
const hljs = require('highlight.js/lib/core');

const languages = {
    javascript: require('highlight.js/lib/languages/javascript'),
    typescript: require('highlight.js/lib/languages/typescript'),
    xml: require('highlight.js/lib/languages/xml'),
    css: require('highlight.js/lib/languages/css'),
    scss: require('highlight.js/lib/languages/scss'),
    less: require('highlight.js/lib/languages/less'),
    json: require('highlight.js/lib/languages/json'),
    python: require('highlight.js/lib/languages/python'),
    java: require('highlight.js/lib/languages/java'),
    kotlin: require('highlight.js/lib/languages/kotlin'),
    scala: require('highlight.js/lib/languages/scala'),
    ruby: require('highlight.js/lib/languages/ruby'),
    php: require('highlight.js/lib/languages/php'),
    go: require('highlight.js/lib/languages/go'),
    rust: require('highlight.js/lib/languages/rust'),
    csharp: require('highlight.js/lib/languages/csharp'),
    fsharp: require('highlight.js/lib/languages/fsharp'),
    perl: require('highlight.js/lib/languages/perl'),
    lua: require('highlight.js/lib/languages/lua'),
    r: require('highlight.js/lib/languages/r'),
    julia: require('highlight.js/lib/languages/julia'),
    swift: require('highlight.js/lib/languages/swift'),
    objectivec: require('highlight.js/lib/languages/objectivec'),
    dart: require('highlight.js/lib/languages/dart'),
    c: require('highlight.js/lib/languages/c'),
    cpp: require('highlight.js/lib/languages/cpp'),
    cmake: require('highlight.js/lib/languages/cmake'),
    makefile: require('highlight.js/lib/languages/makefile'),
    x86asm: require('highlight.js/lib/languages/x86asm'),
    bash: require('highlight.js/lib/languages/bash'),
    powershell: require('highlight.js/lib/languages/powershell'),
    shell: require('highlight.js/lib/languages/shell'),
    sql: require('highlight.js/lib/languages/sql'),
    pgsql: require('highlight.js/lib/languages/pgsql'),
    yaml: require('highlight.js/lib/languages/yaml'),
    ini: require('highlight.js/lib/languages/ini'),
    properties: require('highlight.js/lib/languages/properties'),
    dockerfile: require('highlight.js/lib/languages/dockerfile'),
    markdown: require('highlight.js/lib/languages/markdown'),
    latex: require('highlight.js/lib/languages/latex'),
    graphql: require('highlight.js/lib/languages/graphql'),
    protobuf: require('highlight.js/lib/languages/protobuf'),
    thrift: require('highlight.js/lib/languages/thrift'),
    nginx: require('highlight.js/lib/languages/nginx'),
    apache: require('highlight.js/lib/languages/apache'),
    vim: require('highlight.js/lib/languages/vim'),
    plaintext: require('highlight.js/lib/languages/plaintext'),
};
for (const name of Object.keys(languages))
    hljs.registerLanguage(name, languages[name]);

// Names answers use that the library spells otherwise.
const renamed = { asm: 'x86asm', plsql: 'sql', html: 'xml', toml: 'ini', tex: 'latex' };

// The highlighted HTML of `code`, or null when the language is unknown.
globalThis.kestrumHighlight = function (code, language) {
    const name = renamed[language] || language;
    if (!hljs.getLanguage(name))
        return null;
    return hljs.highlight(code, { language: name, ignoreIllegals: true }).value;
};

// The languages that registered (for checks).
globalThis.kestrumLanguages = function () {
    return hljs.listLanguages();
};
