#!/usr/bin/python3
"""How many of the shipped English numbers 0-100 an offline recogniser hears right in pink noise.

    tools/voices/numbers_in_noise.py [SNR_DB ...]      (default 20 15 10)

Each file of assets/sounds/en/numbers/ is decoded at 16 kHz and mixed with pink noise whose
level is set against the speech's own (RMS over the spoken part, so the silence round a word
does not count): at 10 dB the noise is a third as loud as the voice. The noise is made with a
fixed seed, so the figures repeat. Closed set, as in compare_english_voices.py: the recogniser
may hear only a number name or a sign word.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from assetgen import recogniser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def rms_db(wav):
    """The RMS level in dB of the loud part of a file (sox stats after the silence is cut)."""
    out = subprocess.run(["sox", wav, "-n", "silence", "1", "0.02", "-40d", "reverse", "silence", "1", "0.02", "-40d",
                          "reverse", "stats"], stderr=subprocess.PIPE, check=True).stderr.decode()
    for line in out.splitlines():
        if line.startswith("RMS lev dB"):
            return float(line.split()[3])
    raise SystemExit("numbers_in_noise: no level for %s" % wav)


def heard_in_noise(folder, snr):
    wavs = {}
    for n in range(101):
        base = os.path.join(folder, str(n))
        clean = base + ".wav"
        if not os.path.exists(clean):
            subprocess.run(["sox", os.path.join(ROOT, "assets", "sounds", "en", "numbers", "number_%d.mp3" % n),
                            "-r", "16000", "-c", "1", "-b", "16", clean], check=True, stderr=subprocess.DEVNULL)
        length = subprocess.run(["soxi", "-D", clean], stdout=subprocess.PIPE, check=True).stdout.decode().strip()
        noise = base + ".noise.wav"
        subprocess.run(["sox", "-R", "-n", "-r", "16000", "-c", "1", "-b", "16", noise, "synth", length, "pinknoise"],
                       check=True, stderr=subprocess.DEVNULL)
        gain = rms_db(clean) - snr - rms_db(noise)
        noisy = base + ".%g.wav" % snr
        subprocess.run(["sox", "-m", clean, "-v", "%.4f" % (10 ** (gain / 20)), noise, noisy], check=True,
                       stderr=subprocess.DEVNULL)
        wavs[n] = noisy
    heard = recogniser.recognise(wavs, folder)
    misses = {n: h for n, h in heard.items() if h != recogniser.number_name(n)}
    return 101 - len(misses), misses


def main():
    levels = [float(a) for a in sys.argv[1:]] or [20.0, 15.0, 10.0]
    with tempfile.TemporaryDirectory(prefix="numbers-noise") as folder:
        for snr in levels:
            right, misses = heard_in_noise(folder, snr)
            print("%g dB\t%d / 101 (%.0f %%)\t%s" % (snr, right, 100.0 * right / 101,
                                                   "; ".join("%d as %s" % kv for kv in sorted(misses.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
