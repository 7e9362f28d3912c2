#!/usr/bin/env python3
"""Checks the layers of src/:

- every include names its folder and points down the layers: a file may
  include its own layer and the layers below it;
- a QML file uses only QML types (QML files, and C++ types registered for
  QML) of its own layer and the layers below it;
- screen state under pages/, platforms/ and widgets/ awaits through
  ScopedState's `run`/`guarded` and never keeps its own alive guard.

  core, generated  <  os, models  <  services, upload, media  <  app  <  widgets  <  pages  <  platforms

The linker already refuses calls that go up between the layer libraries; this
also covers headers, the layers inside the App library and its QML.

  check_layers.py [src]     checks a source tree
  check_layers.py --self-test"""
import os, re, sys

RANK = {'core': 0, 'generated': 0, 'os': 1, 'models': 1, 'services': 2, 'upload': 2, 'media': 2,
        'app': 3, 'widgets': 4, 'pages': 5, 'platforms': 6}
# Same-rank folders that still may not see each other.
APART = {('os', 'models'), ('models', 'os'),
         ('media', 'services'), ('services', 'media'), ('media', 'upload'), ('upload', 'media'),
         ('media', 'models')}
# The media module is loaded, never linked: nothing includes it.
APART |= {(layer, 'media') for layer in RANK if layer != 'media'}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Where state awaits only through ScopedState, and what it must not write
# instead: each a pattern and the way to do it.
STATE_FOLDERS = {'pages', 'platforms', 'widgets'}
HAND_GUARDS = [
    (re.compile(r'\bAliveGuard\b'), 'an alive guard: await through guarded()/run()'),
    (re.compile(r'\bQPointer\b[^;]*?[({]\s*this\s*[)}]|\bQPointer\b[^;]*?=\s*this\b'),
     'a QPointer to itself: await through guarded()/run(), hand out whileAlive() callbacks'),
    (re.compile(r'\bgeneration\s*\(\s*\)'), 'a generation read by hand: await through guarded()/run()'),
    (re.compile(r'\b(?:q?u?int\w*|unsigned|size_t)\s+m_\w*[gG]eneration\b'),
     'a generation counter of its own: give the request a core::Lane'),
    (re.compile(r'\bisLatest\s*\('), 'a lane ticket checked by hand: await through guarded(lane, ...)'),
    (re.compile(r'\b(?:make_shared|shared_ptr|weak_ptr)\s*<\s*(?:std::)?atomic(?:_bool|<bool>)?\s*>|'
                r'\b(?:make_shared|shared_ptr|weak_ptr)\s*<\s*bool\s*>'),
     'a shared alive flag: await through guarded()/run()'),
    (re.compile(r'\bcore::spawn\s*\('), 'a task only the log hears of: start it with run() so it fails to the view'),
]


def strip_cpp(text):
    """The code without comments and string literals (their lines kept)."""
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def strip_qml(text):
    text = strip_cpp(text)
    text = re.sub(r"'(?:\\.|[^'\\\n])*'", "''", text)
    return re.sub(r'`(?:\\.|[^`\\])*`', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)


def hand_guards(text):
    """(line, what) for every hand-written alive guard in C++ `text`."""
    found = []
    for number, line in enumerate(strip_cpp(text).split('\n'), 1):
        for pattern, what in HAND_GUARDS:
            if pattern.search(line):
                found.append((number, what))
    return found


CLASS = re.compile(r'^\s*(?:class|struct)\s+(?:\w+\s+)?(\w+)\b[^;{]*\{', re.M)
NAMED = re.compile(r'\bQML_(?:NAMED_ELEMENT|VALUE_TYPE)\s*\(\s*(\w+)\s*\)')
REGISTERED = re.compile(r'\bQML_(?:ELEMENT|SINGLETON|UNCREATABLE)\b|\bKESTRUM_CONTAINER_SINGLETON\b')


def qml_types_of_header(text):
    """The QML type names a C++ header registers."""
    text = strip_cpp(text)
    starts = [(m.start(), m.group(1)) for m in CLASS.finditer(text)] + [(len(text), None)]
    names = set()
    for (start, name), (end, _) in zip(starts, starts[1:]):
        body = text[start:end]
        named = NAMED.findall(body)
        if named:
            names.update(named)
        elif REGISTERED.search(body):
            names.add(name)
    return names


def qml_type_uses(text):
    """The type names a QML file may use: capitalised names not after a dot,
    and the types of its properties (value types are lower case)."""
    text = strip_qml(text)
    names = set(re.findall(r'(?<![\w.])([A-Z]\w*)\b', text))
    names.update(re.findall(r'\bproperty\s+(?:list\s*<\s*)?(\w+)', text))
    return names


def layer_of(rel):
    layer = rel.split(os.sep)[0]
    return layer if layer in RANK else None


def main(src):
    problems = []
    sources = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            if layer_of(rel) and name.endswith(('.h', '.cpp', '.qml')):
                sources.append((rel, open(path, encoding='utf-8', errors='replace').read()))

    qml_types = {}  # name -> (layer, where)
    for rel, text in sources:
        layer = layer_of(rel)
        if rel.endswith('.qml'):
            qml_types[os.path.basename(rel)[:-4]] = (layer, rel)
        elif rel.endswith('.h'):
            for name in qml_types_of_header(text):
                qml_types.setdefault(name, (layer, rel))

    for rel, text in sources:
        layer = layer_of(rel)
        if rel.endswith('.qml'):
            own = os.path.basename(rel)[:-4]
            for name in sorted(qml_type_uses(text)):
                if name == own or name not in qml_types:
                    continue
                other, where = qml_types[name]
                if RANK[other] > RANK[layer] or (layer, other) in APART:
                    problems.append(f'{rel}: uses the QML type {name} of {where}, which is up in {other}')
            continue
        for target in INCLUDE.findall(text):
            if target.endswith('.moc') or target.startswith('moc_'):
                continue
            top = target.split('/')[0]
            if '/' not in target or top not in RANK:
                problems.append(f'{rel}: "{target}" does not name its folder from src/')
            elif RANK[top] > RANK[layer] or (layer, top) in APART:
                problems.append(f'{rel}: "{target}" reaches up from {layer} into {top}')
        if layer in STATE_FOLDERS:
            for number, what in hand_guards(text):
                problems.append(f'{rel}:{number}: {what}')
    for line in problems:
        print(line)
    print(f'{len(problems)} problem(s) with the layers' if problems else 'layers hold')
    return 1 if problems else 0


def self_test():
    """The rules against short samples: (sample, refused)."""
    guards = [
        ('core::AliveGuard alive(this);', True),
        ('QPointer<ChatState> self(this);', True),
        ('request.onDone = [self = QPointer<ListState>(this)] { };', True),
        ('QPointer<QObject> owner = this;', True),
        ('const quint64 generation = this->generation();', True),
        ('quint64 m_templateGeneration = 0;', True),
        ('if (!m_lane.isLatest(ticket))', True),
        ('auto alive = std::make_shared<bool>(true);', True),
        ('core::spawn(load(), "load");', True),
        ('const auto answer = co_await guarded(m_lane, m_api.load());', False),
        ('run(core::acrossResets, create(), [](bool) {});', False),
        ('request.onDone = whileAlive([this] { close(); });', False),
        ('m_lane.take(); // an earlier answer is stale', False),
        ('Q_INVOKABLE bool isCurrent(const QString &orgId) const;', False),
        ('QPointer<core::Container> m_container;', False),
        ('// QPointer<X> self(this) was the old way', False),
        ('qCDebug(lcState) << "generation() grew";', False),
    ]
    failures = [f'{"missed" if refused else "refused"}: {sample}'
                for sample, refused in guards if bool(hand_guards(sample)) != refused]
    header = '''class A : public QObject {
    Q_OBJECT
    QML_ELEMENT
};
struct BForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::B)
    QML_NAMED_ELEMENT(Bee)
};
struct Look {
    Q_GADGET
    QML_VALUE_TYPE(look)
};
class Plain : public QObject {
    Q_OBJECT
};'''
    if qml_types_of_header(header) != {'A', 'Bee', 'look'}:
        failures.append(f'registered types: {sorted(qml_types_of_header(header))}')
    qml = '''Item {
    // Hidden {} is a comment
    required property look style
    property list<Row> rows
    Thing { text: "Quoted {}"; width: Theme.unit; visible: root.Enum }
}'''
    if qml_type_uses(qml) & {'Hidden', 'Quoted', 'Enum'} or not qml_type_uses(qml) >= {'Item', 'look', 'Row', 'Thing', 'Theme'}:
        failures.append(f'QML uses: {sorted(qml_type_uses(qml))}')
    for line in failures:
        print(line)
    print(f'{len(failures)} rule(s) failed' if failures else 'rules hold')
    return 1 if failures else 0


if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')))
