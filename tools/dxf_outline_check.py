#!/usr/bin/python3
"""Reads DXF drawings with ezdxf (strictly, then audited) and checks that each can be cut.

An independent reader of what Vantrel exports: every end of a LINE or ARC must meet exactly one
other end within the tolerance, no LINE may have zero length and no ARC or CIRCLE zero radius.
An arc sweeping to within 0.01 degree of a full turn closes itself (Vantrel draws pinholes so).
An end that meets no other end but lies on another entity is the start of a single cut (a Quiet
slot's mouth on the gullet); it is counted apart from the loose ends.

Prints one line per file:  <path> loose=<n> onto=<n> shared=<n> zero=<n>
and exits 1 when a file cannot be read or audits with errors, or when a count differs from what
--expect asks for (by default every count 0). Run it with /usr/bin/python3 (Debian's ezdxf).
"""

import argparse
import math
import sys

import ezdxf


def ends_of(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        s, e = entity.dxf.start, entity.dxf.end
        return [(s.x, s.y), (e.x, e.y)]
    if kind == "ARC":
        c, r = entity.dxf.center, entity.dxf.radius
        a0, a1 = math.radians(entity.dxf.start_angle), math.radians(entity.dxf.end_angle)
        return [(c.x + r * math.cos(a0), c.y + r * math.sin(a0)), (c.x + r * math.cos(a1), c.y + r * math.sin(a1))]
    return []


def sweep_of(entity):
    s = (entity.dxf.end_angle - entity.dxf.start_angle) % 360.0
    return 360.0 if s == 0 else s


def distance_to(entity, p):
    kind = entity.dxftype()
    if kind == "LINE":
        a, b = entity.dxf.start, entity.dxf.end
        dx, dy = b.x - a.x, b.y - a.y
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a.x) * dx + (p[1] - a.y) * dy) / length2))
        return math.hypot(p[0] - (a.x + t * dx), p[1] - (a.y + t * dy))
    c, r = entity.dxf.center, entity.dxf.radius
    angle = math.degrees(math.atan2(p[1] - c.y, p[0] - c.x))
    if kind == "CIRCLE" or (angle - entity.dxf.start_angle) % 360.0 <= sweep_of(entity):
        return abs(math.hypot(p[0] - c.x, p[1] - c.y) - r)
    return min(math.hypot(p[0] - q[0], p[1] - q[1]) for q in ends_of(entity))


def check(path, tolerance):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        raise ValueError("audit errors: %d" % len(auditor.errors))
    entities = [e for e in doc.modelspace() if e.dxftype() in ("LINE", "ARC", "CIRCLE")]
    counts = {"loose": 0, "onto": 0, "shared": 0, "zero": 0}
    ends = []
    for index, e in enumerate(entities):
        kind = e.dxftype()
        if kind == "LINE":
            if math.hypot(e.dxf.end.x - e.dxf.start.x, e.dxf.end.y - e.dxf.start.y) <= tolerance:
                counts["zero"] += 1
                continue
        elif e.dxf.radius <= tolerance:
            counts["zero"] += 1
            continue
        if kind == "ARC" and sweep_of(e) < 359.99:
            ends.extend((p, index) for p in ends_of(e))
        elif kind == "LINE":
            ends.extend((p, index) for p in ends_of(e))
    # Ends are matched through a grid of cells one tolerance wide.
    grid = {}
    for i, (p, _) in enumerate(ends):
        grid.setdefault((math.floor(p[0] / tolerance), math.floor(p[1] / tolerance)), []).append(i)
    for i, (p, owner) in enumerate(ends):
        cx, cy = math.floor(p[0] / tolerance), math.floor(p[1] / tolerance)
        meets = 0
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for j in grid.get((cx + dx, cy + dy), ()):
                    if j != i and math.hypot(p[0] - ends[j][0][0], p[1] - ends[j][0][1]) <= tolerance:
                        meets += 1
        if meets == 1:
            continue
        if meets > 1:
            counts["shared"] += 1
        elif any(k != owner and distance_to(e, p) <= tolerance for k, e in enumerate(entities)):
            counts["onto"] += 1
        else:
            counts["loose"] += 1
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--tolerance", type=float, default=1e-4)
    parser.add_argument("--expect", default="loose=0,onto=0,shared=0,zero=0",
                        help="the counts every file must show, e.g. loose=6,onto=6,shared=0,zero=0")
    args = parser.parse_args()
    expected = dict((k, int(v)) for k, v in (item.split("=") for item in args.expect.split(",")))
    failed = False
    for path in args.files:
        try:
            counts = check(path, args.tolerance)
        except (IOError, ezdxf.DXFError, ValueError) as error:
            print("%s unreadable: %s" % (path, error))
            failed = True
            continue
        print("%s loose=%d onto=%d shared=%d zero=%d" % (path, counts["loose"], counts["onto"], counts["shared"],
                                                       counts["zero"]))
        failed = failed or any(counts[k] != v for k, v in expected.items())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
