"""Every translation catalogue is complete: each source text has a finished translation that
keeps its placeholders (%1 ...), its access key mark and the spaces at its ends, so that the
filled text and the menus work in that language as in English; and, given lupdate and the list
of the sources, each catalogue is in step with the sources: each text they mark for translation
has its entry, and no entry is left over from a text they no longer have. A changed English text
shows as both, the old entry with the translation still to be carried over to the new one.

    catalogues.py TRANSLATIONS-FOLDER [--lupdate LUPDATE --sources LIST-FILE]
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def access_marks(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{os.path.basename(path)}: {source!r}"
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue  # left over: out_of_step tells
            if translation is None or translation.get("type") or not (translation.text or "").strip():
                found.append(f"{where} has no finished translation")
                continue
            text = translation.text
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                found.append(f"{where}: {text!r} has other placeholders")
            if access_marks(source) != access_marks(text):
                found.append(f"{where}: {text!r} has {access_marks(text)} access key marks")
            if (source[:1] == " ") != (text[:1] == " ") or (source[-1:] == " ") != (text[-1:] == " "):
                found.append(f"{where}: {text!r} has other spaces at its ends")
    return found


def messages(path):
    """The context and source text of every entry of a catalogue."""
    root = ElementTree.parse(path).getroot()
    return {(c.findtext("name"), m.findtext("source")) for c in root.iter("context") for m in c.iter("message")}


def out_of_step(path, lupdate, sources):
    """The marked texts of the sources that a catalogue has no entry for, and its entries for
    texts the sources no longer mark: a scratch copy of it brought up to date as `./dev tr`
    brings the catalogue itself (but without the entries left over), against the catalogue as it
    is."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-no-obsolete", f"@{sources}", "-ts", copy],
            check=True, stdout=subprocess.DEVNULL,
        )  # fmt: skip
        new = messages(copy) - messages(path)
        gone = messages(path) - messages(copy)
    name = os.path.basename(path)
    return [f"{name}: {source!r} ({context}) is marked for translation but has no entry" for context, source in sorted(new)] + [
        f"{name}: {source!r} ({context}) is no longer in the sources: carry its translation over to the changed text, then remove it"
        for context, source in sorted(gone)
    ]  # fmt: skip


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", help="a file that lists the sources of marked texts, one a line")
    args = parser.parse_args()
    catalogues = sorted(glob.glob(os.path.join(args.folder, "*.ts")))
    if not catalogues:
        sys.exit(f"no catalogue in {args.folder}")
    found = [p for path in catalogues for p in problems(path)]
    if args.lupdate and args.sources:
        found += [p for path in catalogues for p in out_of_step(path, args.lupdate, args.sources)]
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
