#!/usr/bin/python3
"""Runs the outline reader (tools/dxf_outline_check.py) on many files in one process, each file
with options of its own: loading ezdxf takes about a second, more than reading most exports.

Arguments: the reader's path, then for each file three: its path, its --expect (empty: the
reader's own, every count 0) and its --rim (0: none). Each file is read by the reader's own main,
as if it were run on that file alone, and prints the reader's line; a file the reader fails is
followed by a line "<path> FAILED". Exits 1 when the reader fails any file.
"""

import importlib.util
import sys


def main(argv):
    located = importlib.util.spec_from_file_location("dxf_outline_check", argv[1])
    reader = importlib.util.module_from_spec(located)
    located.loader.exec_module(reader)
    runs = argv[2:]
    if not runs or len(runs) % 3 != 0:
        print("usage: outline_check_runs.py READER [PATH EXPECT RIM]...")
        return 2
    failed = False
    for k in range(0, len(runs), 3):
        path, expect, rim = runs[k:k + 3]
        sys.argv = [argv[1]] + (["--expect", expect] if expect else []) + \
            (["--rim", rim] if float(rim) > 0 else []) + [path]
        if reader.main() != 0:
            print("%s FAILED" % path)
            failed = True
    sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
