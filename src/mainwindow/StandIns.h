// Short private stand-ins for document-core and geometry services that are being built at the
// same time; each is replaced by the real header as it lands on main.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vantrel::standin {

struct RecentFile {
    QString FileName;
    QString DriveDir;
};

// The settings the main window reads, with their defaults.
struct AppSettings {
    std::int32_t SawLineColor = 0xFFFF00;     // cyan as red + 256 green + 65536 blue
    std::int32_t CenterLineColor = 0x00FFFF;  // yellow
    std::int32_t BackGroundColor = 0;
    std::int32_t ZoomWindowColor = 0xFF0000;  // blue
    bool StartLastFile = false;
    bool OpenZoomAll = true;
    double DisplayScale = 1.0;
    std::int16_t DecimalPlaces = 5;
    std::int16_t DisplayPlaces = 3;
    std::int32_t MemorySize = 128000;
    QString CurrentSawDir;
    bool StartUpMax = false;
    bool RightPicViewer = true;
    std::int16_t RecentNumFiles = 0;
    std::array<RecentFile, 6> RecentFiles{};
    QString FeedSpeedLocation;
    std::int32_t SawEdgeColor = 0xB2B200;
    QString CurrentSawFile = QStringLiteral("untitled.saw");
};

AppSettings& Settings();
bool LoadConfig();
bool SaveConfig();

double RoundDecimals(double x, int n);
QString FormatDisplay(double value);
QString PlainNumberText(double value);

bool FileExists(const QString& path);
QString FileNameOf(const QString& path);
QString FolderOf(const QString& path);

struct ViewExtents {
    double MinY = 0, MinX = 0, MaxY = 0, MaxX = 0, CenterX = 0, CenterY = 0;
};
void GetEntityExtents(const EntityList& list, ViewExtents& extents);
void GetTopBandExtents(const EntityList& list, ViewExtents& extents);
double ArcLengthAtDiameter(double diameter, double angle);

void GenerateTeeth(SawData& saw, EntityList& list, bool loops);
void GeneratePinholes(std::array<PinholeSet, kPinholeSetCount>& sets, EntityList& list);
void GenerateKeyways(std::array<KeywaySet, kKeywaySetCount>& sets, EntityList& list,
                     double boreDiameter);
void GenerateBore(BoreData& bore, EntityList& list, bool loops);
void GenerateSlots(SawData& saw, EntityList& list);

// Reads a saw file; false when it could not be read.
bool OpenSawFile(SawData& saw, const QString& path, EntityList& fileBore);

} // namespace vantrel::standin
