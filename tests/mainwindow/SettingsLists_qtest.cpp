// The three lists the settings file holds with a count (recent files, involute presets,
// manufacturer names) under hand-edited counts: loaded, stored, loaded again, then added to.
#include "document/Settings.h"
#include "mainwindow/SawFilePaths.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QtTest>

using namespace vantrel;
using vantrel::testing::FakePlatform;

namespace {

enum class List { Recent, Presets, Names };

constexpr int kHeld = 4; // entries the file holds, 1 to 4: room for one more in every list

const char* CountName(List list) {
    switch (list) {
    case List::Recent: return "RecentNumFiles";
    case List::Presets: return "NumInvPresets";
    case List::Names: return "InvManufacturer.Count";
    }
    return "";
}

// Entry n (from 1) as the file holds it and as the list shows it.
QString Entry(int n) {
    return QStringLiteral("Entry %1").arg(n);
}

void Store(QMap<QString, QString>& v, List list, const QString& count) {
    v[QLatin1String(CountName(list))] = count;
    for (int n = 1; n <= kHeld; ++n) {
        switch (list) {
        case List::Recent:
            v[QStringLiteral("RecentDriveDir%1").arg(n)] = QStringLiteral("/saws/");
            v[QStringLiteral("RecentFile%1").arg(n)] = Entry(n);
            break;
        case List::Presets:
            v[QStringLiteral("Manufacturer%1").arg(n)] = QStringLiteral("Maker");
            v[QStringLiteral("Description%1").arg(n)] = Entry(n);
            v[QStringLiteral("ToothThickness%1").arg(n)] = QString::number(n);
            break;
        case List::Names:
            v[QStringLiteral("InvoluteManufacturer%1").arg(n)] = Entry(n);
            break;
        }
    }
}

// The list as the settings hold it, in its order.
QStringList Listed(List list) {
    const AppSettings& s = Settings();
    QStringList out;
    switch (list) {
    case List::Recent:
        for (int i = 0; i < s.RecentNumFiles; ++i)
            out << s.RecentFiles[std::size_t(i)].FileName;
        break;
    case List::Presets:
        for (const InvolutePreset& p : s.InvolutePresets)
            out << p.Description.trimmed();
        break;
    case List::Names:
        out = s.InvManufacturer;
        break;
    }
    return out;
}

// Adds an entry as the program does: a recent file at the head, a name or a preset at the end.
QStringList AddOne(List list, QStringList before) {
    AppSettings& s = Settings();
    const QString added = QStringLiteral("Added");
    switch (list) {
    case List::Recent:
        AddRecentFile(s, added, QStringLiteral("/saws/"));
        before.prepend(added);
        break;
    case List::Presets:
        s.InvolutePresets.push_back(InvolutePreset{QStringLiteral("Maker"), added, 0.5});
        before.append(added);
        break;
    case List::Names:
        AddInvoluteManufacturer(added);
        before.append(added);
        break;
    }
    return before;
}

QStringList FirstEntries(int count) {
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << Entry(n);
    return out;
}

} // namespace

class SettingsListsTest : public QObject {
    Q_OBJECT
private slots:
    // A count is rounded to the nearest whole number, halves to even; within its list's range
    // it is the list's length (the entries after it are left over). A count that is no number
    // or out of the range is taken from the entries the file holds.
    void aCountIsKeptOrTakenFromTheEntriesHeld_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("kept");
        const struct {
            const char* count;
            int kept;
        } counts[] = {
            {"abc", kHeld}, {"nan", kHeld},   {"", kHeld},      {"-1", kHeld},
            {"-0.5", 0},    {"32768", kHeld}, {"99999", kHeld}, {"1e9", kHeld},
            {"2.4", 2},     {"2.5", 2},       {"3.5", kHeld},   {"1.5", 2},
            {"0", 0},       {"1", 1},         {"3", 3},         {" 2 ", 2},
            {"4", 4},       {"6", kHeld},     {"-1.5", kHeld},
        };
        for (const List list : {List::Recent, List::Presets, List::Names})
            for (const auto& c : counts)
                QTest::addRow("%s=%s", CountName(list), c.count)
                    << int(list) << QString::fromLatin1(c.count) << c.kept;
    }
    void aCountIsKeptOrTakenFromTheEntriesHeld() {
        QFETCH(int, list);
        QFETCH(QString, count);
        QFETCH(int, kept);
        const List l = List(list);
        FakePlatform fakes;
        fakes.settings.exists = true;
        Store(fakes.settings.values, l, count);

        Settings() = AppSettings{};
        LoadConfig();
        QCOMPARE(Listed(l), FirstEntries(kept));

        fakes.settings.values.clear();
        QVERIFY(SaveConfig());
        QCOMPARE(fakes.settings.values.value(QLatin1String(CountName(l))), QString::number(kept));
        Settings() = AppSettings{};
        LoadConfig();
        QCOMPARE(Listed(l), FirstEntries(kept));

        // One more: the earlier entries stay, none is written over.
        const QStringList expected = AddOne(l, FirstEntries(kept));
        QVERIFY(SaveConfig());
        Settings() = AppSettings{};
        LoadConfig();
        QCOMPARE(Listed(l), expected);
        QVERIFY(fakes.messages.shown.empty());
    }

    // Every preset and name the file holds is kept up to what a 16-bit count tells.
    void longListsAreKeptToTheSixteenBitCount() {
        FakePlatform fakes;
        fakes.settings.exists = true;
        auto& v = fakes.settings.values;
        v[QStringLiteral("NumInvPresets")] = QStringLiteral("1500");
        v[QStringLiteral("InvManufacturer.Count")] = QStringLiteral("abc");
        for (int n = 1; n <= 32768; ++n) {
            if (n <= 1500)
                v[QStringLiteral("Description%1").arg(n)] = Entry(n);
            v[QStringLiteral("InvoluteManufacturer%1").arg(n)] = Entry(n);
        }
        Settings() = AppSettings{};
        LoadConfig();
        QCOMPARE(int(Settings().InvolutePresets.size()), 1500);
        QCOMPARE(Settings().InvolutePresets.back().Description.trimmed(), Entry(1500));
        QCOMPARE(int(Settings().InvManufacturer.size()), 32767);
        QCOMPARE(Settings().InvManufacturer.back(), Entry(32767));
        v.clear();
        QVERIFY(SaveConfig());
        QCOMPARE(v.value(QStringLiteral("NumInvPresets")), QStringLiteral("1500"));
        QCOMPARE(v.value(QStringLiteral("InvManufacturer.Count")), QStringLiteral("32767"));
    }
};

VANTREL_QTEST_MAIN(SettingsListsTest)
#include "SettingsLists_qtest.moc"
