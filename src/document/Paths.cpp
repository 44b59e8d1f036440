// Path functions and the user's document folders.
#include "document/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

namespace {
// Empty until a test sets it. An empty override lets DocumentBase fall back to the platform's
// documents folder.
QString& documentBaseOverride() {
    static QString folder;
    return folder;
}

// The position of the name after the last separator, or -1 when that name holds no point.
qsizetype nameStart(const QString& path) {
    // With no separator, last is -1 and the whole path is the name.
    const qsizetype last = path.lastIndexOf(kPathSeparator);
    const qsizetype start = last + 1;
    // The point is looked for only after the last separator. "a.b/c" gives -1, so FileNameOf and
    // FolderOf both give "".
    if (path.indexOf(QLatin1Char('.'), start) < 0)
        return -1;
    return start;
}
} // namespace

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // isFile does not show that the file can be read, so it is opened to find out.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

bool FolderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString FileNameOf(const QString& path) {
    const qsizetype start = nameStart(path);
    return start < 0 ? QString() : path.mid(start);
}

QString FolderOf(const QString& path) {
    const qsizetype start = nameStart(path);
    return start < 0 ? QString() : path.left(start);
}

void FixTrailingBackslash(QString& path) {
    qsizetype end = path.size();
    // All trailing separators go before one is added: "a//" becomes "a/", and an empty text
    // becomes "/".
    while (end > 0 && path.at(end - 1) == kPathSeparator)
        --end;
    path.truncate(end);
    path += kPathSeparator;
}

QString DocumentBase() {
    QString base = documentBaseOverride();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform names no documents folder, the home folder is used.
    if (base.isEmpty())
        base = QDir::homePath();
    FixTrailingBackslash(base);
    return base;
}

void SetDocumentBaseForTesting(const QString& folder) {
    documentBaseOverride() = folder;
}

} // namespace vantrel
