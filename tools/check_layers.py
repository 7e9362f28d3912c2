#!/usr/bin/env python3
"""Checks that every include in src/ names its folder and points down the
layers: a file may include its own layer and the layers below it.

  core, generated  <  os, models  <  services, upload  <  app  <  pages, platforms, widgets

The linker already refuses calls that go up between the layer libraries; this
also covers headers, and the app shell against the features inside the App
library."""
import os, re, sys

RANK = {'core': 0, 'generated': 0, 'os': 1, 'models': 1, 'services': 2, 'upload': 2,
        'app': 3, 'pages': 4, 'platforms': 4, 'widgets': 4}
# Same-rank folders that still may not see each other.
APART = {('os', 'models'), ('models', 'os')}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(src):
    problems = []
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            layer = rel.split(os.sep)[0]
            if layer not in RANK:
                continue
            text = open(path, encoding='utf-8', errors='replace').read()
            for target in INCLUDE.findall(text):
                if target.endswith('.moc') or target.startswith('moc_'):
                    continue
                top = target.split('/')[0]
                if '/' not in target or top not in RANK:
                    problems.append(f'{rel}: "{target}" does not name its folder from src/')
                elif RANK[top] > RANK[layer] or (layer, top) in APART:
                    problems.append(f'{rel}: "{target}" reaches up from {layer} into {top}')
    for line in problems:
        print(line)
    print(f'{len(problems)} include(s) break the layers' if problems else 'layers hold')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')))
