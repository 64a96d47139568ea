"""Writes settings/NoWidthCharacters.h: every range of code points whose general category is
Mn (non-spacing mark), Me (enclosing mark) or Cf (format), from Python's own Unicode data.
These draw nothing on their own, so a message that quotes a person's text shows them as escapes.

    python3 tools/no_width_characters.py > settings/NoWidthCharacters.h
    python3 tools/no_width_characters.py --check settings/NoWidthCharacters.h

The second form exits with status 1 when the committed table is not what the data gives.
"""

import sys
import unicodedata

CATEGORIES = ("Mn", "Me", "Cf")


def ranges():
    """Consecutive code points of the categories, merged across categories, in order."""
    found = []
    for code in range(0x110000):
        if unicodedata.category(chr(code)) not in CATEGORIES:
            continue
        if found and found[-1][1] == code - 1:
            found[-1][1] = code
        else:
            found.append([code, code])
    return found


def header():
    lines = [
        "// Made by tools/no_width_characters.py from the Unicode Character Database "
        f"{unicodedata.unidata_version}; do not edit.",
        "//",
        "// Every code point of general category Mn, Me or Cf (marks that draw on the character",
        "// before them, and format characters that steer the layout), as ranges of first and last",
        "// code point in ascending order, neighbours merged. One range a line, for readable diffs.",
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
    ]
    found = ranges()
    lines.append("// clang-format off")
    lines.append(f"inline constexpr std::array<CodePointRange, {len(found)}> kNoWidthCharacters{{{{")
    lines += [f"    {{0x{first:04X}, 0x{last:04X}}}," for first, last in found]
    lines += ["}};", "// clang-format on", "", "}  // namespace zentrel", ""]
    return "\n".join(lines)


def main(argv):
    text = header()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return 0
        print(f"{argv[2]} is not the table of Unicode {unicodedata.unidata_version}; "
              f"remake it with: python3 {argv[0]} > {argv[2]}", file=sys.stderr)
        return 1
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
