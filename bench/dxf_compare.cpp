// The program bench/dxf_compare.sh runs: it writes the drawings the DXF readers are compared on,
// and reads one of them with our reader as a whole process of its own.
//
//   dxf_compare write <folder>             writes largest.dxf and lines.dxf into the folder
//   dxf_compare read <file> <memorySize>   reads the file, prints the number of entities and
//                                          the bytes of the list that holds them
//   dxf_compare export <file> largest|lines   makes one drawing and writes it, prints the number
//                                          of entities
#include "document/DxfReader.h"
#include "document/DxfWriter.h"

#include "DxfBenchLists.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace vantrel;

namespace {

// The number of lines of the second drawing.
constexpr int kLines = 100000;

int Write(const QString& folder) {
    const QDir dir(folder);
    const EntityList largest = bench::LargestList();
    if (DxfPairCount(largest) != 512001 ||
        !WriteDxfFile(largest, dir.filePath(QStringLiteral("largest.dxf")), bench::kLargestMemorySize)) {
        std::fprintf(stderr, "cannot write largest.dxf\n");
        return 1;
    }
    // More pairs than any setting allows: the capacity is raised here, not in the settings.
    if (!WriteDxfFile(bench::ManyLines(kLines), dir.filePath(QStringLiteral("lines.dxf")),
                      bench::MemorySizeForLines(kLines))) {
        std::fprintf(stderr, "cannot write lines.dxf\n");
        return 1;
    }
    std::printf("%.0f %.0f\n", bench::kLargestMemorySize, bench::MemorySizeForLines(kLines));
    return 0;
}

int Export(const char* path, const char* which) {
    const bool largest = std::strcmp(which, "largest") == 0;
    const EntityList list = largest ? bench::LargestList() : bench::ManyLines(kLines);
    if (!WriteDxfFile(list, QString::fromLocal8Bit(path),
                      largest ? bench::kLargestMemorySize : bench::MemorySizeForLines(kLines))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    std::printf("%d\n", EntityCount(list));
    return 0;
}

int Read(const char* path, double memorySize) {
    const DxfReadResult r = ReadDxfEntities(QString::fromLocal8Bit(path), memorySize);
    if (r.status != DxfReadStatus::Read && r.status != DxfReadStatus::NoEntities) {
        std::fprintf(stderr, "%s\n",
                     DxfReadMessage(r, QString::fromLocal8Bit(path)).toLocal8Bit().constData());
        return 1;
    }
    std::printf("%d %zu\n", EntityCount(r.entities), r.entities.size() * sizeof(DrawEntity));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0)
        return Write(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "read") == 0)
        return Read(argv[2], std::strtod(argv[3], nullptr));
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return Export(argv[2], argv[3]);
    std::fprintf(
        stderr,
        "usage: dxf_compare write <folder> | read <file> <memorySize> | export <file> largest|lines\n");
    return 2;
}
