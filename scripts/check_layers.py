#!/usr/bin/env python3
"""Fails when a file under src/ includes a header from a higher layer.

The layers, lowest first (DEVELOPERS.md explains them). A file may include headers of its own
layer and of the layers below it. The longest matching path prefix decides a file's layer.
"""
import pathlib
import re
import sys

LAYERS = [
    ("platform", ["platform/"]),
    ("world", ["world/"]),
    ("simulation", ["stage/", "player/", "enemies/", "bullets/", "bosses/", "effects/"]),
    ("tables and records", ["gfx/", "app/records.", "app/folders."]),
    ("stage homes", ["stages/"]),
    ("presentation", ["render/", "audio/", "scenes/", "play/frame."]),
    ("play", ["play/"]),
    ("app", ["app/"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    best, best_len = None, -1
    for index, (_, prefixes) in enumerate(LAYERS):
        for prefix in prefixes:
            if path.startswith(prefix) and len(prefix) > best_len:
                best, best_len = index, len(prefix)
    return best


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(src).as_posix()
        own = layer_of(path)
        if own is None:
            problems.append(f"{path}: in no layer; add its folder to scripts/check_layers.py")
            continue
        for header in INCLUDE.findall(file.read_text()):
            theirs = layer_of(header)
            if theirs is not None and theirs > own:
                problems.append(f"{path} ({LAYERS[own][0]}) includes {header} ({LAYERS[theirs][0]})")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
