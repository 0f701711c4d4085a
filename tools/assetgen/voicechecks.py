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
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from . import recogniser
from .common import AssetError, code_hash, file_bytes, run, sha256

CODE = code_hash(__file__)
RATE = 22050
FRAME_SECONDS = 0.01
# A 10 ms frame this loud (RMS, dB full scale) is speech; anything quieter is silence or breath.
SPEECH_FRAME_DB = -40.0
# The loudness meter gates 400 ms blocks: a shorter file is measured on a copy looped to this length.
LOUDNESS_MIN_SECONDS = 3.0

# The host slides a solved game out (0.25 s) and drops the next in (1.0 s); the next task waits
# for the whole file of the praise, so a longer one holds the game's rhythm up.
PRAISE_SECONDS = 1.25
# A spoken example moves on to its next word 1.3 s after a word began, or when the whole file
# of a longer word has played.
SCRIPT_WORD_SECONDS = 1.3
# Long enough for one action and the tick; a four-year-old stops listening after that.
INSTRUCTION_SECONDS = 6.0
# Said while the task stays on screen and the child tries again at once.
ENCOURAGEMENT_SECONDS = 2.0
# Said once as the game goes to rest for the day: a short goodbye, not a speech.
GOODBYE_SECONDS = 3.0

RUSSIAN_VOWELS = "аеёиоуыэюя"

# Every file is levelled to one loudness, both languages alike.
TARGET_LUFS = -16.0
LOUDNESS_TOLERANCE_DB = 2.0
PAIR_TOLERANCE_DB = 2.0
SPREAD_DB = 2.0
MOST_TRUE_PEAK = -1.0
LEAST_SPEECH = 0.3
# Silence before and after the speech: enough not to clip an onset or a fading tail, not so much
# that a tap feels slow to answer. The MP3 encoder adds about 0.05 s in front.
LEAD_SECONDS = (0.03, 0.25)
TRAIL_SECONDS = (0.02, 0.15)
# Share of the English numbers the recogniser must hear as themselves.
LEAST_HEARD_RIGHT = 0.95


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


def analyse(path, name):
    """(samples, integrated loudness in LUFS, true peak in dBTP) of a sound file, as a player hears it.

    One ffmpeg run decodes the file to mono float samples at RATE and meters it (EBU R128). The
    meter gates 400 ms blocks, so a short file is metered on copies of itself looped to at least
    LOUDNESS_MIN_SECONDS; the samples returned are one copy.
    """
    probe = approximate_seconds(path)
    loops = max(0, int(math.ceil(LOUDNESS_MIN_SECONDS / probe)) - 1) if probe > 0 else 0
    proc = subprocess.run(["ffmpeg", "-nostdin", "-nostats", "-hide_banner", "-stream_loop", str(loops), "-i", path,
                           "-af", "aresample=%d,ebur128=peak=true" % RATE, "-ac", "1", "-f", "f32le", "pipe:1"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    text = proc.stderr.decode("utf-8", "replace")
    summary = text[text.rfind("Summary:"):]
    i = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    peak = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if proc.returncode != 0 or not i or not peak or not proc.stdout:
        raise AssetError("%s: ffmpeg cannot decode or measure it: %s" % (name, text.strip().splitlines()[-1:] or ""))
    samples = array.array("f")
    samples.frombytes(proc.stdout[:len(proc.stdout) // 4 * 4])
    one = len(samples) // (loops + 1)
    return samples[:one], float(i.group(1)), float(peak.group(1))


def approximate_seconds(path):
    """From the size: a WAV is 16-bit mono, an MP3 48 kbit/s; close enough to choose how often to loop."""
    size = os.path.getsize(path)
    if path.endswith(".wav"):
        with open(path, "rb") as f:
            header = f.read(44)
        rate = int.from_bytes(header[24:28], "little") or RATE
        return max(0, size - 44) / (2.0 * rate)
    return size * 8 / 48000.0


def measure_file(path, name):
    samples, integrated, peak = analyse(path, name)
    lead, speech, trail = speech_span(samples)
    return {"seconds": len(samples) / RATE, "lead": lead, "speech": speech, "trail": trail, "speech_end": lead + speech,
            "loudness": integrated, "peak": peak}


def measure(data, name):
    with tempfile.TemporaryDirectory(prefix="measure") as tmp:
        path = os.path.join(tmp, "sound.mp3")
        with open(path, "wb") as f:
            f.write(data)
        return measure_file(path, name)


def remember(cache, data, found):
    """Keeps what a file measured, so checking it again costs nothing."""
    cache.put("voicemeasure", sha256("voice-measure", CODE, data), ".json", json.dumps(found, sort_keys=True).encode("utf-8"))


def measure_all(voices, cache, jobs):
    def one(voice):
        key = sha256("voice-measure", CODE, voice.data)
        hit = cache.get("voicemeasure", key, ".json")
        if hit is not None:
            return json.loads(hit.decode("utf-8"))
        found = measure(voice.data, voice.name)
        remember(cache, voice.data, found)
        return found

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for voice, found in zip(voices, pool.map(one, voices)):
            voice.measured = found


# --- The Russian stress dictionary ---------------------------------------------------------

def read_stress_dictionary(path):
    """{word: index of its stressed vowel, or None for a word of one vowel or none (the preposition в)};
    '+' marks the vowel after it."""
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
        if entry != entry.lower() or not plain.isalpha() or entry.count("+") > (1 if vowels else 0):
            raise AssetError("%s:%d: expected one lower-case word with at most one '+', found %r" % (name, number, entry))
        if len(vowels) <= 1:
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


def is_goodbye(v):
    return v.sound.startswith("phrases/rest/")


def is_instruction(v):
    return v.sound.startswith("games/")


def is_english_number(v):
    return v.lang == "en" and v.sound.startswith("numbers/")


def within(key, low, high, what, unit="s"):
    def test(v, context):
        value = v.measured[key]
        if low <= value <= high:
            return None
        return "%s is %.2f %s, outside %.2f..%.2f %s" % (what, value, unit, low, high, unit)
    return test


def at_least(key, limit, what):
    def test(v, context):
        value = v.measured[key]
        return None if value >= limit else "%s is %.2f s, less than %.2f s" % (what, value, limit)
    return test


def pairs_within(tolerance):
    """Each English file and its Russian twin are about as loud as each other."""
    def run(voices, context):
        by_sound = {}
        for v in voices:
            by_sound.setdefault(v.sound, {})[v.lang] = v
        problems = []
        for sound, pair in sorted(by_sound.items()):
            if len(pair) == 2:
                gap = pair["ru"].measured["loudness"] - pair["en"].measured["loudness"]
                if abs(gap) > tolerance:
                    problems.append((pair["ru"], "%.1f dB louder than sounds/en/%s, more than %.1f dB apart"
                                     % (gap, sound, tolerance)))
        return problems
    return run


def spread_within(limit):
    def run(voices, context):
        if not voices:
            return []
        quiet = min(voices, key=lambda v: v.measured["loudness"])
        loud = max(voices, key=lambda v: v.measured["loudness"])
        spread = loud.measured["loudness"] - quiet.measured["loudness"]
        if spread <= limit:
            return []
        return [(quiet, "%.1f LUFS, %.1f dB under %s (%.1f LUFS); the spread may be %.1f dB"
                 % (quiet.measured["loudness"], spread, loud.name, loud.measured["loudness"], limit))]
    return run


def heard_as_themselves(voices, context):
    """The closed-set recogniser hears at least LEAST_HEARD_RIGHT of the English numbers right."""
    if not voices:
        return []
    heard = recognise_numbers(voices, context["cache"])
    misses = [(v, "heard as %r" % (heard[v.name] or "nothing"))
              for v in voices if heard[v.name] != recogniser.number_name(number_of(v))]
    context["notes"].append("the recogniser heard %d of %d English numbers as themselves%s"
                            % (len(voices) - len(misses), len(voices),
                               "".join("; %s %s" % (v.name, why) for v, why in misses)))
    if len(voices) - len(misses) >= LEAST_HEARD_RIGHT * len(voices):
        return []
    return [(v, "%s, and %d of %d numbers are heard right, fewer than %d %%"
             % (why, len(voices) - len(misses), len(voices), round(100 * LEAST_HEARD_RIGHT))) for v, why in misses]


def number_of(voice):
    return int(re.match(r"numbers/number_(\d+)\.mp3$", voice.sound).group(1))


def recognise_numbers(voices, cache):
    """{file name: what the recogniser heard}, remembered by the files' bytes."""
    key = sha256("heard", CODE, recogniser.CODE, *[v.name.encode() + v.data for v in voices])
    hit = cache.get("voiceheard", key, ".json")
    if hit is not None:
        return json.loads(hit.decode("utf-8"))
    with tempfile.TemporaryDirectory(prefix="recognise") as tmp:
        wavs = {}
        for i, v in enumerate(voices):
            mp3 = os.path.join(tmp, "%d.mp3" % i)
            with open(mp3, "wb") as f:
                f.write(v.data)
            wavs[v.name] = os.path.join(tmp, "%d.wav" % i)
            run(["sox", mp3, "-r", "16000", "-c", "1", "-b", "16", wavs[v.name]], v.name)
        heard = recogniser.recognise(wavs, tmp)
    cache.put("voiceheard", key, ".json", json.dumps(heard, sort_keys=True).encode("utf-8"))
    return heard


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
     each(at_most("seconds", PRAISE_SECONDS, "the praise"))),
    ("a sign fits its beat of a spoken example", is_sign,
     each(at_most("seconds", SCRIPT_WORD_SECONDS, "the sign"))),
    ("an instruction is short", is_instruction,
     each(at_most("seconds", INSTRUCTION_SECONDS, "the instruction"))),
    ("an encouragement is short", is_encouragement,
     each(at_most("speech_end", ENCOURAGEMENT_SECONDS, "the encouragement"))),
    ("a goodbye is short", is_goodbye,
     each(at_most("seconds", GOODBYE_SECONDS, "the goodbye"))),
    ("enough speech to be heard whole", lambda v: True,
     each(at_least("speech", LEAST_SPEECH, "the speech"))),
    ("loudness near the target", lambda v: True,
     each(within("loudness", TARGET_LUFS - LOUDNESS_TOLERANCE_DB, TARGET_LUFS + LOUDNESS_TOLERANCE_DB, "the loudness", "LUFS"))),
    ("one loudness over all files", lambda v: True, spread_within(SPREAD_DB)),
    ("an English file and its Russian twin equally loud", lambda v: True, pairs_within(PAIR_TOLERANCE_DB)),
    ("room under full scale", lambda v: True,
     each(within("peak", -100.0, MOST_TRUE_PEAK, "the true peak", "dBTP"))),
    ("short silence before the speech", lambda v: True, each(within("lead", *LEAD_SECONDS, what="the silence before"))),
    ("short silence after the speech", lambda v: True, each(within("trail", *TRAIL_SECONDS, what="the silence after"))),
    ("English numbers heard as themselves", is_english_number, heard_as_themselves),
)


def check(voices, repo, cache, jobs):
    """Measures every voice and runs every case; raises an AssetError listing each file at fault."""
    context = {"stress": read_stress_dictionary(os.path.join(repo, "tools", "voices", "stress.tsv")), "cache": cache,
               "notes": []}
    measure_all(voices, cache, jobs)
    problems = []
    for what, applies, test in CASES:
        chosen = [v for v in voices if applies(v)]
        for voice, problem in test(chosen, context):
            problems.append("%s: %s (%s)" % (voice.name, problem, what))
    for note in context["notes"]:
        sys.stderr.write("voices: %s\n" % note)
    if problems:
        raise AssetError("%d voice problem(s):\n  %s" % (len(problems), "\n  ".join(problems)))
