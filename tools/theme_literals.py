#!/usr/bin/env python3
"""Keeps colours and text sizes of the QML views in the theme.

  theme_literals.py [SRC]          lists every literal colour and literal font
                                   size in QML outside SRC/app/theme; fails on any
  theme_literals.py --fix [SRC]    replaces each one with its theme name
                                   (Theme.colors.gray200, Theme.fontSizes.px14)
  theme_literals.py --self-test    checks the check on a table of cases

A literal is a colour string ("#e9eaeb", "#80f5f5f5", "white" where a colour
is set), a Qt.rgba/rgb/hsla/hsva call of plain numbers, or a number given to
pixelSize or pointSize; a handheld view's text size in design units
(`14 * Theme.spUnit`, see design_units.py) is none. The names come from the
theme's own headers: app_colors.h (`static constexpr QRgb kGray200 =
0xFFE9EAEB;` with its Q_PROPERTY) and app_font_sizes.h (`Q_PROPERTY(int
px14 ...)`). A literal without a name is reported and left as it is: add the
name to the header first. Replacing never changes a colour: a name is used
only for the very same 32-bit value."""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
THEME_FOLDER = os.path.join('app', 'theme')

# The SVG colour names QML accepts; any of them is a literal where a colour is set.
NAMED = {
    'aliceblue', 'antiquewhite', 'aqua', 'aquamarine', 'azure', 'beige', 'bisque', 'black', 'blanchedalmond',
    'blue', 'blueviolet', 'brown', 'burlywood', 'cadetblue', 'chartreuse', 'chocolate', 'coral',
    'cornflowerblue', 'cornsilk', 'crimson', 'cyan', 'darkblue', 'darkcyan', 'darkgoldenrod', 'darkgray',
    'darkgreen', 'darkgrey', 'darkkhaki', 'darkmagenta', 'darkolivegreen', 'darkorange', 'darkorchid',
    'darkred', 'darksalmon', 'darkseagreen', 'darkslateblue', 'darkslategray', 'darkslategrey',
    'darkturquoise', 'darkviolet', 'deeppink', 'deepskyblue', 'dimgray', 'dimgrey', 'dodgerblue',
    'firebrick', 'floralwhite', 'forestgreen', 'fuchsia', 'gainsboro', 'ghostwhite', 'gold', 'goldenrod',
    'gray', 'grey', 'green', 'greenyellow', 'honeydew', 'hotpink', 'indianred', 'indigo', 'ivory', 'khaki',
    'lavender', 'lavenderblush', 'lawngreen', 'lemonchiffon', 'lightblue', 'lightcoral', 'lightcyan',
    'lightgoldenrodyellow', 'lightgray', 'lightgreen', 'lightgrey', 'lightpink', 'lightsalmon',
    'lightseagreen', 'lightskyblue', 'lightslategray', 'lightslategrey', 'lightsteelblue', 'lightyellow',
    'lime', 'limegreen', 'linen', 'magenta', 'maroon', 'mediumaquamarine', 'mediumblue', 'mediumorchid',
    'mediumpurple', 'mediumseagreen', 'mediumslateblue', 'mediumspringgreen', 'mediumturquoise',
    'mediumvioletred', 'midnightblue', 'mintcream', 'mistyrose', 'moccasin', 'navajowhite', 'navy',
    'oldlace', 'olive', 'olivedrab', 'orange', 'orangered', 'orchid', 'palegoldenrod', 'palegreen',
    'paleturquoise', 'palevioletred', 'papayawhip', 'peachpuff', 'peru', 'pink', 'plum', 'powderblue',
    'purple', 'red', 'rosybrown', 'royalblue', 'saddlebrown', 'salmon', 'sandybrown', 'seagreen',
    'seashell', 'sienna', 'silver', 'skyblue', 'slateblue', 'slategray', 'slategrey', 'snow', 'springgreen',
    'steelblue', 'tan', 'teal', 'thistle', 'tomato', 'transparent', 'turquoise', 'violet', 'wheat', 'white',
    'whitesmoke', 'yellow', 'yellowgreen',
}
# The values of the names a fix can replace.
NAMED_VALUES = {'white': 0xFFFFFFFF, 'black': 0xFF000000, 'transparent': 0x00000000}

HEX = re.compile(r'''(["'])#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\1''')
WORD = re.compile(r'''(["'])([A-Za-z]+)\1''')
NUMBER_EXPR = r'[0-9.\s/*+-]+'
COLOUR_CALL = re.compile(r'\bQt\.(rgba|rgb|hsla|hsva|hsl|hsv)\(\s*(' + NUMBER_EXPR + r'(?:,' + NUMBER_EXPR + r')*)\)')
SIZE_SETTING = re.compile(r'\b(pixelSize|pointSize)\s*:\s*')
# A colour is set here: `color: `, `border.color: `, `property color x: `, `selectionColor: `.
COLOUR_SETTING = re.compile(r'(?:\b[A-Za-z_.]*[cC]olor\s*:|\bproperty\s+color\s+\w+\s*:)')
INTEGER = re.compile(r'(?<![\w.])(\d+)(?![\w.])')
# A size of the design frame scaled to the window: `14 * Theme.spUnit`.
DESIGN_SIZE_AFTER = re.compile(r'\s*\*\s*Theme\.spUnit\b')
DESIGN_SIZE_BEFORE = re.compile(r'\bTheme\.spUnit\s*\*\s*$')


def parse_theme(src):
    colours_h = open(os.path.join(src, THEME_FOLDER, 'app_colors.h'), encoding='utf-8').read()
    sizes_h = open(os.path.join(src, THEME_FOLDER, 'app_font_sizes.h'), encoding='utf-8').read()
    exposed = set(re.findall(r'Q_PROPERTY\(QColor (\w+) READ', colours_h))
    colours = {}
    for name, value in re.findall(r'static constexpr QRgb k(\w+) = 0x([0-9A-Fa-f]{8});', colours_h):
        name = name[0].lower() + name[1:]
        if name in exposed:
            colours.setdefault(int(value, 16), name)
    if 'transparent' in exposed:
        colours.setdefault(0x00000000, 'transparent')
    sizes = {int(n): 'px' + n for n in re.findall(r'Q_PROPERTY\(int px(\d+) READ', sizes_h)}
    return colours, sizes


def hex_value(digits):
    if len(digits) == 3:
        digits = ''.join(c * 2 for c in digits)
    if len(digits) == 6:
        digits = 'FF' + digits
    return int(digits, 16)


def call_value(kind, arguments):
    """The 32-bit value of Qt.rgba(r, g, b, a) (or Qt.rgb) of plain numbers;
    None for the other colour calls."""
    try:
        numbers = [float(eval(a, {'__builtins__': {}})) for a in arguments.split(',')]
    except Exception:
        return None
    if kind == 'rgb' and len(numbers) == 3:
        numbers.append(1.0)
    if kind not in ('rgb', 'rgba') or len(numbers) != 4 or not all(0 <= n <= 1 for n in numbers):
        return None
    r, g, b, a = (int(n * 255 + 0.5) for n in numbers)
    return (a << 24) | (r << 16) | (g << 8) | b


def code_spans(line, in_block):
    """The parts of `line` that are code: comments cut away. Returns the
    spans (start, end) and whether a block comment is still open."""
    spans, start, i, quote = [], 0, 0, None
    if in_block:
        end = line.find('*/')
        if end < 0:
            return [], True
        start = i = end + 2
    while i < len(line):
        c = line[i]
        if quote:
            if c == '\\':
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'`':
            quote = c
        elif line.startswith('//', i):
            spans.append((start, i))
            return spans, False
        elif line.startswith('/*', i):
            spans.append((start, i))
            end = line.find('*/', i + 2)
            if end < 0:
                return spans, True
            start = i = end + 2
            continue
        i += 1
    spans.append((start, len(line)))
    return spans, False


class File:
    def __init__(self, path, rel, colours, sizes):
        self.path, self.rel, self.colours, self.sizes = path, rel, colours, sizes
        self.lines = open(path, encoding='utf-8').read().split('\n')
        self.findings = []  # (line number, literal, theme name or None)
        self.changed = False

    def colour_name(self, value):
        name = self.colours.get(value)
        return f'Theme.colors.{name}' if name else None

    def scan(self, fix):
        in_block = False
        colour_statement = False
        for number, line in enumerate(self.lines):
            spans, next_block = code_spans(line, in_block)
            in_block = next_block
            code = ''.join(line[a:b] for a, b in spans)
            stripped = code.strip()
            # A colour setting goes on over lines that continue its expression.
            if COLOUR_SETTING.search(code):
                colour_statement = True
            elif not stripped.startswith(('?', ':', '&&', '||', '(')):
                colour_statement = False
            replacements = []  # (start, end, text, literal)
            for a, b in spans:
                segment = line[a:b]
                for m in HEX.finditer(segment):
                    replacements.append((a + m.start(), a + m.end(), m.group(0), self.colour_name(hex_value(m.group(2)))))
                for m in COLOUR_CALL.finditer(segment):
                    value = call_value(m.group(1), m.group(2))
                    name = self.colour_name(value) if value is not None else None
                    replacements.append((a + m.start(), a + m.end(), m.group(0), name))
                if colour_statement:
                    for m in WORD.finditer(segment):
                        word = m.group(2).lower()
                        if word in NAMED:
                            value = NAMED_VALUES.get(word)
                            name = self.colour_name(value) if value is not None else None
                            replacements.append((a + m.start(), a + m.end(), m.group(0), name))
                size = SIZE_SETTING.search(segment)
                if size:
                    expression_start = a + size.end()
                    expression = line[expression_start:b]
                    # The setting ends at a ';' or '}' on the same line.
                    cut = re.search(r'[;}]', expression)
                    if cut:
                        expression = expression[:cut.start()]
                    for m in INTEGER.finditer(expression):
                        if DESIGN_SIZE_AFTER.match(expression, m.end()) or \
                                DESIGN_SIZE_BEFORE.search(expression[:m.start()]):
                            continue
                        name = self.sizes.get(int(m.group(1)))
                        replacements.append((expression_start + m.start(), expression_start + m.end(), m.group(1),
                                             f'Theme.fontSizes.{name}' if name else None))
            for start, end, literal, name in replacements:
                self.findings.append((number + 1, literal, name))
            if fix:
                for start, end, literal, name in sorted(replacements, reverse=True):
                    if name:
                        line = line[:start] + name + line[end:]
                        self.changed = True
                self.lines[number] = line

    def ensure_import(self):
        if any(re.match(r'\s*import\s+Kestrum\s*$', l) for l in self.lines):
            return
        last_import = max((i for i, l in enumerate(self.lines) if re.match(r'\s*import\s', l)), default=None)
        at = last_import + 1 if last_import is not None else 0
        self.lines.insert(at, 'import Kestrum')

    def write(self):
        self.ensure_import()
        with open(self.path, 'w', encoding='utf-8', newline='\n') as out:
            out.write('\n'.join(self.lines))


def qml_files(src):
    theme = os.path.join(src, THEME_FOLDER)
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        if os.path.abspath(folder).startswith(os.path.abspath(theme)):
            continue
        for name in sorted(files):
            if name.endswith('.qml'):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, src)


# The self-test: a theme of two colours and one size, and lines of QML with
# what the check finds in them and what the fix makes of them.
SELF_TEST_THEME = {
    'app_colors.h': 'Q_PROPERTY(QColor white READ\nQ_PROPERTY(QColor transparent READ\n'
                    'Q_PROPERTY(QColor gray200 READ\nQ_PROPERTY(QColor blackAlpha16 READ\n'
                    'static constexpr QRgb kWhite = 0xFFFFFFFF;\n'
                    'static constexpr QRgb kGray200 = 0xFFE9EAEB;\n'
                    'static constexpr QRgb kBlackAlpha16 = 0x28000000;\n',
    'app_font_sizes.h': 'Q_PROPERTY(int px14 READ\n',
}
SELF_TEST_CASES = [
    # (line, literals found, line after the fix)
    ('color: "#e9eaeb"', 1, 'color: Theme.colors.gray200'),
    ("border.color: '#FFE9EAEB'", 1, 'border.color: Theme.colors.gray200'),
    ('color: "#eee"', 1, 'color: "#eee"'),
    ('color: a ? "white" : "transparent"', 2, 'color: a ? Theme.colors.white : Theme.colors.transparent'),
    ('property color tint: "White"', 1, 'property color tint: Theme.colors.white'),
    ('color: "red"', 1, 'color: "red"'),
    ('text: "white"', 0, 'text: "white"'),
    ('color: Qt.rgba(0, 0, 0, 40 / 255)', 1, 'color: Theme.colors.blackAlpha16'),
    ('color: Qt.rgba(c.r, c.g, c.b, 0.5)', 0, 'color: Qt.rgba(c.r, c.g, c.b, 0.5)'),
    ('font.pixelSize: 14', 1, 'font.pixelSize: Theme.fontSizes.px14'),
    ('font.pixelSize: a ? 13 : 14; x: 12', 2, 'font.pixelSize: a ? 13 : Theme.fontSizes.px14; x: 12'),
    ('font.pixelSize: root.style.font.pixelSize', 0, 'font.pixelSize: root.style.font.pixelSize'),
    ('font.pixelSize: 14 * Theme.spUnit', 0, 'font.pixelSize: 14 * Theme.spUnit'),
    ('font.pixelSize: a ? Theme.spUnit * 13 : 14', 1, 'font.pixelSize: a ? Theme.spUnit * 13 : Theme.fontSizes.px14'),
    ('width: 14 // color: "#e9eaeb", font.pixelSize: 14', 0, 'width: 14 // color: "#e9eaeb", font.pixelSize: 14'),
]
SELF_TEST_CONTINUED = (['color: a', '    ? "#e9eaeb"', '    : "white"', 'text: "black"'], 2)


def self_test():
    import tempfile
    failures = []
    with tempfile.TemporaryDirectory() as src:
        os.makedirs(os.path.join(src, THEME_FOLDER))
        for name, text in SELF_TEST_THEME.items():
            open(os.path.join(src, THEME_FOLDER, name), 'w').write(text)
        colours, sizes = parse_theme(src)
        view = os.path.join(src, 'View.qml')
        for line, count, fixed in SELF_TEST_CASES:
            for fix in (False, True):
                open(view, 'w').write('import QtQuick\n' + line + '\n')
                file = File(view, 'View.qml', colours, sizes)
                file.scan(fix)
                if len(file.findings) != count:
                    failures.append(f'{line!r}: {len(file.findings)} literal(s) found, {count} expected')
                if fix and file.lines[1] != fixed:
                    failures.append(f'{line!r} fixed as {file.lines[1]!r}, {fixed!r} expected')
                if fix and file.changed:
                    file.write()
                    if 'import Kestrum' not in open(view).read():
                        failures.append(f'{line!r}: the fixed view does not import Kestrum')
        lines, count = SELF_TEST_CONTINUED
        open(view, 'w').write('\n'.join(lines))
        file = File(view, 'View.qml', colours, sizes)
        file.scan(False)
        if len(file.findings) != count:
            failures.append(f'a colour over several lines: {len(file.findings)} literal(s) found, {count} expected')
    for failure in failures:
        print(failure)
    print(f'{len(failures)} case(s) failed' if failures else 'the check finds and replaces what it should')
    return 1 if failures else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--fix', action='store_true', help='replace literals with their theme names')
    parser.add_argument('--self-test', action='store_true', help='check the check on a table of cases')
    parser.add_argument('src', nargs='?', default=os.path.join(HERE, '..', 'src'))
    args = parser.parse_args(argv)
    if args.self_test:
        return self_test()
    colours, sizes = parse_theme(args.src)
    left, fixed = [], 0
    for path, rel in qml_files(args.src):
        file = File(path, rel, colours, sizes)
        file.scan(args.fix)
        for number, literal, name in file.findings:
            if args.fix and name:
                fixed += 1
                continue
            hint = f' (use {name})' if name else ' (no theme name has this value: add one to the theme)'
            left.append(f'{rel}:{number}: literal {literal}{hint}')
        if file.changed:
            file.write()
    for line in left:
        print(line)
    if args.fix:
        print(f'{fixed} literal(s) replaced')
    print(f'{len(left)} literal colour(s) or text size(s) in QML outside the theme' if left
          else 'QML takes its colours and text sizes from the theme')
    return 1 if left else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
