// Work-arounds for faults of the client's JavaScript engine (Qt 6.4) that
// the highlighter meets. Runs before the library.
var globalThis = this;
(function () {
    // Regular expressions with the "u" flag are rewritten to their
    // non-unicode form: \p{…} classes become the ASCII letters (and digits)
    // plus everything outside ASCII, \u{…} escapes become \u escapes.
    function withoutUnicode(pattern) {
        var out = '';
        var inClass = false;
        for (var i = 0; i < pattern.length; ++i) {
            var c = pattern[i];
            if (c === '\\' && i + 1 < pattern.length) {
                var next = pattern[i + 1];
                if ((next === 'p' || next === 'P') && pattern[i + 2] === '{') {
                    var end = pattern.indexOf('}', i);
                    var name = pattern.slice(i + 3, end);
                    var digits = /Continue|^N|Nd$|Alnum/.test(name);
                    var set = 'A-Za-z' + (digits ? '0-9_' : '') + '\\u00AA-\\uFFFF';
                    if (next === 'P')
                        set = inClass ? '' : '^' + set;
                    out += inClass ? set : '[' + set + ']';
                    i = end;
                    continue;
                }
                if (next === 'u' && pattern[i + 2] === '{') {
                    var close = pattern.indexOf('}', i);
                    var code = parseInt(pattern.slice(i + 3, close), 16);
                    out += code <= 0xFFFF ? '\\u' + ('0000' + code.toString(16)).slice(-4) : '\\uFFFD';
                    i = close;
                    continue;
                }
                out += c + next;
                ++i;
                continue;
            }
            if (c === '[')
                inClass = true;
            else if (c === ']')
                inClass = false;
            out += c;
        }
        return out;
    }
    var NativeRegExp = RegExp;
    var sourceOf = Object.getOwnPropertyDescriptor(NativeRegExp.prototype, 'source').get;
    function Patched(pattern, flags) {
        var text = pattern instanceof NativeRegExp ? pattern.__kestrumSource || sourceOf.call(pattern) : String(pattern);
        var f = flags === undefined ? (pattern instanceof NativeRegExp ? pattern.flags : '') : String(flags);
        if (f.indexOf('u') >= 0) {
            text = withoutUnicode(text);
            f = f.replace('u', '');
        }
        var re = new NativeRegExp(text, f);
        Object.defineProperty(re, '__kestrumSource', { value: text, enumerable: false });
        return re;
    }
    Patched.prototype = NativeRegExp.prototype;
    Object.getOwnPropertyNames(NativeRegExp).forEach(function (key) {
        if (!(key in Patched))
            try { Patched[key] = NativeRegExp[key]; } catch (e) { }
    });
    // The engine doubles an escaped "/" in `source`: the text a pattern was
    // made from is kept and given back.
    Object.defineProperty(NativeRegExp.prototype, 'source', {
        get: function () {
            if (this.__kestrumSource !== undefined)
                return this.__kestrumSource;
            return sourceOf.call(this).replace(/\\\\\//g, '\\/');
        },
        configurable: true,
    });
    globalThis.RegExp = Patched;

    // The engine's sort ignores items added with unshift: sort a copy.
    var nativeSort = Array.prototype.sort;
    Array.prototype.sort = function (compare) {
        var copy = Array.prototype.slice.call(this);
        nativeSort.call(copy, compare);
        for (var i = 0; i < copy.length; ++i)
            this[i] = copy[i];
        return this;
    };
})();
