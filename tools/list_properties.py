#!/usr/bin/env python3
"""Keeps lists that QML shows in list models.

  list_properties.py [SRC [BASELINE]]   fails on a QVariantList property of a
                                        C++ type under SRC that BASELINE does not
                                        list, and on a BASELINE entry that is gone
  list_properties.py --self-test        checks the check on a small tree

A list QML shows is a core::ListModel<Row> (core/list_model.h): a role per
field, rows changed by differences, counted and tested with
QAbstractItemModelTester. A `Q_PROPERTY(QVariantList ...)` hands QML a fresh
array on every change instead, and the view remakes every row. The ones
from before stand in the baseline (tools/list_properties_baseline.txt, one
`file property` a line, the file from src/) until they are converted; the
check reports an entry that no longer occurs, so the list only shrinks."""
import os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROPERTY = re.compile(r'\bQ_PROPERTY\s*\(\s*(?:QVariantList|QList\s*<\s*QVariant\s*>)\s+(\w+)')


def strip_comments(text):
    """The code without comments (string literals kept, lines kept)."""
    def keep(m):
        s = m.group(0)
        return s if s.startswith('"') else '\n' * s.count('\n')
    return re.sub(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', keep, text, flags=re.S)


def list_properties(src):
    """{(file from src/, property): line} of every QVariantList property."""
    found = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith('.h'):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            text = strip_comments(open(path, encoding='utf-8', errors='replace').read())
            for m in PROPERTY.finditer(text):
                found[(rel, m.group(1))] = text.count('\n', 0, m.start()) + 1
    return found


def read_baseline(path):
    """The baseline's (file, property) entries; blank lines and # comments
    are left out."""
    entries = set()
    for line in open(path, encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if line:
            rel, prop = line.split()
            entries.add((rel, prop))
    return entries


def problems_of(src, baseline):
    found = list_properties(src)
    problems = []
    for (rel, prop), line in sorted(found.items()):
        if (rel, prop) not in baseline:
            problems.append(f'{rel}:{line}: the list property {prop} is a QVariantList: make it a core::ListModel '
                            f'of rows with roles (core/list_model.h)')
    for rel, prop in sorted(baseline - found.keys()):
        problems.append(f'{rel}: {prop} is no longer a QVariantList property: delete "{rel} {prop}" from the baseline')
    return problems


def main(src, baseline_path):
    problems = problems_of(src, read_baseline(baseline_path))
    for line in problems:
        print(line)
    print(f'{len(problems)} problem(s) with list properties' if problems
          else f'{len(read_baseline(baseline_path))} list properties left to convert, none new')
    return 1 if problems else 0


def self_test():
    import tempfile
    samples = {
        'pages/a/a_state.h': '''class AState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY( QList<QVariant> others READ others NOTIFY changed)
    // Q_PROPERTY(QVariantList commented READ commented)
    /* Q_PROPERTY(QVariantList blocked READ blocked) */
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(kestrum::RowModel *model READ model CONSTANT)
    Q_INVOKABLE QVariantList contextItems() const;
};
''',
        'widgets/b/b_state.h': 'class B : public QObject {\n    Q_PROPERTY(QVariantList items READ items)\n};\n',
        'pages/a/a_state.cpp': 'Q_PROPERTY(QVariantList notAHeader READ x)\n',
    }
    failures = []
    with tempfile.TemporaryDirectory() as src:
        for rel, text in samples.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), 'w', encoding='utf-8') as out:
                out.write(text)
        found = set(list_properties(src))
        wanted = {('pages/a/a_state.h', 'rows'), ('pages/a/a_state.h', 'others'), ('widgets/b/b_state.h', 'items')}
        if found != wanted:
            failures.append(f'found {sorted(found)}, not {sorted(wanted)}')
        if list_properties(src).get(('pages/a/a_state.h', 'others')) != 4:
            failures.append('the line of a property is wrong')
        # Listed: quiet. A new one: refused. A listed one that is gone: told.
        baseline = {('pages/a/a_state.h', 'rows'), ('pages/a/a_state.h', 'others'), ('pages/a/a_state.h', 'gone')}
        problems = problems_of(src, baseline)
        if not any(p.startswith('widgets/b/b_state.h:2: the list property items') for p in problems):
            failures.append('a new list property passed')
        if not any(p.startswith('pages/a/a_state.h: gone is no longer') for p in problems):
            failures.append('a baseline entry that is gone stayed quiet')
        if len(problems) != 2:
            failures.append(f'problems: {problems}')
        with open(os.path.join(src, 'baseline.txt'), 'w', encoding='utf-8') as out:
            out.write('# converted as their screens are reworked\npages/a/a_state.h rows\n\npages/a/a_state.h others  # the menu\n')
        if read_baseline(os.path.join(src, 'baseline.txt')) != {('pages/a/a_state.h', 'rows'), ('pages/a/a_state.h', 'others')}:
            failures.append('the baseline file reads wrong')
    # The product's own baseline lists each entry once.
    baseline_path = os.path.join(HERE, 'list_properties_baseline.txt')
    lines = [l.split('#', 1)[0].strip() for l in open(baseline_path, encoding='utf-8')]
    lines = [l for l in lines if l]
    if len(lines) != len(set(lines)):
        failures.append('the baseline lists an entry twice')
    for line in failures:
        print(line)
    print(f'{len(failures)} rule(s) failed' if failures else 'rules hold')
    return 1 if failures else 0


if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'src')
    baseline = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, 'list_properties_baseline.txt')
    sys.exit(main(src, baseline))
