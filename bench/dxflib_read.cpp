// Reads a DXF file with dxflib and keeps every line, arc, circle, solid and text it reports, as
// our reader does; prints how many. Built by bench/dxf_compare.sh only, never by the project.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Kept {
    int kind;
    double values[8];
    std::string text;
};

class Keeper : public DL_CreationAdapter {
public:
    std::vector<Kept> entities;

    void addLine(const DL_LineData& d) override { entities.push_back({0, {d.x1, d.y1, d.x2, d.y2}, {}}); }
    void addArc(const DL_ArcData& d) override {
        entities.push_back({1, {d.cx, d.cy, d.radius, d.angle1, d.angle2}, {}});
    }
    void addCircle(const DL_CircleData& d) override { entities.push_back({2, {d.cx, d.cy, d.radius}, {}}); }
    void addSolid(const DL_SolidData& d) override {
        entities.push_back({3, {d.x[0], d.y[0], d.x[1], d.y[1], d.x[2], d.y[2], d.x[3], d.y[3]}, {}});
    }
    void addText(const DL_TextData& d) override {
        entities.push_back({4, {d.ipx, d.ipy, d.height, d.angle}, d.text});
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxflib_read <file>\n");
        return 2;
    }
    Keeper keeper;
    DL_Dxf dxf;
    if (!dxf.in(argv[1], &keeper)) {
        std::fprintf(stderr, "dxflib cannot read %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu\n", keeper.entities.size());
    return 0;
}
