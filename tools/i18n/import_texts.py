#!/usr/bin/env python3
"""Takes the texts of one language out of a text document and into its catalogue.

    tools/i18n/import_texts.py DOCUMENT --sections REGEX [--language ko]
        list what the document gives and how the catalogue stands (counts)
    ... --write       put the document's texts into translations/kestrum_<language>.ts
    ... --check       exit 1 when the catalogue does not hold the document's texts
    ... --json FILE   also write the texts found as a JSON object (id -> text)

DOCUMENT is Markdown; only its level-1 sections ("# ...") whose heading matches
REGEX are read. A text is a message id in backquotes followed, after a table
cell bar, a colon or spaces, by a text in double quotes:

    | `agent_page_count` | "{0}개 에이전트" | as in English |
    - `validation_folder_name_special_chars`: "... (/ \\\\ : * ? \\" < > |) ..."
    The toggle reads `code_exec_show_code` "▼ 코드 보기" while ...

Inside the quotes \\n is a line break, \\" a double quote and \\\\ a backslash;
{0}, {1} and {2} stand for the first, second and third argument and become
%1, %2 and %3. A table headed "| Identifier | Label | Prompt |" gives the
texts of quick_action_<identifier>_label and quick_action_<identifier>_prompt.

Amendments (tools/i18n/amendments_<language>.json) replace texts of the
document that are plainly wrong:
    {"id": {"document": "<the document's text>", "text": "<the text to use>",
            "reason": "..."}}
An amendment applies only while the document still gives the recorded text,
so a corrected document is noticed. --write sets the texts (amended where
recorded) as finished translations and leaves every other message as it is.
"""
import argparse
import json
import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import catalogue as cat  # noqa: E402

KEY = r'[A-Za-z][A-Za-z0-9_]*'
TEXT_AFTER_KEY = re.compile(r'`(' + KEY + r')`\s*(?:\||:)?\s*"')
IDENTIFIER_ROW = re.compile(r'^\|\s*`(' + KEY + r')`\s*\|\s*"')
IDENTIFIER_HEADER = re.compile(r'^\|\s*Identifier\s*\|\s*Label\s*\|\s*Prompt\s*\|')
ESCAPES = {'n': '\n', '"': '"', '\\': '\\'}


class DocumentError(Exception):
    pass


def read_quoted(line, start):
    """Reads the quoted text whose opening quote is at `start`: (text, end)."""
    out = []
    i = start + 1
    while i < len(line):
        ch = line[i]
        if ch == '\\' and i + 1 < len(line):
            nxt = line[i + 1]
            out.append(ESCAPES.get(nxt, '\\' + nxt))
            i += 2
            continue
        if ch == '"':
            return ''.join(out), i + 1
        out.append(ch)
        i += 1
    raise DocumentError(f'unterminated text: {line.strip()}')


def to_placeholders(text):
    return re.sub(r'\{([0-2])\}', lambda m: f'%{int(m.group(1)) + 1}', text)


def sections(document, pattern):
    """The lines of the level-1 sections whose heading matches `pattern`."""
    heading = re.compile(pattern)
    keep = False
    for number, line in enumerate(document.splitlines(), 1):
        if line.startswith('# '):
            keep = bool(heading.search(line[2:]))
        if keep:
            yield number, line


def extract(document, pattern):
    """Returns {id: text} in the order the document gives them."""
    texts = {}
    problems = []

    def add(key, text, number):
        text = to_placeholders(text)
        if key in texts and texts[key] != text:
            problems.append(f'line {number}: {key} is given twice with different texts')
        texts.setdefault(key, text)

    identifier_table = False
    for number, line in sections(document, pattern):
        if not line.startswith('|'):
            identifier_table = False
        if IDENTIFIER_HEADER.match(line):
            identifier_table = True
            continue
        if identifier_table:
            row = IDENTIFIER_ROW.match(line)
            if row:
                label, end = read_quoted(line, row.end() - 1)
                prompt_start = line.index('"', end)
                prompt, _ = read_quoted(line, prompt_start)
                add(f'quick_action_{row.group(1)}_label', label, number)
                add(f'quick_action_{row.group(1)}_prompt', prompt, number)
            continue
        position = 0
        while True:
            found = TEXT_AFTER_KEY.search(line, position)
            if not found:
                break
            text, position = read_quoted(line, found.end() - 1)
            add(found.group(1), text, number)
    if problems:
        raise DocumentError('\n'.join(problems))
    return texts


def placeholders(text):
    return sorted(set(re.findall(r'%(\d)', text)))


def amend(texts, amendments):
    """Applies the amendments; returns (texts, problems)."""
    problems = []
    result = dict(texts)
    for key, amendment in amendments.items():
        if key not in texts:
            problems.append(f'amendment of {key}: the document gives no text for it')
        elif texts[key] != amendment['document']:
            problems.append(f'amendment of {key}: the document now gives {texts[key]!r}, '
                            f'not the recorded {amendment["document"]!r}')
        else:
            result[key] = amendment['text']
    return result, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('document', type=pathlib.Path)
    parser.add_argument('--sections', required=True, help='regular expression for the headings to read')
    parser.add_argument('--language', default='ko')
    parser.add_argument('--json', type=pathlib.Path, help='write the texts found to this file')
    parser.add_argument('--amendments', type=pathlib.Path,
                        help='the amendments file (default: tools/i18n/amendments_<language>.json)')
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument('--write', action='store_true')
    mode.add_argument('--check', action='store_true')
    options = parser.parse_args()

    english = cat.read_catalogue(cat.catalogue_path('en'))
    target_path = cat.catalogue_path(options.language)
    target = cat.read_catalogue(target_path)
    amendments_path = options.amendments or (
        pathlib.Path(__file__).resolve().parent / f'amendments_{options.language}.json')
    amendments = json.loads(amendments_path.read_text(encoding='utf-8')) if amendments_path.exists() else {}

    try:
        given = extract(options.document.read_text(encoding='utf-8'), options.sections)
    except DocumentError as error:
        print(f'error: {error}', file=sys.stderr)
        return 2

    problems = []
    unknown = [key for key in given if key not in english.messages]
    for key in unknown:
        print(f'skipped: {key} is not a message of the English catalogue', file=sys.stderr)
    texts, amendment_problems = amend({k: v for k, v in given.items() if k not in unknown}, amendments)
    problems += amendment_problems
    for key, text in texts.items():
        if placeholders(text) != placeholders(english.messages[key].translation):
            problems.append(f'{key}: places {placeholders(text)}, the English text {placeholders(english.messages[key].translation)}')
        if key not in target.messages:
            problems.append(f'{key}: the {options.language} catalogue has no entry for it')
    if problems:
        print('\n'.join(f'error: {p}' for p in problems), file=sys.stderr)
        return 2

    if options.json:
        options.json.write_text(json.dumps(given, ensure_ascii=False, indent=1) + '\n', encoding='utf-8')

    if options.write:
        for key, text in texts.items():
            message = target.messages[key]
            message.translation = text
            message.unfinished = False
        cat.write_catalogue(target, target_path)

    differing = [key for key, text in texts.items()
                 if target.messages[key].unfinished or target.messages[key].translation != text]
    finished = {key for key, m in target.messages.items() if not m.unfinished and m.translation}
    own = sorted(finished - set(texts))
    english_only = sorted(key for key in english.messages if key not in finished)
    templates = sum(1 for t in texts.values() if placeholders(t))
    print(f'document: {len(given)} texts ({templates} templates), {len(amendments)} amended')
    print(f'{options.language} catalogue: {len(target.messages)} of {len(english.messages)} messages; '
          f'{len(texts) - len(differing)} hold the document\'s text, {len(own)} other translations, '
          f'{len(english_only)} show English')
    for key in english_only:
        print(f'  English: {key}')
    if options.check and differing:
        for key in differing:
            print(f'{key}: the catalogue does not hold the document\'s text', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
