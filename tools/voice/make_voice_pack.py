#!/usr/bin/env python3
"""Speaks every card name in the ten languages with espeak-ng and lists the
recordings in a Qt resource file for the voice pack "QelCVoice3.dll".

usage: make_voice_pack.py CARD_TEXTS SPOKEN OUTPUT_FOLDER

CARD_TEXTS is the text table of the card names (name and ten languages).
SPOKEN gives, per card name, the card part of the recording's name ("Pi5A")
and the spellings espeak-ng needs where the written name does not serve:
pinyin for Chinese, kana for Japanese (it reads kanji as Chinese). Every
recording is named card part + "Voice" + language part, e.g. "Pi5AVoiceKor",
trimmed of silence and brought to the same loudness. OUTPUT_FOLDER receives
the WAV files and voices.qrc.
"""
import array
import concurrent.futures
import csv
import os
import subprocess
import sys
import tempfile
import wave

# Language part of the recording's name, espeak-ng voice, column to read.
LANGUAGES = [
    ("Eng", "en", "English"), ("Rus", "ru", "Russian"), ("Deu", "de", "German"),
    ("Fra", "fr", "French"), ("Spa", "es", "Spanish"), ("Chi", "cmn-latn-pinyin", "pinyin"),
    ("Ita", "it", "Italian"), ("Cze", "cs", "Czech"), ("Jap", "ja", "kana"), ("Kor", "ko", "Korean"),
]
WORDS_PER_MINUTE = "150"
PEAK = 0.7 * 32767     # -3 dBFS: loud enough, never clipped
SILENCE = 0.02         # of the peak: what counts as silence at either end
EDGE_SECONDS = 0.03    # kept before and after the voice, faded


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))


def speak(voice, text):
    """Samples and rate of espeak-ng saying the text."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as out:
        subprocess.run(["espeak-ng", "-v", voice, "-s", WORDS_PER_MINUTE, "-w", out.name, text],
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(out.name) as recording:
            if recording.getsampwidth() != 2 or recording.getnchannels() != 1:
                raise RuntimeError(f"espeak-ng gave an unexpected format for {text!r}")
            samples = array.array("h", recording.readframes(recording.getnframes()))
            return samples, recording.getframerate()


def tidy(samples, rate):
    """Trims the silence around the voice, fades the edges and evens the loudness."""
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        raise RuntimeError("espeak-ng gave silence")
    loud = [i for i, s in enumerate(samples) if abs(s) > peak * SILENCE]
    edge = int(EDGE_SECONDS * rate)
    first, last = max(0, loud[0] - edge), min(len(samples), loud[-1] + edge)
    scale = PEAK / peak
    out = array.array("h", (round(s * scale) for s in samples[first:last]))
    fade = min(edge, len(out) // 2)
    for i in range(fade):
        out[i] = round(out[i] * i / fade)
        out[-1 - i] = round(out[-1 - i] * i / fade)
    return out


def record(job):
    resource, voice, text, folder = job
    samples, rate = speak(voice, text)
    path = os.path.join(folder, resource + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(tidy(samples, rate).tobytes())
    return resource


def jobs(card_texts, spoken, folder):
    names = {row["name"]: row for row in card_texts}
    spoken_names = {row["name"] for row in spoken}
    if spoken_names != set(names):
        raise RuntimeError("card names without a spoken entry or the other way round: "
                           + ", ".join(sorted(spoken_names ^ set(names))))
    for row in spoken:
        written = names[row["name"]]
        for part, voice, column in LANGUAGES:
            text = row["Chinese"] if column == "pinyin" else row["Japanese"] if column == "kana" else written[column]
            yield row["picture"] + "Voice" + part, voice, text, folder


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    card_texts, spoken, folder = read_rows(sys.argv[1]), read_rows(sys.argv[2]), sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        resources = sorted(pool.map(record, jobs(card_texts, spoken, folder)))
    with open(os.path.join(folder, "voices.qrc"), "w", encoding="utf-8") as qrc:
        qrc.write("<RCC>\n  <qresource>\n")
        for resource in resources:
            qrc.write(f'    <file alias="{resource}">{resource}.wav</file>\n')
        qrc.write("  </qresource>\n</RCC>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
