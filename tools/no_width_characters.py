"""Writes settings/NoWidthCharacters.h: every range of code points that shows nothing, or may
show nothing, where a message quotes a person's text, so that the message shows them as escapes:

- general category Mn (non-spacing mark), Me (enclosing mark) and Cf (format): they draw on
  the character before them, or steer the layout;
- Co (private use): no font of the system's need show anything for them;
- Zl and Zp (the line and the paragraph separator);
- every default-ignorable code point, assigned or not (a renderer that does not know one
  shows nothing for it), the Hangul fillers among them.

The data is the Unicode Character Database as Debian's package unicode-data installs it
(UnicodeData.txt and DerivedCoreProperties.txt under /usr/share/unicode); Python's own
unicodedata lacks the default-ignorable property.

    python3 tools/no_width_characters.py > settings/NoWidthCharacters.h
    python3 tools/no_width_characters.py --check settings/NoWidthCharacters.h

The second form exits with status 1 when the committed table is not what the data gives.
Both take --data FOLDER for the database elsewhere.
"""

import argparse
import os
import re
import sys

DATA = "/usr/share/unicode"
CATEGORIES = ("Mn", "Me", "Cf", "Co", "Zl", "Zp")
# Letters by their category that show as nothing; default-ignorable as well, and named here
# so that the table holds them whatever the data says of them.
HANGUL_FILLERS = (0x115F, 0x1160, 0x3164, 0xFFA0)


def by_category(path):
    """The code points of UnicodeData.txt whose general category is one of CATEGORIES; a
    range given by its First and Last lines counts whole."""
    found = set()
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            code, name, category = int(fields[0], 16), fields[1], fields[2]
            if name.endswith(", First>"):
                first = code
                continue
            start = first if name.endswith(", Last>") else code
            first = None
            if category in CATEGORIES:
                found.update(range(start, code + 1))
    return found


def default_ignorable(path):
    """The code points DerivedCoreProperties.txt gives Default_Ignorable_Code_Point."""
    found = set()
    entry = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*Default_Ignorable_Code_Point\b")
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = entry.match(line)
            if m:
                first = int(m.group(1), 16)
                last = int(m.group(2) or m.group(1), 16)
                found.update(range(first, last + 1))
    return found


def version(path):
    """The database's version, from the first line of DerivedCoreProperties.txt."""
    with open(path, encoding="utf-8") as f:
        m = re.match(r"# DerivedCoreProperties-(\d+\.\d+\.\d+)\.txt", f.readline())
    if not m:
        sys.exit(f"{path} does not name its version on its first line")
    return m.group(1)


def ranges(codes):
    """Consecutive code points merged into [first, last] ranges, in order."""
    found = []
    for code in sorted(codes):
        if found and found[-1][1] == code - 1:
            found[-1][1] = code
        else:
            found.append([code, code])
    return found


def header(data):
    unicode_data = os.path.join(data, "UnicodeData.txt")
    properties = os.path.join(data, "DerivedCoreProperties.txt")
    codes = by_category(unicode_data) | default_ignorable(properties) | set(HANGUL_FILLERS)
    found = ranges(codes)
    lines = [
        "// Made by tools/no_width_characters.py from the Unicode Character Database "
        f"{version(properties)}; do not edit.",
        "//",
        "// Every code point that shows nothing, or may show nothing: general category Mn, Me or",
        "// Cf (marks that draw on the character before them, and format characters that steer the",
        "// layout), Co (private use), Zl and Zp (the line and paragraph separators), and every",
        "// default-ignorable code point, assigned or not, the Hangul fillers among them. Ranges of",
        "// first and last code point in ascending order, neighbours merged; one range a line, for",
        "// readable diffs.",
        "#pragma once",
        "",
        "#include <array>",
        "",
        "namespace zentrel {",
        "",
        "struct CodePointRange {",
        "    char32_t first;",
        "    char32_t last;",
        "};",
        "",
        "// clang-format off",
        f"inline constexpr std::array<CodePointRange, {len(found)}> kNoWidthCharacters{{{{",
    ]
    lines += [f"    {{0x{first:04X}, 0x{last:04X}}}," for first, last in found]
    lines += ["}};", "// clang-format on", "", "}  // namespace zentrel", ""]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", metavar="HEADER",
                        help="compare the committed table with the one the data gives")
    parser.add_argument("--data", default=DATA, help=f"the database's folder (default {DATA})")
    args = parser.parse_args(argv[1:])
    for name in ("UnicodeData.txt", "DerivedCoreProperties.txt"):
        if not os.path.isfile(os.path.join(args.data, name)):
            print(f"{os.path.join(args.data, name)} is missing: install Debian's package "
                  "unicode-data, or give its folder with --data", file=sys.stderr)
            return 2
    text = header(args.data)
    if args.check:
        with open(args.check, encoding="utf-8") as f:
            if f.read() == text:
                return 0
        print(f"{args.check} is not the table the Unicode data in {args.data} gives; "
              f"remake it with: python3 {argv[0]} > {args.check}", file=sys.stderr)
        return 1
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
