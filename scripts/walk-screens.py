#!/usr/bin/env python3
"""Walks every screen of the game headless, in both languages on three screen shapes, and
keeps what the headless player writes: a shot and a node tree at each stop and the sound log
of each run. Two builds that behave alike leave the same files byte for byte, so a change
meant to keep behaviour is checked by walking before and after and comparing the folders:

    scripts/walk-screens.py build-main/count-along /tmp/walk-main   # WALK_JOBS=6 runs at once
    scripts/walk-screens.py build/count-along /tmp/walk-mine
    diff -r /tmp/walk-main /tmp/walk-mine && echo same

The walk: the splash; the menu; both section panels and each of the six sections (a rest,
a tap, a swipe each way, back home); the game host on a run of clock starts that brings up
every kind of game (the task at rest, a tap and a drag across it, the in-game menu by Back);
the about screen; the language button; the apps shelf's question for grown-ups.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "program"))
from scene_tree import point, read as nodes  # noqa: E402  (the program checks' own reader of tree dumps)

SCREENS = ((1280, 768), (800, 480), (1800, 768))
LANGUAGES = ("en", "ru")
EPOCH = 1700000000
GAME_STARTS = range(EPOCH, EPOCH + 12)  # enough clock starts for every kind of game to come up
MENU = 3.5  # the splash has given way to the menu


def run(program, out, tag, lang, size, steps, epoch=EPOCH):
    """Runs one script; stops named in steps as {out}/... are written under out."""
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as home:
        script = os.path.join(home, "run.script")
        with open(script, "w") as f:
            f.write("\n".join(s.format(out=out) for s in steps) + "\n")
        subprocess.run([program, "--headless", "--size", "%dx%d" % size, "--lang", lang, "--epoch", str(epoch),
                        "--script", script, "--sound-log", os.path.join(out, tag + ".sounds")],
                       check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(home, "data")))


def button(size, found, picture):
    return [point(size, n["box"]) for n in found if n.get("picture") == picture][0]


def stop(t, name):
    return ["%.2f shot {out}/%s.png" % (t, name), "%.2f tree {out}/%s.json" % (t, name)]


def walk(program, root, lang, size):
    out = os.path.join(root, "%s_%dx%d" % (lang, size[0], size[1]))
    places = os.path.join(out, "places")
    steps = []
    for t in (0, 0.5, 1.5, 2.5):
        steps += stop(t, "splash_%.1f" % t)
    run(program, places, "menu", lang, size, steps + stop(MENU, "menu") + ["%.2f quit" % (MENU + 0.1)])
    size_seen, menu = nodes(os.path.join(places, "menu.json"))
    runs = []

    # The section panels and their sections.
    for panel, sections in (("menu/main_button_1.png", ("1_1", "1_2", "1_3")),
                            ("menu/main_button_2.png", ("2_1", "2_2", "2_3"))):
        name = os.path.basename(panel)[:-4]
        tap = "%.2f tap %s" % (MENU, button(size_seen, menu, panel))
        run(program, places, name, lang, size, [tap] + stop(MENU + 0.7, name) + ["%.2f quit" % (MENU + 0.8)])
        _, opened = nodes(os.path.join(places, name + ".json"))
        for section in sections:
            at = button(size_seen, opened, "menu/main_button_%s.png" % section)
            t = MENU + 1.0
            steps = [tap, "%.2f tap %s" % (t, at)]
            steps += stop(t + 1.5, "section_%s_arrived" % section) + stop(t + 6, "section_%s_rest" % section)
            steps += ["%.2f tap 0.5 0.5" % (t + 6.5)] + stop(t + 7.5, "section_%s_tapped" % section)
            steps += ["%.2f drag 0.8 0.5 0.2 0.5 0.4" % (t + 9)] + stop(t + 11, "section_%s_next" % section)
            steps += ["%.2f drag 0.2 0.5 0.8 0.5 0.4" % (t + 13)] + stop(t + 15, "section_%s_back" % section)
            steps += ["%.2f key back" % (t + 16)] + stop(t + 17.5, "section_%s_home" % section)
            runs.append(("section_" + section, steps + ["%.2f quit" % (t + 17.6)], EPOCH))

    # The game host: a clock start a game.
    games = button(size_seen, menu, "menu/main_button_3.png")
    for epoch in GAME_STARTS:
        g = "game_%d" % (epoch - EPOCH)
        t = MENU
        steps = ["%.2f tap %s" % (t, games)] + stop(t + 1.0, g + "_dropping") + stop(t + 2.3, g + "_task")
        steps += ["%.2f tap 0.5 0.5" % (t + 3)] + stop(t + 3.5, g + "_tapped")
        steps += ["%.2f drag 0.3 0.4 0.6 0.5 0.5" % (t + 4)] + stop(t + 5, g + "_dragged")
        steps += ["%.2f drag 0.6 0.6 0.35 0.55 0.5" % (t + 6)] + stop(t + 7, g + "_dragged_back")
        steps += ["%.2f key back" % (t + 8)] + stop(t + 9, g + "_back")
        runs.append((g, steps + ["%.2f quit" % (t + 9.1)], epoch))

    # About, the language button and the apps shelf's question.
    about = button(size_seen, menu, "menu/button_about.png")
    runs.append(("about", ["%.2f tap %s" % (MENU, about)] + stop(MENU + 1.5, "about") + ["%.2f key back" % (MENU + 2)]
                 + stop(MENU + 3.5, "about_home") + ["%.2f quit" % (MENU + 3.6)], EPOCH))
    flag = button(size_seen, menu, "menu/%s.png" % lang)
    runs.append(("language", ["%.2f tap %s" % (MENU, flag)] + stop(MENU + 1, "language") + ["%.2f tap %s" % (MENU + 2, flag)]
                 + stop(MENU + 3, "language_again") + ["%.2f quit" % (MENU + 3.1)], EPOCH))
    shelf = button(size_seen, menu, "appsShelf/icon.png")
    runs.append(("shelf", ["%.2f tap %s" % (MENU, shelf)] + stop(MENU + 1.5, "shelf") + ["%.2f tap 0.5 0.5" % (MENU + 2)]
                 + stop(MENU + 2.5, "shelf_tapped") + ["%.2f key back" % (MENU + 3)] + stop(MENU + 4.5, "shelf_home")
                 + ["%.2f quit" % (MENU + 4.6)], EPOCH))
    return [(program, os.path.join(out, tag), tag, lang, size, steps, epoch) for tag, steps, epoch in runs]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: walk-screens.py PROGRAM OUTPUT_FOLDER")
    program, root = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shutil.rmtree(root, ignore_errors=True)
    runs = []
    for lang in LANGUAGES:
        for size in SCREENS:
            runs += walk(program, root, lang, size)
    with ThreadPoolExecutor(max_workers=int(os.environ.get("WALK_JOBS", "6"))) as pool:
        list(pool.map(lambda r: run(*r), runs))  # raises what a run raised
    count = sum(len(files) for _, _, files in os.walk(root))
    print("%d files in %s" % (count, root))


if __name__ == "__main__":
    main()
