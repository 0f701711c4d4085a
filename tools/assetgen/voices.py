"""Voices: tools/voices/texts.tsv and the games' tasks spoken (English by flite, Russian by festival),
trimmed and paced by sox, levelled by loudness, encoded by lame, then checked (voicechecks)."""

import array
import math
import os
import re
import subprocess
import tempfile
import threading
import wave
from concurrent.futures import ThreadPoolExecutor

from . import tables, voicechecks
from .common import AssetError, code_hash, Progress, TOOL_VERSION, file_bytes, require_tools, run, sha256

LANGUAGES = ("en", "ru")
CODE = code_hash(__file__)

# Chosen by how an offline recogniser hears the numbers, in quiet and in noise (tools/voices/README.md):
# flite's rms voice, a tenth slower than its own pace. The Russian voice is the only recorded Russian
# voice there is.
ENGLISH_VOICE = ["flite", "-voice", "rms"]
ENGLISH_STRETCH = 1.1
RUSSIAN_SETUP = '(voice_msu_ru_nsh_clunits)\n'

# The tail is cut where the level falls under -45 dB: festival's Russian voice ends some phrases
# with a quarter second of breath between that and -55 dB, heard as a pause before the next sound.
TRIM = ["silence", "1", "0.02", "-55d", "reverse", "silence", "1", "0.02", "-45d", "reverse", "pad", "0.03", "0.04"]
LAME = ["lame", "--quiet", "-m", "m", "-b", "48"]
MIN_SECONDS = 0.25
MIN_RMS = 0.01
MIN_PEAK = 0.3

# A word with less speech than this is spoken again, slower, so that even "eight" and "три" are
# heard whole; it is stretched to LENGTHENED_SPEECH, at most MOST_STRETCH times.
SHORTEST_SPEECH = 0.36
LENGTHENED_SPEECH = 0.40
MOST_STRETCH = 2.0
# Russian instructions are slowed to this pace (syllables a second over the speech).
INSTRUCTION_SYLLABLES_PER_SECOND = 4.0
# Every file is levelled to one loudness, both languages alike, with room below full scale.
TARGET_LUFS = -16.0
MOST_TRUE_PEAK = -2.0  # under the checks' -1 dBTP with room for the brightened English consonants
RUSSIAN_VOWELS = "аеёиоуыэюя"
# Gain in dB, then a limiter on the sample peak (linear), a little under the true-peak bound
# since true peaks between samples, and after encoding, run higher.
LIMITED_GAIN = "volume=%.2fdB,alimiter=limit=%.4f:level=false:attack=2:release=40:latency=true"
# What the encoder takes off (measured over these voices), made up before it; a file further than
# LOUDNESS_TOLERANCE from the target after encoding is made once more.
MP3_LOSS = 0.6
LOUDNESS_TOLERANCE = 0.3

# Prints each word as its phones with ' after the stressed ones, so stress can be reviewed.
SCHEME_HELPERS = r'''
(define (ca_reading u)
  (mapcar
   (lambda (w)
     (format t " %s=" (item.name w))
     (mapcar
      (lambda (syl)
        (mapcar (lambda (seg) (format t "%s%s" (item.name seg)
                                      (if (string-equal (item.feat syl "stress") "1") "'" "")))
                (item.relation.daughters syl 'SylStructure))
        (format t "."))
      (item.relation.daughters w 'SylStructure)))
   (utt.relation.items u 'Word)))
(define (ca_say index phrase file)
  (let ((u (utt.synth (eval (list 'Utterance 'Text phrase)))))
    (utt.save.wave u file 'riff)
    (format t "ca_done %d" index)
    (ca_reading u)
    (format t "\n")))
'''


def read_texts(path, games=()):
    """Returns [(sound path, {language: text})] in file order, then the games' tasks."""
    name = os.path.relpath(path)
    rows = []
    seen = set()
    for number, line in enumerate(file_bytes(path).decode("utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 1 + len(LANGUAGES) or not all(c.strip() for c in cells):
            raise AssetError("%s:%d: expected a sound path and %d non-empty texts" % (name, number, len(LANGUAGES)))
        sound = cells[0]
        if not re.match(r"^[a-z0-9_/]+\.mp3$", sound) or sound in seen:
            raise AssetError("%s:%d: bad or repeated sound path %r" % (name, number, sound))
        seen.add(sound)
        rows.append((sound, dict(zip(LANGUAGES, cells[1:]))))
    for game in games:
        sound = game["sound"]
        if not re.match(r"^[a-z0-9_/]+\.mp3$", sound) or sound in seen:
            raise AssetError("tools/tables/games.tsv:%d: bad or repeated sound path %r" % (game["line"], sound))
        seen.add(sound)
        rows.append((sound, {lang: game[lang + " task"] for lang in LANGUAGES}))
    return rows


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def synthesise_russian(items, tmp):
    """One festival process speaks every phrase; returns {index: (wav, reading)}."""
    script = os.path.join(tmp, "ru.scm")
    lines = [RUSSIAN_SETUP, SCHEME_HELPERS]
    for i, (sound, text) in enumerate(items):
        lines.append("(ca_say %d %s %s)\n" % (i, scheme_string(text), scheme_string(os.path.join(tmp, "ru_%d.wav" % i))))
    with open(script, "w", encoding="utf-8") as f:
        f.write("".join(lines))
    proc = subprocess.Popen(["festival", "--batch", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    readings = {}
    for raw in proc.stdout:
        line = raw.decode("utf-8", "replace").rstrip("\n")
        m = re.match(r"^ca_done (\d+)(.*)$", line)
        if m:
            readings[int(m.group(1))] = m.group(2).strip()
    err = proc.stderr.read().decode("utf-8", "replace").strip()
    if proc.wait() != 0:
        at = len(readings)
        where = ("sounds/ru/%s (%r)" % items[at]) if at < len(items) else "ru"
        raise AssetError("%s: festival exited with %d: %s" % (where, proc.returncode, err.splitlines()[-1] if err else ""))
    result = {}
    for i, (sound, text) in enumerate(items):
        wav = os.path.join(tmp, "ru_%d.wav" % i)
        if i not in readings or not os.path.isfile(wav) or os.path.getsize(wav) <= 44:
            raise AssetError("sounds/ru/%s: festival wrote no speech for %r" % (sound, text))
        result[i] = (wav, readings[i])
    return result


def speak_english(text, wav, name, stretch=1.0):
    """flite speaks one phrase (stretch > 1 is slower); returns its phones as the reading."""
    cmd = ENGLISH_VOICE + ["--setf", "duration_stretch=%.3f" % (ENGLISH_STRETCH * stretch)]
    proc = run(cmd + ["-ps", "-t", text, "-o", wav], name)
    if not os.path.isfile(wav) or os.path.getsize(wav) <= 44:
        raise AssetError("%s: flite wrote no speech for %r" % (name, text))
    return " ".join(proc.stdout.decode("utf-8", "replace").split())


# The English voice brightened: less of the low hum that pink noise (and a room) drowns anyway,
# more of the consonants that tell "sixty" from "six" and "fifteen" from "fifty". In pink noise at
# 10 dB below the speech the recogniser hears 61 of the 101 numbers right instead of 13
# (tools/voices/numbers_in_noise.py).
ENGLISH_EQ = ["highpass", "200", "treble", "+6", "2500"]


def clean(wav, out, name, tempo=1.0, lang="ru"):
    """Trims the silence, paces (tempo < 1 is slower, pitch kept), resamples and brings the peak to -1 dB."""
    pace = ["tempo", "-s", "%.3f" % tempo] if tempo != 1.0 else []
    eq = ENGLISH_EQ if lang == "en" else []
    run(["sox", "-R", wav, "-b", "16", out] + pace + eq + TRIM + ["rate", str(voicechecks.RATE), "norm", "-1"], name)


def syllables(text):
    return sum(1 for ch in text.lower() if ch in RUSSIAN_VOWELS)


def slowing(lang, sound, text, speech):
    """How many times longer a phrase should be spoken (1: as it is)."""
    factor = 1.0
    if 0 < speech < SHORTEST_SPEECH:
        factor = LENGTHENED_SPEECH / speech
    if lang == "ru" and sound.startswith("games/") and speech > 0:
        factor = max(factor, syllables(text) / speech / INSTRUCTION_SYLLABLES_PER_SECOND)
    return round(min(MOST_STRETCH, factor), 2) if factor > 1.01 else 1.0


def level_and_encode(clean_wav, name, tmp, tag):
    """Levels to TARGET_LUFS, checks, encodes; returns the MP3 bytes and what they measure.

    A look-ahead limiter holds the peaks of the few phrases with sharp ones (an "s", a plosive)
    under MOST_TRUE_PEAK, so that every file reaches the same loudness. The encoder takes a little
    loudness off (it drops the highest frequencies): the MP3 is measured and made once more with
    the difference made up.
    """
    samples, loud, peak = voicechecks.analyse(clean_wav, name)
    rms = math.sqrt(sum(x * x for x in samples) / max(1, len(samples)))
    if rms < MIN_RMS or max(samples, default=0.0) < MIN_PEAK:
        raise AssetError("%s: silent (RMS %.4f, peak %.3f)" % (name, rms, max(samples, default=0.0)))
    gain = TARGET_LUFS - loud + MP3_LOSS
    limit = MOST_TRUE_PEAK - 0.7
    levelled = os.path.join(tmp, tag + "_level.wav")
    mp3 = os.path.join(tmp, tag + ".mp3")
    for attempt in range(3):
        if peak + gain > limit:
            run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", clean_wav, "-af",
                 LIMITED_GAIN % (gain, 10 ** (limit / 20)), "-c:a", "pcm_s16le", levelled], name)
        else:
            run(["sox", "-R", clean_wav, levelled, "gain", "%.2f" % gain], name)
        run(LAME + [levelled, mp3], name)
        data = file_bytes(mp3)
        if not data:
            raise AssetError("%s: lame wrote an empty file" % name)
        found = voicechecks.measure_file(mp3, name)
        over = found["peak"] - MOST_TRUE_PEAK
        change = TARGET_LUFS - found["loudness"]
        if abs(change) < LOUDNESS_TOLERANCE and over <= 0:
            break
        gain += change
        if over > 0:  # the encoder's ringing overshoots: limit harder
            limit -= over + 0.2
            peak = max(peak, limit + 1.0)
    if found["seconds"] < MIN_SECONDS:
        raise AssetError("%s: only %.2f s of speech" % (name, found["seconds"]))
    return data, found


def voice_key(lang, text):
    return sha256("voice", CODE, voicechecks.CODE, lang, text)


def build(repo, cache, jobs=2, readings_out=None):
    rows = read_texts(os.path.join(repo, "tools", "voices", "texts.tsv"), tables.read_games(tables.games_path(repo)))
    outputs = {}
    readings = {}
    todo = {lang: [] for lang in LANGUAGES}
    for sound, texts in rows:
        for lang in LANGUAGES:
            key = voice_key(lang, texts[lang])
            hit = cache.get("voices", key, ".mp3")
            reading = cache.get("voices", key, ".reading")
            if hit is None or reading is None or readings_out is not None:
                todo[lang].append((sound, texts[lang]))
            else:
                outputs["sounds/%s/%s" % (lang, sound)] = hit
                readings[(lang, sound)] = reading.decode("utf-8")
    total = sum(len(v) for v in todo.values())
    if total:
        speak(todo, outputs, readings, cache, jobs, readings_out)
    if readings_out is None:
        voicechecks.check([voicechecks.Voice(lang, sound, texts[lang], readings[(lang, sound)],
                                             outputs["sounds/%s/%s" % (lang, sound)])
                           for sound, texts in rows for lang in LANGUAGES], repo, cache, jobs)
    return outputs


def speak(todo, outputs, readings, cache, jobs, readings_out):
    """Speaks, cleans, paces, levels and encodes every phrase of `todo`; fills outputs, readings and the cache."""
    total = sum(len(v) for v in todo.values())
    require_tools(["festival", "flite", "sox", "soxi", "lame", "ffmpeg"])
    progress = Progress("voices", total)
    lock = threading.Lock()
    with tempfile.TemporaryDirectory(prefix="voices") as tmp:
        with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            russian = pool.submit(synthesise_russian, todo["ru"], tmp) if todo["ru"] else None

            def english(i):
                sound, text = todo["en"][i]
                wav = os.path.join(tmp, "en_%d.wav" % i)
                return wav, speak_english(text, wav, "sounds/en/" + sound)
            spoken = {"en": dict(zip(range(len(todo["en"])), pool.map(english, range(len(todo["en"])))))}
            spoken["ru"] = russian.result() if russian else {}

        def one(job):
            lang, i = job
            sound, text = todo[lang][i]
            name = "sounds/%s/%s" % (lang, sound)
            wav, reading = spoken[lang][i]
            tag = "%s_%d" % (lang, i)
            cleaned = os.path.join(tmp, tag + "_clean.wav")
            clean(wav, cleaned, name, lang=lang)
            data, found = level_and_encode(cleaned, name, tmp, tag)
            factor = slowing(lang, sound, text, found["speech"])
            if factor != 1.0:
                if lang == "en":
                    wav = os.path.join(tmp, tag + "_slow.wav")
                    speak_english(text, wav, name, factor)
                    clean(wav, cleaned, name, lang=lang)
                else:
                    clean(wav, cleaned, name, 1.0 / factor)
                data, found = level_and_encode(cleaned, name, tmp, tag)
            voicechecks.remember(cache, data, found)
            cache.put("voices", voice_key(lang, text), ".mp3", data)
            cache.put("voices", voice_key(lang, text), ".reading", reading.encode("utf-8"))
            with lock:
                progress.step()
            return data, reading

        jobs_list = [(lang, i) for lang in LANGUAGES for i in range(len(todo[lang]))]
        with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            for (lang, i), (data, reading) in zip(jobs_list, pool.map(one, jobs_list)):
                sound, text = todo[lang][i]
                outputs["sounds/%s/%s" % (lang, sound)] = data
                readings[(lang, sound)] = reading
                if readings_out is not None:
                    readings_out.append((lang, sound, text, reading))
        progress.finish()
