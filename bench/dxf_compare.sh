#!/usr/bin/env bash
# Times whole-process reads of two DXF drawings by our reader, by dxflib and by ezdxf, in one run
# on this machine, and prints the ratios and the peak memory of each read; then whole-process
# writes of the same drawings by our writer and by dxflib (each process makes the drawing and
# writes it), with their ratio.
#
#   bench/dxf_compare.sh [build folder]        RUNS=n: rounds (5), EZDXF_RUNS=n: of them with ezdxf (3)
#
# The drawings, written by our own writer into a temporary folder:
#   largest.dxf  the largest file the reader accepts: 64,001 entities in 512,001 pairs
#                (MemorySize 512000, the largest setting);
#   lines.dxf    100,000 lines, more than any setting lets the reader take: the program reads it
#                with the capacity raised in its own code (MemorySize 800000), the settings'
#                limits stay as they are.
# Each reader runs as a process of its own, in turns, and the best of the rounds counts. The
# peak memory of our read is the largest resident set of the process less that of the same
# program reading an empty drawing, set against the bytes of the list it returns.
#
# dxflib (Debian's libdxflib-dev) is installed when missing; only this script uses it, the
# program never does. ezdxf is Debian's python3-ezdxf, run with /usr/bin/python3.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${RUNS:-5}
ezdxf_runs=${EZDXF_RUNS:-3}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target dxf_compare -j4 >/dev/null

if ! pkg-config --exists dxflib; then
    echo "Installing libdxflib-dev for this benchmark..."
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y --no-install-recommends libdxflib-dev >/dev/null
fi
if ! /usr/bin/python3 -c 'import ezdxf' 2>/dev/null; then
    echo "ezdxf is missing: install python3-ezdxf" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -std=c++17 "$here/dxflib_read.cpp" $(pkg-config --cflags --libs dxflib) -o "$work/dxflib_read"
# shellcheck disable=SC2046
g++ -O2 -std=c++17 "$here/dxflib_write.cpp" $(pkg-config --cflags --libs dxflib) -o "$work/dxflib_write"
read -r largest_size lines_size < <("$build/bench/dxf_compare" write "$work")
printf '0\r\nEOF\r\n' >"$work/empty.dxf"

echo "build: $(grep -m1 '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2), $(nproc) processors"
echo "load before: $(uptime)"
/usr/bin/python3 - "$work" "$build/bench/dxf_compare" "$largest_size" "$lines_size" "$runs" "$ezdxf_runs" <<'PY'
import os
import sys
import time

work, ours, largest_size, lines_size = sys.argv[1:5]
runs, ezdxf_runs = int(sys.argv[5]), int(sys.argv[6])
files = [("largest.dxf", largest_size), ("lines.dxf", lines_size)]
ezdxf_code = "import sys, ezdxf; doc = ezdxf.readfile(sys.argv[1]); print(len(doc.modelspace()))"


def run(command):
    """Runs one process; its wall time in seconds, peak resident set in KiB and first output line."""
    out = os.path.join(work, "out.txt")
    fd = os.open(out, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    start = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, fd, 1)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    os.close(fd)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(command))
    with open(out) as f:
        return wall, usage.ru_maxrss, f.readline().split()


def commands(name, size):
    path = os.path.join(work, name)
    return {
        "ours": [ours, "read", path, size],
        "dxflib": [os.path.join(work, "dxflib_read"), path],
        "ezdxf": ["/usr/bin/python3", "-c", ezdxf_code, path],
    }


best = {}
baseline = min(run(commands("empty.dxf", largest_size)["ours"])[1] for _ in range(runs))
loads = []
for round in range(runs):
    loads.append(os.getloadavg()[0])
    for name, size in files:
        for reader, command in commands(name, size).items():
            if reader == "ezdxf" and round >= ezdxf_runs:
                continue
            wall, rss, output = run(command)
            key = (name, reader)
            if key not in best or wall < best[key][0]:
                best[key] = (wall, rss, output)

ok = True
print()
print(f"best of {runs} rounds ({ezdxf_runs} with ezdxf), whole process, wall time")
print(f"{'file':12} {'entities':>8} {'ours ms':>8} {'dxflib ms':>9} {'ezdxf ms':>9} "
      f"{'dxflib/ours':>11} {'ezdxf/ours':>10}")
for name, _ in files:
    ours_t, _, ours_out = best[(name, "ours")]
    dxflib_t, _, dxflib_out = best[(name, "dxflib")]
    ezdxf_t, _, ezdxf_out = best[(name, "ezdxf")]
    counts = {ours_out[0], dxflib_out[0], ezdxf_out[0]}
    if len(counts) != 1:
        print(f"{name}: the readers found different numbers of entities: "
              f"ours {ours_out[0]}, dxflib {dxflib_out[0]}, ezdxf {ezdxf_out[0]}")
        ok = False
    to_dxflib, to_ezdxf = dxflib_t / ours_t, ezdxf_t / ours_t
    ok = ok and to_dxflib >= 4 and to_ezdxf >= 30
    print(f"{name:12} {ours_out[0]:>8} {ours_t * 1000:8.1f} {dxflib_t * 1000:9.1f} {ezdxf_t * 1000:9.1f} "
          f"{to_dxflib:10.1f}x {to_ezdxf:9.1f}x")
print("goal: dxflib/ours at least 4x, ezdxf/ours at least 30x")

print()
print(f"peak resident set, KiB (our program reading an empty drawing: {baseline})")
print(f"{'file':12} {'ours':>8} {'dxflib':>8} {'ezdxf':>8} {'our read':>9} {'its list':>9} {'list+2MiB':>10}")
for name, _ in files:
    ours_rss = best[(name, "ours")][1]
    read = ours_rss - baseline
    result = int(best[(name, "ours")][2][1]) // 1024
    ok = ok and read <= result + 2048
    print(f"{name:12} {ours_rss:8} {best[(name, 'dxflib')][1]:8} {best[(name, 'ezdxf')][1]:8} "
          f"{read:9} {result:9} {result + 2048:10}")
print("goal: our read at most its list + 2 MiB")
# Writes: each process makes its drawing and writes it, ours through the checked write (a
# temporary file flushed to the disk, then renamed), dxflib straight to the file.
drawings = [("largest", ["largest"]), ("lines", ["lines", str(100000)])]
wbest = {}
for round in range(runs):
    loads.append(os.getloadavg()[0])
    for name, args in drawings:
        target = os.path.join(work, "written.dxf")
        for writer, command in (("ours", [ours, "export", target, name]),
                                ("dxflib", [os.path.join(work, "dxflib_write"), target] + args)):
            wall, rss, output = run(command)
            key = (name, writer)
            if key not in wbest or wall < wbest[key][0]:
                wbest[key] = (wall, rss, output)
print()
print(f"writes, best of {runs} rounds, whole process, wall time")
print(f"{'drawing':12} {'entities':>8} {'ours ms':>8} {'dxflib ms':>9} {'dxflib/ours':>11} {'ours KiB':>9} {'dxflib KiB':>10}")
for name, _ in drawings:
    ours_t, ours_rss, ours_out = wbest[(name, "ours")]
    dxflib_t, dxflib_rss, dxflib_out = wbest[(name, "dxflib")]
    if ours_out[0] != dxflib_out[0]:
        print(f"{name}: the writers wrote different numbers of entities: ours {ours_out[0]}, dxflib {dxflib_out[0]}")
        ok = False
    ok = ok and dxflib_t / ours_t >= 5
    print(f"{name:12} {ours_out[0]:>8} {ours_t * 1000:8.1f} {dxflib_t * 1000:9.1f} {dxflib_t / ours_t:10.1f}x "
          f"{ours_rss:9} {dxflib_rss:10}")
print("goal: dxflib/ours at least 5x")

print()
print("load average (1 min) at the start of each round:", " ".join(f"{x:.2f}" for x in loads))
print("all goals met" if ok else "GOALS NOT MET")
PY
echo "load after: $(uptime)"
