// The settings file as the program uses it: a load at start-up, and a whole store after every
// change of the recent-file list, every Options dialog and at exit; on a file of the program's own
// settings, on one that also holds 730,000 keys (21 MB) of no setting, and on one whose involute
// presets and manufacturer names are as long as their 16-bit counts allow (32,767 each).
#include "document/Paths.h"
#include "document/Settings.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace vantrel;

// A message means a store failed: the benchmark stops with its text.
class FailedStores final : public MessageService {
public:
    QString told;
    MsgAnswer show(const QString&, const QString& text, MsgIcon, MsgButtons) override {
        told = text;
        return MsgAnswer::Ok;
    }
};

// Settings as a shop keeps them: every recent file, a few involute manufacturers and presets
// (or `listed` of each).
AppSettings ShopSettings(const QString& base, int listed = 3) {
    AppSettings s;
    s.CurrentMyDir = base;
    s.CurrentSawDir = base + QStringLiteral("Saws/");
    s.CurrentDxfDir = base + QStringLiteral("Dxfs/");
    s.ImportBoreDir = base + QStringLiteral("Splines/");
    s.RecentNumFiles = 5;
    for (int i = 0; i < 5; ++i)
        s.RecentFiles[i] = {QStringLiteral("blade %1.saw").arg(i), base + QStringLiteral("Saws/")};
    s.Customer.Address = QStringLiteral("12 Mill Road, Unit 4");
    s.Customer.City = QStringLiteral("Sawtown");
    s.DefaultPrinterName = QStringLiteral("Office Laser");
    for (int i = 0; i < listed; ++i) {
        s.InvolutePresets.push_back({QStringLiteral("Maker %1").arg(i).leftJustified(20),
                                     QStringLiteral("Preset %1").arg(i).leftJustified(30), 0.05 * (i + 1)});
        s.InvManufacturer.append(QStringLiteral("Maker %1").arg(i));
    }
    return s;
}

// A settings file of the shop's settings and `extra` keys more, added after them as a hand or
// another program would add them (out of the order a store writes), and `stored` once since (in
// that order), read by a store the program uses.
class SettingsFile {
public:
    explicit SettingsFile(int extra, bool stored = false, int listed = 3) {
        SetDocumentBaseForTesting(folder_.path());
        platform().setMessages(&failed_);
        path_ = folder_.filePath(QStringLiteral("Vantrel/Vantrel.ini"));
        open();
        Settings() = ShopSettings(folder_.path() + QStringLiteral("/Vantrel/"), listed);
        SaveConfig();
        if (extra > 0) {
            QByteArray lines;
            lines.reserve(qsizetype(extra) * 29);
            for (int i = 0; i < extra; ++i)
                lines += "Unused" + QByteArray::number(i).rightJustified(6, '0') + "=not a setting!\n";
            QFile file(path_);
            if (file.open(QIODevice::Append))
                file.write(lines);
            open();
        }
        if (stored) {
            SaveConfig();
            open();
        }
    }
    ~SettingsFile() {
        platform().setSettings(nullptr);
        platform().setMessages(nullptr);
        SetDocumentBaseForTesting(QString());
    }

    // A store made afresh on the file, loaded as the program loads it at start-up.
    void open() {
        store_ = std::make_unique<IniSettingsStore>(path_);
        platform().setSettings(store_.get());
        Settings() = AppSettings{};
        LoadConfig();
    }
    // What went wrong, or nothing.
    std::string failure() const {
        if (!failed_.told.isEmpty())
            return failed_.told.toStdString();
        if (Settings().Customer.City != QStringLiteral("Sawtown"))
            return "the settings did not load";
        return {};
    }
    qint64 size() const { return QFile(path_).size(); }

private:
    QTemporaryDir folder_;
    QString path_;
    FailedStores failed_;
    std::unique_ptr<IniSettingsStore> store_;
};

void BM_SettingsLoad(benchmark::State& state) {
    SettingsFile file(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        file.open();
    if (const std::string failure = file.failure(); !failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_SettingsLoad)
    ->Args({0, 0})
    ->Args({730000, 0})
    ->Args({730000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A recent file opened, and the settings stored.
void BM_SettingsStore(benchmark::State& state) {
    SettingsFile file(int(state.range(0)));
    int opened = 0;
    for (auto _ : state) {
        Settings().RecentFiles[0].FileName = QStringLiteral("blade %1.saw").arg(++opened % 2);
        SaveConfig();
    }
    if (const std::string failure = file.failure(); !failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_SettingsStore)->Arg(0)->Arg(730000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest lists a file can hold: 32,767 presets and 32,767 manufacturer names.
constexpr int kLongestList = 32767;

void BM_SettingsLoadLongLists(benchmark::State& state) {
    SettingsFile file(0, false, kLongestList);
    for (auto _ : state)
        file.open();
    if (const std::string failure = file.failure(); !failure.empty())
        state.SkipWithError(failure.c_str());
    // What the load kept of each list (a program that holds its lists shorter keeps less).
    state.counters["names"] = double(Settings().InvManufacturer.size());
    state.counters["presets"] = double(Settings().InvolutePresets.size());
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_SettingsLoadLongLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// A recent file opened, and the settings with the longest lists stored.
void BM_SettingsStoreLongLists(benchmark::State& state) {
    SettingsFile file(0, false, kLongestList);
    int opened = 0;
    for (auto _ : state) {
        Settings().RecentFiles[0].FileName = QStringLiteral("blade %1.saw").arg(++opened % 2);
        SaveConfig();
    }
    if (const std::string failure = file.failure(); !failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_SettingsStoreLongLists)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
