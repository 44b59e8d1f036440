// Writes the drawings of bench/DxfBenchLists.h with dxflib, as a whole process of its own, for
// bench/dxf_compare.sh to time against our writer. The entities are made here by the same
// formulas, kept in a list first as our program keeps them. Built by the script only, never by
// the project.
//
//   dxflib_write <file> largest      21,308 solids and 42,693 arcs
//   dxflib_write <file> lines <n>    n lines
#include <dl_attributes.h>
#include <dl_dxf.h>
#include <dl_entities.h>
#include <dl_writer_ascii.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Entity {
    int kind; // 0 line, 1 arc, 3 solid
    double v[8];
};

std::vector<Entity> Largest() {
    std::vector<Entity> list;
    list.reserve(64001);
    for (int i = 0; i < 21308; ++i) {
        const double x = i * 0.001;
        list.push_back({3, {x, 1.23456, x + 0.5, 1.23456, x, 2.5, x + 0.5, 2.5}});
    }
    for (int i = 0; i < 42693; ++i)
        list.push_back(
            {1, {i * 0.01, -i * 0.02, 0.0625 + i * 1e-5, double(i % 360), double((i + 90) % 360)}});
    return list;
}

std::vector<Entity> Lines(int count) {
    std::vector<Entity> list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = (i % 400) * 0.12 + 0.000125 * (i % 7);
        const double y = (i / 400) * 0.19 - 0.0625 * (i % 3);
        list.push_back({0, {x, y, x + 0.1 + 0.001 * (i % 13), y - 0.05 + 0.0001 * (i % 101)}});
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Entity> list;
    if (argc == 3 && std::strcmp(argv[2], "largest") == 0)
        list = Largest();
    else if (argc == 4 && std::strcmp(argv[2], "lines") == 0)
        list = Lines(std::atoi(argv[3]));
    else {
        std::fprintf(stderr, "usage: dxflib_write <file> largest | lines <n>\n");
        return 2;
    }
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(argv[1], DL_Codes::AC1009));
    if (!dw) {
        std::fprintf(stderr, "dxflib cannot write %s\n", argv[1]);
        return 1;
    }
    dxf.writeHeader(*dw);
    dw->sectionEnd();
    dw->sectionEntities();
    const DL_Attributes attributes("default", 256, -1, "BYLAYER", 1.0);
    for (const Entity& e : list) {
        switch (e.kind) {
        case 0:
            dxf.writeLine(*dw, DL_LineData(e.v[0], e.v[1], 0, e.v[2], e.v[3], 0), attributes);
            break;
        case 1:
            dxf.writeArc(*dw, DL_ArcData(e.v[0], e.v[1], 0, e.v[2], e.v[3], e.v[4]), attributes);
            break;
        default: {
            DL_SolidData s;
            for (int k = 0; k < 4; ++k) {
                s.x[k] = e.v[2 * k];
                s.y[k] = e.v[2 * k + 1];
            }
            dxf.writeSolid(*dw, s, attributes);
        }
        }
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
    std::printf("%zu\n", list.size());
    return 0;
}
