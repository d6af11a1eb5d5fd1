#!/usr/bin/env python3
"""What the user types and what the screen shows, tried with a real window manager (openbox).

The real velmora runs under Xvfb and openbox and is driven with xdotool as a user would, on the
smallest laptop screen (1366×768) and on the same screen at 200 % (twice the pixels, everything drawn
twice as large): the series window gets its worked example typed in, then each scenario of the table
below acts and checks what it did. "The screen shows what the program holds" is checked by grabbing
the window, making every window repaint from the program (xrefresh covers the screen and uncovers
it) and grabbing it again: the two pictures must be the same. A cell's text is read back with Ctrl+C.
Whether every window shows its controls and tables whole is asked of the windows themselves, by
the program WINDOW_SIZES run on the same display.

    user_view.py VELMORA_EXECUTABLE OUTPUT_FOLDER CLIPBOARD_HELPER WINDOW_SIZES
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
from e2e import copied, keys, run, shot, type_text, wait_window  # noqa: E402

# The screens of e2e.py: the size in pixels and how many pixels a point of the program takes.
SCREENS = [("1366x768", (1366, 768), 1), ("1366x768-200pct", (2732, 1536), 2)]
SCREEN, SCALE = SCREENS[0][1], 1
SHOTS = None
CELL = None  # where on the screen the last cell of the intensity table is, once found
WINDOW_SIZES = None
MAIN = None  # the main window of the session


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
            run("xdotool", "mousemove", str(x + width - 51 * SCALE), str(y + height - 22 * SCALE), "click", "1")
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


def stays_put(name, window, before):
    after = frame(window)
    if after[:2] != before[:2]:
        fail(name, "the window moved from %d,%d to %d,%d" % (before[0], before[1], after[0], after[1]))
    x, y, width, height, _ = after
    if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
        fail(name, "the window is past the screen: %dx%d+%d+%d" % (width, height, x, y))
    return after


def press_keeps_the_window(name, window):
    before = frame(window)
    keys(*TO_COMPUTE, "space")
    time.sleep(2)
    no_box(name)
    stays_put(name, window, before)
    activate(window)  # the press brought up the chart window over it, which the window manager made active
    screen_matches_program(name, window)
    keys(*TO_HOME)


def layout_at_the_edge(name, window):
    """The window made small and put at the bottom right corner of the screen, then a layout of
    six states: the table's columns want more room than is left right of the window, which stays
    where the user put it and scrolls its content."""
    run("xdotool", "windowsize", window, str(900 * SCALE), str(400 * SCALE))
    time.sleep(0.5)
    x, y, width, height, _ = frame(window)
    run("xdotool", "windowmove", window, str(SCREEN[0] - width), str(SCREEN[1] - height))
    time.sleep(0.7)
    before = frame(window)
    if before[0] + before[2] != SCREEN[0] or before[1] + before[3] != SCREEN[1]:
        fail(name, "the window did not go to the corner: %dx%d+%d+%d" % before[:4])
    # From the first cell of the table back past its buttons and the fields to "Počet stavů".
    keys("ctrl+Home", *(["shift+Tab"] * 7), "ctrl+a")
    type_text("6")
    keys(*(["Tab"] * 5), "space")
    time.sleep(1.5)
    no_box(name)
    after = stays_put(name, window, before)
    if after[2:4] != before[2:4]:
        fail(name, "the window changed its size in the corner: %dx%d to %dx%d" % (before[2:4] + after[2:4]))
    screen_matches_program(name, window)


def shown_box(name, what, other_than=None, timeout=30):
    """The first window titled "velmora" (a box or the progress dialog) that is not `other_than`."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = [w for w in run("xdotool", "search", "--onlyvisible", "--name", "^velmora$", check=False).split()
                 if w != other_than]
        if found:
            return found[0]
        time.sleep(0.05)
    fail(name, "%s did not come" % what)


def cancelled_press(name, window):
    """The parallel window with a thousand kinds and a long plot range: the press shows its
    progress dialog, Escape cancels it, the box "Výpočet byl přerušen." is closed with Enter, and
    the window then shows what the program holds."""
    activate(MAIN)
    keys("Tab", "space")
    parallel = wait_window("Paralelní systém")
    e2e.focus(parallel)
    e2e.fill(["1000", "1000", "2", "2", "1", "0,5", "10", None, None, None, "999999", "1"])
    keys(*(["shift+Tab"] * 4), "space", "Tab", "Tab")
    time.sleep(1)
    holder = hold_clipboard("\n".join("%s\t1" % ("%.5f" % ((1 + kind % 90) / 100000)).replace(".", ",")
                                      for kind in range(1, 1001)))
    keys("ctrl+v")
    time.sleep(3)  # a loaded machine may take its time to fetch the block
    holder.kill()
    keys("ctrl+End", *TO_COMPUTE, "space")
    dialog = shown_box(name, "the progress dialog")
    # A key sent before the dialog has the focus would go to the window behind it, which the
    # press holds shut, and the press would run to its end.
    e2e.focus(dialog)
    keys("Escape")  # at once: the press must still be running
    shown_box(name, "the box after the cancel", other_than=dialog)
    time.sleep(0.5)
    keys("Return")
    no_box(name)
    time.sleep(0.5)
    screen_matches_program(name, parallel)
    activate(MAIN)
    keys("shift+Tab")  # back to the first structure button, where the main window's focus was


def windows_whole(name, window):
    """Every window asked, on this display, whether its controls and tables show whole."""
    env = dict(e2e.ENV, LC_ALL="cs_CZ.UTF-8")
    if SCALE != 1:
        env["QT_SCALE_FACTOR"] = str(SCALE)
    checked = subprocess.run([WINDOW_SIZES], env=env, capture_output=True, text=True)
    if checked.returncode != 0:
        faults = [line.strip() for line in checked.stdout.splitlines() if line.strip().startswith("Which is: [\"")]
        fail(name, "\n".join(faults) or checked.stdout[-3000:])
    activate(window)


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
    ("every window shows its controls and tables whole", windows_whole),
    ("a box closed with Enter", box_closed(False)),
    ("a box closed with a click", box_closed(True)),
    ("typing right after a click on the current cell", typed_after_click),
    ("a paste right after a click on the current cell", pasted_after_click),
    ("a paste at the corner", pasted_at_corner),
    ("a press grows the window and never moves it", press_keeps_the_window),
    ("a layout at the screen's edge never moves the window", layout_at_the_edge),
    ("Alt+S opens Soubor", menu_by_keys),
    ("a cancelled press", cancelled_press),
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


def session(executable, shots, screen):
    global SHOTS, CELL, SCREEN, SCALE, MAIN
    name, SCREEN, SCALE = screen
    SHOTS = shots
    os.makedirs(SHOTS, exist_ok=True)
    xvfb = e2e.start_display(SCREEN)
    manager = program = None
    try:
        manager = subprocess.Popen(["openbox"], env=e2e.ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        # One worker thread: a press then takes as long on a machine of two cores as on one of
        # fifteen, so the press that is cancelled is still running when its Escape comes.
        e2e.ENV["VELMORA_THREADS"] = "1"
        program = e2e.start_program(executable, {"scale": str(SCALE) if SCALE != 1 else None, "english": False})
        MAIN = wait_window("Velmora 1.0")
        e2e.focus(MAIN)
        keys("space")
        window, _, _, _ = e2e.drive(e2e.WINDOWS[0], MAIN, SHOTS)
        x, y, width, height, _ = frame(window)
        if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
            fail("opening", "the window opens past the screen: %dx%d+%d+%d" % (width, height, x, y))
        CELL = find_cell(window)
        for title, scenario in SCENARIOS:
            scenario(title, window)
            print("ok: %s: %s" % (name, title), flush=True)
        # Konec with the typed systems: the question comes; Escape ("Zrušit") keeps the program.
        activate(MAIN)
        keys(*(["Tab"] * 4), "space")
        wait_window("velmora", timeout=20)
        keys("Escape")
        time.sleep(0.5)
        if program.poll() is not None or not frame(MAIN)[4]:
            fail("Konec", "the program ended without keeping the typed system")
        print("ok: %s: Konec asks before the typed system is lost" % name, flush=True)
    finally:
        for process in (program, manager):
            if process:
                process.kill()
        xvfb.terminate()
        xvfb.wait()


def main():
    global WINDOW_SIZES
    executable, shots, e2e.CLIPBOARD, WINDOW_SIZES = sys.argv[1:5]
    for screen in SCREENS:
        session(executable, os.path.join(shots, screen[0]), screen)


if __name__ == "__main__":
    main()
