#!/usr/bin/python3
"""Reads DXF drawings with ezdxf (strictly, then audited) and checks that each can be cut.

An independent reader of what Vantrel exports: every end of a LINE or ARC must meet exactly one
other end within the tolerance, no LINE may have zero length and no ARC or CIRCLE zero radius.
An arc sweeping to within 0.01 degree of a full turn closes itself (Vantrel draws pinholes so).
An end that meets no other end but lies on another entity is the start of a single cut (a Quiet
slot's mouth on the gullet); it is counted apart from the loose ends. Two entities cross when
they meet anywhere but at ends they share (near a shared end rounding is allowed for, more
widely at a tangent joint), or where one ends on the middle of the other with that end meeting
another end too; each such pair counts once. Tip loops cross the outline at the tips by design:
--loop-tip-radius R passes crossings on the circle of radius R about the origin. Two pieces that
leave the end they share in directions less than half a degree apart fold back on each other
(a cusp no cutter follows); each such joint counts once. With --rim R, a piece that reaches
farther than R (and the tolerance) from the origin stands past the rim of the saw.

Prints one line per file:
  <path> loose=<n> onto=<n> shared=<n> zero=<n> cross=<n> fold=<n> past=<n>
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


class Piece:
    """A LINE, or an ARC or CIRCLE (a whole turn when it sweeps to within 0.01 degree of one)."""

    def __init__(self, entity, index):
        self.index = index
        self.line = entity.dxftype() == "LINE"
        if self.line:
            self.a = (entity.dxf.start.x, entity.dxf.start.y)
            self.b = (entity.dxf.end.x, entity.dxf.end.y)
            self.ends = [self.a, self.b]
            xs, ys = (self.a[0], self.b[0]), (self.a[1], self.b[1])
            self.box = (min(xs), min(ys), max(xs), max(ys))
            self.r = 0.0
            return
        c = entity.dxf.center
        self.c, self.r = (c.x, c.y), entity.dxf.radius
        whole = entity.dxftype() == "CIRCLE" or sweep_of(entity) >= 359.99
        self.start = 0.0 if whole else math.radians(entity.dxf.start_angle)
        self.sweep = 2 * math.pi if whole else math.radians(sweep_of(entity))
        self.ends = [] if whole else ends_of(entity)
        self.box = (c.x - self.r, c.y - self.r, c.x + self.r, c.y + self.r)

    def on_arc(self, p, slack):
        """True when the direction of p from the centre lies within the sweep, widened by slack."""
        if self.sweep >= 2 * math.pi:
            return True
        a = (math.atan2(p[1] - self.c[1], p[0] - self.c[0]) - self.start + slack) % (2 * math.pi)
        return a <= self.sweep + 2 * slack


def meetings(p, q, tol):
    """The points where two pieces meet (one point for an overlap of two lines or two arcs)."""
    if p.line and q.line:
        rx, ry = p.b[0] - p.a[0], p.b[1] - p.a[1]
        sx, sy = q.b[0] - q.a[0], q.b[1] - q.a[1]
        lr, ls = math.hypot(rx, ry), math.hypot(sx, sy)
        cross = rx * sy - ry * sx
        wx, wy = q.a[0] - p.a[0], q.a[1] - p.a[1]
        if abs(cross) <= 1e-12 * lr * ls:
            if abs(wx * ry - wy * rx) / lr > tol:
                return []
            # On one line: they overlap when the projections share more than the tolerance.
            t0 = (wx * rx + wy * ry) / lr
            t1 = ((q.b[0] - p.a[0]) * rx + (q.b[1] - p.a[1]) * ry) / lr
            lo, hi = max(0.0, min(t0, t1)), min(lr, max(t0, t1))
            if hi - lo <= tol:
                return []
            m = (lo + hi) / 2 / lr
            return [(p.a[0] + m * rx, p.a[1] + m * ry)]
        t = (wx * sy - wy * sx) / cross
        u = (wx * ry - wy * rx) / cross
        if -tol / lr <= t <= 1 + tol / lr and -tol / ls <= u <= 1 + tol / ls:
            return [(p.a[0] + t * rx, p.a[1] + t * ry)]
        return []
    if q.line:
        p, q = q, p
    if p.line:
        dx, dy = p.b[0] - p.a[0], p.b[1] - p.a[1]
        fx, fy = p.a[0] - q.c[0], p.a[1] - q.c[1]
        a, b, c = dx * dx + dy * dy, 2 * (fx * dx + fy * dy), fx * fx + fy * fy - q.r * q.r
        disc = b * b - 4 * a * c
        if disc < -4 * a * ((q.r + tol) ** 2 - q.r ** 2):
            return []
        root = math.sqrt(max(disc, 0.0))
        out = []
        for t in sorted({(-b - root) / (2 * a), (-b + root) / (2 * a)}):
            x = (p.a[0] + t * dx, p.a[1] + t * dy)
            if -tol / math.sqrt(a) <= t <= 1 + tol / math.sqrt(a) and q.on_arc(x, tol / q.r):
                out.append(x)
        return out
    dx, dy = q.c[0] - p.c[0], q.c[1] - p.c[1]
    d = math.hypot(dx, dy)
    if d <= tol and abs(p.r - q.r) <= tol:
        # One circle: the arcs overlap when the middle or a point just inside an end of one lies
        # on the other.
        for s, o in ((p, q), (q, p)):
            inset = 2 * tol / s.r
            for a in (s.start + s.sweep / 2, s.start + inset, s.start + s.sweep - inset):
                x = (s.c[0] + s.r * math.cos(a), s.c[1] + s.r * math.sin(a))
                if o.on_arc(x, -tol / o.r):
                    return [x]
        return []
    if d <= tol or d > p.r + q.r + tol or d < abs(p.r - q.r) - tol:
        return []
    a = (p.r * p.r - q.r * q.r + d * d) / (2 * d)
    h = math.sqrt(max(0.0, p.r * p.r - a * a))
    mx, my = p.c[0] + a * dx / d, p.c[1] + a * dy / d
    out = []
    for sign in ((1.0, -1.0) if h > 0 else (1.0,)):
        x = (mx - sign * h * dy / d, my + sign * h * dx / d)
        if p.on_arc(x, tol / p.r) and q.on_arc(x, tol / q.r):
            out.append(x)
    return out


def count_crossings(pieces, onto_ends, tol, loop_tip_radius):
    """Pairs of pieces that meet other than at ends they share, or a cut's start on the outline."""

    def near(a, b, reach):
        return math.hypot(a[0] - b[0], a[1] - b[1]) <= reach

    def excused(p, q, x):
        # A joint seen through rounding; at a tangent joint the curves stay within the tolerance
        # of each other for longer, hence the square-root term.
        reach = 20 * tol + 2 * math.sqrt(2 * max(p.r, q.r) * tol)
        for e in p.ends:
            for f in q.ends:
                if near(e, f, tol) and near(e, x, reach):
                    return True
        # The end of a single cut (counted as onto) lies on the outline by design.
        if any(near(e, x, 20 * tol) for e in onto_ends):
            return True
        return loop_tip_radius > 0 and abs(math.hypot(x[0], x[1]) - loop_tip_radius) <= 20 * tol

    sizes = sorted(max(p.box[2] - p.box[0], p.box[3] - p.box[1]) for p in pieces)
    cell = max(2 * sizes[len(sizes) // 2], 100 * tol) if sizes else 1.0
    grid, large = {}, []
    for i, p in enumerate(pieces):
        x0, y0 = math.floor((p.box[0] - tol) / cell), math.floor((p.box[1] - tol) / cell)
        x1, y1 = math.floor((p.box[2] + tol) / cell), math.floor((p.box[3] + tol) / cell)
        if (x1 - x0 + 1) * (y1 - y0 + 1) > 64:
            large.append(i)
            continue
        for gx in range(x0, x1 + 1):
            for gy in range(y0, y1 + 1):
                grid.setdefault((gx, gy), []).append(i)
    pairs = set()
    for members in grid.values():
        for m in range(len(members)):
            for n in range(m + 1, len(members)):
                pairs.add((members[m], members[n]))
    for i in large:
        for j in range(len(pieces)):
            if j != i:
                pairs.add((min(i, j), max(i, j)))
    crossings = 0
    for i, j in pairs:
        p, q = pieces[i], pieces[j]
        if (p.box[2] + tol < q.box[0] or q.box[2] + tol < p.box[0] or p.box[3] + tol < q.box[1]
                or q.box[3] + tol < p.box[1]):
            continue
        if any(not excused(p, q, x) for x in meetings(p, q, tol)):
            crossings += 1
    return crossings


def leaving(entity, at_start):
    """The direction (radians) in which a LINE or ARC leaves one of its ends into itself."""
    if entity.dxftype() == "LINE":
        a, b = entity.dxf.start, entity.dxf.end
        if not at_start:
            a, b = b, a
        return math.atan2(b.y - a.y, b.x - a.x)
    # Arcs run counter-clockwise: a right angle on from the radius at the start, back at the end.
    if at_start:
        return math.radians(entity.dxf.start_angle) + math.pi / 2
    return math.radians(entity.dxf.end_angle) - math.pi / 2


def count_folds(entities, tolerance):
    """Joints of exactly two ends where the two pieces leave in directions under half a degree apart."""
    ends = []
    for index, e in enumerate(entities):
        if e.dxftype() == "LINE" or (e.dxftype() == "ARC" and sweep_of(e) < 359.99):
            start, end = ends_of(e)
            ends.append((start, index, True))
            ends.append((end, index, False))
    grid = {}
    for i, (p, _, _) in enumerate(ends):
        grid.setdefault((math.floor(p[0] / tolerance), math.floor(p[1] / tolerance)), []).append(i)
    folds = 0
    for i, (p, owner, at_start) in enumerate(ends):
        cx, cy = math.floor(p[0] / tolerance), math.floor(p[1] / tolerance)
        met = [j for dx in (-1, 0, 1) for dy in (-1, 0, 1) for j in grid.get((cx + dx, cy + dy), ())
               if j != i and math.hypot(p[0] - ends[j][0][0], p[1] - ends[j][0][1]) <= tolerance]
        if len(met) != 1 or met[0] < i or ends[met[0]][1] == owner:
            continue
        other = ends[met[0]]
        turn = leaving(entities[owner], at_start) - leaving(entities[other[1]], other[2])
        if abs(math.remainder(turn, 2 * math.pi)) < math.radians(0.5):
            folds += 1
    return folds


def count_past_rim(entities, rim, tolerance):
    """Pieces that reach farther from the origin than the rim and the tolerance."""
    past = 0
    for e in entities:
        if e.dxftype() == "LINE":
            reach = max(math.hypot(e.dxf.start.x, e.dxf.start.y), math.hypot(e.dxf.end.x, e.dxf.end.y))
        else:
            c, r = e.dxf.center, e.dxf.radius
            reach = max((math.hypot(x, y) for x, y in ends_of(e)), default=0.0)
            away = math.degrees(math.atan2(c.y, c.x))
            if e.dxftype() == "CIRCLE" or sweep_of(e) >= 359.99 or \
                    (away - e.dxf.start_angle) % 360.0 <= sweep_of(e):
                reach = math.hypot(c.x, c.y) + r
        if reach > rim + tolerance:
            past += 1
    return past


def check(path, tolerance, loop_tip_radius=0.0, rim=0.0):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        raise ValueError("audit errors: %d" % len(auditor.errors))
    entities = [e for e in doc.modelspace() if e.dxftype() in ("LINE", "ARC", "CIRCLE")]
    counts = {"loose": 0, "onto": 0, "shared": 0, "zero": 0, "cross": 0, "fold": 0, "past": 0}
    ends = []
    pieces, onto_ends = [], []
    for index, e in enumerate(entities):
        kind = e.dxftype()
        if kind == "LINE":
            if math.hypot(e.dxf.end.x - e.dxf.start.x, e.dxf.end.y - e.dxf.start.y) <= tolerance:
                counts["zero"] += 1
                continue
        elif e.dxf.radius <= tolerance:
            counts["zero"] += 1
            continue
        pieces.append(Piece(e, index))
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
            onto_ends.append(p)
        else:
            counts["loose"] += 1
    counts["cross"] = count_crossings(pieces, onto_ends, tolerance, loop_tip_radius)
    counts["fold"] = count_folds(entities, tolerance)
    if rim > 0:
        counts["past"] = count_past_rim(entities, rim, tolerance)
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--tolerance", type=float, default=1e-4)
    parser.add_argument("--loop-tip-radius", type=float, default=0.0,
                        help="the radius of the tips when the teeth are drawn with tip loops")
    parser.add_argument("--rim", type=float, default=0.0,
                        help="the radius of the saw: no piece may reach past it")
    parser.add_argument("--expect", default="loose=0,onto=0,shared=0,zero=0,cross=0,fold=0,past=0",
                        help="the counts every file must show, e.g. loose=6,onto=6,shared=0,zero=0")
    args = parser.parse_args()
    expected = dict((k, int(v)) for k, v in (item.split("=") for item in args.expect.split(",")))
    failed = False
    for path in args.files:
        try:
            counts = check(path, args.tolerance, args.loop_tip_radius, args.rim)
        except (IOError, ezdxf.DXFError, ValueError) as error:
            print("%s unreadable: %s" % (path, error))
            failed = True
            continue
        print("%s loose=%d onto=%d shared=%d zero=%d cross=%d fold=%d past=%d" % (
            path, counts["loose"], counts["onto"], counts["shared"], counts["zero"], counts["cross"],
            counts["fold"], counts["past"]))
        failed = failed or any(counts[k] != v for k, v in expected.items())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
