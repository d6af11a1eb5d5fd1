#!/usr/bin/env python3
"""Writes a seed input for a window fuzzer from a readable script of user actions.

    seed.py FUZZER SCRIPT OUTPUT

FUZZER is the built fuzzer (it lists its window's controls when VELMORA_FUZZ_CONTROLS is set);
SCRIPT has one action a line:  type FIELD TEXT | tick BOX 0/1 | cell GRID COLUMN ROW TEXT |
press BUTTON.  Texts are at most five characters of the fuzzer's alphabet.
"""
import os
import subprocess
import sys

ALPHABET = "0123456789012345,,--E  ax."


def controls(fuzzer):
    env = dict(os.environ, VELMORA_FUZZ_CONTROLS="1", QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([fuzzer, "-runs=1"], env=env, capture_output=True, text=True,
                         input="").stdout
    lists = {"field": [], "box": [], "grid": [], "button": []}
    for line in out.splitlines():
        kind, _, name = line.partition(" ")
        if kind in lists:
            lists[kind].append(name)
    return lists


def text(value):
    if len(value) > 5:
        raise SystemExit(f"text too long: {value!r}")
    return [len(value)] + [ALPHABET.index(c) for c in value]


def encode(script, lists):
    out = []
    for line in script.splitlines():
        words = line.split(" ")
        if not line.strip() or line.startswith("#"):
            continue
        verb, name = words[0], words[1]
        rest = " ".join(words[2:])
        if verb == "type":
            out += [0, lists["field"].index(name)] + text(rest)
        elif verb == "tick":
            out += [1, lists["box"].index(name), int(rest)]
        elif verb == "cell":
            column, row, value = rest.split(" ", 2) if rest.count(" ") >= 2 else (*rest.split(" "), "")
            out += [2, lists["grid"].index(name), int(column), int(row)] + text(value)
        elif verb == "press":
            out += [3, lists["button"].index(name)]
        else:
            raise SystemExit(f"unknown action: {line}")
    return bytes(out)


def main():
    fuzzer, script, output = sys.argv[1:4]
    with open(script, encoding="utf-8") as f:
        data = encode(f.read(), controls(fuzzer))
    with open(output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
