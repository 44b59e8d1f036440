// The main window's file names: the recent-file list, the folder and name of a chosen saw path,
// the export name of a saw, and the file filters of the file dialogs.
#pragma once

#include "document/Settings.h"

#include <QString>

namespace vantrel {

// The recent-file list keeps at most this many files, the newest first.
constexpr int kRecentFilesShown = 5;

// Puts the file at the head of the list in `s`: an entry naming the same file (folder and name
// compared exactly) is taken out first, and the oldest entry drops off past five.
void AddRecentFile(AppSettings& s, const QString& fileName, const QString& driveDir);

// Folder (with its trailing separator) and name of a saw path as chosen in the save dialog:
// ".saw" is added when the name does not end in it (in any case).
struct SawPath {
    QString FileName;
    QString DriveDir;
};
SawPath SawPathOfChoice(const QString& path);

// Folder and name of a path chosen in the open dialog, as they stand.
SawPath PathParts(const QString& path);

// The proposed DXF name of a saw file: its name up to the first point, then ".dxf".
QString DefaultExportName(const QString& sawFileName);

// The export path of a chosen name: ".dxf" is added when the name does not end in it (in any
// case).
QString ExportPathOfChoice(const QString& path);

// File-dialog filters that match the endings in any case.
QString SawFileFilter();
QString DxfFileFilter();

} // namespace vantrel
