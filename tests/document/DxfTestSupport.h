// Small helpers shared by the DXF tests: temporary files and lists of every entity kind.
#pragma once

#include "document/DxfPairs.h"
#include "document/DxfWriter.h"
#include "document/EntityList.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A DXF text from pairs given as "code", "value", ... joined by the line end.
inline QByteArray PairText(std::initializer_list<const char*> lines, const char* end = "\r\n") {
    QByteArray text;
    for (const char* line : lines) {
        text += line;
        text += end;
    }
    return text;
}

// The text the writer makes of a list, whole.
inline QByteArray WrittenText(const EntityList& list) {
    QByteArray text;
    StreamDxfText(list, [&text](QByteArrayView block) {
        text.append(block);
        return true;
    });
    return text;
}

// The pairs of a DXF text whose lines end in CR LF: each code line as the reader takes it, and
// the value line after it. Stops at the first line that is not a group code.
inline std::vector<DxfPair> PairsOf(const QByteArray& text) {
    std::vector<DxfPair> pairs;
    const QList<QByteArray> lines = text.split('\n');
    const auto line = [&lines](qsizetype i) {
        const QByteArray& l = lines[i];
        return std::string_view(l.constData(),
                                static_cast<std::size_t>(l.endsWith('\r') ? l.size() - 1 : l.size()));
    };
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        DxfPair pair;
        if (!ReadDxfGroupCode(line(i), pair.Code))
            break;
        pair.Value = std::string(line(i + 1));
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

// One entity of every kind, a dotted line among them, at values that read back exactly.
inline EntityList EveryKindList() {
    EntityList list = NewEntityList();
    AddEntity(list, MakeLine(1.5, 2, 3, -4.25));
    DrawEntity dotted = MakeLine(-0.5, 0.125, 10, 0);
    dotted.Dotted = -1;
    AddEntity(list, dotted);
    AddEntity(list, MakeArc(0, 5, 0.25, 90, 180));
    AddEntity(list, MakeCircle(0, 0, 0.8125));
    DrawEntity solid;
    solid.Kind = kKindSolid;
    solid.X1 = 1;
    solid.Y1 = 1;
    solid.X2 = 2;
    solid.Y2 = 1;
    solid.X3 = 1;
    solid.Y3 = 2;
    solid.X4 = 2.5;
    solid.Y4 = 2.00001;
    AddEntity(list, solid);
    DrawEntity text;
    text.Kind = kKindText;
    text.X1 = -1.25;
    text.Y1 = 3;
    text.TextHeight = 0.1875;
    text.TextAngle = 30; // not written
    text.Text = "Bore 2 1/2";
    AddEntity(list, text);
    list.front().ExtentX = 10;
    list.front().ExtentY = 10;
    return list;
}

struct EzdxfCheck {
    bool available = false;
    int exitCode = -1;
    QStringList lines; // one line per entity, or the failures
};

// Runs Debian's ezdxf (through the system interpreter, which sees Debian's modules) on a file.
inline EzdxfCheck RunEzdxf(const QString& path) {
    EzdxfCheck check;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VANTREL_TEST_DATA "/dxf/ezdxf_check.py"), path});
    if (!python.waitForStarted(10000))
        return check;
    python.waitForFinished(120000);
    check.exitCode = python.exitCode();
    check.available = python.exitStatus() == QProcess::NormalExit && check.exitCode != 77;
    check.lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return check;
}

// The same on several files in one run (loading ezdxf takes about a second): a check per file,
// in their order.
inline std::vector<EzdxfCheck> RunEzdxf(const QStringList& paths) {
    if (paths.size() == 1)
        return {RunEzdxf(paths[0])};
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(VANTREL_TEST_DATA "/dxf/ezdxf_check.py")} + paths);
    if (!python.waitForStarted(10000))
        return std::vector<EzdxfCheck>(static_cast<std::size_t>(paths.size()));
    python.waitForFinished(120000);
    const bool available = python.exitStatus() == QProcess::NormalExit && python.exitCode() != 77;
    std::vector<EzdxfCheck> checks;
    for (const QString& line :
         QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("FILE ")))
            checks.emplace_back();
        else if (checks.empty())
            continue;
        else if (line.startsWith(QStringLiteral("EXIT ")))
            checks.back().exitCode = line.mid(5).toInt();
        else
            checks.back().lines << line;
    }
    checks.resize(static_cast<std::size_t>(paths.size()));
    for (EzdxfCheck& c : checks)
        c.available = available;
    return checks;
}

} // namespace vantrel::testing
