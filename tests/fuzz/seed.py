#!/usr/bin/env python3
"""Writes a seed input for a window fuzzer from a readable script of user actions.

    seed.py FUZZER SCRIPT OUTPUT

FUZZER is the built fuzzer (it lists its window's controls when VELMORA_FUZZ_CONTROLS is set);
SCRIPT has one action a line:

    type FIELD TEXT            set an edit field
    tick BOX 0/1               tick or untick a check box
    cell GRID COLUMN ROW TEXT  type into one cell (COLUMN and ROW below 256 and inside the grid)
    fill GRID PATTERN          a numeric pattern in every data cell (PATTERN 0 ... 127): counts
                               of 1 under "Počet" headers (2 when PATTERN % 4 == 3), positive
                               numbers elsewhere
    filltext GRID TEXT         one text in every data cell
    press BUTTON               press a button
    separator , | .            the decimal separator
    window hide | show | close the system window
    chart hide | show | close  the chart window

Texts are at most fifteen characters of the fuzzer's alphabet.
"""
import os
import subprocess
import sys

ALPHABET = "0123456789012345678901234,,,..--+eeEE  \taxZ"
SHOWING = {"hide": 0, "show": 1, "close": 2}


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
    if len(value) > 15:
        raise SystemExit(f"text too long: {value!r}")
    return [len(value)] + [ALPHABET.index(c) for c in value]


def index(value):
    value = int(value)
    if not 0 <= value < 256:
        raise SystemExit(f"index out of range: {value}")
    return [value, 0]


def encode(script, lists):
    out = []
    for line in script.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        words = line.split(" ")
        verb, name = words[0], words[1]
        rest = " ".join(words[2:])
        if verb == "type":
            out += [0, lists["field"].index(name)] + text(rest)
        elif verb == "tick":
            out += [1, lists["box"].index(name), int(rest)]
        elif verb == "cell":
            column, row, value = rest.split(" ", 2) if rest.count(" ") >= 2 else (*rest.split(" "), "")
            out += [2, lists["grid"].index(name)] + index(column) + index(row) + text(value)
        elif verb == "press":
            out += [3, lists["button"].index(name)]
        elif verb == "fill":
            out += [4, lists["grid"].index(name), (int(rest) << 1 | 1) & 0xFF]
        elif verb == "filltext":
            out += [4, lists["grid"].index(name), 0] + text(rest)
        elif verb == "separator":
            out += [5, 1 if name == "." else 0]
        elif verb == "window":
            out += [6, SHOWING[name]]
        elif verb == "chart":
            out += [7, SHOWING[name]]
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
