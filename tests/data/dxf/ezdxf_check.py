"""Opens a DXF file with ezdxf, strictly, runs its audit and lists the entities it found.

Exit status: 0 when the file reads and the audit finds no error, 1 when it does not, 77 when
ezdxf is not installed. Each entity is printed on one line as its type and its values.
Given several files (ezdxf takes about a second to load, once), each file's lines stand between
a line "FILE <path>" and a line "EXIT <its status>"; the exit status is 1 when any file fails.
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # any failure to read is a failed check
        print("READ FAILED:", error)
        return 1
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("AUDIT ERROR:", error.message)
        return 1
    for e in doc.modelspace():
        t = e.dxftype()
        if t == "LINE":
            values = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]
            linetype = e.dxf.get("linetype")
            extra = [linetype] if linetype else []
        elif t == "ARC":
            values = [e.dxf.center.x, e.dxf.center.y, e.dxf.radius,
                      e.dxf.start_angle, e.dxf.end_angle]
            extra = []
        elif t == "CIRCLE":
            values = [e.dxf.center.x, e.dxf.center.y, e.dxf.radius]
            extra = []
        elif t == "SOLID":
            values = [c for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3)
                      for c in (v.x, v.y)]
            extra = []
        elif t == "TEXT":
            values = [e.dxf.insert.x, e.dxf.insert.y, e.dxf.height]
            extra = [repr(e.dxf.text)]
        else:
            values, extra = [], []
        print(t, " ".join(repr(float(v)) for v in values), *extra)
    return 0


def main_each(paths):
    failed = 0
    for path in paths:
        print("FILE", path)
        status = main(path)
        print("EXIT", status)
        failed = failed or status
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]) if len(sys.argv) == 2 else main_each(sys.argv[1:]))
