"""Voices: tools/voices/texts.tsv and the games' tasks spoken by festival, trimmed and normalised by sox,
encoded by lame, then checked (voicechecks)."""

import os
import re
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

from . import tables, voicechecks
from .common import AssetError, code_hash, Progress, TOOL_VERSION, file_bytes, require_tools, run, sha256

LANGUAGES = ("en", "ru")
CODE = code_hash(__file__)

# The English voice speaks a little slower than its default, which children follow better.
VOICE_SETUP = {
    "en": '(voice_cmu_us_slt_arctic_hts)\n'
          '(set! hts_engine_params (append hts_engine_params (list (list "-r" 0.9))))\n',
    "ru": '(voice_msu_ru_nsh_clunits)\n',
}

SOX_EFFECTS = ["silence", "1", "0.02", "-55d", "reverse", "silence", "1", "0.02", "-55d", "reverse",
               "pad", "0.03", "0.08", "norm", "-1", "rate", "22050"]
LAME = ["lame", "--quiet", "-m", "m", "-b", "48"]
MIN_SECONDS = 0.25
MIN_RMS = 0.01
MIN_PEAK = 0.3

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


def synthesise(lang, items, tmp, progress, lock):
    """One festival process speaks every phrase of a language; returns {index: (wav, reading)}."""
    script = os.path.join(tmp, "%s.scm" % lang)
    lines = [VOICE_SETUP[lang], SCHEME_HELPERS]
    for i, (sound, text) in enumerate(items):
        lines.append("(ca_say %d %s %s)\n" % (i, scheme_string(text), scheme_string(os.path.join(tmp, "%s_%d.wav" % (lang, i)))))
    with open(script, "w", encoding="utf-8") as f:
        f.write("".join(lines))
    proc = subprocess.Popen(["festival", "--batch", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    readings = {}
    for raw in proc.stdout:
        line = raw.decode("utf-8", "replace").rstrip("\n")
        m = re.match(r"^ca_done (\d+)(.*)$", line)
        if m:
            readings[int(m.group(1))] = m.group(2).strip()
            with lock:
                progress.step()
    err = proc.stderr.read().decode("utf-8", "replace").strip()
    if proc.wait() != 0:
        at = len(readings)
        where = ("sounds/%s/%s (%r)" % (lang, items[at][0], items[at][1])) if at < len(items) else lang
        raise AssetError("%s: festival exited with %d: %s" % (where, proc.returncode, err.splitlines()[-1] if err else ""))
    result = {}
    for i, (sound, text) in enumerate(items):
        wav = os.path.join(tmp, "%s_%d.wav" % (lang, i))
        if i not in readings or not os.path.isfile(wav) or os.path.getsize(wav) <= 44:
            raise AssetError("sounds/%s/%s: festival wrote no speech for %r" % (lang, sound, text))
        result[i] = (wav, readings[i])
    return result


def seconds(path, name):
    out = run(["soxi", "-D", path], name).stdout.decode().strip()
    try:
        return float(out)
    except ValueError:
        raise AssetError("%s: cannot read the duration (%r)" % (name, out))


def levels(path, name):
    err = run(["sox", path, "-n", "stat"], name).stderr.decode("utf-8", "replace")
    values = {}
    for line in err.splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                values[k.strip()] = float(v.strip())
            except ValueError:
                pass
    return values.get("RMS     amplitude", 0.0), values.get("Maximum amplitude", 0.0)


def encode(wav, name, tmp, tag):
    """Trim, normalise and resample, check, then encode as mono MP3; returns the MP3 bytes."""
    clean = os.path.join(tmp, tag + "_clean.wav")
    mp3 = os.path.join(tmp, tag + ".mp3")
    run(["sox", "-R", wav, clean] + SOX_EFFECTS, name)
    length = seconds(clean, name)
    if length < MIN_SECONDS:
        raise AssetError("%s: only %.2f s of speech" % (name, length))
    rms, peak = levels(clean, name)
    if rms < MIN_RMS or peak < MIN_PEAK:
        raise AssetError("%s: silent (RMS %.4f, peak %.3f)" % (name, rms, peak))
    run(LAME + [clean, mp3], name)
    data = file_bytes(mp3)
    if not data:
        raise AssetError("%s: lame wrote an empty file" % name)
    if seconds(mp3, name) < MIN_SECONDS:
        raise AssetError("%s: the MP3 is shorter than %.2f s" % (name, MIN_SECONDS))
    return data


def voice_key(lang, text):
    return sha256("voice", CODE, lang, VOICE_SETUP[lang], repr(SOX_EFFECTS), repr(LAME), text)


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
    """Speaks, cleans and encodes every phrase of `todo`; fills outputs, readings and the cache."""
    total = sum(len(v) for v in todo.values())
    require_tools(["festival", "sox", "soxi", "lame"])
    progress = Progress("voices", 2 * total)
    lock = threading.Lock()
    with tempfile.TemporaryDirectory(prefix="voices") as tmp:
        with ThreadPoolExecutor(max_workers=len(LANGUAGES)) as pool:
            spoken = {lang: pool.submit(synthesise, lang, todo[lang], tmp, progress, lock)
                      for lang in LANGUAGES if todo[lang]}
            spoken = {lang: f.result() for lang, f in spoken.items()}

        def one(job):
            lang, i = job
            sound, text = todo[lang][i]
            wav, reading = spoken[lang][i]
            data = encode(wav, "sounds/%s/%s" % (lang, sound), tmp, "%s_%d" % (lang, i))
            cache.put("voices", voice_key(lang, text), ".mp3", data)
            cache.put("voices", voice_key(lang, text), ".reading", reading.encode("utf-8"))
            with lock:
                progress.step()
            return lang, sound, data

        jobs_list = [(lang, i) for lang in LANGUAGES if lang in spoken for i in range(len(todo[lang]))]
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            for (lang, i), (_, sound, data) in zip(jobs_list, pool.map(one, jobs_list)):
                outputs["sounds/%s/%s" % (lang, sound)] = data
                readings[(lang, sound)] = spoken[lang][i][1]
        progress.finish()
        if readings_out is not None:
            for lang in LANGUAGES:
                for i, (sound, text) in enumerate(todo[lang]):
                    readings_out.append((lang, sound, text, spoken[lang][i][1]))
