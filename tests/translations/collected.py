"""The collector finds every marked text of the code without Qt however it is written (on the
macro's line or the next, several literals, a note with quotation marks), in its kind's context
with its note, and nothing that is not a literal: fixture/marked.h gives fixture/collected.cpp.

    collected.py COLLECTOR FIXTURE_FOLDER
"""

import os
import subprocess
import sys
import tempfile


def main():
    collector, fixture = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "collected.cpp")
        subprocess.run(["cmake", f"-DOUTPUT={output}", "-DSOURCES=" + os.path.join(fixture, "marked.h"),
                        "-P", collector], check=True)
        with open(output, encoding="utf-8") as f:
            got = f.read()
    with open(os.path.join(fixture, "collected.cpp"), encoding="utf-8") as f:
        expected = f.read()
    if got != expected:
        sys.exit(f"the collector wrote:\n{got}\nexpected:\n{expected}")


if __name__ == "__main__":
    main()
