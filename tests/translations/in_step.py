"""Every translation catalogue is in step with the texts the code marks for translation.

lupdate, run on a copy of each catalogue with the program's sources, adds no text (a text
missing from the catalogue) and finds no text gone from the code (one left over). A changed
English text shows as both: its new text missing, and the old one, with the translation that
has still to be carried over to it, left over.

    in_step.py LUPDATE COLLECTOR CATALOGUE_FOLDER WINDOW_SOURCES... -- QT_FREE_SOURCES...
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

GONE = ("vanished", "obsolete")


def entries(path):
    """(context, source) of every entry, and whether it is gone from the code."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            gone = translation is not None and translation.get("type") in GONE
            found[(name, message.findtext("source"))] = gone
    return found


def problems(catalogue, updated):
    before, after = entries(catalogue), entries(updated)
    name = os.path.basename(catalogue)
    found = []
    for (context, source), gone in sorted(after.items()):
        if gone:
            found.append(f"{name}: {source!r} ({context}) is no longer in the code: carry its "
                         "translation over to the changed text, then remove it")
        elif (context, source) not in before:
            found.append(f"{name}: {source!r} ({context}) is missing: run ./dev tr")
    return found


def main():
    lupdate, collector, folder = sys.argv[1:4]
    rest = sys.argv[4:]
    split = rest.index("--")
    window_sources, qt_free_sources = rest[:split], rest[split + 1:]
    catalogues = sorted(glob.glob(os.path.join(folder, "*.ts")))
    if not catalogues:
        sys.exit(f"no catalogue in {folder}")
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        collected = os.path.join(scratch, "QtFreeTexts.cpp")
        subprocess.run(["cmake", f"-DOUTPUT={collected}", "-DSOURCES=" + ";".join(qt_free_sources),
                        "-P", collector], check=True)
        for catalogue in catalogues:
            updated = os.path.join(scratch, os.path.basename(catalogue))
            shutil.copyfile(catalogue, updated)
            subprocess.run([lupdate, "-silent", "-locations", "none", *window_sources, collected,
                            "-ts", updated], check=True)
            found += problems(catalogue, updated)
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
