// Runs the independent outline reader (tools/dxf_outline_check.py, Debian's ezdxf) on exported
// files, for the tests that export saws and read them back.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

namespace vantrel::testing {

// Whether the reader could run (ezdxf found), its exit code and what it printed.
struct OutlineReadBack {
    bool available = false;
    int exitCode = -1;
    QString output;
};

// A file for the reader and what it must show: `expect` is the reader's --expect (empty: every
// count 0), `rim` its --rim (0: none).
struct OutlineFile {
    QString path;
    QString expect = {};
    double rim = 0;
};

// Reads all the files back in one run of the interpreter, each with its own options, as the reader
// reads a file alone (data/dxf/outline_check_runs.py): loading ezdxf takes about a second, more
// than the reader takes for most exports. The output has the reader's line for every file and
// "<path> FAILED" after each file it fails; the exit code is 0 when it fails none.
inline OutlineReadBack ReadOutlinesBack(const std::vector<OutlineFile>& files) {
    OutlineReadBack r;
    QStringList arguments{QStringLiteral(VANTREL_TEST_DATA "/dxf/outline_check_runs.py"),
                          QStringLiteral(VANTREL_EXAMPLES "/../tools/dxf_outline_check.py")};
    for (const OutlineFile& f : files)
        arguments << f.path << f.expect << QString::number(f.rim);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForStarted(10000) || !python.waitForFinished(120000))
        return r;
    r.output = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    r.exitCode = python.exitCode();
    r.available =
        python.exitStatus() == QProcess::NormalExit && !r.output.contains("No module named 'ezdxf'");
    return r;
}

} // namespace vantrel::testing
