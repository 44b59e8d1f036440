// Runs the independent outline reader (tools/dxf_outline_check.py, Debian's ezdxf) on an
// exported file, for the tests that export saws and read them back.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vantrel::testing {

// Whether the reader could run (ezdxf found), its exit code and what it printed.
struct OutlineReadBack {
    bool available = false;
    int exitCode = -1;
    QString output;
};

// `expect` is the reader's --expect (empty: every count 0); `more` are further options (--rim R).
inline OutlineReadBack ReadOutlineBack(const QString& path, const QString& expect = {},
                                       const QStringList& more = {}) {
    OutlineReadBack r;
    QStringList arguments{QStringLiteral(VANTREL_EXAMPLES "/../tools/dxf_outline_check.py")};
    if (!expect.isEmpty())
        arguments << QStringLiteral("--expect") << expect;
    arguments << more << path;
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
