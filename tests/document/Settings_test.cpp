// Settings: defaults, repairs, the stored text forms and a full round trip through the store.
#include "document/Settings.h"

#include "document/Paths.h"
#include "document/Registry.h"
#include "platform/FileWrite.h"
#include "platform/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace vantrel;
using vantrel::testing::FakePlatform;
using vantrel::testing::RunWithFileSizeLimit;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops the test before the document base is pointed at a temporary folder that could not
        // be made.
        ASSERT_TRUE(docs.isValid());
        SetDocumentBaseForTesting(docs.path());
        // Settings() hands back one shared object, so it is reset here and in TearDown to keep one
        // test's values from reaching the next.
        Settings() = AppSettings{};
    }
    void TearDown() override {
        // Undoes the base override before the temporary folder is deleted, so later code does not
        // look inside a folder that is gone.
        SetDocumentBaseForTesting(QString());
        Settings() = AppSettings{};
    }
    // The root folder a load fills in for CurrentMyDir; the Saws, Dxfs and Splines folders sit
    // under it.
    QString base() const { return docs.path() + QStringLiteral("/Vantrel/"); }

    QTemporaryDir docs;
    // Fake platform whose settings store and shown messages the tests inspect; tests that install
    // another store put fakes.settings back before they end.
    FakePlatform fakes;
};

// With no settings key at all, each field takes its default rather than zero, unlike the
// key-without-values case below.
TEST_F(SettingsTest, NoSettingsKeyGivesEveryDefaultAndCreatesTheFolders) {
    ASSERT_TRUE(LoadConfig());
    const AppSettings& s = Settings();
    EXPECT_EQ(s.SawLineColor, kCyan);
    EXPECT_EQ(s.CenterLineColor, kYellow);
    EXPECT_EQ(s.TextColor, kWhite);
    EXPECT_EQ(s.BackGroundColor, kBlack);
    EXPECT_EQ(s.ZoomWindowColor, kBlue);
    EXPECT_FALSE(s.StartLastFile);
    EXPECT_TRUE(s.OpenZoomAll);
    EXPECT_EQ(s.DisplayScale, 1.0);
    EXPECT_EQ(s.PrintScale, 1.0);
    EXPECT_FALSE(s.StartUpMax);
    EXPECT_TRUE(s.ToothShapeDialog && s.BoreDialog && s.PinholeDialog && s.KeywayDialog && s.SlotDialog);
    EXPECT_TRUE(s.RightPicViewer);
    EXPECT_EQ(s.DisplayPlaces, 3);
    EXPECT_EQ(s.DecimalPlaces, 5);
    EXPECT_EQ(s.MemorySize, 128000);
    EXPECT_EQ(s.DxfSaveColor, 5);
    EXPECT_FALSE(s.Loops);
    EXPECT_EQ(s.LoopType, 1);
    EXPECT_EQ(s.LoopSize, 0.0625);
    EXPECT_EQ(s.EditorRatio, 0.9);
    EXPECT_TRUE(s.PrintHi);
    EXPECT_FALSE(s.PrintPowerReq);
    // No recent files are listed by default.
    EXPECT_EQ(s.RecentNumFiles, 0);
    EXPECT_TRUE(s.InvManufacturer.isEmpty());
    EXPECT_EQ(s.CurrentSawFile, QStringLiteral("untitled.saw"));
    EXPECT_EQ(s.SawEdgeColor, RGBColour(0, 178, 178));
    EXPECT_EQ(s.CurrentMyDir, base());
    EXPECT_EQ(s.CurrentSawDir, base() + QStringLiteral("Saws/"));
    EXPECT_EQ(s.CurrentDxfDir, base() + QStringLiteral("Dxfs/"));
    EXPECT_EQ(s.ImportBoreDir, base() + QStringLiteral("Splines/"));
    // The load creates all four folders itself.
    for (const QString& folder : {s.CurrentMyDir, s.CurrentSawDir, s.CurrentDxfDir, s.ImportBoreDir})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    // Loading reads and never writes.
    EXPECT_FALSE(fakes.settings.exists);
}

// What a load gives for a settings key that holds no values: zero, false or empty, then the
// repairs (the folders filled and created, scales, places and capacity in range, the editor
// size at its least, the outline cyan on black).
AppSettings ReadOfAnEmptyKey(const QString& base) {
    // Fields not set here keep the AppSettings defaults, which the tests take to be what an empty
    // key gives for them.
    AppSettings s;
    // Line and background both read as the same colour, so the equal-colour repair gives cyan on
    // black, as EqualLineAndBackgroundBecomeCyanOnBlack shows.
    s.SawLineColor = kCyan;
    s.CenterLineColor = kBlack;
    s.TextColor = kBlack;
    s.BackGroundColor = kBlack;
    s.ZoomWindowColor = kBlack;
    s.StartLastFile = false;
    s.OpenZoomAll = false;
    s.DisplayScale = 1.0;
    s.PrintScale = 1.0;
    s.DecimalPlaces = 5;
    s.DisplayPlaces = 3;
    s.MemorySize = 128000;
    s.DxfSaveColor = 0;
    s.CurrentMyDir = base;
    s.CurrentSawDir = base + QStringLiteral("Saws/");
    s.CurrentDxfDir = base + QStringLiteral("Dxfs/");
    s.ImportBoreDir = base + QStringLiteral("Splines/");
    s.StartUpMax = false;
    s.ToothShapeDialog = s.BoreDialog = s.PinholeDialog = s.KeywayDialog = s.SlotDialog = false;
    s.RightPicViewer = false;
    s.LoopType = 0;
    s.LoopSize = 0;
    // True even though nothing was stored, because the load forces PrintHi (see
    // LoopsAndPrintHiAreForcedAtLoad).
    s.PrintHi = true;
    s.EditorRatio = 0.8;
    // DerivedColor of cyan on black, as a case of DerivedColorLiesBetweenLineAndBackground gives.
    s.SawEdgeColor = RGBColour(0, 178, 178);
    return s;
}

// With the settings key present, a value it does not hold reads as zero, false or empty, not as
// its default; then the repairs run.
TEST_F(SettingsTest, KeyWithoutValuesReadsZeroThenTheRepairs) {
    // The key exists but holds no values.
    fakes.settings.exists = true;
    Settings().CurrentSawFile = QStringLiteral("mine.saw"); // not stored: a load leaves it
    ASSERT_TRUE(LoadConfig());
    const AppSettings& s = Settings();
    EXPECT_FALSE(s.ToothShapeDialog || s.BoreDialog || s.PinholeDialog || s.KeywayDialog || s.SlotDialog);
    EXPECT_FALSE(s.RightPicViewer || s.OpenZoomAll || s.StartLastFile);
    EXPECT_EQ(s.EditorRatio, 0.8);
    EXPECT_EQ(s.CurrentSawFile, QStringLiteral("mine.saw"));
    AppSettings expected = ReadOfAnEmptyKey(base());
    expected.CurrentSawFile = QStringLiteral("mine.saw");
    // Compares every field at once, so a field left at its default instead of zero fails here even
    // when no check above names it.
    EXPECT_TRUE(s == expected);
    for (const QString& folder : {s.CurrentMyDir, s.CurrentSawDir, s.CurrentDxfDir, s.ImportBoreDir})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
}

// Only "True" in any letter case and "-1" read as true, with surrounding spaces ignored; "1",
// "yes", empty text and longer words read as false.
TEST_F(SettingsTest, FlagTexts) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"TRUE", true}, {"-1", true}, {"  true  ", true}, {" -1 ", true},
        {"1", false},   {"yes", false}, {"", false},  {"False", false},   {"Truely", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseBool(QString::fromLatin1(text)), expected) << text;
}

// One repair case: the key stored alone, its text, and a getter that returns the field as a double
// so that integers, doubles and colours share one table.
struct RepairCase {
    const char* name;
    const char* stored;
    std::function<double(const AppSettings&)> get;
    double expected;
};

TEST_F(SettingsTest, OutOfRangeValuesAreRepaired) {
    auto displayScale = [](const AppSettings& s) { return s.DisplayScale; };
    auto printScale = [](const AppSettings& s) { return s.PrintScale; };
    auto editorRatio = [](const AppSettings& s) { return s.EditorRatio; };
    auto decimals = [](const AppSettings& s) { return double(s.DecimalPlaces); };
    auto display = [](const AppSettings& s) { return double(s.DisplayPlaces); };
    auto memory = [](const AppSettings& s) { return double(s.MemorySize); };
    auto dxfColour = [](const AppSettings& s) { return double(s.DxfSaveColor); };
    auto zoom = [](const AppSettings& s) { return double(s.ZoomWindowColor); };
    auto centre = [](const AppSettings& s) { return double(s.CenterLineColor); };
    auto text = [](const AppSettings& s) { return double(s.TextColor); };
    // MemorySize keeps 8000 to 512000; EditorRatio below its least becomes 0.8 but above 1 becomes
    // 1.0; a colour past 16777215 or below zero takes a set colour per field (kGreen for the zoom
    // window, kYellow for the centre line, kWhite for text).
    const RepairCase cases[] = {
        {"DisplayScale", "1.5", displayScale, 1.5},
        {"DisplayScale", "0.5", displayScale, 0.5},
        {"DisplayScale", "1.51", displayScale, 1.0},
        {"DisplayScale", "0.49", displayScale, 1.0},
        {"PrintScale", "2", printScale, 1.0},
        {"PrintScale", "0.75", printScale, 0.75},
        {"EditorRatio", "0.5", editorRatio, 0.8},
        {"EditorRatio", "1.2", editorRatio, 1.0},
        {"EditorRatio", "0.85", editorRatio, 0.85},
        {"DecimalPlaces", "3", decimals, 5},
        {"DecimalPlaces", "11", decimals, 5},
        {"DecimalPlaces", "10", decimals, 10},
        {"DecimalPlaces", "4.5", decimals, 4},
        {"DecimalPlaces", "5.5", decimals, 6},
        {"DecimalPlaces", "99999", decimals, 5},
        {"DisplayPlaces", "6", display, 3},
        {"DisplayPlaces", "2", display, 2},
        {"MemorySize", "7999", memory, 128000},
        {"MemorySize", "512000", memory, 512000},
        {"MemorySize", "512001", memory, 128000},
        {"MemorySize", "8000", memory, 8000},
        {"DxfSaveColor", "10", dxfColour, 5},
        {"DxfSaveColor", "300", dxfColour, 0}, // does not fit: stays zero
        {"DxfSaveColor", "9", dxfColour, 9},
        {"DxfSaveColor", "-1", dxfColour, 0},
        {"ZoomWindowColor", "-1", zoom, kGreen},
        {"ZoomWindowColor", "16777216", zoom, kGreen},
        {"ZoomWindowColor", "16777215", zoom, kWhite},
        {"CenterLineColor", "-5", centre, kYellow},
        {"TextColor", "99999999", text, kWhite},
    };
    for (const auto& c : cases) {
        // Only the case's key is stored, so every other field reads as zero and takes its own
        // repair; the test checks only the named field.
        fakes.settings.values.clear();
        fakes.settings.exists = true;
        fakes.settings.values[QString::fromLatin1(c.name)] = QString::fromLatin1(c.stored);
        // Reset so a field the load does not touch cannot carry a value over from the previous
        // case.
        Settings() = AppSettings{};
        LoadConfig();
        EXPECT_EQ(c.get(Settings()), c.expected) << c.name << " = " << c.stored;
    }
}

TEST_F(SettingsTest, EqualLineAndBackgroundBecomeCyanOnBlack) {
    fakes.settings.exists = true;
    // Both colours are stored as the same white, which the load does not allow.
    fakes.settings.values[QStringLiteral("SawLineColor")] = QString::number(kWhite);
    fakes.settings.values[QStringLiteral("BackGroundColor")] = QString::number(kWhite);
    LoadConfig();
    EXPECT_EQ(Settings().SawLineColor, kCyan);
    EXPECT_EQ(Settings().BackGroundColor, kBlack);
    EXPECT_EQ(Settings().SawEdgeColor, RGBColour(0, 178, 178));
}

TEST_F(SettingsTest, DerivedColorLiesBetweenLineAndBackground) {
    // Each case pins one DerivedColor result: white on black and black on white give the same
    // grey, and black on black stays black.
    const std::tuple<Colour, Colour, Colour> cases[] = {
        {kWhite, kBlack, RGBColour(178, 178, 178)},
        {kBlack, kWhite, RGBColour(178, 178, 178)},
        {RGBColour(255, 0, 0), kBlue, RGBColour(255, 0, 178)},
        {kCyan, kBlack, RGBColour(0, 178, 178)},
        {kBlack, kBlack, kBlack},
    };
    for (const auto& [line, back, expected] : cases)
        EXPECT_EQ(DerivedColor(line, back), expected) << line << " on " << back;
    // Black is darker than white, not the other way round.
    EXPECT_TRUE(IsDarkerColor(kBlack, kWhite));
    EXPECT_FALSE(IsDarkerColor(kWhite, kBlack));
    EXPECT_TRUE(IsDarkerColor(kBlack, kBlack)); // three equal channels score 3
}

// Every stored setting set away from its default.
AppSettings Unusual() {
    // Every stored setting is given a value away from its default, so a field that is not saved or
    // not loaded shows up in the comparisons.
    AppSettings s;
    s.SawLineColor = RGBColour(1, 2, 3);
    s.CenterLineColor = RGBColour(4, 5, 6);
    s.TextColor = RGBColour(7, 8, 9);
    s.BackGroundColor = RGBColour(10, 11, 12);
    s.ZoomWindowColor = RGBColour(13, 14, 15);
    s.StartLastFile = true;
    s.OpenZoomAll = false;
    s.DisplayScale = 1.25;
    s.PrintScale = 0.75;
    s.DecimalPlaces = 7;
    s.DisplayPlaces = 4;
    s.MemorySize = 256000;
    s.DxfSaveColor = 3;
    s.CurrentMyDir = QStringLiteral("/data/a/");
    s.CurrentSawDir = QStringLiteral("/data/saws/");
    s.CurrentDxfDir = QStringLiteral("/data/dxfs/");
    s.ImportBoreDir = QStringLiteral("/data/splines/");
    s.StartUpMax = true;
    s.ToothShapeDialog = false;
    s.BoreDialog = false;
    s.PinholeDialog = false;
    s.KeywayDialog = false;
    s.SlotDialog = false;
    s.RightPicViewer = false;
    s.RecentNumFiles = 5;
    for (int i = 0; i < 5; ++i)
        s.RecentFiles[i] = {QStringLiteral("blade%1.saw").arg(i), QStringLiteral("/data/saws %1/").arg(i)};
    s.LoopType = 2;
    s.LoopSize = 0.125;
    // A line break, quotes and a semicolon that the store's text form must carry unchanged, as
    // must the '=' and '#' in FeedSpeedLocation.
    s.Customer.Address = QStringLiteral("12 Mill Road, Unit 4\n\"Back\" door; left");
    s.Customer.City = QStringLiteral("Sawtown");
    s.Customer.Province = QStringLiteral("ON");
    s.Customer.Country = QStringLiteral("Canada");
    s.Customer.PostalCode = QStringLiteral("K1A 0B1");
    s.Customer.Phone = QStringLiteral("555-0100");
    s.Customer.Fax = QStringLiteral("555-0101");
    s.DefaultPrinterName = QStringLiteral("Office Laser");
    s.DefaultPrinter = 2;
    // Preset texts are already padded to 20 and 30 characters, the widths a load holds them to
    // (see PresetTextsAreHeldAtTheirWidths), so a reloaded copy compares equal.
    s.InvolutePresets = {
        {QStringLiteral("Acme").leftJustified(20), QStringLiteral("Std 10/20").leftJustified(30), 0.1234},
        {QStringLiteral("Bolt & Co").leftJustified(20), QStringLiteral("Fine").leftJustified(30), 0.05}};
    s.InvManufacturer = {QStringLiteral("Acme"), QStringLiteral("Bolt & Co"), QStringLiteral("Cogs")};
    s.EditorRatio = 0.95;
    s.DorvexLocation = QStringLiteral("/opt/dorvex");
    s.FeedSpeedLocation = QStringLiteral("/opt/feeds=1/run #2");
    s.PrintPowerReq = true;
    // SawEdgeColor is not stored; the load derives it again, so it is set the same way here for ==
    // to hold.
    s.SawEdgeColor = DerivedColor(s.SawLineColor, s.BackGroundColor);
    return s;
}

TEST_F(SettingsTest, EverySettingSurvivesARoundTripThroughTheStore) {
    Settings() = Unusual();
    // No message shown means every write reached the fake store.
    ASSERT_TRUE(SaveConfig());
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = AppSettings{};
    ASSERT_TRUE(LoadConfig());
    EXPECT_TRUE(Settings() == Unusual());
}

// A default locale that writes decimals with a comma must not change the stored number texts.
TEST_F(SettingsTest, RoundTripThroughAnIniFileUnderACommaLocale) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vantrel.ini"));
    // Captures the current default locale so it can be put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // Each store lives in its own block, so the first is gone before a new one reads the file
        // and the load sees only what reached the file.
        IniSettingsStore store(path);
        platform().setSettings(&store);
        Settings() = Unusual();
        ASSERT_TRUE(SaveConfig());
    }
    {
        IniSettingsStore store(path);
        platform().setSettings(&store);
        // The stored texts use a dot whatever the default locale.
        EXPECT_EQ(store.read(QStringLiteral("DisplayScale")), QStringLiteral("1.25"));
        EXPECT_EQ(store.read(QStringLiteral("LoopSize")), QStringLiteral("0.125"));
        Settings() = AppSettings{};
        ASSERT_TRUE(LoadConfig());
        EXPECT_TRUE(Settings() == Unusual());
    }
    // The stores above were on the stack and are gone, so the fake store is put back before the
    // test ends.
    platform().setSettings(&fakes.settings);
    QLocale::setDefault(saved);
}

TEST_F(SettingsTest, StoredTextForms) {
    Settings() = AppSettings{};
    // Spaces around City and CustomerName are trimmed when saved.
    Settings().Customer.City = QStringLiteral("  Sawtown  ");
    Settings().CurrentSawFile = QStringLiteral("mine.saw");
    Settings().Customer.CustomerName = QStringLiteral(" Mill Supply Ltd. ");
    SaveConfig();
    const auto& v = fakes.settings.values;
    EXPECT_EQ(v.value(QStringLiteral("OpenZoomAll")), QStringLiteral("True"));
    EXPECT_EQ(v.value(QStringLiteral("StartLastFile")), QStringLiteral("False"));
    EXPECT_EQ(v.value(QStringLiteral("EditorRatio")), QStringLiteral("0.9"));
    // 1.0 is stored as "1", and 0.9 and 0.0625 keep their shortest decimal form.
    EXPECT_EQ(v.value(QStringLiteral("DisplayScale")), QStringLiteral("1"));
    EXPECT_EQ(v.value(QStringLiteral("LoopSize")), QStringLiteral("0.0625"));
    EXPECT_EQ(v.value(QStringLiteral("SawLineColor")), QStringLiteral("16776960"));
    EXPECT_EQ(v.value(QStringLiteral("City")), QStringLiteral("Sawtown"));
    EXPECT_EQ(v.value(QStringLiteral("InvManufacturer.Count")), QStringLiteral("0"));
    // The current file and the derived edge colour are never written.
    EXPECT_FALSE(v.contains(QStringLiteral("CurrentSawFile")));
    EXPECT_EQ(v.value(QStringLiteral("CustomerName")), QStringLiteral("Mill Supply Ltd."));
    EXPECT_FALSE(v.contains(QStringLiteral("SawEdgeColor")));
    EXPECT_EQ(v.size(), 45); // every value of the table, no recent files, presets or names
}

// Stored values for Loops and PrintHi are overridden at every load.
TEST_F(SettingsTest, LoopsAndPrintHiAreForcedAtLoad) {
    fakes.settings.exists = true;
    fakes.settings.values[QStringLiteral("Loops")] = QStringLiteral("True");
    fakes.settings.values[QStringLiteral("PrintHi")] = QStringLiteral("False");
    LoadConfig();
    EXPECT_FALSE(Settings().Loops);
    EXPECT_TRUE(Settings().PrintHi);
}

// The recent-file count is held to the table and to the entries stored: a count claiming more
// than is there lists no blank entries, and a count out of range is taken from the entries. An entry with only its file or only its folder stored is
// still an entry.
TEST_F(SettingsTest, RecentFileCountsAreHeldToTheTableAndTheEntries) {
    // Each case gives the stored count text, the entry numbers stored and the count a load should
    // keep.
    const struct {
        const char* count;
        std::vector<int> stored; // the entries stored, by number
        int kept;
        std::vector<int> withoutFolder = {}; // of those, the entries stored without their folder
        std::vector<int> withoutFile = {};   // and those stored without their file
    } cases[] = {
        {"7", {1, 2, 3, 4, 5, 6, 7}, 6},
        {"32767", {1, 2, 3, 4, 5}, 5},
        {"3", {1, 2, 3, 4, 5}, 3},
        {"4", {1, 2, 4}, 2},
        {"6", {}, 0},
        {"-3", {1, 2}, 2},
        {"2", {1, 2}, 2, {1}},
        {"2", {1, 2}, 2, {}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // True when n is in the given list.
        const auto without = [](const std::vector<int>& list, int n) {
            return std::find(list.begin(), list.end(), n) != list.end();
        };
        // Gives the text stored for entry n, or an empty one when left out, so the same lambdas
        // give the values expected after the load.
        const auto folder = [&](int n) {
            return without(c.withoutFolder, n) ? QString() : QStringLiteral("/d%1/").arg(n);
        };
        const auto fileName = [&](int n) {
            return without(c.withoutFile, n) ? QString() : QStringLiteral("f%1.saw").arg(n);
        };
        fakes.settings.exists = true;
        auto& v = fakes.settings.values;
        v.clear();
        v[QStringLiteral("RecentNumFiles")] = QLatin1String(c.count);
        for (const int n : c.stored) {
            if (!folder(n).isEmpty())
                v[QStringLiteral("RecentDriveDir%1").arg(n)] = folder(n);
            if (!fileName(n).isEmpty())
                v[QStringLiteral("RecentFile%1").arg(n)] = fileName(n);
        }
        // Set away from its default so that, read back after the save, it shows the save wrote
        // more than the recent-file list.
        v[QStringLiteral("LoopSize")] = QStringLiteral("0.25");
        Settings() = AppSettings{};
        LoadConfig();
        ASSERT_EQ(Settings().RecentNumFiles, c.kept);
        for (int n = 1; n <= c.kept; ++n) {
            EXPECT_EQ(Settings().RecentFiles[n - 1].FileName, fileName(n));
            EXPECT_EQ(Settings().RecentFiles[n - 1].DriveDir, folder(n));
        }
        // Cleared so that only what this save writes is counted.
        v.clear();
        EXPECT_TRUE(SaveConfig());
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(v.value(QStringLiteral("RecentNumFiles")), QString::number(c.kept));
        // No entry past the kept count is written.
        EXPECT_FALSE(v.contains(QStringLiteral("RecentFile%1").arg(c.kept + 1)));
        EXPECT_EQ(v.value(QStringLiteral("LoopSize")), QStringLiteral("0.25")); // the save went on
    }
}

// The manufacturer is cut to 20 characters, the description padded to 30, and the thickness read
// as a number.
TEST_F(SettingsTest, PresetTextsAreHeldAtTheirWidths) {
    fakes.settings.exists = true;
    auto& v = fakes.settings.values;
    v[QStringLiteral("NumInvPresets")] = QStringLiteral("1");
    v[QStringLiteral("Manufacturer1")] = QStringLiteral("A manufacturer with a very long name");
    v[QStringLiteral("Description1")] = QStringLiteral("Short");
    v[QStringLiteral("ToothThickness1")] = QStringLiteral("0.0625");
    LoadConfig();
    ASSERT_EQ(Settings().InvolutePresets.size(), 1u);
    EXPECT_EQ(Settings().InvolutePresets[0].Manufacturer, QStringLiteral("A manufacturer with "));
    EXPECT_EQ(Settings().InvolutePresets[0].Description.size(), 30);
    EXPECT_EQ(Settings().InvolutePresets[0].ToothThickness, 0.0625);
}

TEST_F(SettingsTest, ManufacturerNames) {
    // Names that match an earlier one after trimming and ignoring letter case are not added again.
    AddInvoluteManufacturer(QStringLiteral("Acme"));
    AddInvoluteManufacturer(QStringLiteral("  ACME "));
    AddInvoluteManufacturer(QStringLiteral("acme"));
    EXPECT_EQ(Settings().InvManufacturer, QStringList{QStringLiteral("Acme")});
    AddInvoluteManufacturer(QStringLiteral(" Bolt "));
    EXPECT_EQ(Settings().InvManufacturer.size(), 2);
    EXPECT_EQ(Settings().InvManufacturer.back(), QStringLiteral(" Bolt ")); // appended unchanged

    // SortStringArray trims each name and sorts the list in place.
    QStringList names{QStringLiteral(" cogs"), QStringLiteral("Bolt "), QStringLiteral("Acme")};
    SortStringArray(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Acme"), QStringLiteral("Bolt"), QStringLiteral("cogs")}));
}

// A stored folder is kept, trimmed, and not created; the folders not stored fall back to their
// places under base().
TEST_F(SettingsTest, StoredFoldersAreKept) {
    fakes.settings.exists = true;
    fakes.settings.values[QStringLiteral("CurrentSawDir")] = QStringLiteral(" /elsewhere/saws/ ");
    LoadConfig();
    EXPECT_EQ(Settings().CurrentSawDir, QStringLiteral("/elsewhere/saws/"));
    EXPECT_FALSE(QDir(QStringLiteral("/elsewhere/saws/")).exists());
    EXPECT_EQ(Settings().CurrentDxfDir, base() + QStringLiteral("Dxfs/"));
}

// Counts read from the settings are held to their limits, and to the entries that are there,
// before any loop uses them: a hostile count neither slows the load nor grows the file.
TEST_F(SettingsTest, HostileCountsAreHeldToTheirLimits) {
    // Each case names the count key, its stored text, how many entries are stored from 1 up and
    // how many a load should keep.
    const struct {
        const char* name;
        const char* count;
        const char* countName;
        int entries; // stored from 1 up
        int kept;
    } cases[] = {
        {"presets, none stored", "32767", "NumInvPresets", 0, 0},
        {"names, none stored", "32767", "InvManufacturer.Count", 0, 0},
        {"names, fewer stored", "3", "InvManufacturer.Count", 2, 2},
        {"names, past a thousand", "32767", "InvManufacturer.Count", 1005, 1005},
        {"presets, past a thousand", "5000", "NumInvPresets", 1005, 1005},
        {"names, negative", "-5", "InvManufacturer.Count", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count under test decides which keys are stored: InvoluteManufacturer%1 for names,
        // only Description%1 for presets.
        const bool names = QLatin1String(c.countName) == QLatin1String("InvManufacturer.Count");
        fakes.settings.values.clear();
        fakes.settings.exists = true;
        fakes.settings.values[QLatin1String(c.countName)] = QLatin1String(c.count);
        for (int n = 1; n <= c.entries; ++n) {
            if (names)
                fakes.settings.values[QStringLiteral("InvoluteManufacturer%1").arg(n)] =
                    QStringLiteral("Maker %1").arg(n);
            else
                fakes.settings.values[QStringLiteral("Description%1").arg(n)] =
                    QStringLiteral("Preset %1").arg(n);
        }
        Settings() = AppSettings{};
        LoadConfig();
        const int kept =
            names ? int(Settings().InvManufacturer.size()) : int(Settings().InvolutePresets.size());
        EXPECT_EQ(kept, c.kept);
        // The last kept entry carries the highest stored number, so the entries were read in order
        // with none skipped.
        if (kept > 0) {
            EXPECT_EQ(names ? Settings().InvManufacturer.back()
                            : Settings().InvolutePresets.back().Description.trimmed(),
                      (names ? QStringLiteral("Maker %1") : QStringLiteral("Preset %1")).arg(kept));
        }

        fakes.settings.values.clear();
        SaveConfig();
        // The count saved back is the number kept, not the stored text.
        EXPECT_EQ(fakes.settings.values.value(QLatin1String(c.countName)), QString::number(kept));
        // Each kept entry adds at most three keys to the 45 fixed values, so an inflated count
        // cannot grow the saved set.
        EXPECT_LE(fakes.settings.values.size(), 45 + 3 * kept);
    }
}

// A preset count out of range, as a hand edit leaves it, is taken from the presets the file
// holds: none of them is dropped, and the count stored back is theirs. A count in range is kept.
TEST_F(SettingsTest, PresetCountsOutOfRangeAreTakenFromThePresetsHeld) {
    const struct {
        const char* count;
        int stored; // presets stored from 1 up
        int kept;
    } cases[] = {
        {"32767", 3, 3}, {"-1", 3, 3}, {"-32768", 2, 2}, {"99999", 2, 2},
        {"1001", 2, 2},  {"0", 3, 0},  {"2", 3, 2},      {"-1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " with " + std::to_string(c.stored));
        auto& v = fakes.settings.values;
        v.clear();
        fakes.settings.exists = true;
        v[QStringLiteral("NumInvPresets")] = QLatin1String(c.count);
        for (int n = 1; n <= c.stored; ++n) {
            v[QStringLiteral("Manufacturer%1").arg(n)] = QStringLiteral("Maker %1").arg(n);
            v[QStringLiteral("Description%1").arg(n)] = QStringLiteral("Preset %1").arg(n);
            // "0.0%1" gives "0.01", "0.02" and so on, read back below as 0.01 times n.
            v[QStringLiteral("ToothThickness%1").arg(n)] = QStringLiteral("0.0%1").arg(n);
        }
        Settings() = AppSettings{};
        LoadConfig();
        ASSERT_EQ(int(Settings().InvolutePresets.size()), c.kept);
        for (int n = 1; n <= c.kept; ++n) {
            const InvolutePreset& p = Settings().InvolutePresets[std::size_t(n - 1)];
            EXPECT_EQ(p.Manufacturer.trimmed(), QStringLiteral("Maker %1").arg(n));
            EXPECT_EQ(p.Description.trimmed(), QStringLiteral("Preset %1").arg(n));
            EXPECT_DOUBLE_EQ(p.ToothThickness, 0.01 * n);
        }
        v.clear();
        SaveConfig();
        EXPECT_EQ(v.value(QStringLiteral("NumInvPresets")), QString::number(c.kept));
        // The highest kept description is written back; with none kept no description key appears.
        EXPECT_EQ(v.value(QStringLiteral("Description%1").arg(c.kept)),
                  c.kept > 0 ? QStringLiteral("Preset %1").arg(c.kept) : QString());
    }
}

// The settings file on disk, as the program keeps it.
class SettingsFileTest : public SettingsTest {
protected:
    // The fake store is put back before the `store` member is destroyed after TearDown, so the
    // platform is not left pointing at a freed store.
    void TearDown() override {
        platform().setSettings(&fakes.settings);
        SettingsTest::TearDown();
    }
    // The INI file sits in its own temporary folder, apart from the document base.
    QString file() const { return files.filePath(QStringLiteral("Vantrel/Vantrel.ini")); }
    // Creates the folder if needed and replaces the whole file with the given bytes.
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray readFile() const {
        QFile f(file());
        // A missing file reads as no bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Loads from a store made afresh on the file, as the program does when it starts.
    AppSettings loadFromFile() {
        // The fixture owns the store, so it outlives the load and serves the saves that follow.
        store = std::make_unique<IniSettingsStore>(file());
        platform().setSettings(store.get());
        Settings() = AppSettings{};
        LoadConfig();
        return Settings();
    }
    // Loads from the fake store, whose key these tests never create, so the result is the no-key
    // defaults with base() folders.
    AppSettings defaults() {
        platform().setSettings(&fakes.settings);
        Settings() = AppSettings{};
        LoadConfig();
        return Settings();
    }

    QTemporaryDir files;
    std::unique_ptr<IniSettingsStore> store;
};

// A file of zeros or of garbage starts the program as a missing settings key does, or as a key
// without values where the file names the section, and is written back, whole and silently, at
// the next save.
TEST_F(SettingsFileTest, DamagedFilesAreReadAndWrittenWithoutComplaint) {
    // A fixed seed gives the same garbage on every run.
    std::mt19937 random(46);
    QByteArray garbage;
    for (int i = 0; i < 4000; ++i)
        garbage += char(random() % 256);
    // Puts a section header and malformed lines inside the garbage; this case is still expected to
    // load as the defaults.
    garbage.insert(100, "\n[Settings]\nRightPicViewer\n==\n[");
    const struct {
        const char* name;
        QByteArray bytes;
        bool keyed; // the file holds the settings key
    } cases[] = {
        {"zeros", QByteArray(4096, '\0'), false},
        {"garbage", garbage, false},
        {"keys of no section", "junk=1\nRightPicViewer=False\n%%%=\x01\n", false},
        {"a section header cut short", "[Settings\nRightPicViewer=False\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Computed before the file is written; defaults() also switches the platform back to the
        // fake store.
        const AppSettings expected = c.keyed ? ReadOfAnEmptyKey(base()) : defaults();
        writeFile(c.bytes);
        EXPECT_TRUE(loadFromFile() == expected);
        EXPECT_TRUE(SaveConfig());
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.lastText().toStdString();
        // The save writes the whole file anew, starting with the section header.
        EXPECT_TRUE(readFile().startsWith("[Settings]\n"));
        // A second load of the rewritten file gives the same settings, so nothing was lost or
        // added.
        EXPECT_TRUE(loadFromFile() == expected);
    }
}

// The values that are in the file are read, and the settings that are not read as zero, false or
// empty, even in a file that also holds keys it should not.
TEST_F(SettingsFileTest, SettingsMissingFromTheFileReadAsZero) {
    // A file holding only DecimalPlaces reads as an empty key, apart from that one value.
    AppSettings expected = ReadOfAnEmptyKey(base());
    expected.DecimalPlaces = 7;
    const QByteArray files[] = {
        "[Settings]\nDecimalPlaces=7\n",
        "[General]\nRightPicViewer=True\n\n[Settings]\n\x01\x02junk=\xff\nDecimalPlaces=7\nnonsense\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(bytes);
        const AppSettings s = loadFromFile();
        EXPECT_FALSE(s.RightPicViewer || s.ToothShapeDialog || s.OpenZoomAll);
        EXPECT_EQ(s.EditorRatio, 0.8);
        EXPECT_TRUE(s == expected);
    }
}

// A settings file saved by an editor as "UTF-8 with BOM" reads whole, and the next save keeps
// every setting it held.
TEST_F(SettingsFileTest, AFileBeginningWithAByteOrderMarkReadsWhole) {
    // Installs a store on the file, which does not exist yet, so the save below creates it.
    loadFromFile();
    Settings() = Unusual();
    ASSERT_TRUE(SaveConfig());
    // The byte order mark is put in front of the bytes the save wrote.
    writeFile("\xEF\xBB\xBF" + readFile());
    EXPECT_TRUE(loadFromFile() == Unusual());
    ASSERT_TRUE(SaveConfig());
    EXPECT_TRUE(loadFromFile() == Unusual());
}

// A save that cannot be written says so, naming the file and the reason, and the file keeps the
// settings it had. A session tells a failure once, however often it saves (at the start, at
// Save As, at the end), and again only when the reason changes.
TEST_F(SettingsFileTest, AFailedWriteIsToldOncePerSessionWithTheFileAndTheReason) {
    loadFromFile();
    Settings().Customer.City = QStringLiteral("Sawtown");
    ASSERT_TRUE(SaveConfig());
    const QByteArray saved = readFile();
    // The saved file must be bigger than the 512-byte limit below, so that every save under the
    // limit fails.
    ASSERT_GT(saved.size(), 512);
    const QString folder = QFileInfo(file()).absolutePath();
    const QString away = folder + QStringLiteral(".away");
    // Runs the saves under a 512-byte file-size limit; the lambda returns the message counts and
    // texts as bytes, which come back in `report`.
    const std::optional<QByteArray> report = RunWithFileSizeLimit(512, [&] {
        // A changed value gives each save something new to write.
        Settings().Customer.City = QStringLiteral("Elsewhere");
        QByteArray counts;
        const auto save = [&] {
            SaveConfig();
            // After each save the number of messages shown so far is appended: five saves give
            // "11122", the first failure told once, two repeats silent, then the new reason told
            // once.
            counts += QByteArray::number(static_cast<qulonglong>(fakes.messages.shown.size()));
        };
        save();
        save();
        save();
        // The folder gives way to a file of its name: another reason.
        QDir().rename(folder, away);
        // An empty file at the folder's path makes writes inside it fail with ENOTDIR.
        QFile(folder).open(QIODevice::WriteOnly);
        save();
        save();
        // Puts the folder back so the file can be read after the run.
        QFile::remove(folder);
        QDir().rename(away, folder);
        QByteArray told = counts;
        for (const auto& m : fakes.messages.shown)
            told += '\n' + m.text.toUtf8();
        return told;
    });
    ASSERT_TRUE(report.has_value());
    const QStringList lines = QString::fromUtf8(*report).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << report->constData(); // the counts, then two messages of two lines
    EXPECT_EQ(lines[0], QStringLiteral("11122"));
    const QString reasons[] = {QStringLiteral("File too large"), SystemErrorText(ENOTDIR)};
    for (int m = 0; m < 2; ++m) {
        // Each message has a line break, so its two split lines are joined before searching.
        const QString message = lines[1 + 2 * m] + lines[2 + 2 * m];
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file()))) << message.toStdString();
        EXPECT_TRUE(message.contains(reasons[m])) << message.toStdString();
    }
    // The failed saves left the file exactly as the first save wrote it.
    EXPECT_EQ(readFile(), saved);
}

// A file of very many keys loads in about the time Qt's settings class takes to read it once:
// it is read once, and no setting read lists every key.
TEST_F(SettingsFileTest, AFileOfManyKeysLoadsQuickly) {
    // One real value followed by 200000 junk keys of about 60 bytes each.
    QByteArray text = "[Settings]\nSawLineColor=255\n";
    for (int i = 0; i < 200000; ++i)
        text += "Junk" + QByteArray::number(i) + "=" + QByteArray(50, 'z') + '\n';
    writeFile(text);
    QElapsedTimer clock;
    clock.start();
    {
        // Baseline: QSettings parses the file and lists its keys once.
        QSettings once(file(), QSettings::IniFormat);
        once.beginGroup(QStringLiteral("Settings"));
        // The junk keys plus SawLineColor.
        ASSERT_EQ(once.allKeys().size(), 200001);
    }
    const qint64 readOnce = clock.restart();
    EXPECT_EQ(loadFromFile().SawLineColor, 255);
    // The load may take up to three times the baseline plus one second.
    EXPECT_LT(clock.elapsed(), 3 * readOnce + 1000) << "15 MB, read once in " << readOnce << " ms";
    // RightPicViewer is not in the file, so it reads as false.
    EXPECT_FALSE(Settings().RightPicViewer);
}

// A store whose key exists but cannot be written, failing as `failure` says.
class ReadOnlyStore final : public SettingsStore {
public:
    // Counts write calls, so a test can see that a save went on after failures.
    int writes = 0;
    // What lastFailure returns; tests set it before each save.
    FileWriteFailure failure;
    // The key is reported present, so a save goes straight to writing and every write fails.
    bool keyExists() const override { return true; }
    bool createKey() override { return false; }
    std::optional<QString> read(const QString&) const override { return std::nullopt; }
    bool write(const QString&, const QString&) override {
        ++writes;
        return false;
    }
    bool endBatch() override { return false; }
    FileWriteFailure lastFailure() const override { return failure; }
};

// A store without a key that cannot be created.
class NoKeyStore final : public SettingsStore {
public:
    // Neither present nor creatable, so a save stops before writing any value.
    bool keyExists() const override { return false; }
    bool createKey() override { return false; }
    std::optional<QString> read(const QString&) const override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
};

// Even with every write failing, SaveConfig returns true, tries all 45 values and shows one
// message.
TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsReportedOncePerSave) {
    ReadOnlyStore store;
    platform().setSettings(&store);
    EXPECT_TRUE(SaveConfig());
    EXPECT_EQ(store.writes, 45);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.lastText().startsWith(QStringLiteral("Error ")));

    // An INI file whose folder cannot be made: the failure shows when the set is stored.
    QTemporaryDir dir;
    // A plain file where the store's folder should be, so the folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore ini(dir.filePath(QStringLiteral("notafolder/Vantrel.ini")));
    platform().setSettings(&ini);
    EXPECT_TRUE(SaveConfig());
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    // The message gives the error number, a CRLF, the native file path and the system's text for
    // the reason.
    EXPECT_EQ(fakes.messages.lastText(),
              QStringLiteral("Error %1\r\nThe settings file %2 could not be written: %3.")
                  .arg(ENOTDIR)
                  .arg(QDir::toNativeSeparators(ini.location()), SystemErrorText(ENOTDIR)));

    NoKeyStore none;
    platform().setSettings(&none);
    EXPECT_TRUE(SaveConfig());
    EXPECT_EQ(fakes.messages.shown.size(), 2u); // a key that cannot be created fails silently
    platform().setSettings(&fakes.settings);
}

// Saves that keep failing tell the failure once; a failure with another reason or another number
// is news, even when the other of the two stays the same.
TEST_F(SettingsTest, AFailureIsToldAgainWhenItsReasonOrItsNumberChanges) {
    // The failure of each save and the number of messages shown after it.
    ReadOnlyStore store;
    platform().setSettings(&store);
    const QString away = QStringLiteral("the disk went away");
    const QString differs = QStringLiteral("Address did not read back as it was written");
    const struct {
        FileWriteFailure failure;
        std::size_t told; // messages shown after the save
    } saves[] = {
        {{EIO, away}, 1},       {{EIO, away}, 1},       {{EIO, differs}, 2},
        {{ENOSPC, differs}, 3}, {{ENOSPC, differs}, 3},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.failure.reason.toStdString());
        store.failure = save.failure;
        SaveConfig();
        ASSERT_EQ(fakes.messages.shown.size(), save.told);
        // Checked after every save: when nothing new is told, the last message is the earlier one
        // for the same failure.
        EXPECT_TRUE(fakes.messages.lastText().startsWith(QStringLiteral("Error %1").arg(save.failure.code)));
        EXPECT_TRUE(fakes.messages.lastText().contains(save.failure.reason))
            << fakes.messages.lastText().toStdString();
    }
    platform().setSettings(&fakes.settings);
}

TEST_F(SettingsTest, RegistryValues) {
    // A missing value reads as empty text.
    EXPECT_EQ(GetRegString(QStringLiteral("Missing")), QString());
    EXPECT_FALSE(fakes.settings.exists); // reading never creates the key
    EXPECT_TRUE(SaveRegString(QStringLiteral("Name"), QString()));
    EXPECT_TRUE(fakes.settings.exists);
    // CreateRegKey returns false when the key already exists.
    EXPECT_FALSE(CreateRegKey()); // not created a second time
    EXPECT_EQ(GetRegString(QStringLiteral("Name")), QString());
    EXPECT_EQ(GetRegString(QStringLiteral("Other")), QString());
    // A 300-character value is stored and read back whole.
    const QString longValue(300, QLatin1Char('x'));
    EXPECT_TRUE(SaveRegString(QStringLiteral("Long"), longValue));
    EXPECT_EQ(GetRegString(QStringLiteral("Long")), longValue);
}

} // namespace
