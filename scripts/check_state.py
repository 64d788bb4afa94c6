#!/usr/bin/env python3
"""Fails when a global of the game is declared without its registration (world/state.h).

Every `inline` variable in a header of world/, the simulation, the stage homes, render/, audio/,
scenes/ and play/ must be followed by ZX_STATE(name, ...) or ZX_UNHASHED_STATE(name, ...), so that
the state hash and the resets never miss it. The few globals that are no state of the game are
listed below with the reason.
"""
import pathlib
import re
import sys

FOLDERS = ("world/", "stage/", "player/", "enemies/", "bullets/", "bosses/", "effects/", "stages/",
           "render/", "audio/", "scenes/", "play/")

NOT_STATE = {
    "trigTables": "built once at start-up, then constant",
    "replayBuffer": "the game's input, read from a replay file or recorded",
    "removedParent": "a record that is never changed",
}

DECLARATION = re.compile(r"^inline\s+(?!constexpr\b)[\w:<>]+\s+(\w+)\s*(?:\[[^\]]*\])*\s*(=[^;]*)?;", re.M)
SECOND_NAME = re.compile(r",\s*\w+\s*(?:\[[^\]]*\])*\s*=")
REGISTRATION = re.compile(r"^ZX_(?:UNHASHED_)?STATE\((\w+),", re.M)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for file in sorted(src.rglob("*.h")):
        path = file.relative_to(src).as_posix()
        if not path.startswith(FOLDERS):
            continue
        text = file.read_text()
        registered = set(REGISTRATION.findall(text))
        for match in DECLARATION.finditer(text):
            name = match.group(1)
            if SECOND_NAME.search(re.sub(r"\{[^}]*\}", "", match.group(2) or "")):
                problems.append(f"{path}: {name}: declare one variable per line, each registered")
            elif name not in registered and name not in NOT_STATE:
                problems.append(f"{path}: {name} is not registered; add ZX_STATE({name}, ...) below it")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
