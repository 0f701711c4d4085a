"""Games played by the real program headless to a wrong and then a right answer, for the
program checks written in Python (they put tests/program on PYTHONPATH):

    rounds = game_rounds.Rounds(program, work)   # finds the games button on the menu
    rounds.play({"MaxOrMinNumber": ("compare_numbers", plan), ...})
    rounds.finish("... play through on every screen in both languages")

The rotation is random, so each game is played from a start of the clock whose first game it
is. A plan(size, found, t, task) reads the task from its tree dump (found, on a screen of
size) and returns the steps of the round from time t on, the time the last one is taken and,
optionally, a check of the tree dumped as {work}/wrong.json after the wrong answer (a list of
faults). Steps may name {shot}, the round's shot prefix, and {work}. task holds the round's
lang, epoch and screen. The child must hear the task, an encouragement, a praise and the next
task, in that order; every shot must be a PNG of the screen's size. With COUNT_ALONG_SHOTS
naming a folder, the shots of every step are kept there.
"""
import collections
import os
import shutil
import struct
import subprocess
import sys

from scene_tree import point, read

SCREENS = ((800, 480), (1280, 768), (1800, 768))
LANGUAGES = ("en", "ru")
LANDED = 5.8  # the game has dropped in and spoken its task
FIRST_EPOCH = 1700000000

Task = collections.namedtuple("Task", "lang epoch screen")


def ok_button(size, found):
    """The frame's OK button, as a script's point."""
    return [point(size, n["box"]) for n in found if n.get("picture") == "games/btn_ok_icon.png"][0]


class Rounds:
    def __init__(self, program, work):
        self.program, self.work = program, work
        self.keep = os.environ.get("COUNT_ALONG_SHOTS", "")
        self.failures = []
        self.run(["3.5 tree %s/menu.json" % work, "3.6 quit"], "menu", "en", FIRST_EPOCH, (1280, 768))
        size, found = read(os.path.join(work, "menu.json"))
        games_button = [point(size, n["box"]) for n in found if n.get("picture") == "menu/main_button_3.png"][0]
        self.start = ["3.5 tap " + games_button]  # from the menu into the game host

    def run(self, lines, tag, lang, epoch, size):
        """Runs one script; returns the paths of the sounds it played."""
        script = os.path.join(self.work, tag + ".script")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        log = os.path.join(self.work, tag + ".log")
        subprocess.run([self.program, "--headless", "--size", "%dx%d" % size, "--lang", lang, "--epoch", str(epoch),
                        "--script", script, "--sound-log", log],
                       check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(self.work, "data")))
        return [line.split()[2] for line in open(log) if line.split()[1] == "play"]

    def first_games(self, games):
        """For each game class, a start of the clock whose first game it is."""
        epochs = {}
        for epoch in range(FIRST_EPOCH, FIRST_EPOCH + 200):
            self.run(self.start + ["%.2f tree %s/first.json" % (LANDED, self.work), "%.2f quit" % (LANDED + 0.1)],
                     "first", "en", epoch, (1280, 768))
            classes = {n["class"] for n in read(os.path.join(self.work, "first.json"))[1]}
            for game in games:
                if game in classes and game not in epochs:
                    epochs[game] = epoch
            if len(epochs) == len(games):
                break
        self.failures += ["no start of the clock begins with %s" % game for game in games if game not in epochs]
        return epochs

    def play(self, games):
        """Plays each game of games ({class: (name, plan)}) on every screen in both languages."""
        for game, epoch in sorted(self.first_games(games).items()):
            name, plan = games[game]
            for screen in SCREENS:
                for lang in LANGUAGES:
                    self.play_round(game, name, plan, Task(lang, epoch, screen))

    def play_round(self, game, name, plan, task):
        label = "%s %dx%d %s" % (name, task.screen[0], task.screen[1], task.lang)
        shot = os.path.join(self.work, "%s_%dx%d_%s" % (name, task.screen[0], task.screen[1], task.lang))
        self.run(self.start + ["%.2f tree %s/task.json" % (LANDED, self.work), "%.2f shot %s_1_task.png" % (LANDED, shot),
                               "%.2f quit" % (LANDED + 0.1)], "task", task.lang, task.epoch, task.screen)
        size, found = read(os.path.join(self.work, "task.json"))
        if not any(n["class"] == game for n in found):
            self.failures.append("%s: the first game is another one at this size" % label)
            return
        steps, end, *check = plan(size, found, LANDED + 0.2, task)
        steps = [s.replace("{shot}", shot).replace("{work}", self.work) for s in steps]
        wrong_tree = os.path.join(self.work, "wrong.json")
        if os.path.exists(wrong_tree):
            os.remove(wrong_tree)  # the last round's
        plays = self.run(self.start + steps + ["%.2f quit" % (end + 5)], "round", task.lang, task.epoch, task.screen)
        heard = [("task" if p.startswith("sounds/%s/games/" % task.lang) else "praise" if "/phrases/correct/" in p
                  else "encouragement" if "/phrases/wrong/" in p else None) for p in plays]
        heard = [h for h in heard if h]
        if heard != ["task", "encouragement", "praise", "task"]:
            self.failures.append("%s: heard %s" % (label, plays))
        if check:
            wrong = read(wrong_tree)[1]
            if not any(n["class"] == game for n in wrong):
                self.failures.append("%s: the game left after a wrong answer" % label)
            self.failures += ["%s: %s" % (label, fault) for fault in check[0](wrong)]
        for png in sorted(f for f in os.listdir(self.work) if f.startswith(os.path.basename(shot)) and f.endswith(".png")):
            data = open(os.path.join(self.work, png), "rb").read()
            if data[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", data[16:24]) != task.screen:
                self.failures.append("%s: %s is not a %dx%d PNG" % (label, png, task.screen[0], task.screen[1]))
            if self.keep:
                shutil.copy(os.path.join(self.work, png), self.keep)
        print("%-28s played to a wrong and then a right answer" % label)

    def finish(self, summary):
        """Prints the faults found and fails, or prints summary."""
        if self.failures:
            print("\n".join("FAIL: " + f for f in self.failures))
            sys.exit(1)
        print(summary)
