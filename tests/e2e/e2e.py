#!/usr/bin/env python3
"""The program tried as a new user would: the real velmora under Xvfb, driven with xdotool.

From the main window it opens each system window, types a small system, lays out the intensity
table, types it with Tab as a spreadsheet takes it and reads every typed cell back (Ctrl+C),
computes, and checks that the results appeared by comparing the screenshot of
the window's result area with the one taken before the computation. It fails when a message box
appears instead of results, or when a window opens or grows past the screen. It runs twice, on a
1366×768 screen and on the same screen at 200 % scaling; screenshots of every window before and
after its computation and of the chart window after it are left in the output folder, one
subfolder per screen.

    e2e.py VELMORA_EXECUTABLE OUTPUT_FOLDER CLIPBOARD_READER
"""
import os
import shutil
import subprocess
import tempfile
import sys
import time



def run(*args, check=True):
    return subprocess.run(list(args), env=ENV, capture_output=True, text=True, check=check).stdout


def title_pattern(title):
    """An anchored pattern for a caption; its accented letters match however the name is encoded."""
    return "^" + "".join(c if ord(c) < 128 else ".*" for c in title) + "$"


def wait_window(title, timeout=60.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = run("xdotool", "search", "--onlyvisible", "--name", title_pattern(title), check=False).split()
        if found:
            time.sleep(0.5)  # let it finish its first paint
            return found[0]
        time.sleep(0.2)
    raise SystemExit("window %r did not appear" % title)


def focus(window):
    for _ in range(50):
        run("xdotool", "windowfocus", "--sync", window, check=False)
        if run("xdotool", "getwindowfocus", check=False).strip() == window:
            return
        time.sleep(0.1)
    raise SystemExit("window %s did not take the focus" % window)


def keys(*names):
    for name in names:
        run("xdotool", "key", "--delay", "30", name)
        time.sleep(0.05)


def type_text(text):
    run("xdotool", "type", "--delay", "30", text)


def fill(values):
    """Types each value into the focused control and moves on with Tab; None skips a control."""
    for value in values:
        if value is not None:
            type_text(value)
        keys("Tab")


def cells(rows):
    """Types a table into the focused grid as a spreadsheet takes it: each value, then Tab on to
    the next data cell, row after row (None passes a cell by); the Tab after the last data cell
    leaves the grid for the control after it."""
    for row in rows:
        for value in row:
            if value is not None:
                type_text(value)
            keys("Tab")


def geometry(window):
    """x, y, width and height of a window on the screen."""
    shell = run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in shell.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def raise_window(window):
    run("xdotool", "windowraise", window)
    time.sleep(1)  # let it repaint what the other window covered


def copied():
    """The text the program last put on the clipboard."""
    return subprocess.run([CLIPBOARD], env=ENV, capture_output=True, text=True, check=True).stdout


def check_cells(title, rows):
    """Walks back over the table just typed with Shift+Tab, copies each cell with Ctrl+C and
    compares it with what was typed there, so a value that went to another cell or control shows;
    then walks forward past the table again with Tab, to where the typing left the focus."""
    typed = [value for row in rows for value in row]
    for number, value in enumerate(reversed(typed)):
        keys("shift+Tab", "ctrl+c")
        time.sleep(0.1)
        text = copied()
        if value is not None and text != value:
            raise SystemExit("%s: typed cell %d reads %r instead of %r" % (title, len(typed) - number, text, value))
    keys(*(["Tab"] * len(typed)))


def shot(window, path):
    run("import", "-window", window, path)


def changed_pixels(before, after, crop):
    out = subprocess.run(["compare", "-metric", "AE", "-extract", crop, before, after, "null:"],
                         env=ENV, capture_output=True, text=True)
    return int(float(out.stderr.split()[0]))


def no_message_box():
    boxes = run("xdotool", "search", "--onlyvisible", "--name", "^velmora$", check=False).split()
    return not boxes


# Each window's path through its controls in their focus order, as a user would use the
# keyboard: the parameters and the plot inputs, the layout button(s), the table cells, "Počítej".
WINDOWS = [
    {
        "title": "Sériový systém",
        "steps": [
            ("fill", ["10", "2", "3", "2", "1", "0,1", None, None, None, "1", "1"]),
            ("keys", ["shift+Tab"] * 4 + ["space"]),                 # Zadat počet a intenzitu …
            ("keys", ["Tab", "Tab"]),                                # into Tab2
            ("cells", [["0,1", "0,2", "6"], ["0,05", "0,3", "4"]]),
            ("fill", [None, None]),                                  # past the plot inputs
        ],
    },
    {
        "title": "Paralelní systém",
        "steps": [
            ("fill", ["3", "2", "3", "2", "1", "0,01", "10", None, None, None, "5", "1"]),
            ("keys", ["shift+Tab"] * 4 + ["space"]),
            ("keys", ["Tab", "Tab"]),
            ("cells", [["0,1", "0,2", "2"], ["0,05", "0,3", "1"]]),
            ("fill", [None, None]),
        ],
    },
    {
        "title": "Sériově - paralelní systém",
        "steps": [
            ("fill", ["3", "2", "3", "2", "1", "0,1", "10", "1"]),
            ("keys", ["space", "Tab", "Tab", "Tab"]),                # tick MalaSerie, on to Button2
            ("fill", [None, None, None, "1", "1"]),                  # the plot inputs
            ("keys", ["shift+Tab"] * 5 + ["space"]),                 # Zadat parametry jednotlivých řad
            ("keys", ["Tab"]),
            ("cells", [["3", "1"]]),                                 # the grid enters past the label
            ("keys", ["space"]),                                     # Zadat intenzity přechodu
            ("keys", ["Tab", "Tab"]),
            ("cells", [["0,3", "0,4", "2"]]),
            ("fill", [None, None]),
        ],
    },
    {
        "title": "Paralelně - sériový systém systém",
        "steps": [
            ("fill", ["2", "3", "3", "2", "1", "0,1", "10", "1"]),
            ("keys", ["space", "Tab", "Tab", "Tab"]),
            ("fill", [None, None, None, "1", "1"]),
            ("keys", ["shift+Tab"] * 5 + ["space"]),
            ("keys", ["Tab"]),
            ("cells", [["2", "1"]]),
            ("keys", ["space"]),
            ("keys", ["Tab", "Tab"]),
            ("cells", [["0,1", "0,2", "3"]]),
            ("fill", [None, None]),
        ],
    },
]


def drive(plan, main, shots):
    title = plan["title"]
    window = wait_window(title)
    focus(window)
    _, _, width, height = geometry(window)
    for kind, values in plan["steps"]:
        if kind == "fill":
            fill(values)
        elif kind == "cells":
            cells(values)
            time.sleep(0.3)
            check_cells(title, values)
        else:
            keys(*values)
        time.sleep(0.3)
        if not no_message_box():
            shot("root", os.path.join(shots, "failure.png"))
            raise SystemExit("%s: a message box appeared while typing" % title)
    stem = os.path.join(shots, title.replace(" ", "_"))
    shot(window, stem + "-before.png")
    return window, width, height, stem


# The two screens every window must fit: the smallest laptop screen at 100 %, and the same
# screen at 200 % (twice the pixels, everything drawn twice as large).
SCREENS = [
    {"name": "1366x768", "size": (1366, 768), "scale": None},
    {"name": "1366x768-200pct", "size": (2732, 1536), "scale": "2"},
]


def start_display(size):
    """Xvfb picks a free display itself and tells its number once it accepts connections."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    ENV["DISPLAY"] = ":" + number
    return xvfb


def check_fits(title, width, height, screen):
    if width > screen[0] or height > screen[1]:
        raise SystemExit("%s: opens at %dx%d, larger than the %dx%d screen" % (title, width, height, *screen))


def session(executable, shots, screen):
    os.makedirs(shots, exist_ok=True)
    xvfb = start_display(screen["size"])
    program = None
    try:
        # What the program remembers (recent files, window places) goes to a folder of this
        # session alone: nothing on the machine, nor the other screen's run, moves a window.
        env = dict(ENV, LC_ALL="cs_CZ.UTF-8", XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="velmora-e2e-config-"))
        if screen["scale"]:
            env["QT_SCALE_FACTOR"] = screen["scale"]
        # The program's standard error is kept: under the sanitizers it holds their reports, and
        # the leaks are only looked for when the program ends by itself.
        errors = open(os.path.join(shots, "stderr.txt"), "w+")
        program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        main_window = wait_window("Velmora 1.0")
        shot(main_window, os.path.join(shots, "main.png"))
        print("ok: %s: main window" % screen["name"])
        for number, plan in enumerate(WINDOWS):
            focus(main_window)
            keys(*(["Tab"] if number else []), "space")  # the next structure button
            window, width, height, stem = drive(plan, main_window, shots)
            check_fits(plan["title"], width, height, screen["size"])
            keys("space")
            chart = wait_window("Form6")
            # Each picture is taken with its window on top (there is no window manager to raise
            # it), so no other window hides part of it.
            raise_window(chart)
            shot(chart, stem + "-chart.png")
            raise_window(window)
            shot(window, stem + "-after.png")
            if not no_message_box():
                shot("root", stem + "-failure.png")
                raise SystemExit("%s: a message box appeared instead of results" % plan["title"])
            right = "%dx%d+%d+0" % (width // 2, height, width // 2)
            if changed_pixels(stem + "-before.png", stem + "-after.png", right) < 2000:
                raise SystemExit("%s: no results appeared" % plan["title"])
            # The results may make the window grow; it still stays on the screen.
            x, y, grown_width, grown_height = geometry(window)
            if x < 0 or y < 0 or x + grown_width > screen["size"][0] or y + grown_height > screen["size"][1]:
                raise SystemExit("%s: after the press at %dx%d+%d+%d, past the %dx%d screen"
                                 % (plan["title"], grown_width, grown_height, x, y, *screen["size"]))
            print("ok: %s: %s (%dx%d, after the press %dx%d)"
                  % (screen["name"], plan["title"], width, height, grown_width, grown_height))
        end_normally(program, main_window, errors, screen["name"])
    finally:
        if program and program.poll() is None:
            program.kill()
        xvfb.terminate()
        xvfb.wait()


def end_normally(program, main_window, errors, name):
    """The button "Konec", after the four structure buttons, ends the program as a user ends it;
    it must exit with status 0, which under the sanitizers also means no leak and no report. Each
    window holds a typed system, so each asks first; Alt+Z ("Zahodit") lets it go."""
    focus(main_window)
    keys("Tab", "space")
    for _ in range(len(WINDOWS)):
        box = wait_window("velmora", timeout=60)
        focus(box)
        keys("alt+z")
        time.sleep(0.3)
    try:
        status = program.wait(timeout=120)
    except subprocess.TimeoutExpired:
        raise SystemExit("%s: the program did not end after \"Konec\"" % name)
    errors.seek(0)
    reported = errors.read()
    if status != 0:
        raise SystemExit("%s: the program ended with status %d:\n%s" % (name, status, reported[-6000:]))
    print("ok: %s: ended by \"Konec\" with status 0" % name)


def main():
    global CLIPBOARD
    executable, shots, CLIPBOARD = sys.argv[1], sys.argv[2], sys.argv[3]
    for screen in SCREENS:
        session(executable, os.path.join(shots, screen["name"]), screen)


# The suite runs headless; this test needs the program on the X display it starts.
ENV = dict(os.environ, QT_QPA_PLATFORM="xcb")
CLIPBOARD = None  # the program that prints the clipboard's text (clipboard_text.cpp)

if __name__ == "__main__":
    main()
