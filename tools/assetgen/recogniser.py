"""Closed-set speech recognition of English voices: does each number sound like itself?

An offline recogniser (pocketsphinx with Debian's US English model) is allowed to hear exactly
one of the number names 0-100 or a sign word. A synthetic voice that a recogniser tuned on
human speech takes for the right word among its close neighbours (thirteen/thirty,
eighty/twenty) is one a child hears right on first hearing too.
"""

import os

from .common import AssetError, code_hash, run

CODE = code_hash(__file__)

MODEL = "/usr/share/pocketsphinx/model/en-us"
ONES = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
        "fifteen sixteen seventeen eighteen nineteen").split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
SIGN_WORDS = ("plus", "minus", "equals", "less", "more", "less than", "more than", "is less than", "is more than")


def number_name(n):
    if n < 20:
        return ONES[n]
    if n == 100:
        return "one hundred"
    tens, ones = divmod(n, 10)
    return TENS[tens] + ("" if ones == 0 else " " + ONES[ones])


def closed_set():
    return [number_name(n) for n in range(101)] + list(SIGN_WORDS)


def grammar():
    return ("#JSGF V1.0;\ngrammar closedset;\npublic <item> = %s;\n"
            % " | ".join("( %s )" % phrase for phrase in closed_set()))


def recognise(wavs, tmp, free=False):
    """wavs: {name: 16 kHz mono 16-bit WAV}; returns {name: what was heard ('' for nothing)}.

    free: decode with the general language model instead of the closed set (a harsher test).

    One pocketsphinx_batch process decodes them all: loading the model costs most of the time.
    """
    if not wavs:
        return {}
    names = sorted(wavs)
    folder = os.path.join(tmp, "recognise")
    os.makedirs(folder, exist_ok=True)
    ids = {}
    for i, name in enumerate(names):
        ident = "u%03d" % i
        ids[ident] = name
        link = os.path.join(folder, ident + ".wav")
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.abspath(wavs[name]), link)
    ctl = os.path.join(folder, "list.ctl")
    with open(ctl, "w") as f:
        f.write("".join(i + "\n" for i in sorted(ids)))
    jsgf = os.path.join(folder, "closedset.jsgf")
    with open(jsgf, "w") as f:
        f.write(grammar())
    hyp = os.path.join(folder, "heard.hyp")
    run(["pocketsphinx_batch", "-hmm", os.path.join(MODEL, "en-us"), "-dict", os.path.join(MODEL, "cmudict-en-us.dict"),
         *(["-lm", os.path.join(MODEL, "en-us.lm.bin")] if free else ["-jsgf", jsgf]), "-ctl", ctl, "-cepdir", folder, "-cepext", ".wav", "-adcin", "yes", "-adchdr", "44",
         "-samprate", "16000", "-hyp", hyp, "-logfn", "/dev/null"], "recogniser")
    heard = {name: "" for name in names}
    with open(hyp, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line.endswith(")") or "(" not in line:
                continue
            text, tail = line.rsplit("(", 1)
            ident = tail.split()[0].rstrip(")")
            if ident in ids:
                heard[ids[ident]] = " ".join(text.split())
    if len(heard) != len(names):
        raise AssetError("recogniser: expected %d results" % len(names))
    return heard
