#!/usr/bin/python3
"""Compares English voices by how an offline recogniser hears their numbers 0-100.

    tools/voices/compare_english_voices.py [CANDIDATE ...]

Each candidate speaks the 101 numbers; each file is trimmed, levelled and encoded as the game's
voices are, then decoded at 16 kHz for pocketsphinx. Four figures, numbers heard right of 101:
closed set (exactly one number name or sign word allowed), the same through a small speaker's
band (400-3000 Hz), the same in pink noise, and free decoding with the general language model.
It takes a minute or two a candidate; the figures in README.md came from it. The festival
candidates need the package festvox-us-slt-hts, which the build itself no longer uses.
"""

import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from assetgen import recogniser  # noqa: E402

HTS = ('(voice_cmu_us_slt_arctic_hts)\n'
       '(set! hts_engine_params (append hts_engine_params (list (list "-r" %s))))\n')
CANDIDATES = {
    "festival-slt-hts-0.9": ("festival", HTS % "0.9"),
    "festival-slt-hts-0.95": ("festival", HTS % "0.95"),
    "festival-slt-hts-1.0": ("festival", HTS % "1.0"),
    "flite-slt": ("flite", ["-voice", "slt"]),
    "flite-slt-1.1": ("flite", ["-voice", "slt", "--setf", "duration_stretch=1.1"]),
    "flite-awb": ("flite", ["-voice", "awb"]),
    "flite-awb-1.1": ("flite", ["-voice", "awb", "--setf", "duration_stretch=1.1"]),
    "flite-rms": ("flite", ["-voice", "rms"]),
    "flite-rms-1.1": ("flite", ["-voice", "rms", "--setf", "duration_stretch=1.1"]),
    "flite-kal16": ("flite", ["-voice", "kal16"]),
}
# What each figure does to a file on its way to the recogniser (sox effects at 16 kHz).
CONDITIONS = {
    "closed set": [],
    "speaker band": ["highpass", "400", "lowpass", "3000", "gain", "-6"],
}
NOISE_VOLUME = "0.06"  # pink noise, against speech brought to a -3 dB peak


def speak(candidate, folder):
    engine, setup = CANDIDATES[candidate]
    if engine == "festival":
        script = os.path.join(folder, "numbers.scm")
        with open(script, "w") as f:
            f.write(setup + "".join('(utt.save.wave (utt.synth (Utterance Text "%d")) "%s/%d.raw.wav" \'riff)\n'
                                    % (n, folder, n) for n in range(101)))
        subprocess.run(["festival", "--batch", script], check=True)
    else:
        with ThreadPoolExecutor(2) as pool:
            list(pool.map(lambda n: subprocess.run(["flite"] + setup + ["-t", str(n), "-o", "%s/%d.raw.wav" % (folder, n)],
                                                   check=True), range(101)))

    def finish(n):
        base = os.path.join(folder, str(n))
        subprocess.run(["sox", base + ".raw.wav", base + ".clean.wav", "silence", "1", "0.02", "-55d", "reverse",
                        "silence", "1", "0.02", "-55d", "reverse", "pad", "0.03", "0.04", "rate", "22050", "norm", "-1"],
                       check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", base + ".clean.wav", base + ".mp3"], check=True)
    with ThreadPoolExecutor(2) as pool:
        list(pool.map(finish, range(101)))


def heard_right(folder, effects=None, noise=False, free=False):
    wavs = {}
    for n in range(101):
        base = os.path.join(folder, str(n))
        wav = base + ".in.wav"
        subprocess.run(["sox", base + ".mp3", "-r", "16000", "-c", "1", "-b", "16", wav] + (effects or [])
                       + (["norm", "-3"] if noise else []), check=True, stderr=subprocess.DEVNULL)
        if noise:
            length = subprocess.run(["soxi", "-D", wav], stdout=subprocess.PIPE, check=True).stdout.decode().strip()
            subprocess.run(["sox", "-n", "-r", "16000", "-c", "1", "-b", "16", base + ".noise.wav", "synth", length,
                            "pinknoise", "vol", NOISE_VOLUME], check=True, stderr=subprocess.DEVNULL)
            subprocess.run(["sox", "-m", wav, base + ".noise.wav", base + ".noisy.wav"], check=True)
            wav = base + ".noisy.wav"
        wavs[n] = wav
    heard = recogniser.recognise(wavs, folder, free=free)
    misses = {n: h for n, h in heard.items() if h != recogniser.number_name(n)}
    return 101 - len(misses), misses


def main():
    chosen = sys.argv[1:] or sorted(CANDIDATES)
    unknown = [c for c in chosen if c not in CANDIDATES]
    if unknown:
        print("unknown candidate(s): %s; known: %s" % (", ".join(unknown), ", ".join(sorted(CANDIDATES))), file=sys.stderr)
        return 2
    print("candidate\tclosed set\tspeaker band\tin noise\tfree\tmisses in noise")
    for candidate in chosen:
        with tempfile.TemporaryDirectory(prefix="voice-compare") as folder:
            speak(candidate, folder)
            closed, _ = heard_right(folder)
            band, _ = heard_right(folder, CONDITIONS["speaker band"])
            noisy, misses = heard_right(folder, noise=True)
            free, _ = heard_right(folder, free=True)
            print("%s\t%d\t%d\t%d\t%d\t%s" % (candidate, closed, band, noisy, free,
                                              "; ".join("%d as %s" % kv for kv in sorted(misses.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
