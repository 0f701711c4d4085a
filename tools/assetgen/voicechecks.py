"""Checks every generated voice file against what a small child needs, as one table of cases.

Each case names the files it is about and says, for each file at fault, what is wrong. The
build stops with every problem listed, each line naming its file.
"""

import array
import json
import math
import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

from .common import AssetError, code_hash, file_bytes, sha256

CODE = code_hash(__file__)
RATE = 22050
FRAME_SECONDS = 0.01
# A 10 ms frame this loud (RMS, dB full scale) is speech; anything quieter is silence or breath.
SPEECH_FRAME_DB = -40.0
# The loudness meter gates 400 ms blocks: a shorter file is measured on a copy looped to this length.
LOUDNESS_MIN_SECONDS = 3.0

# The host slides a solved game out (0.25 s) and drops the next in (1.0 s), then the next task
# speaks and cuts off whatever plays.
PRAISE_SECONDS = 1.25
# A spoken example moves to its next part 1.3 s after a part began.
SCRIPT_PART_SECONDS = 1.3
# Long enough for one action and the tick; a four-year-old stops listening after that.
INSTRUCTION_SECONDS = 6.0
# Said while the task stays on screen and the child tries again at once.
ENCOURAGEMENT_SECONDS = 2.0

RUSSIAN_VOWELS = "аеёиоуыэюя"


class Voice:
    """One generated file: what it says, how the voice read it, and what was measured."""

    def __init__(self, lang, sound, text, reading, data):
        self.lang = lang
        self.sound = sound
        self.text = text
        self.reading = reading
        self.data = data
        self.name = "sounds/%s/%s" % (lang, sound)
        self.measured = {}


# --- Measuring -----------------------------------------------------------------------------

def decode(data, name):
    """The MP3 as mono float samples at RATE, as a player would hear it (encoder delay removed)."""
    proc = subprocess.run(["ffmpeg", "-v", "error", "-i", "pipe:0", "-f", "f32le", "-ac", "1", "-ar", str(RATE), "pipe:1"],
                          input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0 or not proc.stdout:
        raise AssetError("%s: ffmpeg cannot decode it: %s" % (name, proc.stderr.decode("utf-8", "replace").strip()))
    samples = array.array("f")
    samples.frombytes(proc.stdout[:len(proc.stdout) // 4 * 4])
    return samples


def speech_span(samples):
    """(leading silence, speech, trailing silence) in seconds, by 10 ms frames."""
    size = int(RATE * FRAME_SECONDS)
    floor = 10 ** (SPEECH_FRAME_DB / 20.0)
    loud = []
    for start in range(0, len(samples), size):
        frame = samples[start:start + size]
        loud.append(math.sqrt(sum(x * x for x in frame) / len(frame)) >= floor)
    total = len(samples) / RATE
    if not any(loud):
        return total, 0.0, 0.0
    first = loud.index(True)
    last = len(loud) - 1 - loud[::-1].index(True)
    lead = first * FRAME_SECONDS
    speech = min(total, (last + 1) * FRAME_SECONDS) - lead
    return lead, speech, max(0.0, total - lead - speech)


def loudness(samples, name):
    """(integrated loudness in LUFS, true peak in dBTP) by ffmpeg's EBU R128 meter."""
    pcm = samples.tobytes()
    seconds = len(samples) / RATE
    if 0 < seconds < LOUDNESS_MIN_SECONDS:
        pcm *= int(math.ceil(LOUDNESS_MIN_SECONDS / seconds))
    proc = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "pipe:0",
                           "-af", "ebur128=peak=true", "-f", "null", "-"],
                          input=pcm, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    text = proc.stderr.decode("utf-8", "replace")
    summary = text[text.rfind("Summary:"):]
    i = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    peak = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if proc.returncode != 0 or not i or not peak:
        raise AssetError("%s: ffmpeg cannot measure its loudness" % name)
    return float(i.group(1)), float(peak.group(1))


def measure(data, name):
    samples = decode(data, name)
    lead, speech, trail = speech_span(samples)
    integrated, peak = loudness(samples, name)
    return {"seconds": len(samples) / RATE, "lead": lead, "speech": speech, "trail": trail, "speech_end": lead + speech,
            "loudness": integrated, "peak": peak}


def measure_all(voices, cache, jobs):
    def one(voice):
        key = sha256("voice-measure", CODE, voice.data)
        hit = cache.get("voicemeasure", key, ".json")
        if hit is not None:
            return json.loads(hit.decode("utf-8"))
        found = measure(voice.data, voice.name)
        cache.put("voicemeasure", key, ".json", json.dumps(found, sort_keys=True).encode("utf-8"))
        return found

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for voice, found in zip(voices, pool.map(one, voices)):
            voice.measured = found


# --- The Russian stress dictionary ---------------------------------------------------------

def read_stress_dictionary(path):
    """{word: index of its stressed vowel, or None for a word of one vowel}; '+' marks the vowel after it."""
    name = os.path.relpath(path)
    if not os.path.isfile(path):
        raise AssetError("%s: the Russian stress dictionary is missing" % name)
    words = {}
    for number, line in enumerate(file_bytes(path).decode("utf-8").split("\n"), 1):
        entry = line.strip()
        if not entry or entry.startswith("#"):
            continue
        plain = entry.replace("+", "")
        vowels = [i for i, ch in enumerate(plain) if ch in RUSSIAN_VOWELS]
        if entry != entry.lower() or not plain.isalpha() or not vowels or entry.count("+") > 1:
            raise AssetError("%s:%d: expected one lower-case word with at most one '+', found %r" % (name, number, entry))
        if len(vowels) == 1:
            stressed = None
        else:
            at = entry.find("+")
            if at < 0 or at + 1 >= len(entry) or entry[at + 1] not in RUSSIAN_VOWELS:
                raise AssetError("%s:%d: %r needs '+' before its stressed vowel" % (name, number, entry))
            stressed = vowels.index(at)
        if plain in words:
            raise AssetError("%s:%d: %r appears twice" % (name, number, plain))
        words[plain] = stressed
    return words


def parse_reading(reading):
    """[(word, [syllable phones], [indices of stressed syllables])] from the voice's read-out."""
    words = []
    for token in reading.split():
        if "=" not in token:
            continue
        word, phones = token.split("=", 1)
        syllables = [s for s in phones.split(".") if s]
        words.append((word, syllables, [i for i, s in enumerate(syllables) if "'" in s]))
    return words


def stress_problem(voice, dictionary):
    problems = []
    for word, syllables, stressed in parse_reading(voice.reading):
        plain = word.lower().replace("+", "")
        if plain not in dictionary:
            problems.append("%r is not in the stress dictionary (tools/voices/stress.tsv)" % plain)
            continue
        want = dictionary[plain]
        if want is None:
            continue
        vowels = sum(1 for ch in plain if ch in RUSSIAN_VOWELS)
        if len(syllables) != vowels:
            problems.append("%r is read as %d syllables (%s), not %d" % (plain, len(syllables), ".".join(syllables), vowels))
        elif stressed != [want]:
            problems.append("%r is stressed on syllable %s (%s), the dictionary says %d"
                            % (plain, "/".join(str(i + 1) for i in stressed) or "none", ".".join(syllables), want + 1))
    return "; ".join(problems) or None


# --- The table of cases --------------------------------------------------------------------

def is_praise(v):
    return v.sound.startswith("phrases/correct/")


def is_encouragement(v):
    return v.sound.startswith("phrases/wrong/")


def is_sign(v):
    return v.sound.startswith("signs/")


def is_instruction(v):
    return v.sound.startswith("games/")


def at_most(key, limit, what):
    def test(v, context):
        value = v.measured[key]
        return None if value <= limit else "%s is %.2f s, more than %.2f s" % (what, value, limit)
    return test


def each(test):
    """A case tested file by file."""
    def run(voices, context):
        return [(v, problem) for v in voices for problem in [test(v, context)] if problem]
    return run


# (what is checked, which files, the test over those files -> [(file, problem)])
CASES = (
    ("Russian stress as the dictionary says", lambda v: v.lang == "ru",
     each(lambda v, context: stress_problem(v, context["stress"]))),
    ("praise ends before the next task speaks", is_praise,
     each(at_most("speech_end", PRAISE_SECONDS, "the praise"))),
    ("a sign fits its part of a spoken example", is_sign,
     each(at_most("speech_end", SCRIPT_PART_SECONDS, "the sign"))),
    ("an instruction is short", is_instruction,
     each(at_most("seconds", INSTRUCTION_SECONDS, "the instruction"))),
    ("an encouragement is short", is_encouragement,
     each(at_most("speech_end", ENCOURAGEMENT_SECONDS, "the encouragement"))),
)


def check(voices, repo, cache, jobs):
    """Measures every voice and runs every case; raises an AssetError listing each file at fault."""
    context = {"stress": read_stress_dictionary(os.path.join(repo, "tools", "voices", "stress.tsv"))}
    measure_all(voices, cache, jobs)
    problems = []
    for what, applies, test in CASES:
        chosen = [v for v in voices if applies(v)]
        for voice, problem in test(chosen, context):
            problems.append("%s: %s (%s)" % (voice.name, problem, what))
    if problems:
        raise AssetError("%d voice problem(s):\n  %s" % (len(problems), "\n  ".join(problems)))
