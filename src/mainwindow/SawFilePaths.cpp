// The main window's file names.
#include "mainwindow/SawFilePaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace vantrel {

void AddRecentFile(AppSettings& s, const QString& fileName, const QString& driveDir) {
    // The stored count is clamped to 0..kRecentFileSlots before it indexes RecentFiles, so a bad
    // count reads nothing past the array.
    const int inUse = std::clamp<int>(s.RecentNumFiles, 0, kRecentFileSlots);
    std::vector<RecentFile> kept;
    // The new file goes first, and older entries follow in order, so a file already listed moves
    // to the head.
    kept.push_back(RecentFile{fileName, driveDir});
    const QString added = driveDir + fileName;
    for (int i = 0; i < inUse; ++i) {
        const RecentFile& e = s.RecentFiles[static_cast<std::size_t>(i)];
        if (e.DriveDir + e.FileName != added)
            kept.push_back(e);
    }
    // The entry that drops off stays in the spare slot behind the list, as stored lists do.
    for (std::size_t i = 0; i < kept.size() && i < s.RecentFiles.size(); ++i)
        s.RecentFiles[i] = kept[i];
    // With five in use and a new file added, kept holds six: the count stays five, and the sixth
    // is still written to the next slot if the array has one.
    s.RecentNumFiles = static_cast<std::int16_t>(std::min<std::size_t>(kept.size(), kRecentFilesShown));
}

SawPath PathParts(const QString& path) {
    const QFileInfo info(path);
    // The folder always ends in "/" so that DriveDir plus FileName forms the whole path.
    QString folder = QDir::fromNativeSeparators(info.path());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return SawPath{info.fileName(), folder};
}

SawPath SawPathOfChoice(const QString& path) {
    SawPath p = PathParts(path);
    if (!p.FileName.endsWith(QStringLiteral(".saw"), Qt::CaseInsensitive))
        p.FileName += QStringLiteral(".saw");
    return p;
}

QString DefaultExportName(const QString& sawFileName) {
    // The name is cut at its first point, so "blade.v2.saw" gives "blade.dxf".
    const qsizetype dot = sawFileName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? sawFileName : sawFileName.left(dot)) + QStringLiteral(".dxf");
}

QString ExportPathOfChoice(const QString& path) {
    // Only the file name's ending is checked, in any case.
    if (QFileInfo(path).fileName().endsWith(QStringLiteral(".dxf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".dxf");
}

QString SawFileFilter() { return QStringLiteral("Saw Files (*.[sS][aA][wW])"); }

QString DxfFileFilter() { return QStringLiteral("DXF Files (*.[dD][xX][fF]);;All Files (*)"); }

} // namespace vantrel
