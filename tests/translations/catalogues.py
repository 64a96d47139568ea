"""Every translation catalogue is complete: each source text has a finished translation that
keeps its placeholders (%1 ...), its access key mark and the spaces at its ends, so that the
filled text and the menus work in that language as in English."""

import glob
import os
import re
import sys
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


def main():
    catalogues = sorted(glob.glob(os.path.join(sys.argv[1], "*.ts")))
    if not catalogues:
        sys.exit(f"no catalogue in {sys.argv[1]}")
    found = [p for path in catalogues for p in problems(path)]
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
