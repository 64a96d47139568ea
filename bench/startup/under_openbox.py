"""Runs bench_startup on a private desktop, Xvfb with openbox, as the README's start-up figures
were measured:

    python3 bench/startup/under_openbox.py build/bench/startup/bench_startup [samples] [runs]

samples (default 21) is the number of fresh processes of each kind in one run; runs (default 3)
how many runs, one after another on the same desktop, each printing its own medians. The desktop
is the real-window tests' (tests/window/harness.py): a throw-away home, so every run starts from
the same empty user caches.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window"))

from harness import Desktop, check_tools  # noqa: E402  (found through the path set just above)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    bench = os.path.abspath(argv[1])
    samples = argv[2] if len(argv) > 2 else "21"
    runs = int(argv[3]) if len(argv) > 3 else 3
    check_tools()
    with Desktop() as desktop:
        for _ in range(runs):
            subprocess.run([bench, samples], env=desktop.env(), check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
