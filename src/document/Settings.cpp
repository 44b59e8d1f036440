// Loading, repairing and saving the settings; one walk over the stored values serves both ways.
#include "document/Settings.h"

#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/Registry.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vantrel {

AppSettings& Settings() {
    static AppSettings settings;
    return settings;
}

OutlineSettings CurrentOutlineSettings() {
    const AppSettings& cfg = Settings();
    return {cfg.DecimalPlaces, cfg.Loops, cfg.LoopType, cfg.LoopSize};
}

namespace {

// The most involute presets and manufacturer names a list holds: what their 16-bit counts can
// tell.
constexpr int kMaxInvolutePresets = std::numeric_limits<std::int16_t>::max();
constexpr int kMaxInvoluteManufacturers = std::numeric_limits<std::int16_t>::max();

// Visits every stored setting in the order in which it is read and written. The visitor has an
// overload per value type, and hooks for the three lists whose length stands in a count.
template <typename V> void WalkSettings(AppSettings& s, V& v) {
    v("SawLineColor", s.SawLineColor);
    v("CenterLineColor", s.CenterLineColor);
    v("TextColor", s.TextColor);
    v("BackGroundColor", s.BackGroundColor);
    v("ZoomWindowColor", s.ZoomWindowColor);
    v("StartLastFile", s.StartLastFile);
    v("OpenZoomAll", s.OpenZoomAll);
    v("DisplayScale", s.DisplayScale);
    v("PrintScale", s.PrintScale);
    v("DecimalPlaces", s.DecimalPlaces);
    v("DisplayPlaces", s.DisplayPlaces);
    v("MemorySize", s.MemorySize);
    v("DxfSaveColor", s.DxfSaveColor);
    v("CurrentMyDir", s.CurrentMyDir);
    v("CurrentSawDir", s.CurrentSawDir);
    v("CurrentDxfDir", s.CurrentDxfDir);
    v("ImportBoreDir", s.ImportBoreDir);
    v("StartUpMax", s.StartUpMax);
    v("ToothShapeDialog", s.ToothShapeDialog);
    v("BoreDialog", s.BoreDialog);
    v("PinholeDialog", s.PinholeDialog);
    v("KeywayDialog", s.KeywayDialog);
    v("SlotDialog", s.SlotDialog);
    v("RightPicViewer", s.RightPicViewer);
    v.recentFiles(s);
    v("Loops", s.Loops);
    v("LoopType", s.LoopType);
    v("LoopSize", s.LoopSize);
    v("CustomerName", s.Customer.CustomerName);
    v("Address", s.Customer.Address);
    v("City", s.Customer.City);
    v("Province", s.Customer.Province);
    v("Country", s.Customer.Country);
    v("PostalCode", s.Customer.PostalCode);
    v("Phone", s.Customer.Phone);
    v("Fax", s.Customer.Fax);
    v("DefaultPrinterName", s.DefaultPrinterName);
    v("DefaultPrinter", s.DefaultPrinter);
    v.presets(s);
    v.manufacturers(s);
    v("PrintHi", s.PrintHi);
    v("EditorRatio", s.EditorRatio);
    v("DorvexLocation", s.DorvexLocation);
    v("FeedSpeedLocation", s.FeedSpeedLocation);
    v("PrintPowerReq", s.PrintPowerReq);
}

QString PadOrCut(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString Numbered(const char* name, int n) {
    return QLatin1String(name) + QString::number(n);
}

// A whole-number setting: the number at the start of the text rounded to the nearest integer,
// halves to even. A value that does not fit the setting's type is not taken: the setting keeps
// the value it had.
template <typename Int> void ReadWhole(const QString& text, Int& value) {
    const double v = std::nearbyint(LeadingNumber(text));
    if (v < static_cast<double>(std::numeric_limits<Int>::min()) ||
        v > static_cast<double>(std::numeric_limits<Int>::max()))
        return;
    value = static_cast<Int>(v);
}

// Reads the stored values over what the walk holds: a value that is not stored, or whose text is
// not a number that fits, keeps what it held.
struct Loader {
    template <typename T, typename Convert> static void take(const char* name, T& v, Convert convert) {
        if (const std::optional<QString> text = GetRegValue(QLatin1String(name)))
            convert(*text, v);
    }

    void operator()(const char* name, std::int32_t& v) const { take(name, v, ReadWhole<std::int32_t>); }
    void operator()(const char* name, std::int16_t& v) const { take(name, v, ReadWhole<std::int16_t>); }
    void operator()(const char* name, std::uint8_t& v) const { take(name, v, ReadWhole<std::uint8_t>); }
    void operator()(const char* name, double& v) const {
        take(name, v, [](const QString& t, double& x) { x = LeadingNumber(t); });
    }
    void operator()(const char* name, bool& v) const {
        take(name, v, [](const QString& t, bool& x) { x = ParseBool(t); });
    }
    void operator()(const char* name, QString& v) const {
        take(name, v, [](const QString& t, QString& x) { x = t.trimmed(); });
    }

    // The count of a list, as the file holds it. A count is read as every whole-number setting
    // is, rounded to the nearest whole number, halves to even (2.5 is 2); within the list's
    // range it says how many entries are in use: the entries after it are left over from a
    // longer list, and a list ends where its stored entries do, so a count claiming more lists
    // no blank entries. A count that is no number, or out of the range (a hand edit), says
    // nothing of the list, which is then taken as the file holds it, up to the range; no entry
    // is dropped and none is later written over. A count that is not stored is 0.
    static int ClaimedCount(const char* countName, int most) {
        const std::optional<QString> text = GetRegValue(QLatin1String(countName));
        if (!text)
            return 0;
        double v = 0.0;
        const bool number = ReadLeadingNumber(*text, v);
        v = std::nearbyint(v);
        return number && v >= 0.0 && v <= most ? static_cast<int>(v) : most;
    }

    // Takes the entries of a list, each read once: `take(n)` keeps entry n (from 1) and tells
    // whether it is stored; the list ends before the first that is not. The number kept.
    template <typename Take> static int ReadList(const char* countName, int most, Take take) {
        const int claimed = ClaimedCount(countName, most);
        int n = 0;
        while (n < claimed && take(n + 1))
            ++n;
        return n;
    }

    void recentFiles(AppSettings& s) const {
        s.RecentFiles = {};
        const int count = ReadList("RecentNumFiles", kRecentFileSlots, [&s](int n) {
            RecentFile entry{GetRegString(Numbered("RecentFile", n)).trimmed(),
                             GetRegString(Numbered("RecentDriveDir", n)).trimmed()};
            if (entry.FileName.isEmpty() && entry.DriveDir.isEmpty())
                return false;
            s.RecentFiles[n - 1] = std::move(entry);
            return true;
        });
        s.RecentNumFiles = static_cast<std::int16_t>(count);
    }

    // The entries of a long list are read a list of values at a time (GetRegValues).
    void presets(AppSettings& s) const {
        s.InvolutePresets.clear();
        const int claimed = ClaimedCount("NumInvPresets", kMaxInvolutePresets);
        const auto makers = GetRegValues(QStringLiteral("Manufacturer"), claimed);
        const auto descriptions = GetRegValues(QStringLiteral("Description"), claimed);
        const auto thicknesses = GetRegValues(QStringLiteral("ToothThickness"), claimed);
        for (std::size_t i = 0; i < std::size_t(claimed); ++i) {
            if (!makers[i] && !descriptions[i] && !thicknesses[i])
                break;
            InvolutePreset p;
            p.Manufacturer = PadOrCut(makers[i].value_or(QString()).trimmed(), 20);
            p.Description = PadOrCut(descriptions[i].value_or(QString()).trimmed(), 30);
            p.ToothThickness = LeadingNumber(thicknesses[i].value_or(QString()));
            s.InvolutePresets.push_back(std::move(p));
        }
    }

    void manufacturers(AppSettings& s) const {
        s.InvManufacturer.clear();
        const int claimed = ClaimedCount("InvManufacturer.Count", kMaxInvoluteManufacturers);
        for (const std::optional<QString>& name : GetRegValues(QStringLiteral("InvoluteManufacturer"), claimed)) {
            if (!name)
                break;
            s.InvManufacturer.append(name->trimmed());
        }
    }
};

// Sets every stored setting to zero, false or empty: what a load starts from when the settings
// key exists, so that a value missing from it reads as zero whatever its default.
struct Zeroer {
    template <typename T> void operator()(const char*, T& v) const { v = T{}; }
    void recentFiles(AppSettings& s) const {
        s.RecentNumFiles = 0;
        s.RecentFiles = {};
    }
    void presets(AppSettings& s) const { s.InvolutePresets.clear(); }
    void manufacturers(AppSettings& s) const { s.InvManufacturer.clear(); }
};

struct Saver {
    bool reported = false;

    // A store that cannot be written is reported once per save, not once per value.
    void write(const QString& name, const QString& text) {
        if (!SaveRegString(name, text, !reported))
            reported = true;
    }
    void operator()(const char* name, std::int32_t v) { write(QLatin1String(name), QString::number(v)); }
    void operator()(const char* name, std::int16_t v) { write(QLatin1String(name), QString::number(v)); }
    void operator()(const char* name, std::uint8_t v) { write(QLatin1String(name), QString::number(v)); }
    void operator()(const char* name, double v) { write(QLatin1String(name), ShortNumberText(v)); }
    void operator()(const char* name, bool v) {
        write(QLatin1String(name), v ? QStringLiteral("True") : QStringLiteral("False"));
    }
    void operator()(const char* name, const QString& v) { write(QLatin1String(name), v.trimmed()); }

    void recentFiles(AppSettings& s) {
        const int count = std::clamp<int>(s.RecentNumFiles, 0, kRecentFileSlots);
        (*this)("RecentNumFiles", static_cast<std::int16_t>(count));
        for (int n = 1; n <= count; ++n) {
            write(Numbered("RecentDriveDir", n), s.RecentFiles[n - 1].DriveDir.trimmed());
            write(Numbered("RecentFile", n), s.RecentFiles[n - 1].FileName.trimmed());
        }
    }

    // A long list is written a list of texts at a time (SaveRegStrings).
    void writeList(const char* prefix, const QStringList& texts) {
        if (!SaveRegStrings(QLatin1String(prefix), texts, !reported))
            reported = true;
    }

    void presets(AppSettings& s) {
        const int count =
            static_cast<int>(std::min<std::size_t>(s.InvolutePresets.size(), kMaxInvolutePresets));
        (*this)("NumInvPresets", static_cast<std::int16_t>(count));
        QStringList makers, descriptions, thicknesses;
        makers.reserve(count);
        descriptions.reserve(count);
        thicknesses.reserve(count);
        for (int n = 1; n <= count; ++n) {
            const InvolutePreset& p = s.InvolutePresets[static_cast<std::size_t>(n - 1)];
            makers.append(p.Manufacturer.trimmed());
            descriptions.append(p.Description.trimmed());
            thicknesses.append(ShortNumberText(p.ToothThickness));
        }
        writeList("Manufacturer", makers);
        writeList("Description", descriptions);
        writeList("ToothThickness", thicknesses);
    }

    void manufacturers(AppSettings& s) {
        const int count =
            static_cast<int>(std::min<qsizetype>(s.InvManufacturer.size(), kMaxInvoluteManufacturers));
        (*this)("InvManufacturer.Count", static_cast<std::int16_t>(count));
        QStringList names;
        names.reserve(count);
        for (int n = 1; n <= count; ++n)
            names.append(s.InvManufacturer.at(n - 1).trimmed());
        writeList("InvoluteManufacturer", names);
    }
};

// A blank folder setting gets its default folder, which is created when missing. A folder
// that cannot be created is left as it is; the setting keeps the path.
void FillFolder(QString& setting, const QString& folder) {
    if (!setting.trimmed().isEmpty())
        return;
    setting = folder;
    if (!FolderExists(folder))
        QDir().mkpath(folder);
}

void FillFolders(AppSettings& s) {
    const QString base = DocumentBase() + QStringLiteral("Vantrel/");
    FillFolder(s.CurrentMyDir, base);
    FillFolder(s.CurrentSawDir, base + QStringLiteral("Saws/"));
    FillFolder(s.CurrentDxfDir, base + QStringLiteral("Dxfs/"));
    FillFolder(s.ImportBoreDir, base + QStringLiteral("Splines/"));
}

bool ValidColour(Colour c) {
    return c >= 0 && c <= kMaxColour;
}

} // namespace

bool ParseBool(const QString& text) {
    const QString t = text.trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("-1");
}

bool LoadConfig() {
    AppSettings& s = Settings();
    s.InvManufacturer.clear();
    s.InvolutePresets.clear();
    if (!RegKeyExists()) {
        SetDefaultConfig();
        ValidateConfig();
        return true;
    }
    Zeroer zero;
    WalkSettings(s, zero);
    Loader load;
    WalkSettings(s, load);
    ValidateConfig();
    return true;
}

bool SaveConfig() {
    Saver save;
    // One write of the whole set rather than one per value.
    BeginRegBatch();
    WalkSettings(Settings(), save);
    if (!EndRegBatch(!save.reported))
        save.reported = true;
    return true;
}

void SetDefaultConfig() {
    AppSettings& s = Settings();
    AppSettings d; // the defaults
    // What the defaults do not cover stays as it is.
    d.CurrentMyDir = s.CurrentMyDir;
    d.CurrentSawDir = s.CurrentSawDir;
    d.CurrentDxfDir = s.CurrentDxfDir;
    d.ImportBoreDir = s.ImportBoreDir;
    d.RecentNumFiles = s.RecentNumFiles;
    d.RecentFiles = s.RecentFiles;
    d.Customer = s.Customer;
    d.DefaultPrinterName = s.DefaultPrinterName;
    d.DefaultPrinter = s.DefaultPrinter;
    d.InvolutePresets = s.InvolutePresets;
    d.InvManufacturer = s.InvManufacturer;
    d.PrintHi = s.PrintHi;
    d.DorvexLocation = s.DorvexLocation;
    d.FeedSpeedLocation = s.FeedSpeedLocation;
    d.PrintPowerReq = s.PrintPowerReq;
    d.SawEdgeColor = s.SawEdgeColor;
    s = d;
    FillFolders(s);
}

void ValidateConfig() {
    AppSettings& s = Settings();
    if (!ValidColour(s.SawLineColor))
        s.SawLineColor = kCyan;
    if (!ValidColour(s.CenterLineColor))
        s.CenterLineColor = kYellow;
    if (!ValidColour(s.TextColor))
        s.TextColor = kWhite;
    if (!ValidColour(s.BackGroundColor))
        s.BackGroundColor = kBlack;
    if (!ValidColour(s.ZoomWindowColor))
        s.ZoomWindowColor = kGreen;
    if (s.SawLineColor == s.BackGroundColor) {
        s.SawLineColor = kCyan;
        s.BackGroundColor = kBlack;
    }
    s.SawEdgeColor = DerivedColor(s.SawLineColor, s.BackGroundColor);
    if (!(s.DisplayScale >= 0.5 && s.DisplayScale <= 1.5))
        s.DisplayScale = 1.0;
    if (!(s.PrintScale >= 0.5 && s.PrintScale <= 1.5))
        s.PrintScale = 1.0;
    if (s.DisplayPlaces > 5 || s.DisplayPlaces < 2)
        s.DisplayPlaces = 3;
    if (s.DecimalPlaces > 10 || s.DecimalPlaces < 4)
        s.DecimalPlaces = 5;
    if (s.MemorySize < 8000 || s.MemorySize > 512000)
        s.MemorySize = 128000;
    if (s.DxfSaveColor > 9)
        s.DxfSaveColor = 5;
    if (s.EditorRatio < 0.8)
        s.EditorRatio = 0.8;
    else if (s.EditorRatio > 1.0)
        s.EditorRatio = 1.0;
    else if (!std::isfinite(s.EditorRatio))
        s.EditorRatio = 0.9;
    s.PrintHi = true;
    s.Loops = false;
    FillFolders(s);
}

void SplitRGB(Colour c, std::int16_t& red, std::int16_t& green, std::int16_t& blue) {
    red = static_cast<std::int16_t>(c & 0xFF);
    green = static_cast<std::int16_t>((c >> 8) & 0xFF);
    blue = static_cast<std::int16_t>((c >> 16) & 0xFF);
}

bool IsDarkerColor(Colour a, Colour b) {
    std::int16_t ar, ag, ab, br, bg, bb;
    SplitRGB(a, ar, ag, ab);
    SplitRGB(b, br, bg, bb);
    auto score = [](int x, int y) { return x < y ? 2 : (x == y ? 1 : 0); };
    return score(ar, br) + score(ag, bg) + score(ab, bb) >= 3;
}

void ClampColorByte(std::int16_t& channel) {
    channel = std::clamp<std::int16_t>(channel, 0, 255);
}

Colour DerivedColor(Colour line, Colour background) {
    std::int16_t a[3], b[3];
    SplitRGB(line, a[0], a[1], a[2]);
    SplitRGB(background, b[0], b[1], b[2]);
    const bool darker = IsDarkerColor(line, background);
    std::int16_t out[3];
    for (int i = 0; i < 3; ++i) {
        const double diff = std::abs(b[i] - a[i]);
        const double v = darker ? a[i] + 0.7 * diff : a[i] - 0.3 * diff;
        out[i] = static_cast<std::int16_t>(std::nearbyint(v)); // halves to even
        ClampColorByte(out[i]);
    }
    return RGBColour(out[0], out[1], out[2]);
}

void AddInvoluteManufacturer(const QString& name) {
    QStringList& list = Settings().InvManufacturer;
    const QString key = name.trimmed().toUpper();
    for (const QString& listed : list)
        if (listed.trimmed().toUpper() == key)
            return;
    list.append(name);
}

void SortStringArray(QStringList& list) {
    for (QString& name : list)
        name = name.trimmed();
    std::sort(list.begin(), list.end());
}

} // namespace vantrel
