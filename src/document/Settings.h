// The user's preferences and the program-wide values that go with them, in one typed record
// with its defaults in one place; loaded from and saved to the platform's settings store.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel {

// Colours hold red + 256 x green + 65536 x blue; valid colours are 0 to 16777215.
using Colour = std::int32_t;
constexpr Colour RGBColour(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
constexpr Colour kCyan = RGBColour(0, 255, 255);
constexpr Colour kYellow = RGBColour(255, 255, 0);
constexpr Colour kWhite = RGBColour(255, 255, 255);
constexpr Colour kBlack = RGBColour(0, 0, 0);
constexpr Colour kBlue = RGBColour(0, 0, 255);
constexpr Colour kGreen = RGBColour(0, 255, 0);
constexpr Colour kMaxColour = 16777215;

// Slots of the recent-file table; the main window keeps at most five of them in use.
constexpr int kRecentFileSlots = 6;

struct RecentFile {
    QString FileName;
    QString DriveDir; // a folder ending in the separator
    friend bool operator==(const RecentFile&, const RecentFile&) = default;
};

// Manufacturer is held at 20 characters and Description at 30, blank-padded or cut.
struct InvolutePreset {
    QString Manufacturer;
    QString Description;
    double ToothThickness = 0;
    friend bool operator==(const InvolutePreset&, const InvolutePreset&) = default;
};

// The name and address block printed at the head of data sheets; all of it is stored.
struct CustomerInfo {
    QString CustomerName;
    QString Address; // up to 90 characters, may hold line breaks
    QString City;
    QString Province;
    QString Country;
    QString PostalCode;
    QString Phone;
    QString Fax;
    friend bool operator==(const CustomerInfo&, const CustomerInfo&) = default;
};

// Every setting, named as it is stored. The initial values are the defaults given to a user
// who has no settings yet; LoadConfig replaces them by the stored values.
struct AppSettings {
    Colour SawLineColor = kCyan;
    Colour CenterLineColor = kYellow;
    Colour TextColor = kWhite;
    Colour BackGroundColor = kBlack;
    Colour ZoomWindowColor = kBlue;
    bool StartLastFile = false;       // open the tabbed new-saw dialog at start
    bool OpenZoomAll = true;          // fit the whole saw (true) or show it at 1:1
    double DisplayScale = 1.0;        // 0.5 to 1.5
    double PrintScale = 1.0;          // 0.5 to 1.5
    std::int16_t DecimalPlaces = 5;   // 4 to 10: decimals of RoundDecimals for computed geometry
    std::int16_t DisplayPlaces = 3;   // 2 to 5: decimals of FormatDisplay
    std::int32_t MemorySize = 128000; // 8000 to 512000: DXF group pairs; entities per list / 8
    std::uint8_t DxfSaveColor = 5;    // stored only
    QString CurrentMyDir;             // folders end in the separator
    QString CurrentSawDir;
    QString CurrentDxfDir;
    QString ImportBoreDir;
    bool StartUpMax = false;
    bool ToothShapeDialog = true; // editor input modes: true = dialog-box mode
    bool BoreDialog = true;
    bool PinholeDialog = true;
    bool KeywayDialog = true;
    bool SlotDialog = true;
    bool RightPicViewer = true; // information panel left, picture right
    std::int16_t RecentNumFiles = 0;
    std::array<RecentFile, kRecentFileSlots> RecentFiles{};
    bool Loops = false;        // forced off at every load
    std::int16_t LoopType = 1; // 1 chamfer line, 2 round tip arc
    double LoopSize = 0.0625;
    CustomerInfo Customer; // every member stored
    QString DefaultPrinterName;
    std::int16_t DefaultPrinter = 0;
    std::vector<InvolutePreset> InvolutePresets; // its size is the stored NumInvPresets
    QStringList InvManufacturer;                 // its size is the stored InvManufacturer.Count
    bool PrintHi = true;                         // stored only; always true after a load
    double EditorRatio = 0.9;                    // 0.8 to 1.0 of the screen
    QString DorvexLocation;                      // stored only
    QString FeedSpeedLocation;                   // path of the feeds-and-speeds program
    bool PrintPowerReq = false;                  // the saw data sheet prints the power section

    // Program-wide values that go with the settings; not stored.
    Colour SawEdgeColor = RGBColour(0, 178, 178); // DerivedColor(SawLineColor, BackGroundColor)
    QString CurrentSawFile = QStringLiteral("untitled.saw");

    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

// The settings in use by the whole program.
AppSettings& Settings();

// The settings an outline is shaped by: the places every computed coordinate is rounded to and
// the tip loops (drawn or not, their kind and size). Whatever is remembered of an outline is
// keyed by this one value, so that no key leaves one of them out.
struct OutlineSettings {
    std::int16_t DecimalPlaces = 0;
    bool Loops = false;
    std::int16_t LoopType = 0;
    double LoopSize = 0;
    friend bool operator==(const OutlineSettings&, const OutlineSettings&) = default;
};
// Those of the settings in use.
OutlineSettings CurrentOutlineSettings();

// Reads every setting from the store: the defaults (and the document folders, created) when
// there is no settings key yet, otherwise every stored value, a setting that is not stored
// reading as zero, false or empty (the involute lists end where their stored entries do, at
// most at their limits), then the repairs of ValidateConfig. Always true.
bool LoadConfig();

// Writes every setting to the store. False after an error of its own, already reported.
bool SaveConfig();

// The defaults for a user without settings, and blank folder settings filled and created.
void SetDefaultConfig();

// Repairs out-of-range values after a load, derives SawEdgeColor, fills blank folders.
void ValidateConfig();

// A stored flag: true when the trimmed, upper-cased text is "TRUE" or "-1".
bool ParseBool(const QString& text);

// The under-stroke colour of saw lines: 70 % of the way from the line colour towards the
// background for a line darker than the background, else 30 % of the way.
Colour DerivedColor(Colour line, Colour background);
bool IsDarkerColor(Colour a, Colour b);
void SplitRGB(Colour c, std::int16_t& red, std::int16_t& green, std::int16_t& blue);
void ClampColorByte(std::int16_t& channel);

// Appends a manufacturer name unless one equal to it (trimmed, ignoring case) is listed.
void AddInvoluteManufacturer(const QString& name);

// Sorts the names ascending by their trimmed text (ordinal), storing them trimmed.
void SortStringArray(QStringList& list);

} // namespace vantrel
