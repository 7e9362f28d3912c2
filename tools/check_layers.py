#!/usr/bin/env python3
"""Checks the layers of src/:

- every include names its folder and points down the layers: a file may
  include its own layer and the layers below it;
- a QML file uses only QML types (QML files, and C++ types registered for
  QML) of its own layer and the layers below it; a type that a module
  registers on another layer's behalf (QML_FOREIGN) is of the layer that
  declares it;
- screen state under pages/, platforms/ and widgets/ awaits through
  ScopedState's `run`/`guarded` and never keeps its own alive guard;
- the desktop destinations (platforms/desktop/pages/<destination>/) keep to
  themselves: none includes, uses the QML types of, or loads a QML file of
  another (the route views in auth/ count as one more such folder); a
  destination's QML names no "../" path; platforms/desktop/pages/ holds only
  destinations and route views. The shell (platforms/desktop/navigation/)
  composes the destinations and may load them; a control that several of
  them show lives in platforms/desktop/widgets/;
- a face starts no request: the desktop and handheld faces that the table
  of docs/architecture.md ("One core, two faces") names await no method of
  a provider or an API (`run(...)`, `guarded(...)`, `co_await`); their core
  starts it. A row that reads "done" has faces without one; the requests
  faces still start are counted in KNOWN_FACE_REQUESTS, which only shrinks;
- one door for requests: a method starts a request when it returns a task
  of services/ or upload/, or calls one that starts a request; a core (a
  screen state that is no face and either a view makes or is no Notifier,
  or a core the table names) is where that stops, but for its own tasks. No face file (everything under platforms/,
  the handheld faces of the table) and no QML view calls a method that
  starts a request, in any form; KNOWN_DOOR_CROSSINGS, which only shrinks,
  holds the calls that cannot move yet, each with why;
- every QML file is placed: a route or another C++ string names it (the
  root view, the shell), or a placed QML file uses its type or names it
  (a Loader's source, a component made by its address). A file that only
  unplaced files use is unplaced too.

  core, generated  <  os, models  <  services, upload, media, keyring  <  app, sqlite, zip  <  widgets  <  pages  <  platforms  <  start

The linker already refuses calls that go up between the layer libraries; this
also covers headers, the layers inside the App library and its QML.

  check_layers.py [src]     checks a source tree
  check_layers.py --self-test"""
import os, re, sys

RANK = {'core': 0, 'generated': 0, 'os': 1, 'models': 1, 'services': 2, 'upload': 2, 'media': 2, 'keyring': 2,
        'app': 3, 'sqlite': 3, 'zip': 3, 'widgets': 4, 'pages': 5, 'platforms': 6, 'start': 7}
# Same-rank folders that still may not see each other.
APART = {('os', 'models'), ('models', 'os'),
         ('media', 'services'), ('services', 'media'), ('media', 'upload'), ('upload', 'media'),
         ('media', 'models')}
# The keyring module stands where the media module does: on the os layer.
APART |= {('keyring', other) for other in ('services', 'upload', 'media', 'models')}
APART |= {('zip', 'app'), ('sqlite', 'app')}
# The media, keyring, SQLite and ZIP modules are loaded, never linked:
# nothing includes them.
APART |= {(layer, module) for module in ('media', 'keyring', 'sqlite', 'zip') for layer in RANK if layer != module}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# The desktop frame: the shell's destinations and the route views, each a
# folder of their own under DESKTOP_PAGES.
DESKTOP_PAGES = 'platforms/desktop/pages/'
DESTINATIONS = {'home', 'chat', 'canvas', 'knowledge', 'agent', 'setting'}
ROUTE_VIEWS = {'auth'}
# Crossings between destinations that are on their way out, each a pair of
# file and included header: none is left. A crossing put here must be on its
# way down to pages/; the check reports an entry it no longer finds.
KNOWN_CROSSINGS = set()
QML_MODULE_URL = 'qrc:/Kestrum/'
# The first frame's module lives in start/ under the address of Kestrum.Start.
START_MODULE_PATH = ('Start/', 'start/')
# QML files nothing places yet, each with the reason it stays; the check
# reports an entry that is placed by now or gone.
KNOWN_UNPLACED = {}

# The table of features, each a core and two faces, and the requests faces
# still start on their way to their core: a face file and how many. The
# check reports a count that grew, and one that shrank (lower it here).
ARCHITECTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'docs', 'architecture.md')
KNOWN_FACE_REQUESTS = {
}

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


FOREIGN = re.compile(r'\bQML_FOREIGN(?:_NAMESPACE)?\s*\(\s*(?:\w+::)*(\w+)\s*\)')
NAMESPACE = re.compile(r'^\s*namespace\s+(\w+)\s*\{', re.M)


def qml_registrations_of_header(text):
    """The QML type names a C++ header registers, each with the C++ type it
    registers on another's behalf (QML_FOREIGN), or None."""
    text = strip_cpp(text)
    starts = sorted([(m.start(), m.group(1)) for m in CLASS.finditer(text)] +
                    [(m.start(), m.group(1)) for m in NAMESPACE.finditer(text)]) + [(len(text), None)]
    names = {}
    for (start, name), (end, _) in zip(starts, starts[1:]):
        body = text[start:end]
        foreign = FOREIGN.search(body)
        foreign = foreign.group(1) if foreign else None
        named = NAMED.findall(body)
        if named:
            names.update((n, foreign) for n in named)
        elif REGISTERED.search(body) and not text[start:].lstrip().startswith('namespace'):
            names[name] = foreign
    return names


def declared_types(text):
    """The classes, structs and namespaces a C++ header declares."""
    text = strip_cpp(text)
    return {m.group(1) for m in CLASS.finditer(text)} | {m.group(1) for m in NAMESPACE.finditer(text)}


def qml_type_uses(text):
    """The type names a QML file may use: capitalised names not after a dot,
    and the types of its properties (value types are lower case)."""
    text = strip_qml(text)
    names = set(re.findall(r'(?<![\w.])([A-Z]\w*)\b', text))
    names.update(re.findall(r'\bproperty\s+(?:list\s*<\s*)?(\w+)', text))
    return names


def qml_strings(text):
    """(line, text) of every string literal of QML `text`, comments left out."""
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    found = []
    for number, line in enumerate(text.split('\n'), 1):
        line = re.sub(r'^((?:[^"\'/]|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|/(?!/))*)//.*', r'\1', line)
        for m in re.finditer(r'"((?:\\.|[^"\\])*)"|\'((?:\\.|[^\'\\])*)\'', line):
            found.append((number, m.group(1) if m.group(1) is not None else m.group(2)))
    return found


def qml_file_of(rel, path):
    """The source file (from src/) a QML string of `rel` names, if it names one."""
    if not path.endswith('.qml'):
        return None
    if path.startswith(QML_MODULE_URL):
        return os.path.normpath(path[len(QML_MODULE_URL):]).replace(os.sep, '/')
    if ':' in path or path.startswith('/'):
        return None
    return os.path.normpath(os.path.join(os.path.dirname(rel), path)).replace(os.sep, '/')


def desktop_folder(rel):
    """The folder under platforms/desktop/pages/ that `rel` lies in, if any."""
    rel = rel.replace(os.sep, '/')
    if not rel.startswith(DESKTOP_PAGES) or '/' not in rel[len(DESKTOP_PAGES):]:
        return None
    return rel[len(DESKTOP_PAGES):].split('/')[0]


def crossing(rel, target):
    """Why `rel` may not reach `target` between desktop folders, or None."""
    own, other = desktop_folder(rel), desktop_folder(target)
    if own is None or other is None or own == other:
        return None
    return f'the desktop {kind_of(own)} {own} reaches into the {kind_of(other)} {other}'


def kind_of(folder):
    return 'destination' if folder in DESTINATIONS else 'route views' if folder in ROUTE_VIEWS else 'folder'


def layer_of(rel):
    layer = rel.split(os.sep)[0]
    return layer if layer in RANK else None


def problems_of(src, known=KNOWN_CROSSINGS):
    """Every problem with the layers of the source tree `src`."""
    problems = []
    sources = read_sources(src)

    # A type another layer registers on its behalf (QML_FOREIGN) is of the
    # layer that declares it.
    declared = {}  # C++ type -> (layer, where)
    for rel, text in sources:
        if rel.endswith('.h'):
            for name in declared_types(text):
                if name not in declared or RANK[layer_of(rel)] < RANK[declared[name][0]]:
                    declared[name] = (layer_of(rel), rel)
    qml_types = {}  # name -> (layer, where)
    for rel, text in sources:
        layer = layer_of(rel)
        if rel.endswith('.qml'):
            qml_types[os.path.basename(rel)[:-4]] = (layer, rel)
        elif rel.endswith('.h'):
            for name, foreign in qml_registrations_of_header(text).items():
                qml_types.setdefault(name, declared.get(foreign, (layer, rel)) if foreign else (layer, rel))

    used_known = set()

    def crosses(rel, target, what, line=None):
        why = crossing(rel, target)
        if why is None:
            return
        if (rel, target) in known:
            used_known.add((rel, target))
        else:
            problems.append(f'{rel}{"" if line is None else f":{line}"}: {what}: {why}')

    strays = sorted({desktop_folder(rel) for rel, _ in sources} - {None} - DESTINATIONS - ROUTE_VIEWS)
    for folder in strays:
        problems.append(f'{DESKTOP_PAGES}{folder}/ is neither a destination nor route views: a control several '
                        f'destinations show goes to platforms/desktop/widgets/, one of a single destination into it')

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
                else:
                    crosses(rel, where, f'uses the QML type {name} of {where}')
            for number, string in qml_strings(text):
                if desktop_folder(rel) and '../' in string:
                    problems.append(f'{rel}:{number}: "{string}" climbs out of its folder: name a file of its own '
                                    f'folder, or a shared one by its module address ({QML_MODULE_URL}...)')
                target = qml_file_of(rel, string)
                if target and layer_of(target):
                    top = layer_of(target)
                    if RANK[top] > RANK[layer] or (layer, top) in APART:
                        problems.append(f'{rel}:{number}: loads "{string}", which is up in {top}')
                    else:
                        crosses(rel, target, f'loads "{string}"', number)
            continue
        for target in INCLUDE.findall(text):
            if target.endswith('.moc') or target.startswith('moc_'):
                continue
            top = target.split('/')[0]
            if '/' not in target or top not in RANK:
                problems.append(f'{rel}: "{target}" does not name its folder from src/')
            elif RANK[top] > RANK[layer] or (layer, top) in APART:
                problems.append(f'{rel}: "{target}" reaches up from {layer} into {top}')
            else:
                crosses(rel, target, f'includes "{target}"')
        if layer in STATE_FOLDERS:
            for number, what in hand_guards(text):
                problems.append(f'{rel}:{number}: {what}')
    for rel, target in sorted(known - used_known):
        problems.append(f'{rel}: no longer reaches {target}: delete the pair from KNOWN_CROSSINGS')
    return problems


def read_sources(src):
    """(path from src/, text) of every C++ and QML file of the layers."""
    sources = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            if layer_of(rel) and name.endswith(('.h', '.cpp', '.qml')):
                sources.append((rel, open(path, encoding='utf-8', errors='replace').read()))
    return sources


def cpp_strings(text):
    """Every string literal of C++ `text`, comments left out."""
    found = []
    for m in re.finditer(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'|//[^\n]*|/\*.*?\*/', text, flags=re.S):
        if m.group(0).startswith('"'):
            found.append(m.group(0)[1:-1])
    return found


def qml_files_named(rel, strings, qml):
    """The QML files of `qml` that the strings of `rel` name: by module
    address, from rel's folder or from src/ (a route's view)."""
    named = set()
    for string in strings:
        if not string.endswith('.qml'):
            continue
        candidates = [os.path.join(os.path.dirname(rel), string), string]
        if string.startswith(QML_MODULE_URL):
            candidates.append(string[len(QML_MODULE_URL):])
        for candidate in candidates:
            candidate = os.path.normpath(candidate).replace(os.sep, '/')
            if candidate.startswith(START_MODULE_PATH[0]):
                candidate = START_MODULE_PATH[1] + candidate[len(START_MODULE_PATH[0]):]
            if candidate in qml and candidate != rel:
                named.add(candidate)
    return named


def placement_problems(src, known=KNOWN_UNPLACED):
    """The QML files of `src` that nothing places, and stale exceptions."""
    sources = read_sources(src)
    qml = {rel.replace(os.sep, '/') for rel, _ in sources if rel.endswith('.qml')}
    by_type = {}
    for rel in qml:
        by_type.setdefault(os.path.basename(rel)[:-4], set()).add(rel)
    reaches = {rel: set() for rel in qml}
    placed = set()
    for rel, text in sources:
        rel = rel.replace(os.sep, '/')
        if rel.endswith('.qml'):
            own = os.path.basename(rel)[:-4]
            for name in qml_type_uses(text):
                if name != own:
                    reaches[rel] |= by_type.get(name, set())
            reaches[rel] |= qml_files_named(rel, [string for _, string in qml_strings(text)], qml)
        else:
            placed |= qml_files_named(rel, cpp_strings(text), qml)
    waiting = list(placed)
    while waiting:
        for target in reaches[waiting.pop()] - placed:
            placed.add(target)
            waiting.append(target)
    problems = []
    for rel in sorted(qml - placed):
        if rel not in known:
            problems.append(f'{rel}: nothing places it (no route, Loader, component address or placed view uses it): '
                            f'use it where a screen needs it, or remove it')
    for rel in sorted(known):
        if rel not in qml:
            problems.append(f'{rel}: is gone: delete it from KNOWN_UNPLACED')
        elif rel in placed:
            problems.append(f'{rel}: is placed now: delete it from KNOWN_UNPLACED')
    return problems


def face_table(text):
    """[(feature, state, desktop names, handheld names, core names)] of the table under
    "One core, two faces" in the architecture text."""
    rows = []
    section = text.split('### One core, two faces', 1)[-1]
    for line in section.split('\n'):
        cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
        if not line.startswith('|') or len(cells) < 4 or set(cells[0]) <= set('-') or cells[0] == 'feature':
            if rows and not line.startswith('|'):
                break
            continue
        names = lambda cell: re.findall(r'`(?:\w+::)*(\w+)`', cell)
        # A core cell may name what the core works over ("over `X`"): a
        # provider, not the core.
        core_cell = re.sub(r'\bover\s+`[^`]*`', '', cells[1])
        rows.append((cells[0], cells[4] if len(cells) > 4 else '', names(cells[2]), names(cells[3]), names(core_cell)))
    return rows


AWAITS = re.compile(r'\b(run|guarded)\s*\(|\bco_await\b')
# A call on another object: what a provider or an API answers.
OTHERS_CALL = re.compile(r'(?:\.|->)\s*(?:template\s+)?\w+\s*(?:<[^<>()]*>)?\s*\($')
# Awaited but no request: a question asked, a page pushed, the clock.
NOT_A_REQUEST = re.compile(r'\b(?:DialogHost|dialogs?|show\w*|ask\w*|confirm\w*|push\w*|pick\w*|capture\w*|clock|sleep|writeBodyTo)\b')


def top_level_arguments(text, start):
    """The arguments of the call whose "(" is at `start`, split at its own commas."""
    depth, current, found = 0, '', []
    for char in text[start:]:
        if char in '([{':
            depth += 1
            if depth == 1:
                continue
        elif char in ')]}':
            depth -= 1
            if depth == 0:
                found.append(current)
                return found
        elif char == ',' and depth == 1:
            found.append(current)
            current = ''
            continue
        current += char
    return found


def callee_of(expression):
    """What `expression`, a call, calls: the text before its last argument list."""
    expression = expression.strip()
    if not expression.endswith(')'):
        return expression
    depth = 0
    for index in range(len(expression) - 1, -1, -1):
        depth += {')': 1, '(': -1}.get(expression[index], 0)
        if depth == 0:
            return expression[:index].rstrip()
    return expression


def face_requests(text, cores=()):
    """The lines of C++ `text` that await a method of another object (a
    face's own core, one of `cores`, starting it is no request of the face)."""
    core_call = re.compile(r'\b(?:' + '|'.join(map(re.escape, cores)) + r')\b') if cores else None
    code = strip_cpp(text)
    lines = []
    for m in AWAITS.finditer(code):
        if m.group(1):
            arguments = top_level_arguments(code, m.end() - 1)
            awaited = next((a for a in arguments if '(' in a and not a.lstrip().startswith('[')), '')
        else:
            awaited = code[m.end():code.find(';', m.end())].strip()
            if re.match(r'(?:run|guarded)\s*\(', awaited):
                continue
        if AWAITS.search(awaited) and re.match(r'\s*(?:run|guarded)\b', awaited):
            continue
        callee = callee_of(awaited)
        if OTHERS_CALL.search(callee + '(') and not NOT_A_REQUEST.search(callee) \
                and not (core_call and core_call.search(callee)):
            lines.append(code.count('\n', 0, m.start()) + 1)
    return sorted(set(lines))


def face_files(sources, name):
    """The files of the class `name`: its header and every file defining its members."""
    declares = re.compile(r'^\s*class\s+(?:\w+\s+)?' + name + r'\b[^;]*$', re.M)
    defines = re.compile(r'\b' + name + r'::~?\w+\s*\(')
    return [rel for rel, text in sources
            if (rel.endswith('.h') and declares.search(text)) or (rel.endswith('.cpp') and defines.search(text))]


def face_problems(src, table_text, known=KNOWN_FACE_REQUESTS):
    problems = []
    sources = [(rel, text) for rel, text in read_sources(src) if not rel.endswith('.qml')]
    texts = dict(sources)
    counted = {}
    table = face_table(table_text)
    cores = sorted({name for row in table for name in row[4]})
    for feature, state, desktop, handheld, _ in table:
        for name in desktop + handheld:
            files = face_files(sources, name)
            if not files:
                problems.append(f'architecture table: {feature}: no header declares {name}')
            for rel in files:
                lines = face_requests(texts[rel], cores)
                if lines:
                    counted[rel] = (len(lines), lines, feature, state)
    for rel, (count, lines, feature, state) in sorted(counted.items()):
        allowed = known.get(rel, 0)
        if state == 'done':
            problems.append(f'{rel}:{lines[0]}: a face of "{feature}", which the table reads done, starts a request')
        elif count > allowed:
            problems.append(f'{rel}:{lines[allowed] if allowed < len(lines) else lines[0]}: a face starts a request: '
                            f'start it in its core ({count} here, {allowed} known)')
        elif count < allowed:
            problems.append(f'{rel}: starts {count} request(s) now: lower KNOWN_FACE_REQUESTS to {count}')
    for rel in sorted(set(known) - set(counted)):
        problems.append(f'{rel}: starts no request now: delete it from KNOWN_FACE_REQUESTS')
    return problems


def face_request_count(src):
    """How many requests the table's faces start (for the record)."""
    sources = [(rel, text) for rel, text in read_sources(src) if not rel.endswith('.qml')]
    texts = dict(sources)
    files = set()
    table = face_table(open(ARCHITECTURE, encoding='utf-8').read())
    cores = sorted({name for row in table for name in row[4]})
    for _, _, desktop, handheld, _ in table:
        for name in desktop + handheld:
            files.update(face_files(sources, name))
    return {rel: len(face_requests(texts[rel], cores)) for rel in sorted(files) if face_requests(texts[rel], cores)}



# --- One door for requests -------------------------------------------------
# A service's request is a method of services/ or upload/ that returns a
# task. A function elsewhere that calls one starts a request too, and so on
# up, until a core: a screen state (a ScopedState that is no face) is the
# door, its plain methods are what faces and views call. A face (every file
# under platforms/, the handheld faces of the table) and every QML view calls
# no method that starts a request, by any name and in any form: awaited or
# not, kept in a variable, through a base class, a member pointer handed to
# connect(), inside a lambda.
REQUEST_LAYERS = ('services', 'upload')
TASK = re.compile(r'\bQCoro::Task\s*<')
CALL = re.compile(r'(?:(\w+)\s*::\s*|(\.|->)\s*)?(?:template\s+)?(~?\w+)\s*(?:<[^<>;(){}]*(?:<[^<>;(){}]*>[^<>;(){}]*)*>)?\s*\(')
MEMBER_POINTER = re.compile(r'&\s*(?:\w+::)*(\w+)\s*::\s*(\w+)\b(?!\s*\()')
NOT_CALLS = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch', 'co_await', 'co_return', 'decltype',
             'static_cast', 'dynamic_cast', 'reinterpret_cast', 'const_cast', 'qobject_cast', 'alignof', 'noexcept'}
# Requests faces still start, each a file, a callee and why it cannot move
# to its core yet; the check reports an entry it no longer finds.
KNOWN_DOOR_CROSSINGS = {
    ('pages/agent/AgentFormPage.qml', 'chooseTemplate'):
        "the agent form's state is the provider both layouts share: no core of the form yet",
    ('pages/agent/AgentFormPage.qml', 'save'):
        "the agent form's state is the provider both layouts share: no core of the form yet",
    ('pages/agent/AgentFormPage.qml', 'enhance'):
        "awaits the core's task ComposerState::enhance: the core has no plain method for it yet that tells the face its outcome",
    ('pages/auth/JoinWorkspaceScreen.qml', 'startCreate'):
        "the screen's only state is the container's JoinWorkspaceProvider: it has no core of the screen yet",
    ('pages/auth/join_workspace/WorkSpaceItemDesktop.qml', 'startEnter'):
        "the screen's only state is the container's JoinWorkspaceProvider: it has no core of the screen yet",
    ('pages/auth/join_workspace/WorkspaceItem.qml', 'choose'):
        "the screen's only state is the container's JoinWorkspaceProvider: it has no core of the screen yet",
    ('pages/auth/sign_in/SignInForm.qml', 'signInWithEmail'):
        "the screen's only state is the container's SignInScreenProvider: it has no core of the screen yet",
    ('pages/auth/sign_in/SignInForm.qml', 'signInWithGoogle'):
        "the screen's only state is the container's SignInScreenProvider: it has no core of the screen yet",
    ('pages/knowledge/knowledge_upload_state.cpp', 'captureWithCamera'):
        'the handheld upload sheet takes a photo through the image service: no core of the upload sheet yet',
    ('platforms/desktop/navigation/desktop_workspace_popup_state.cpp', 'startMemberCount'):
        'the workspace popup is desktop only: its member count has no core yet',
    ('platforms/desktop/pages/agent/DesktopAgentFormPage.qml', 'chooseTemplate'):
        "the agent form's state is the provider both layouts share: no core of the form yet",
    ('platforms/desktop/pages/agent/DesktopAgentFormPage.qml', 'save'):
        "the agent form's state is the provider both layouts share: no core of the form yet",
    ('platforms/desktop/pages/agent/DesktopAgentFormPage.qml', 'enhance'):
        "awaits the core's task ComposerState::enhance: the core has no plain method for it yet that tells the face its outcome",
    ('platforms/desktop/pages/agent/desktop_agent_form_provider.cpp', 'formView'):
        'the desktop agent form derives from the provider: no core of the form yet',
    ('platforms/desktop/pages/auth/DesktopJoinWorkspaceScreen.qml', 'startCreate'):
        "the screen's only state is the container's JoinWorkspaceProvider: it has no core of the screen yet",
    ('platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.cpp', 'chatAgent'):
        'the canvas AI panel is desktop only and has no core in pages/ yet',
    ('platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.cpp', 'getChatSettings'):
        'the canvas AI panel is desktop only and has no core in pages/ yet',
    ('platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.cpp', 'getConversationDetail'):
        'the canvas AI panel is desktop only and has no core in pages/ yet',
    ('platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.cpp', 'loadActiveAgents'):
        'the canvas AI panel is desktop only and has no core in pages/ yet',
    ('platforms/desktop/pages/knowledge/desktop_folder_panel_state.cpp', 'fetchOrganizationDetail'):
        'the folder tree is desktop only and has no core in pages/ yet',
    ('platforms/desktop/pages/knowledge/desktop_folder_panel_state.cpp', 'getListKnowledge'):
        'the folder tree is desktop only and has no core in pages/ yet',
}


def matching(text, start, open_char, close_char):
    """The index after the bracket that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == open_char:
            depth += 1
        elif text[index] == close_char:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def class_spans(code):
    """[(name, bases, start, end)] of the classes C++ `code` declares."""
    spans = []
    for m in CLASS.finditer(code):
        head = code[m.start():m.end() - 1]
        bases = []
        if ':' in head.split(m.group(1), 1)[-1]:
            after = head.split(m.group(1), 1)[-1].split(':', 1)[1]
            after = re.sub(r'<[^<>]*(?:<[^<>]*>[^<>]*)*>', '', after)
            bases = [re.findall(r'\w+', part)[-1] for part in after.split(',') if re.findall(r'\w+', part)]
        spans.append((m.group(1), bases, m.end() - 1, matching(code, m.end() - 1, '{', '}')))
    return spans


def functions_of(rel, code):
    """[(class or None, name, returns a task, body)] of the functions `code` defines or declares."""
    found = []
    spans = class_spans(code)
    # Declarations and inline bodies in a class.
    for name, _, start, end in spans:
        body = code[start + 1:end - 1]
        inner = [(s - start - 1, e - start - 1) for n, _, s, e in spans if s > start and e <= end]
        depth = 0
        position = 0
        for m in re.finditer(r'[{}]|(~?\w+)\s*\(', body):
            if m.group(0) == '{':
                depth += 1
                continue
            if m.group(0) == '}':
                depth -= 1
                continue
            if depth or any(s <= m.start() < e for s, e in inner) or m.group(1) in NOT_CALLS:
                continue
            statement_start = max(body.rfind(';', 0, m.start()), body.rfind('}', 0, m.start()),
                                  body.rfind(':', 0, m.start()) if body[max(0, body.rfind(':', 0, m.start()) - 1)] != ':' else -1,
                                  body.rfind('{', 0, m.start()))
            head = body[statement_start + 1:m.start()]
            close = matching(body, m.end() - 1, '(', ')')
            rest = re.match(r'[^;{}]*', body[close:]).group(0)
            inline = ''
            if close + len(rest) < len(body) and body[close + len(rest)] == '{' and '=' not in rest:
                inline = body[close + len(rest):matching(body, close + len(rest), '{', '}')]
            found.append((name, m.group(1), bool(TASK.search(head)), inline))
    # Definitions outside a class.
    body_end = 0
    for m in re.finditer(r'(?:(\w+)\s*::\s*)?(~?\w+)\s*\(', code):
        if m.start() < body_end or any(s < m.start() < e for _, _, s, e in spans) or m.group(2) in NOT_CALLS:
            continue
        line_start = code.rfind('\n', 0, m.start()) + 1
        head = code[line_start:m.start()]
        if m.group(1) is None and not re.match(r'^[\w:<>,\s*&]*[\w>*&]\s+[*&]?$', head):
            continue
        if m.group(1) is not None and not re.match(r'^[\w:<>,\s*&]*$', head):
            continue
        close = matching(code, m.end() - 1, '(', ')')
        rest = re.match(r'[^;{}]*', code[close:]).group(0)
        if close + len(rest) >= len(code) or code[close + len(rest)] != '{' or '=' in rest.split(':', 1)[0]:
            continue
        body_end = matching(code, close + len(rest), '{', '}')
        body = code[close + len(rest):body_end]
        returns = bool(TASK.search(head)) or bool(re.search(r'->\s*QCoro::Task', rest))
        found.append((m.group(1), m.group(2), returns, body))
    return found


WRAPPERS = {'unique_ptr', 'shared_ptr', 'weak_ptr', 'QPointer', 'QSharedPointer', 'optional', 'reference_wrapper'}
TYPED = re.compile(r'\b((?:\w+::)*\w+)\s*(?:<\s*(?:const\s+)?((?:\w+::)*\w+)\s*[*]?\s*>)?\s*(?:const\s*)?[&*]+\s*(\w+)\s*[;=({,)]|'
                   r'\b((?:\w+::)*\w+)\s*(?:<\s*(?:const\s+)?((?:\w+::)*\w+)\s*[*]?\s*>)?\s+(\w+)\s*[;={]')
KEYWORDS = {'return', 'co_return', 'co_await', 'co_yield', 'else', 'case', 'new', 'delete', 'throw', 'using',
            'typedef', 'goto', 'auto', 'const', 'static', 'emit', 'Q_EMIT', 'and', 'or', 'not', 'typename',
            'class', 'struct', 'enum', 'namespace', 'public', 'private', 'protected', 'virtual', 'override'}
AUTO = re.compile(r'\bauto\s*[&*]*\s*(\w+)\s*=\s*([^;]*)')


def variable_types(code, classes):
    """{name: class} of the members, locals and accessors `code` declares with a class of the tree."""
    found = {}
    for m in TYPED.finditer(code):
        outer, inner, name = (m.group(1), m.group(2), m.group(3)) if m.group(3) else (m.group(4), m.group(5), m.group(6))
        outer = outer.split('::')[-1]
        kind = inner.split('::')[-1] if inner and outer in WRAPPERS else outer
        if kind not in KEYWORDS:
            found.setdefault(name, kind)
    for m in AUTO.finditer(code):
        kind = receiver_class(m.group(2).rstrip(), found, classes, None)
        if kind:
            found[m.group(1)] = kind
    return found


def receiver_class(receiver, variables, classes, own):
    """The class of the object the expression `receiver` names, if the text tells."""
    receiver = receiver.strip()
    m = re.search(r'\bget\s*<\s*(?:\w+::)*(\w+)\s*>\s*\(\s*\)$', receiver)
    if m:
        return m.group(1)
    m = re.search(r'\b(?:static_cast|dynamic_cast|qobject_cast)\s*<\s*(?:const\s+)?(?:\w+::)*(\w+)', receiver)
    if m and receiver.endswith(')'):
        return m.group(1)
    m = re.search(r'(?:\w+::)*(\w+)\s*::\s*(\w+)\s*\(\s*(?:[^()]|\([^()]*\))*\)$', receiver)
    if m and m.group(1) in classes:
        # A static method of the class gives one of it (an accessor such as
        # KnowledgeProvider::fileList(container)).
        accessor = m.group(2) in ('instance', 'of', 'from') or m.group(2) in classes[m.group(1)][1]
        return variables.get(m.group(2), m.group(1) if accessor else None)
    m = re.search(r'(\w+)\s*(?:\(\s*\))?$', receiver)
    if m:
        if m.group(1) == 'this':
            return own
        return variables.get(m.group(1))
    return None


def receiver_before(code, position):
    """The expression before the "." or "->" that ends at `position`."""
    index, depth = position, 0
    while index > 0:
        char = code[index - 1]
        if char in ')]>' and not (char == '>' and code[index - 2] == '-'):
            depth += 1
        elif char in '([<' and depth:
            depth -= 1
        elif depth == 0 and not (char.isalnum() or char in '_.:' or char.isspace() or
                                 (char == '>' and code[index - 2] == '-') or (char == '-' and code[index] == '>')):
            break
        elif depth == 0 and char.isspace() and not re.match(r'\s*(?:\.|->|::)', code[index:]) \
                and not re.search(r'(?:\.|->|::)\s*$', code[:index - 1]):
            break
        index -= 1
    return code[index:position]


def calls_in(code):
    """(line, qualifier, name, how, receiver) of every call and member pointer of `code`: how is '::', '.', '&' or ''."""
    found = []
    for m in CALL.finditer(code):
        if m.group(3) in NOT_CALLS:
            continue
        how = '::' if m.group(1) else '.' if m.group(2) else ''
        receiver = receiver_before(code, m.start(2)) if m.group(2) else ''
        found.append((code.count('\n', 0, m.start()) + 1, m.group(1), m.group(3), how, receiver))
    for m in MEMBER_POINTER.finditer(code):
        found.append((code.count('\n', 0, m.start()) + 1, m.group(1), m.group(2), '&', ''))
    return found


def in_chain(cls, name, classes, seen=()):
    """The class of `cls`'s chain that declares `name`, if one does."""
    if cls not in classes or cls in seen:
        return None
    if name in classes[cls][1]:
        return cls
    for base in classes[cls][0]:
        found = in_chain(base, name, classes, seen + (cls,))
        if found:
            return found
    return None


def resolve(call, own, variables, classes):
    """(class or None, name) that a call of calls_in() reaches, or (True, name) when the text cannot tell."""
    _, qualifier, name, how, receiver = call
    if how in ('::', '&'):
        if qualifier in classes:
            return in_chain(qualifier, name, classes) or qualifier, name
        return None, name
    if how == '.':
        kind = receiver_class(receiver, variables, classes, own)
        if kind:
            return in_chain(kind, name, classes) or kind, name
        return True, name
    if own:
        found = in_chain(own, name, classes)
        if found:
            return found, name
    return None, name


def starts_request(call, own, variables, classes, requests, declared_by):
    cls, name = resolve(call, own, variables, classes)
    if cls is True:
        # An object the text does not name: a request when every class
        # that has a method of the name starts one with it.
        owners = declared_by.get(name, set())
        return bool(owners) and all((owner, name) in requests for owner in owners)
    return (cls, name) in requests


def door_model(sources, face_rels, table_cores=()):
    """(requests {(class, name)}, cores, faces, classes {name: (bases, methods, file)}, declared_by)."""
    codes = {rel: strip_cpp(text) for rel, text in sources if not rel.endswith('.qml')}
    classes = {}
    functions = []
    view_made = set()
    for rel, code in codes.items():
        for name, bases, start, end in class_spans(code):
            classes.setdefault(name, (set(), set(), rel))[0].update(bases)
            body = code[start:end]
            if re.search(r'\bQML_(?:NAMED_)?ELEMENT\b', body) and not re.search(
                    r'\bQML_(?:SINGLETON|UNCREATABLE)\b|\bKESTRUM_CONTAINER_SINGLETON\b', body):
                view_made.add(name)
        for cls, name, task, body in functions_of(rel, code):
            functions.append((rel, cls, name, task, body))
            if cls:
                classes.setdefault(cls, (set(), set(), rel))[1].add(name)
    declared_by = {}
    for cls, (_, methods, _) in classes.items():
        for name in methods:
            declared_by.setdefault(name, set()).add(cls)

    def derives(name, base, seen=()):
        if name == base:
            return True
        if name in seen or name not in classes:
            return False
        return any(derives(b, base, seen + (name,)) for b in classes[name][0])

    faces = {name for name, (_, _, rel) in classes.items() if rel in face_rels}
    # The door: the cores the table names, and every screen state that is
    # no face: a state a view makes (QML_ELEMENT), or one that is no
    # provider (a Notifier the container holds).
    cores = {name for name in classes if derives(name, 'ScopedState') and name not in faces and name != 'ScopedState'
             and (not derives(name, 'NotifierBase') or name in view_made)} | (set(table_cores) - faces)
    requests = {(cls, name) for rel, cls, name, task, _ in functions
                if task and layer_of(rel) in REQUEST_LAYERS}
    variables = {}
    for rel, code in codes.items():
        stem = rel.rsplit('.', 1)[0]
        variables[rel] = variable_types(code + '\n' + codes.get(stem + '.h', '') + '\n' + codes.get(stem + '.cpp', ''), classes)
    calls = [(rel, cls, name, task, calls_in(body)) for rel, cls, name, task, body in functions
             if body and rel not in face_rels and layer_of(rel) != 'core']
    grew = True
    while grew:
        grew = False
        for rel, cls, name, task, body_calls in calls:
            if (cls, name) in requests or (cls in cores and not task):
                continue
            if any(starts_request(call, cls, variables[rel], classes, requests, declared_by) for call in body_calls):
                requests.add((cls, name))
                grew = True
    return requests, cores, faces, classes, declared_by, variables


def door_crossings(src, table_text, owners=None):
    """[(file, line, callee)] of every call a face or a QML view makes to a method that starts a request."""
    sources = [(rel.replace(os.sep, '/'), text) for rel, text in read_sources(src)]
    cpp = [(rel, text) for rel, text in sources if not rel.endswith('.qml')]
    face_rels = {rel for rel, _ in cpp if rel.startswith('platforms/')}
    for _, _, _, handheld, _ in face_table(table_text):
        for name in handheld:
            face_rels.update(face_files(cpp, name))
    table = face_table(table_text)
    requests, cores, faces, classes, declared_by, variables = door_model(
        sources, face_rels, {name for row in table for name in row[4]})
    names = {name for _, name in requests}
    found = []
    owners_of = {}
    for rel, text in sources:
        if rel.endswith('.qml'):
            # A view names the C++ type of a singleton only: any other call
            # is a request when a class with a method of the name starts one
            # with it, and no face or core has one of the name that does not.
            code = strip_qml(text)
            # The objects the view makes itself, by id: one of a type no
            # C++ class of the tree stands for (a media player, a view of
            # QML) starts no request of its own; its QML is read where it is.
            made = {m.group(2): m.group(1) for m in re.finditer(r'\b([A-Z]\w*)\s*\{[^{}]*?\bid\s*:\s*(\w+)', code)}
            for m in re.finditer(r'(?:\b(\w+)\s*)?\.\s*(\w+)\s*\(', code):
                name = m.group(2)
                if name not in names:
                    continue
                if m.group(1) in made and made[m.group(1)] not in classes:
                    continue
                if m.group(1) in made:
                    hit = (in_chain(made[m.group(1)], name, classes), name) in requests
                elif m.group(1) in classes:
                    hit = (in_chain(m.group(1), name, classes), name) in requests
                else:
                    hit = not any((owner, name) not in requests
                                  for owner in declared_by.get(name, set()) & (faces | cores))
                if hit:
                    found.append((rel, code.count('\n', 0, m.start()) + 1, name))
                    owners_of[(rel, name)] = sorted(o for o in declared_by.get(name, set()) if (o, name) in requests)
            continue
        if rel not in face_rels:
            continue
        code = strip_cpp(text)
        spans = class_spans(code)
        for cls, name, task, body in functions_of(rel, code):
            for call in calls_in(body):
                if call[2] in names and starts_request(call, cls, variables[rel], classes, requests, declared_by):
                    line = code.count('\n', 0, code.find(body)) + call[0]
                    found.append((rel, line, call[2]))
                    owner = resolve(call, cls, variables[rel], classes)[0]
                    owners_of[(rel, call[2])] = sorted(
                        o for o in ([owner] if owner is not True else declared_by.get(call[2], set()))
                        if (o, call[2]) in requests)
    if owners is not None:
        owners.update((key, (value, sorted(c for c in value if c in cores))) for key, value in owners_of.items())
    return sorted(set(found))


def door_problems(src, table_text, known=KNOWN_DOOR_CROSSINGS):
    problems = []
    seen = set()
    for rel, line, callee in door_crossings(src, table_text):
        if (rel, callee) in known:
            seen.add((rel, callee))
            continue
        problems.append(f'{rel}:{line}: calls {callee}, which starts a request: only a core starts one, '
                        f'call the core here')
    for rel, callee in sorted(set(known) - seen):
        problems.append(f'{rel}: no longer calls {callee}: delete it from KNOWN_DOOR_CROSSINGS')
    return problems


def door_failures():
    """The one-door rule against a small tree: (file, text, refused)."""
    F = 'platforms/desktop/pages/knowledge/'
    samples = [
        ('core/scoped_state.h', 'class ScopedState {\n};\n', False),
        ('core/notifier.h', 'class NotifierBase : public ScopedState {\n};\n'
         'template <typename T>\nclass Notifier : public NotifierBase {\n};\n', False),
        ('core/clock.h', 'class Clock {\npublic:\n    QCoro::Task<void> sleep(int ms);\n};\n', False),
        ('services/apis/knowledge/knowledge_api.h', 'class KnowledgeApi {\npublic:\n'
         '    QCoro::Task<int> fetchList(QString id);\n    QCoro::Task<QString> askSummary(QString id);\n};\n', False),
        ('services/apis/knowledge/knowledge_endpoints.h', 'class KnowledgeEndpoints {\npublic:\n'
         '    QString loadMoreTrash() const;\n};\n', False),
        ('pages/knowledge/knowledge_provider.h', 'class KnowledgeProvider : public core::Notifier<State> {\npublic:\n'
         '    static KnowledgeProvider &fileList(Container &container);\n'
         '    void applyFilters();\n    QCoro::Task<int> loadMoreTrash(int page);\n    Q_SLOT void refresh();\n'
         '    int count() const;\nprivate:\n    api::KnowledgeApi &m_api;\n};\n', False),
        ('pages/knowledge/knowledge_provider.cpp', 'void KnowledgeProvider::applyFilters()\n{\n'
         '    run(m_api.fetchList(m_folder), [](int) {});\n}\n\n'
         'QCoro::Task<int> KnowledgeProvider::loadMoreTrash(int page)\n{\n    co_return co_await m_api.fetchList({});\n}\n\n'
         'void KnowledgeProvider::refresh()\n{\n    applyFilters();\n}\n', False),
        ('pages/knowledge/drive_load.cpp', 'QCoro::Task<int> loadDrive(api::KnowledgeApi &api)\n{\n'
         '    co_return co_await api.fetchList({});\n}\n', False),
        # The core: a screen state calls the provider, and is what faces call.
        ('pages/knowledge/knowledge_list_state.h', 'class KnowledgeListState : public core::ScopedState {\npublic:\n'
         '    Q_INVOKABLE void applyFilter();\nprivate:\n    KnowledgeProvider &m_provider;\n};\n', False),
        ('pages/knowledge/knowledge_list_state.cpp', 'void KnowledgeListState::applyFilter()\n{\n'
         '    m_provider.applyFilters();\n}\n', False),
        # The eight forms, each in a face of its own.
        (F + 'filters.h', 'class DriveFilters : public KnowledgeListState {\n    KnowledgeProvider &provider() const;\n};\n',
         False),
        (F + 'filters.cpp', 'void DriveFilters::changed()\n{\n    provider().applyFilters();\n}\n', True),
        (F + 'kept.h', 'class DriveKept : public KnowledgeListState {\n    KnowledgeProvider *m_provider = nullptr;\n};\n', False),
        (F + 'kept.cpp', 'void DriveKept::more()\n{\n    auto next = m_provider->loadMoreTrash(2);\n'
         '    run(std::move(next), [](int) {});\n}\n', True),
        (F + 'asked.cpp', 'void DriveAsked::summary(api::KnowledgeApi &api)\n{\n'
         '    run(api.askSummary(m_id), [this](QString text) { show(text); });\n}\n', True),
        (F + 'free.cpp', 'void DriveFree::started()\n{\n    run(loadDrive(m_api), [](int) {});\n}\n', True),
        (F + 'wired.cpp', 'DriveWired::DriveWired(KnowledgeProvider *provider)\n{\n'
         '    connect(this, &DriveWired::changed, provider, &KnowledgeProvider::refresh);\n}\n', True),
        (F + 'based.h', 'class DesktopDrive : public KnowledgeProvider {\n};\n', False),
        (F + 'based.cpp', 'void DesktopDrive::filterPicked()\n{\n    KnowledgeProvider::applyFilters();\n}\n', True),
        (F + 'timed.h', 'class DriveTimed : public KnowledgeListState {\n    KnowledgeProvider &m_provider;\n};\n', False),
        (F + 'timed.cpp', 'void DriveTimed::typed()\n{\n'
         '    QTimer::singleShot(300, this, [this] { m_provider.applyFilters(); });\n}\n', True),
        (F + 'trash.h', 'class DriveTrash : public KnowledgeListState {\n    KnowledgeProvider *trash() const;\n};\n', False),
        (F + 'trash.cpp', 'void DriveTrash::more()\n{\n    run(trash()->loadMoreTrash(m_page), [](int) {});\n}\n', True),
        (F + 'listed.cpp', 'void DriveListed::more()\n{\n'
         '    run(KnowledgeProvider::fileList(*container()).loadMoreTrash(2), [](int) {});\n}\n', True),
        # A face that calls its core, the clock and its own methods passes.
        (F + 'calm.h', 'class DriveCalm : public KnowledgeListState {\n    Clock &m_clock;\n    KnowledgeProvider &m_provider;\n'
         '    void refresh();\n};\n', False),
        (F + 'calm.cpp', 'void DriveCalm::picked()\n{\n    applyFilter();\n    refresh();\n    m_provider.count();\n'
         '    run(m_clock.sleep(500), [this] { close(); });\n}\n', False),
        # A known call passes; one no longer made is reported.
        (F + 'waiting.cpp', 'void DriveWaiting::typed(KnowledgeProvider &provider)\n{\n    provider.applyFilters();\n}\n',
         False),
        # Views call the core; a view that calls a provider is refused.
        (F + 'DriveFilterMenu.qml', 'Item {\n    onPicked: state.applyFilter()\n}\n', False),
        ('pages/knowledge/KnowledgeClip.qml', 'Item {\n    MediaPlayer {\n        id: player\n    }\n'
         '    onVisibleChanged: player.refresh()\n}\n', False),
        ('pages/knowledge/KnowledgeFilterPanel.qml', 'Item {\n    KnowledgeProvider {\n        id: provider\n    }\n'
         '    onPicked: provider.refresh()\n}\n', True),
        ('pages/knowledge/KnowledgeFilterSheet.qml', 'Item {\n    onPicked: KnowledgeProvider.refresh()\n}\n', True),
    ]
    known = {(F + 'waiting.cpp', 'applyFilters'): 'on its way', (F + 'gone.cpp', 'refresh'): 'on its way'}
    problems = problems_of_tree(samples, lambda src: door_problems(src, '', known))
    refused = {line.split(':')[0] for line in problems}
    failures = [f'{"missed" if should else "refused"} request: {rel}'
                for rel, _, should in samples if (rel in refused) != should]
    if not any(line.startswith(F + 'gone.cpp: no longer calls refresh') for line in problems):
        failures.append('a known request no longer made stayed quiet')
    return failures


def main(src):
    problems = problems_of(src) + placement_problems(src)
    if os.path.exists(ARCHITECTURE):
        table = open(ARCHITECTURE, encoding='utf-8').read()
        problems += face_problems(src, table)
        problems += door_problems(src, table)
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
    if qml_registrations_of_header(header) != {'A': None, 'Bee': 'B', 'look': None}:
        failures.append(f'registered types: {sorted(qml_registrations_of_header(header).items())}')
    qml = '''Item {
    // Hidden {} is a comment
    required property look style
    property list<Row> rows
    Thing { text: "Quoted {}"; width: Theme.unit; visible: root.Enum }
}'''
    if qml_type_uses(qml) & {'Hidden', 'Quoted', 'Enum'} or not qml_type_uses(qml) >= {'Item', 'look', 'Row', 'Thing', 'Theme'}:
        failures.append(f'QML uses: {sorted(qml_type_uses(qml))}')
    requests = [
        ('run(provider->getMembers(page), [] {});', True),
        ('const auto answer = co_await guarded(m_lane, container()->get<TrashProvider>().perform(action, ids));', True),
        ('co_await KnowledgeProvider::fileList(c).refreshCurrentView(\n    folder);', True),
        ('run(m_refreshLane, knowledge.fetchWithDefaultSort(id), [this] { shown(); });', True),
        ('run(firstLoad(!m_last.isEmpty()), [] {});', False),
        ('run(m_saveLane, save(), [] {});', False),
        ('const auto yes = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));', False),
        ('run(container()->clock().sleep(500), [this] { close(); });', False),
        ('// run(api.load(), [] {}) was here', False),
        ('const auto picked = co_await picker.pickMultipleFiles(kinds);', False),
    ]
    failures += [f'{"missed" if refused else "refused"} face request: {sample}'
                 for sample, refused in requests if bool(face_requests(sample)) != refused]
    core_sample = 'const auto done = co_await guarded(c.get<ItemActions>().deleteListed(deletion));'
    if face_requests(core_sample, ['ItemActions']) or not face_requests(core_sample):
        failures.append(f'face request of its own core: {core_sample}')
    failures += face_table_failures()
    failures += desktop_frame_failures()
    failures += placement_failures()
    failures += door_failures()
    for line in failures:
        print(line)
    print(f'{len(failures)} rule(s) failed' if failures else 'rules hold')
    return 1 if failures else 0


def problems_of_tree(samples, check):
    """What `check` finds in a temporary tree of the samples (file, text, _)."""
    import tempfile
    with tempfile.TemporaryDirectory() as src:
        for rel, text, _ in samples:
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), 'w', encoding='utf-8') as out:
                out.write(text)
        return check(src)


def desktop_frame_failures():
    """The desktop frame's rules against a small tree: (file, text, refused)."""
    P = DESKTOP_PAGES
    header = 'class %s : public QObject {\n    Q_OBJECT\n    QML_ELEMENT\n};\n'
    samples = [
        # Includes: into another destination no, inside one's own and into
        # the desktop controls yes.
        (P + 'chat/chat_state.cpp', '#include "platforms/desktop/pages/canvas/canvas_saver.h"\n', True),
        (P + 'chat/chat_rows.cpp', '#include "platforms/desktop/pages/chat/chat_state.h"\n', False),
        (P + 'chat/chat_list.cpp', '#include "platforms/desktop/widgets/composer/prompt_hint.h"\n', False),
        (P + 'setting/tag_rows.cpp', '#include "platforms/desktop/pages/agent/agent_rows.h"\n', True),
        (P + 'auth/sign_in_hint.cpp', '#include "platforms/desktop/pages/home/home_state.h"\n', True),
        # A known crossing passes until it is gone.
        (P + 'home/home_state.cpp', '#include "platforms/desktop/pages/knowledge/drive_state.h"\n', False),
        (P + 'canvas/canvas_saver.h', '', False),
        (P + 'canvas/canvas_header.h', header % 'CanvasHeaderState', False),
        (P + 'agent/agent_rows.h', '', False),
        (P + 'home/home_state.h', '', False),
        (P + 'knowledge/drive_state.h', '', False),
        (P + 'chat/chat_state.h', '', False),
        (P + 'canvas/CanvasEditor.qml', 'Item {}\n', False),
        (P + 'canvas/CanvasScreen.qml', 'Item {\n    CanvasEditor {}\n    PromptBox {}\n}\n', False),
        (P + 'canvas/editor/CanvasBlock.qml', 'Item {\n    CanvasHeaderState {}\n}\n', False),
        # QML types: a destination's view or registered state used by another no.
        (P + 'chat/ChatCanvasPanel.qml', 'Item {\n    CanvasEditor {}\n}\n', True),
        (P + 'chat/ChatCanvasHeader.qml', 'Item {\n    property CanvasHeaderState header\n}\n', True),
        (P + 'chat/ChatComposer.qml', 'Item {\n    PromptBox {}\n}\n', False),
        ('platforms/desktop/widgets/composer/PromptBox.qml', 'Item {}\n', False),
        ('platforms/desktop/widgets/composer/prompt_hint.h', '', False),
        # Paths: "../" under a destination no, another destination by its
        # module address no, a shared control by its address yes; the shell
        # loads the destinations.
        (P + 'chat/ChatDialogs.qml',
         'Loader {\n    // "../canvas/Old.qml" was here\n    source: "../canvas/CanvasScreen.qml"\n}\n', True),
        (P + 'home/HomeDialogs.qml', 'Loader {\n    source: "qrc:/Kestrum/platforms/desktop/pages/canvas/CanvasScreen.qml"\n}\n',
         True),
        (P + 'canvas/CanvasDialogs.qml',
         'Loader {\n    source: "qrc:/Kestrum/platforms/desktop/widgets/composer/PromptBox.qml"\n}\n', False),
        (P + 'canvas/editor/CanvasMenus.qml', 'Loader {\n    source: "CanvasBlock.qml"\n}\n', False),
        ('platforms/desktop/navigation/Shell.qml', 'Loader {\n    source: "../pages/canvas/CanvasScreen.qml"\n}\n', False),
        # Only destinations and route views live under pages/.
        (P + 'tutorial/TutorialCard.qml', 'Item {}\n', True),
    ]
    known = {(P + 'home/home_state.cpp', P + 'knowledge/drive_state.h'),
             (P + 'home/home_rows.cpp', P + 'knowledge/drive_state.h')}
    problems = problems_of_tree(samples, lambda src: problems_of(src, known))
    refused = {line.split(':')[0] for line in problems}
    failures = [f'{"missed" if should else "refused"}: {rel}'
                for rel, _, should in samples if (rel in refused or any(
                    line.startswith(rel.rsplit('/', 1)[0] + '/ is neither') for line in problems)) != should]
    if not any('ChatDialogs.qml:3:' in line and 'climbs out' in line for line in problems):
        failures.append('a "../" path under a destination passed')
    if not any(line.startswith(P + 'home/home_rows.cpp: no longer reaches') for line in problems):
        failures.append('a crossing no longer found stayed quiet')
    return failures


def face_table_failures():
    """The face rule against a small tree and table."""
    table = """### One core, two faces

| feature | core (`pages/`) | desktop face | handheld face | one core |
|---|---|---|---|---|
| members | `MembersPageState` | `DesktopMembers` | `MembersTab` | done |
| trash | `TrashProvider` | `DesktopTrash` | `TrashScreen` | to do |
| agents | `AgentCards` | `DesktopAgents` | `Missing` | to do |

## Keyboard
"""
    header = 'class %s : public Core {\n    Q_OBJECT\n};\n'
    samples = [
        ('platforms/desktop/pages/setting/desktop_members.h', header % 'DesktopMembers', None),
        ('platforms/desktop/pages/setting/desktop_members.cpp',
         'void DesktopMembers::started()\n{\n    run(provider->getMembers(page), [] {});\n}\n', None),
        ('pages/setting/members_tab.h', header % 'MembersTab', None),
        ('platforms/desktop/pages/knowledge/desktop_trash.h', header % 'DesktopTrash', None),
        ('platforms/desktop/pages/knowledge/desktop_trash.cpp',
         'void DesktopTrash::more()\n{\n    run(trash().loadMore(text), [] {});\n    run(trash().perform(a), [] {});\n}\n', None),
        ('pages/knowledge/trash_screen.h', header % 'TrashScreen', None),
        ('pages/knowledge/trash_screen.cpp', 'void TrashScreen::more()\n{\n    run(trash().loadMore(text), [] {});\n}\n', None),
        ('platforms/desktop/pages/agent/desktop_agents.h', header % 'DesktopAgents', None),
    ]
    known = {'platforms/desktop/pages/knowledge/desktop_trash.cpp': 1, 'pages/knowledge/trash_screen.cpp': 2,
             'pages/agent/gone.cpp': 1}
    problems = problems_of_tree(samples, lambda src: face_problems(src, table, known))
    failures = []
    expected = ['platforms/desktop/pages/setting/desktop_members.cpp:3: a face of "members"',
                'platforms/desktop/pages/knowledge/desktop_trash.cpp:4: a face starts a request',
                'pages/knowledge/trash_screen.cpp: starts 1 request(s) now: lower',
                'pages/agent/gone.cpp: starts no request now',
                'architecture table: agents: no header declares Missing']
    for start in expected:
        if not any(line.startswith(start) for line in problems):
            failures.append(f'face rule: missed "{start}" in {problems}')
    if len(problems) != len(expected):
        failures.append(f'face rule: {problems}')
    return failures


def placement_failures():
    """The placement rule against a small tree: (file, text, refused)."""
    samples = [
        # A route names the screen; the screen uses a control by type and
        # loads a panel by path, the panel a sheet by its module address.
        ('pages/auth/auth_routes.cpp', '// "pages/auth/Old.qml" was a route\n'
         'const Route r{"/sign-in", "pages/auth/SignInScreen.qml"};\n', False),
        ('pages/auth/SignInScreen.qml', 'Item {\n    CodeField {}\n    Loader { source: "SignInPanel.qml" }\n}\n', False),
        ('widgets/commons/CodeField.qml', 'Item {}\n', False),
        ('pages/auth/SignInPanel.qml', 'Item {\n    property var sheet: "qrc:/Kestrum/widgets/handheld/Sheet.qml"\n}\n',
         False),
        ('widgets/handheld/Sheet.qml', 'Item {}\n', False),
        # The first frame's module by its own address.
        ('start/start_module.cpp', 'QUrl u("qrc:/Kestrum/Start/AppRoot.qml");\n', False),
        ('start/AppRoot.qml', 'Item {}\n', False),
        # Nothing places these: one named only in a comment, one used only
        # by itself, and a control only an unplaced view uses.
        ('pages/auth/Old.qml', 'Item {\n    // Old {} was recursive\n}\n', True),
        ('widgets/commons/Lonely.qml', 'Item {\n    Lonely {}\n}\n', True),
        ('pages/auth/Unused.qml', 'Item {\n    OnlyThere {}\n}\n', True),
        ('widgets/commons/OnlyThere.qml', 'Item {}\n', True),
        # A known exception passes while it is unplaced.
        ('widgets/sources/Waiting.qml', 'Item {}\n', False),
        # One that is placed by now, and one that is gone, are reported.
        ('widgets/sources/Arrived.qml', 'Item {}\n', True),
        ('pages/auth/JoinScreen.qml', 'Item {\n    Arrived {}\n}\n', False),
        ('pages/auth/more_routes.cpp', 'const Route r{"/join", "pages/auth/JoinScreen.qml"};\n', False),
    ]
    known = {'widgets/sources/Waiting.qml': 'on its way', 'widgets/sources/Arrived.qml': 'on its way',
             'widgets/sources/Gone.qml': 'on its way'}
    problems = problems_of_tree(samples, lambda src: placement_problems(src, known))
    refused = {line.split(':')[0] for line in problems}
    failures = [f'{"missed" if should else "refused"} placement: {rel}'
                for rel, _, should in samples if (rel in refused) != should]
    if not any(line.startswith('widgets/sources/Gone.qml: is gone') for line in problems):
        failures.append('a known unplaced file that is gone stayed quiet')
    if not any(line.startswith('widgets/sources/Arrived.qml: is placed now') for line in problems):
        failures.append('a known unplaced file that is placed stayed quiet')
    return failures


if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    if sys.argv[1:2] == ['--door-crossings']:
        # The calls KNOWN_DOOR_CROSSINGS would have to hold, each with what it reaches.
        where = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), '..', 'src')
        reached = {}
        crossings = door_crossings(where, open(ARCHITECTURE, encoding='utf-8').read(), reached)
        for rel, callee in sorted({(rel, callee) for rel, _, callee in crossings}):
            print(f'{rel}\t{callee}\t{",".join(reached.get((rel, callee), ([], []))[0])}\t'
                  f'{",".join(reached.get((rel, callee), ([], []))[1])}')
        sys.exit(0)
    if sys.argv[1:2] == ['--face-requests']:
        counts = face_request_count(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), '..', 'src'))
        for rel, count in counts.items():
            print(f"    '{rel}': {count},")
        print(f'{sum(counts.values())} request(s) started in faces')
        sys.exit(0)
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')))
