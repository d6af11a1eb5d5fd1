#!/usr/bin/env python3
"""What the user types and what the screen shows, tried with a real window manager (openbox).

The real velmora runs under Xvfb (1366×768) and openbox and is driven with xdotool as a user would:
the series window gets its worked example typed in, then each scenario of the table below acts and
checks what it did. "The screen shows what the program holds" is checked by grabbing the window,
making every window repaint from the program (xrefresh covers the screen and uncovers it) and
grabbing it again: the two pictures must be the same. A cell's text is read back with Ctrl+C.

    user_view.py VELMORA_EXECUTABLE OUTPUT_FOLDER CLIPBOARD_HELPER
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
from e2e import copied, keys, run, shot, type_text, wait_window  # noqa: E402

SCREEN = (1366, 768)
SHOTS = None
CELL = None  # where on the screen the last cell of the intensity table is, once found


def fail(name, what):
    shot("root", os.path.join(SHOTS, name.replace(" ", "_") + "-failure.png"))
    raise SystemExit("%s: %s" % (name, what))


def frame(window):
    """x, y, width and height of the window with its frame, and whether it is shown (a hidden
    window may be gone from the display altogether)."""
    info = run("xwininfo", "-id", window, "-frame", check=False)
    if "Map State" not in info:
        return 0, 0, 0, 0, False
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
            int(values["Height"]), values["Map State"] == "IsViewable")


def client_origin(window):
    info = run("xwininfo", "-id", window)
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def pixels_apart(first, second, extract=None):
    args = ["compare", "-metric", "AE"] + (["-extract", extract] if extract else []) + [first, second, "null:"]
    out = subprocess.run(args, env=e2e.ENV, capture_output=True, text=True)
    return int(float(out.stderr.split()[0]))


def screen_matches_program(name, window):
    shown = os.path.join(SHOTS, name.replace(" ", "_") + "-shown.png")
    redrawn = os.path.join(SHOTS, name.replace(" ", "_") + "-redrawn.png")
    shot(window, shown)
    run("xrefresh")
    time.sleep(0.7)
    shot(window, redrawn)
    apart = pixels_apart(shown, redrawn)
    if apart > 20:
        fail(name, "the screen showed something else than the program holds (%d pixels apart)" % apart)


def cell_reads(name, expected):
    keys("ctrl+c")
    time.sleep(0.2)
    text = copied()
    if text != expected:
        fail(name, "the cell reads %r instead of %r" % (text, expected))


def hold_clipboard(text):
    holder = subprocess.Popen([e2e.CLIPBOARD, "--hold", text], env=e2e.ENV, stdout=subprocess.PIPE, text=True)
    holder.stdout.readline()
    return holder


def no_box(name):
    time.sleep(0.3)
    if not e2e.no_message_box():
        fail(name, "a message box is still open")


# The focus starts every scenario on the last cell of the intensity table ("home"); three Tabs go
# from there past the plot fields to "Počítej", three Shift+Tabs back.
TO_COMPUTE = ["Tab"] * 3
TO_HOME = ["shift+Tab"] * 3


def box_closed(by_click):
    def scenario(name, window):
        type_text("abc")
        keys("Return", *TO_COMPUTE, "space")
        box = wait_window("velmora", timeout=20)
        if by_click:
            x, y = client_origin(box)
            _, _, width, height = e2e.geometry(box)
            run("xdotool", "mousemove", str(x + width - 51), str(y + height - 22), "click", "1")
        else:
            keys("Return")
        no_box(name)
        time.sleep(0.5)
        screen_matches_program(name, window)
        type_text("4")  # the refusal put the focus on the cell it refused
        keys("Return")
        cell_reads(name, "4")
    return scenario


def typed_after_click(name, window):
    for pause in (0, 0.1, 0.2, 0.35, 0.5):
        time.sleep(0.6)  # no double click with the click before
        run("xdotool", "mousemove", str(CELL[0]), str(CELL[1]), "click", "1", "sleep", str(pause), "type", "7")
        keys("Return")
        time.sleep(0.2)
        cell_reads("%s %.2f s" % (name, pause), "7")
        type_text("4")
        keys("Return")


def pasted_after_click(name, window):
    holder = hold_clipboard("5\t6")
    try:
        run("xdotool", "mousemove", str(CELL[0]), str(CELL[1]), "click", "1", "key", "ctrl+v")
        time.sleep(0.7)  # an editor opened late would be open by now and take the Ctrl+C
        cell_reads(name, "5")
    finally:
        holder.kill()
    type_text("4")
    keys("Return")


def pasted_at_corner(name, window):
    holder = hold_clipboard("0,15\t0,25\n0,06\t0,35")
    keys("ctrl+Home", "ctrl+v")
    holder.kill()
    keys("ctrl+a")
    cell_reads(name, "0,15\t0,25\t6\n0,06\t0,35\t4")
    holder = hold_clipboard("0,1\t0,2\n0,05\t0,3")
    keys("ctrl+Home", "ctrl+v")
    holder.kill()
    keys("ctrl+End")
    cell_reads(name, "4")


def press_keeps_the_window(name, window):
    before = frame(window)
    keys(*TO_COMPUTE, "space")
    time.sleep(2)
    no_box(name)
    after = frame(window)
    if after[:2] != before[:2]:
        fail(name, "the window moved from %d,%d to %d,%d" % (before[0], before[1], after[0], after[1]))
    x, y, width, height, _ = after
    if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
        fail(name, "the window is past the screen: %dx%d+%d+%d" % (width, height, x, y))
    activate(window)  # the press brought up the chart window over it, which the window manager made active
    screen_matches_program(name, window)
    keys(*TO_HOME)


def activate(window):
    run("xdotool", "windowactivate", "--sync", window, check=False)
    time.sleep(0.3)


def menu_by_keys(name, window):
    keys("alt+s")
    time.sleep(0.4)
    keys("z")  # Zavřít
    time.sleep(0.5)
    if frame(window)[4]:
        fail(name, "Alt+S and Z left the window open")


SCENARIOS = [
    ("a box closed with Enter", box_closed(False)),
    ("a box closed with a click", box_closed(True)),
    ("typing right after a click on the current cell", typed_after_click),
    ("a paste right after a click on the current cell", pasted_after_click),
    ("a paste at the corner", pasted_at_corner),
    ("a press grows the window and never moves it", press_keeps_the_window),
    ("Alt+S opens Soubor", menu_by_keys),
]


def find_cell(window):
    """The last cell of the table, found where its text disappears when Delete empties it."""
    full = os.path.join(SHOTS, "cell-full.png")
    empty = os.path.join(SHOTS, "cell-empty.png")
    keys(*TO_HOME)
    time.sleep(0.3)
    shot(window, full)
    keys("Delete")
    time.sleep(0.3)
    shot(window, empty)
    box = subprocess.run(["convert", full, empty, "-compose", "difference", "-composite", "-format",
                          "%@", "info:"], env=e2e.ENV, capture_output=True, text=True, check=True).stdout
    size, _, at = box.partition("+")
    width, height = (int(v) for v in size.split("x"))
    x, y = (int(v) for v in at.split("+"))
    origin = client_origin(window)
    type_text("4")
    keys("Return")
    return origin[0] + x + width // 2, origin[1] + y + height // 2


def main():
    global SHOTS, CELL
    executable, SHOTS, e2e.CLIPBOARD = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(SHOTS, exist_ok=True)
    xvfb = e2e.start_display(SCREEN)
    manager = program = None
    try:
        manager = subprocess.Popen(["openbox"], env=e2e.ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        program = subprocess.Popen([executable], env=dict(e2e.ENV, LC_ALL="cs_CZ.UTF-8"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        main_window = wait_window("Velmora 1.0")
        e2e.focus(main_window)
        keys("space")
        window, _, _, _ = e2e.drive(e2e.WINDOWS[0], main_window, SHOTS)
        x, y, width, height, _ = frame(window)
        if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
            fail("opening", "the window opens past the screen: %dx%d+%d+%d" % (width, height, x, y))
        CELL = find_cell(window)
        for name, scenario in SCENARIOS:
            scenario(name, window)
            print("ok: %s" % name, flush=True)
        # Konec with the typed system: the question comes; Escape ("Zrušit") keeps the program.
        activate(main_window)
        keys(*(["Tab"] * 4), "space")
        wait_window("velmora", timeout=20)
        keys("Escape")
        time.sleep(0.5)
        if program.poll() is not None or not frame(main_window)[4]:
            fail("Konec", "the program ended without keeping the typed system")
        print("ok: Konec asks before the typed system is lost", flush=True)
    finally:
        for process in (program, manager):
            if process:
                process.kill()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
