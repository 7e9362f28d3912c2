"""Reading and writing the Qt Linguist catalogues in translations/.

The catalogues are id-based .ts files with one context and the messages in id
order. write_catalogue() writes them in the layout they are kept in (four-space
indentation, the XML entities of lupdate), so that a file read and written
again is unchanged.
"""
import pathlib
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

ROOT = pathlib.Path(__file__).resolve().parents[2]
TRANSLATIONS = ROOT / 'translations'


def catalogue_path(language):
    return TRANSLATIONS / f'kestrum_{language}.ts'


@dataclass
class Message:
    id: str
    source: str
    translation: str = ''
    unfinished: bool = False
    comment: str | None = None      # <extracomment>
    arguments: str | None = None    # <extra-kestrum-args>


@dataclass
class Catalogue:
    language: str
    source_language: str
    messages: dict = field(default_factory=dict)  # id -> Message, in file order


def read_catalogue(path):
    root = ET.parse(path).getroot()
    catalogue = Catalogue(root.get('language', ''), root.get('sourcelanguage', ''))
    for element in root.iter('message'):
        key = element.get('id')
        if key in catalogue.messages:
            raise ValueError(f'{path}: message {key} appears twice')

        def text_of(name):
            child = element.find(name)
            return None if child is None else (child.text or '')

        translation = element.find('translation')
        catalogue.messages[key] = Message(
            id=key,
            source=text_of('source') or '',
            translation=(translation.text or '') if translation is not None else '',
            unfinished=translation is not None and translation.get('type') == 'unfinished',
            comment=text_of('extracomment'),
            arguments=text_of('extra-kestrum-args'),
        )
    return catalogue


def escape(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def render_catalogue(catalogue):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<!DOCTYPE TS>',
        f'<TS version="2.1" language="{catalogue.language}" sourcelanguage="{catalogue.source_language}">',
        '<context>',
        '    <name></name>',
    ]
    for message in sorted(catalogue.messages.values(), key=lambda m: m.id):
        lines.append(f'    <message id="{escape(message.id)}">')
        lines.append(f'        <source>{escape(message.source)}</source>')
        if message.comment is not None:
            lines.append(f'        <extracomment>{escape(message.comment)}</extracomment>')
        kind = ' type="unfinished"' if message.unfinished else ''
        lines.append(f'        <translation{kind}>{escape(message.translation)}</translation>')
        if message.arguments is not None:
            lines.append(f'        <extra-kestrum-args>{escape(message.arguments)}</extra-kestrum-args>')
        lines.append('    </message>')
    lines += ['</context>', '</TS>', '']
    return '\n'.join(lines)


def write_catalogue(catalogue, path):
    pathlib.Path(path).write_text(render_catalogue(catalogue), encoding='utf-8', newline='\n')
