#!/usr/bin/env python3
"""Splits the QML type registration unit that Qt writes for a module into
units of a few features each, so that no one unit takes most of a build.

Qt's unit includes the header of every registered type and registers them
all in one function; compiling it is mostly the templates instantiated for
each type. Here each statement goes to the unit of the feature whose header
declares its type (read from the module's metatypes file), the features are
packed into `--units` units of about the same number of types, and the main
unit keeps the module's registration function, which calls each part, and
what names no type of the module. A unit is written only when its text
changes, so a changed header compiles its own part again and not the rest.

    split_qml_registrations.py --registrations app_qmltyperegistrations.cpp
        --metatypes qt6app_metatypes.json --headers headers.txt
        --out-dir DIR --units 8
"""

import argparse
import json
import os
import re
import sys

NAME = re.compile(r'\b[A-Za-z_]\w*(?:::\w+)+')
QT_CLASS = re.compile(r'(?:fromType<|qmlRegisterAnonymousType<)\s*(Q\w+)')
INCLUDE = re.compile(r'^#include <([^>]+)>\s*$', re.M)
# The statements Qt 6.4 writes; a unit holding anything else is compiled
# whole, from the main unit.
KNOWN = re.compile(r'^\s*(?:qmlRegister\w+\s*[<(]|QMetaType::fromType<|QMetaType\(&metaType\)|'
                   r'static const auto metaType = QQmlPrivate::|[{}]\s*$)')


def statements(body):
    """The registration function's statements, a `{ ... }` block joined to
    the statement after it (the namespace registrations come so)."""
    out, pending = [], []
    lines = body.split('\n')
    index = 0
    while index < len(lines):
        line = lines[index]
        if line.strip() == '{':
            block = [line]
            index += 1
            while index < len(lines) and lines[index] != '    }':
                block.append(lines[index])
                index += 1
            block.append('    }')
            pending.extend(block)
        elif line.strip():
            out.append('\n'.join(pending + [line]))
            pending = []
        index += 1
    if pending:
        out.append('\n'.join(pending))
    return out


def feature_of(folder):
    """The feature a header's folder belongs to: pages/<x>,
    platforms/desktop/pages/<x>, platforms/desktop/<x>, otherwise its first
    two folders."""
    folders = folder.split('/')
    if folders[:2] == ['platforms', 'desktop']:
        return '/'.join(folders[:4] if folders[2:3] == ['pages'] else folders[:3])
    return '/'.join(folders[:2]) or 'other'


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.tmp', path)


def whole(args, source):
    """A unit not written as expected: the main unit compiles it as it is."""
    print(f'{args.registrations}: not split, its statements are not the expected ones', file=sys.stderr)
    os.makedirs(args.out_dir, exist_ok=True)
    path = os.path.abspath(args.registrations).replace('\\', '/')
    write_if_changed(os.path.join(args.out_dir, 'main.cpp'), f'#include "{path}"\n')
    for index in range(args.units):
        write_if_changed(os.path.join(args.out_dir, f'part_{index}.cpp'), '// nothing: main.cpp registers every type\n')


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument('--registrations', required=True)
    parser.add_argument('--metatypes', required=True)
    parser.add_argument('--headers', required=True)
    parser.add_argument('--out-dir', required=True)
    parser.add_argument('--units', type=int, required=True)
    args = parser.parse_args(argv)

    with open(args.registrations, encoding='utf-8') as f:
        source = f.read()
    start = re.search(r'^Q_QMLTYPE_EXPORT void (qml_register_types_\w+)\(\)\n\{\n', source, re.M)
    end = source.find('\n}\n', start.end()) if start else -1
    body = source[start.end():end + 1] if end >= 0 else ''
    if end < 0 or not all(KNOWN.match(line) for line in body.split('\n') if line.strip()):
        whole(args, source)
        return
    function = start.group(1)
    tail = source[end + 3:]
    includes = INCLUDE.findall(source[:start.start()])
    project_includes = [i for i in includes if not i.startswith('QtQml/')]

    with open(args.metatypes, encoding='utf-8') as f:
        header_of = {cls['qualifiedClassName']: entry['inputFile']
                     for entry in json.load(f) for cls in entry.get('classes', [])}
    folder_of = {}
    with open(args.headers, encoding='utf-8') as f:
        for line in f:
            name, _, folder = line.rstrip('\n').partition('\t')
            folder_of.setdefault(name, folder)

    features = {}  # feature -> [(statement, headers)]
    main_statements, main_qt, main_all = [], set(), False
    module_line = None
    for statement in statements(body):
        if statement.strip().startswith('qmlRegisterModule('):
            module_line = statement
            continue
        names = [n.removesuffix('::staticMetaObject') for n in NAME.findall(statement)]
        headers = sorted({header_of[n] for n in names if n in header_of})
        if headers:
            feature = feature_of(folder_of.get(headers[0], ''))
            features.setdefault(feature, []).append((statement, headers))
            continue
        main_statements.append(statement)
        main_qt.update(QT_CLASS.findall(statement))
        # Something of the module the metatypes do not place: the main unit
        # reads every header, as Qt's unit does.
        if any(not n.startswith(('QQmlPrivate::', 'QtPrivate::', 'QMetaType')) for n in names):
            main_all = True

    # Largest features first, each into the unit with the fewest types.
    units = [[] for _ in range(args.units)]
    for feature in sorted(features, key=lambda k: (-len(features[k]), k)):
        smallest = min(range(args.units), key=lambda i: (sum(len(features[f]) for f in units[i]), i))
        units[smallest].append(feature)

    banner = ('// Written by cmake/split_qml_registrations.py from {} at build time:\n'
              '// edits are lost.\n').format(os.path.basename(args.registrations))
    os.makedirs(args.out_dir, exist_ok=True)
    for index, unit in enumerate(units):
        chosen = sorted(unit)
        headers = sorted({h for feature in chosen for _, hs in features[feature] for h in hs})
        lines = [banner, '// ' + (', '.join(chosen) or 'nothing') + '\n', '#include <QtQml/qqml.h>']
        lines += [f'#include <{h}>' for h in headers]
        lines += ['', f'void {function}_part{index}()', '{']
        for feature in chosen:
            lines += [statement for statement, _ in features[feature]]
        lines += ['}', '']
        write_if_changed(os.path.join(args.out_dir, f'part_{index}.cpp'), '\n'.join(lines))

    lines = [banner, '#include <QtQml/qqml.h>', '#include <QtQml/qqmlmoduleregistration.h>']
    lines += [f'#include <{name}>' for name in sorted(main_qt)]
    if main_all:
        lines += [f'#include <{h}>' for h in project_includes]
    lines += ['']
    lines += [f'void {function}_part{index}();' for index in range(args.units)]
    lines += ['', '#if !defined(QT_STATIC)', '#define Q_QMLTYPE_EXPORT Q_DECL_EXPORT', '#else',
              '#define Q_QMLTYPE_EXPORT', '#endif', '', f'Q_QMLTYPE_EXPORT void {function}()', '{']
    lines += main_statements
    lines += [f'    {function}_part{index}();' for index in range(args.units)]
    if module_line:
        lines.append(module_line)
    lines += ['}', tail.rstrip('\n'), '']
    write_if_changed(os.path.join(args.out_dir, 'main.cpp'), '\n'.join(lines))


if __name__ == '__main__':
    main(sys.argv[1:])
