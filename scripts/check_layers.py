#!/usr/bin/env python3
"""Fails on an #include that points up the layers of src/.

Usage: check_layers.py SRC_DIR AREA...   (areas bottom to top, as CMakeLists.txt lists them)

A core file (src/<area>/*) includes only the core of its own area and of the areas below.
A form (src/<area>/forms/*, src/platform/qt/*) may include the core of any area, and the
forms of its own area and of the areas below. Each offending line is printed as
file:line: include; the exit code is 1 when there is one.

The static libraries alone cannot catch this: an upward call still links as long as the
program links every area, so the rule is checked on the sources themselves.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def unit_of(rel, areas):
    """(area, kind) of a path relative to src/, or None when it is no area's."""
    parts = rel.replace(os.sep, '/').split('/')
    if parts[0] not in areas:
        return None
    forms = len(parts) > 2 and (parts[1] == 'forms' or (parts[0] == 'platform' and parts[1] == 'qt'))
    return parts[0], 'forms' if forms else 'core'


def allowed(src, dst, rank):
    (a, kind), (b, target) = src, dst
    if target == 'core':
        return kind == 'forms' or rank[b] <= rank[a]
    return kind == 'forms' and rank[b] <= rank[a]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root, areas = sys.argv[1], sys.argv[2:]
    rank = {area: i for i, area in enumerate(areas)}
    bad = []
    for folder, folders, files in os.walk(root):
        folders.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            source = unit_of(os.path.relpath(path, root), areas)
            if source is None:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    # A bare name is the file beside the includer.
                    beside = os.path.join(folder, m.group(1))
                    target_path = beside if os.path.exists(beside) else os.path.join(root, m.group(1))
                    target = unit_of(os.path.relpath(target_path, root), areas)
                    if target is not None and not allowed(source, target, rank):
                        bad.append(f'{os.path.relpath(path, root)}:{number}: {m.group(1)}')
    for line in bad:
        print(line)
    if bad:
        print(f'{len(bad)} include(s) point up the layers ({" < ".join(areas)})', file=sys.stderr)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
