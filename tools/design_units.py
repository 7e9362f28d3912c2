#!/usr/bin/env python3
"""Keeps the handheld views in design units.

  design_units.py [SRC]          lists every size in handheld QML under
                                 SRC/pages that is given in pixels; fails on any
  design_units.py --files [SRC]  tells which QML files under SRC/pages are
                                 handheld views, desktop views or shared controls
  design_units.py --self-test    checks the check on a table of cases

The handheld layout follows the window: a measurement of the 390 x 844
design frame is written `16 * Theme.wUnit` (widths, horizontal margins and
paddings, radii, icon sizes), `12 * Theme.hUnit` (heights, vertical gaps) or
`14 * Theme.spUnit` (text). The desktop layout sizes in logical pixels.

Which files are handheld views: every QML file under pages/ except
- desktop views: a name containing "Desktop", or the desktop view of a route
  (`{route, "desktop.qml", "handheld.qml"}` in a feature's route table);
- shared controls: a type that a desktop view uses (a file under
  platforms/desktop/ or a desktop view under pages/), what such a control
  uses in turn, and the view of a route that shows one view on both layouts.
  They serve the desktop in pixels, so they keep them.
A QML type is named after its file.

A size is a setting of geometry (x, y, width, height, spacing, radius, any
margin, padding, inset or offset, font.pixelSize, border.width and the
component's own ...Width/...Height/...Size/...Spacing properties). A number
in it is in pixels unless it scales something: a number multiplied with a
value (`16 * Theme.wUnit`, `0.5 * parent.width`, `2 * root.sidePadding`) is a
factor, and so is every number inside a bracket that is so multiplied
(`(a + 8) * Theme.hUnit`). 0 and hairlines of 1 may stay plain."""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Settings of geometry, by the last part of their name.
GEOMETRY_NAMES = {'x', 'y', 'width', 'height', 'spacing', 'radius', 'margins', 'padding', 'pixelSize',
                  'pointSize'}
GEOMETRY_ENDINGS = ('Width', 'Height', 'Size', 'Spacing', 'Radius', 'Margin', 'Margins', 'Padding',
                    'Offset', 'Inset')
# Names that end like a size but hold something else.
NOT_GEOMETRY = {'stepSize', 'lineHeight'}
# Containers whose `spacing` is a horizontal gap; any other spacing is taken as vertical.
HORIZONTAL_CONTAINERS = {'Row', 'RowLayout', 'Flow'}
# Assignments of a route's desktop and handheld views.
ROUTE_VIEWS = re.compile(r'\{\s*[\w:]+\s*,\s*"([^"]+\.qml)"\s*,\s*"([^"]+\.qml)"')
PAGES_PATH = re.compile(r'\bpages/[\w/]+\.qml\b')

TOKEN = re.compile(r'''
    (?P<nl>\n)
  | (?P<space>[ \t\r\f]+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<str>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`)
  | (?P<num>0[xX][0-9A-Fa-f]+|(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)
  | (?P<ident>[A-Za-z_$][\w$]*)
  | (?P<op>===|!==|\?\?|\?\.|&&|\|\||<=|>=|==|!=|=>|<<|>>|[-+*/%<>=!~?:&|^.,;(){}\[\]])
''', re.S | re.X)
OPEN = {'(': ')', '[': ']', '{': '}'}
FACTOR_OPERATORS = {'*', '/', '%'}
UNARY = {'-', '+', '!', '~'}


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return f'{self.kind}:{self.text}@{self.line}'


def tokens(text):
    """The tokens of QML `text`, without spaces and comments; each knows its
    line. A comment over several lines still ends its line."""
    found, line, at = [], 1, 0
    while at < len(text):
        m = TOKEN.match(text, at)
        if not m:  # a character QML does not know: step over it
            at += 1
            continue
        kind, value = m.lastgroup, m.group(0)
        if kind == 'nl' or (kind == 'comment' and '\n' in value):
            found.append(Token('nl', '\n', line))
        elif kind not in ('space', 'comment'):
            found.append(Token(kind, value, line))
        line += value.count('\n')
        at = m.end()
    return found


def qml_type_uses(text):
    """The capitalised names a QML file uses outside comments and strings."""
    names = set()
    previous = None
    for token in tokens(text):
        if token.kind == 'ident' and token.text[0].isupper() and not (previous and previous.text in ('.', '?.')):
            names.add(token.text)
        if token.kind != 'nl':
            previous = token
    return names


# ---------------------------------------------------------------- expressions

class Group:
    """A bracketed part of an expression: its items and where it opened."""

    def __init__(self, bracket, items, line):
        self.bracket, self.items, self.line = bracket, items, line
        self.kind = 'group'


def nest(flat):
    """Turns a token list into items, each bracket pair a Group."""
    stack = [[]]
    brackets = []
    for token in flat:
        if token.kind == 'op' and token.text in OPEN:
            brackets.append(token)
            stack.append([])
        elif token.kind == 'op' and token.text in OPEN.values() and brackets:
            items = stack.pop()
            opened = brackets.pop()
            stack[-1].append(Group(opened.text, items, opened.line))
        else:
            stack[-1].append(token)
    while brackets:  # unbalanced: close what is open
        items = stack.pop()
        opened = brackets.pop()
        stack[-1].append(Group(opened.text, items, opened.line))
    return stack[0]


def terms(items):
    """Splits items into terms: (operands, the operators * / % between
    them); an operand is a list of items (a number, a name chain with its
    calls, a bracket), with its signs in front."""
    found, term, operand, operators = [], [], [], []
    complete = False  # the operand so far can stand alone

    def end_term():
        nonlocal term, operand, operators, complete
        if operand:
            term.append(operand)
        if term:
            found.append((term, operators))
        term, operand, operators, complete = [], [], [], False

    for item in items:
        if item.kind == 'nl':
            continue
        if item.kind == 'op':
            if item.text in ('.', '?.') and complete:
                operand.append(item)
                complete = False
                continue
            if item.text in FACTOR_OPERATORS and complete:
                term.append(operand)
                operators.append(item.text)
                operand, complete = [], False
                continue
            if item.text in UNARY and not complete:
                operand.append(item)
                continue
            end_term()
            continue
        if item.kind == 'group' and complete and item.bracket in '([' and operand[-1].kind != 'num':
            operand.append(item)  # a call or an index
            continue
        if item.kind == 'ident' and operand and not complete and operand[-1].kind == 'op' \
                and operand[-1].text in ('.', '?.'):
            operand.append(item)
            complete = True
            continue
        if complete:  # two operands without an operator: a new statement
            end_term()
        operand.append(item)
        complete = True
    end_term()
    return found


def is_number(operand):
    parts = [i for i in operand if not (i.kind == 'op' and i.text in UNARY)]
    return len(parts) == 1 and parts[0].kind == 'num'


def only_numbers(operand):
    """Whether an operand holds nothing but numbers (at any depth)."""
    for item in operand:
        if item.kind == 'group':
            if not all(only_numbers([i]) for i in item.items):
                return False
        elif item.kind in ('ident', 'str'):
            return False
    return True


def number_text(operand):
    """A number operand as written, with its signs."""
    return ''.join(i.text for i in operand)


def number_value(text):
    try:
        return float(int(text, 16)) if text.lower().startswith('0x') else float(text)
    except ValueError:
        return None


def pixel_numbers(items, scaled=False):
    """The numbers of an expression that stand for pixels: (line, text with
    its sign). A number is a factor when it is multiplied with something
    that is not a number, or sits in a bracket that is."""
    found = []
    for term, operators in terms(items):
        if not scaled and len(term) > 1 and all(is_number(operand) for operand in term):
            # A product of plain numbers is one size: `2 * 16`.
            texts = [number_text(operand) for operand in term]
            written = ' '.join(t for pair in zip(texts, operators + ['']) for t in pair).strip()
            if any(number_value(t.lstrip('+-')) not in (0.0, 1.0) for t in texts):
                found.append((term[0][-1].line, written))
            continue
        for k, operand in enumerate(term):
            others = term[:k] + term[k + 1:]
            factor = scaled or any(not only_numbers(other) for other in others)
            if is_number(operand):
                number = next(i for i in operand if i.kind == 'num')
                value = number_value(number.text)
                if not factor and value is not None and value not in (0.0, 1.0):
                    found.append((number.line, number_text(operand)))
                continue
            for item in operand:
                # Indices count items, not pixels.
                if item.kind == 'group' and item.bracket != '[':
                    found.extend(pixel_numbers(item.items, factor))
    return found


# ---------------------------------------------------------------- QML objects

def is_geometry(name):
    last = name.split('.')[-1]
    if last in NOT_GEOMETRY:
        return False
    return last in GEOMETRY_NAMES or last.endswith(GEOMETRY_ENDINGS)


def unit_for(name, container):
    """The design unit a setting is measured in."""
    lower = name.lower()
    last = name.split('.')[-1]
    if lower.startswith('font.') or last in ('pixelSize', 'pointSize') or last.endswith(
            ('PixelSize', 'PointSize', 'letterSpacing', 'wordSpacing')):
        return 'Theme.spUnit'
    if last == 'spacing':
        return 'Theme.wUnit' if container in HORIZONTAL_CONTAINERS else 'Theme.hUnit'
    vertical = last in ('y', 'height') or last.endswith('Height') or re.match(
        r'(top|bottom|vertical|row|baseline)', last) is not None
    return 'Theme.hUnit' if vertical else 'Theme.wUnit'


CONTINUES = {'?', ':', '.', '?.', '+', '-', '*', '/', '%', '&&', '||', '??', '==', '!=', '===', '!==', '<',
             '>', '<=', '>=', ','}
DECLARATION_WORDS = {'readonly', 'required', 'default', 'property'}


class Scanner:
    """Walks the objects of a QML file and collects its settings of
    geometry given in pixels: (line, setting, number, unit)."""

    def __init__(self, text):
        self.toks = tokens(text)
        self.at = 0
        self.findings = []

    def peek(self, skip_lines=True):
        at = self.at
        while skip_lines and at < len(self.toks) and self.toks[at].kind == 'nl':
            at += 1
        return self.toks[at] if at < len(self.toks) else None

    def next(self):
        token = self.toks[self.at]
        self.at += 1
        return token

    def skip_lines(self):
        while self.at < len(self.toks) and self.toks[self.at].kind == 'nl':
            self.at += 1

    def skip_balanced(self):
        """Steps over tokens up to and with the end of the next { } block."""
        depth = 0
        while self.at < len(self.toks):
            token = self.next()
            if token.text == '{':
                depth += 1
            elif token.text == '}':
                depth -= 1
                if depth <= 0:
                    return

    def skip_statement(self):
        depth = 0
        while self.at < len(self.toks):
            token = self.toks[self.at]
            if depth == 0 and (token.kind == 'nl' or token.text in (';', '}')):
                return
            if token.text in OPEN:
                depth += 1
            elif token.text in OPEN.values():
                depth -= 1
            self.at += 1

    def run(self):
        self.body(container=None, prefix='')
        return self.findings

    def body(self, container, prefix):
        """The members of an object, up to its closing brace."""
        while True:
            self.skip_lines()
            token = self.peek()
            if token is None:
                return
            if token.text == '}':
                self.next()
                return
            if token.text == ';':
                self.next()
                continue
            if token.kind == 'ident' and token.text in ('import', 'pragma', 'signal'):
                self.skip_statement()
                continue
            if token.kind == 'ident' and token.text in ('function', 'enum'):
                self.skip_balanced()
                continue
            if token.kind == 'ident' and token.text == 'component':
                self.next()  # `component Name: Type {`
                self.next()
                if self.peek() and self.peek().text == ':':
                    self.next()
                continue
            self.member(container, prefix)

    def read_name(self):
        """A dotted name at the cursor ('' when there is none)."""
        parts = []
        while True:
            token = self.peek(skip_lines=False)
            if token is None or token.kind != 'ident':
                break
            parts.append(self.next().text)
            following = self.peek(skip_lines=False)
            if following is not None and following.text == '.':
                self.next()
                continue
            break
        return '.'.join(parts)

    def member(self, container, prefix):
        start = self.at
        words = []
        while True:
            token = self.peek(skip_lines=False)
            if token is None or token.kind == 'nl' or token.text in (';', '}'):
                return  # a declaration without a value
            if token.text == '{':
                # An object: `Item {`, `Behavior on width {`, or a group `anchors {`.
                self.next()
                kind = words[0] if words else ''
                if kind and kind[0].islower():
                    self.body(container, prefix + kind + '.')
                else:
                    self.body(kind.split('.')[-1] or container, '')
                return
            if token.text == ':':
                self.next()
                break
            name = self.read_name()
            if name:
                words.append(name)
            elif self.at == start or self.peek(skip_lines=False) is token:
                self.next()  # something this scanner does not follow: `property list<Item>`
        declared = [w for w in words if w not in DECLARATION_WORDS]
        setting = prefix + (declared[-1] if declared else '')
        self.value(setting, container)

    def value(self, setting, container):
        self.skip_lines()
        # An object bound to the setting: `transform: Translate {`.
        save = self.at
        name = self.read_name()
        if name and name.split('.')[-1][0].isupper() and self.peek(skip_lines=False) and \
                self.peek(skip_lines=False).text == '{':
            self.next()
            self.body(name.split('.')[-1], '')
            return
        self.at = save
        expression = self.expression()
        if not is_geometry(setting):
            return
        unit = unit_for(setting, container)
        for line, number in pixel_numbers(nest(expression)):
            self.findings.append((line, setting, number, unit))

    def expression(self):
        """The tokens of a setting's value, over lines while it goes on."""
        found, depth = [], 0
        while self.at < len(self.toks):
            token = self.toks[self.at]
            if depth == 0 and token.text in (';', '}'):
                break
            if depth == 0 and token.kind == 'nl':
                last = found[-1] if found else None
                ahead = self.peek()
                if last is None or (last.kind == 'op' and last.text in CONTINUES) or \
                        (ahead is not None and ahead.kind == 'op' and ahead.text in CONTINUES):
                    self.at += 1
                    continue
                break
            if token.text in OPEN:
                depth += 1
            elif token.text in OPEN.values():
                depth -= 1
                if depth < 0:
                    break
            found.append(token)
            self.at += 1
        return found


# ---------------------------------------------------------------- which files

def walk(src):
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            yield path, os.path.relpath(path, src).replace(os.sep, '/')


def read(path):
    return open(path, encoding='utf-8', errors='replace').read()


def classify(src):
    """{path from src: 'handheld' | 'desktop' | 'shared'} for the QML files
    under pages/."""
    pages = {}  # type name -> path from src
    texts = {}
    desktop = set()  # files that serve the desktop layout
    named_paths = set()  # pages/ files named as desktop views
    both_layouts = set()  # the views of routes that show one view on both layouts
    for path, rel in walk(src):
        if rel.endswith('.qml'):
            texts[rel] = read(path)
            if rel.startswith('pages/'):
                pages[os.path.basename(rel)[:-4]] = rel
                if 'Desktop' in os.path.basename(rel):
                    desktop.add(rel)
            elif rel.startswith('platforms/desktop/'):
                desktop.add(rel)
                named_paths.update(PAGES_PATH.findall(texts[rel]))
        elif rel.endswith(('.cpp', '.h')):
            text = read(path)
            for wide, narrow in ROUTE_VIEWS.findall(text):
                (both_layouts if wide == narrow else named_paths).add(wide)
            if rel.startswith('platforms/desktop/'):
                named_paths.update(PAGES_PATH.findall(text))
    roots = desktop | {p for p in named_paths | both_layouts if p in texts}
    shared = set()
    waiting = sorted(roots)
    while waiting:
        rel = waiting.pop()
        for name in qml_type_uses(texts[rel]):
            used = pages.get(name)
            if used and used != rel and used not in roots and used not in shared:
                shared.add(used)
                waiting.append(used)
    kinds = {}
    for rel in pages.values():
        if rel in roots and rel not in both_layouts:
            kinds[rel] = 'desktop'
        else:
            kinds[rel] = 'shared' if rel in roots or rel in shared else 'handheld'
    return kinds


def check(src):
    """(problems, handheld files checked)."""
    problems = []
    kinds = classify(src)
    handheld = sorted(rel for rel, kind in kinds.items() if kind == 'handheld')
    for rel in handheld:
        for line, setting, number, unit in Scanner(read(os.path.join(src, rel))).run():
            problems.append(f'src/{rel}:{line}: {setting} is given {number} pixels; '
                            f'write {number} * {unit}')
    return problems, handheld


# ---------------------------------------------------------------- self-test

# (QML inside a handheld view, the pixel sizes found, how to write the first)
SELF_TEST_SIZES = [
    ('width: 16', 1, '16 * Theme.wUnit'),
    ('height: 48', 1, '48 * Theme.hUnit'),
    ('anchors.topMargin: -8', 1, '-8 * Theme.hUnit'),
    ('anchors.leftMargin: 8; radius: 12', 2, '8 * Theme.wUnit'),
    ('font.pixelSize: 14', 1, '14 * Theme.spUnit'),
    ('font { pixelSize: 14 }', 1, '14 * Theme.spUnit'),
    ('property real avatarSize: 36', 1, '36 * Theme.wUnit'),
    ('readonly property real rowHeight: root.compact ? 36 : 54', 2, '36 * Theme.hUnit'),
    ('bottomPadding: 8', 1, '8 * Theme.hUnit'),
    ('Column { spacing: 12 }', 1, '12 * Theme.hUnit'),
    ('Row { spacing: 12 }', 1, '12 * Theme.wUnit'),
    ('transform: Translate { y: 8 }', 1, '8 * Theme.hUnit'),
    ('contentHeight: Math.max(height, form.height + 64)', 1, '64 * Theme.hUnit'),
    ('y: Math.max(32, (root.height - form.height) / 2)', 1, '32 * Theme.hUnit'),
    ('width: parent.width - 2 * 16', 1, '2 * 16 * Theme.wUnit'),
    ('width: (parent.width + 16) * 2', 1, '16 * Theme.wUnit'),
    ('border.width: root.focused ? 2 : 1', 1, '2 * Theme.wUnit'),
    ('width: 16 * Theme.wUnit', 0, None),
    ('height: Theme.hUnit * 12 + root.extra', 0, None),
    ('font.pixelSize: 14 * Theme.spUnit', 0, None),
    ('anchors.margins: (8 + 4) * Theme.wUnit', 0, None),
    ('width: Math.max(8, root.gap) * Theme.wUnit', 0, None),
    ('x: 20 * root.unit', 0, None),
    ('width: root.width * (root.width > root.height ? 0.5 : 0.6)', 0, None),
    ('y: (1 - root.shown) * 0.3 * root.height', 0, None),
    ('width: parent.width - 2 * root.sidePadding', 0, None),
    ('width: root.widths[2]', 0, None),
    ('border.width: 1; anchors.margins: 0; x: -1', 0, None),
    ('opacity: 0.5; z: 2; duration: 200; model: 6; stepSize: 5', 0, None),
    ('Behavior on width { NumberAnimation { duration: 200 } }', 0, None),
    ('text: "width: 16"', 0, None),
    ('// width: 16', 0, None),
    ('function place() { return { x: 16 } }', 0, None),
    ('Layout.fillWidth: true; size: AppButtons.Xl', 0, None),
]
# The same over several lines: (lines, pixel numbers found, their lines).
SELF_TEST_LINES = [
    (['width: root.wide', '    ? 16', '    : 24', 'height: 0'], [2, 3]),
    (['Item {', '    /* a note', '       over lines */', '    width: 16', '}'], [4]),
    (['height: root.a +', '    12', 'Rectangle {', '    radius: 4', '}'], [2, 4]),
]
# A source tree: which files are handheld views.
SELF_TEST_TREE = {
    'pages/a/AScreen.qml': 'Item { APart {} width: 16 }',
    'pages/a/APart.qml': 'Item { width: 16 }',
    'pages/a/AFormDesktop.qml': 'Item { width: 16 }',
    'pages/a/AForm.qml': 'Column { AField {} spacing: 16 }',
    'pages/a/AField.qml': 'Item { width: 16 }',
    'pages/a/ARouteView.qml': 'Item { width: 16 }',
    'pages/a/ANote.qml': 'Item { width: 16 }',
    'pages/a/AWide.qml': 'Item { width: 16 }',
    'pages/a/ANarrow.qml': 'Item { width: 16 }',
    'pages/a/a_routes.cpp': '{{AppRoute::kA, "pages/a/ARouteView.qml", "pages/a/ARouteView.qml"},\n'
                            ' {kB, "pages/a/AWide.qml", "pages/a/ANarrow.qml"}}',
    'platforms/desktop/pages/a/ADesktopScreen.qml': 'Item { AForm {} // ANote\n Text { text: "ANote"; x: Style.APart } }',
}
SELF_TEST_KINDS = {
    'pages/a/AScreen.qml': 'handheld', 'pages/a/APart.qml': 'handheld', 'pages/a/ANote.qml': 'handheld',
    'pages/a/ANarrow.qml': 'handheld', 'pages/a/AFormDesktop.qml': 'desktop', 'pages/a/AWide.qml': 'desktop',
    'pages/a/AForm.qml': 'shared', 'pages/a/AField.qml': 'shared', 'pages/a/ARouteView.qml': 'shared',
}


def self_test():
    import tempfile
    failures = []
    for qml, count, written in SELF_TEST_SIZES:
        found = Scanner('import QtQuick\nItem {\n    ' + qml + '\n}\n').run()
        if len(found) != count:
            failures.append(f'{qml!r}: {len(found)} pixel size(s) found, {count} expected: {found}')
        elif found and f'{found[0][2]} * {found[0][3]}' != written:
            failures.append(f'{qml!r}: {found[0][2]} * {found[0][3]} suggested, {written} expected')
        elif found and found[0][0] != 3:
            failures.append(f'{qml!r}: found on line {found[0][0]}, 3 expected')
    for lines, at in SELF_TEST_LINES:
        found = [line for line, *_ in Scanner('\n'.join(lines)).run()]
        if found != at:
            failures.append(f'{lines!r}: pixel sizes on lines {found}, {at} expected')
    with tempfile.TemporaryDirectory() as src:
        for rel, text in SELF_TEST_TREE.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            open(os.path.join(src, rel), 'w').write(text)
        kinds = classify(src)
        if kinds != SELF_TEST_KINDS:
            failures.append(f'files taken as {kinds}, {SELF_TEST_KINDS} expected')
        problems, _ = check(src)
        reported = sorted(p.split(':')[0] for p in problems)
        expected = ['src/pages/a/ANarrow.qml', 'src/pages/a/ANote.qml', 'src/pages/a/APart.qml',
                    'src/pages/a/AScreen.qml']
        if reported != expected:
            failures.append(f'reported {reported}, {expected} expected')
        if problems and 'write 16 * Theme.wUnit' not in problems[0]:
            failures.append(f'the report does not say how to write it: {problems[0]!r}')
    for failure in failures:
        print(failure)
    print(f'{len(failures)} case(s) failed' if failures else 'the check finds what it should')
    return 1 if failures else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--files', action='store_true', help='tell how each QML file under pages/ is taken')
    parser.add_argument('--self-test', action='store_true', help='check the check on a table of cases')
    parser.add_argument('src', nargs='?', default=os.path.join(HERE, '..', 'src'))
    args = parser.parse_args(argv)
    if args.self_test:
        return self_test()
    if args.files:
        for rel, kind in sorted(classify(args.src).items()):
            print(f'{kind:9} src/{rel}')
        return 0
    problems, handheld = check(args.src)
    for line in problems:
        print(line)
    print(f'{len(problems)} size(s) in handheld views given in pixels' if problems
          else f'the {len(handheld)} handheld view(s) size in design units')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
