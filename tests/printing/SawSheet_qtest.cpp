// The saw data sheet: where the walk puts every line and page break, what each section says,
// and that the page count always equals the pages printed.
#include "PrintSaws.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "printing/PrintFit.h"
#include "printing/SawSheet.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

struct SawPlaced {
    const char* label;
    double line;
    int page;
};

// The headers of a sheet, in order.
std::vector<SheetLine> Headers(const std::vector<SheetLine>& lines) {
    std::vector<SheetLine> out;
    for (const SheetLine& l : lines)
        if (l.header)
            out.push_back(l);
    return out;
}

std::optional<SheetLine> Find(const std::vector<SheetLine>& lines, const QString& label, int nth = 0) {
    for (const SheetLine& l : lines)
        if (l.label == label && nth-- == 0)
            return l;
    return std::nullopt;
}

void CompareHeaders(const SawData& saw, std::initializer_list<SawPlaced> expected) {
    const std::vector<SheetLine> headers = Headers(SawSheetLines(saw, kLetterPortrait));
    QCOMPARE(headers.size(), expected.size());
    std::size_t i = 0;
    for (const SawPlaced& p : expected) {
        const SheetLine& h = headers[i++];
        QCOMPARE(h.label, QString::fromLatin1(p.label));
        QVERIFY2(std::abs(h.line - p.line) < 1e-9,
                 qPrintable(h.label + QStringLiteral(" at ") + QString::number(h.line)));
        QCOMPARE(h.page, p.page);
    }
}

// Teeth of the triple-radius style with a seat and a back radius: 17 lines after the header.
SawData LongTeeth() {
    SawData s = ToothOnlySaw();
    s.ToothStyle = TripleRadius;
    s.GulletBackRadius = 0.5;
    s.Seat = kOn;
    return s;
}

SawData WithPinholeSets(SawData s, int sets) {
    s.HasPinholes = kOn;
    for (int i = 0; i < kPinholeSetCount; ++i) {
        s.PinholeSet[static_cast<std::size_t>(i)].Number = static_cast<std::int16_t>(i + 2);
        s.PinholeSet[static_cast<std::size_t>(i)].Diameter = 0.5;
        s.PinholeSet[static_cast<std::size_t>(i)].BoltCircle = 4 + i;
    }
    s.PinholeSet[0].Sets = static_cast<std::int16_t>(sets);
    return s;
}

SawData WithGeneralAndPower(SawData s) {
    const SawData full = FullShopSaw();
    s.HasGeneral = kOn;
    s.HasPower = kOn;
    s.General = full.General;
    s.General.TopAlternating = "Alternate";
    s.Bite = full.Bite;
    s.AreaBelowTipRequired = full.AreaBelowTipRequired;
    return s;
}

SawData WithVariablePitch(SawData s) {
    s.General.VariablePitch = kOn;
    s.General.VariableDepth = kOn;
    s.General.TeethPerSegment = 5;
    s.General.SegmentAngle = {9, 10, 11, 9.5, 10.5, 0, 0};
    s.General.SegmentDepth = {0.5, 0.55, 0.6, 0.5, 0.55, 0, 0};
    return s;
}

// Prints the sheet on a fake job and returns the page number PrintSawData hands back.
int PrintedPages(const SawData& saw, FakePlatform& fakes) {
    auto job = fakes.printer.beginJob(PrintJobSetup{});
    std::int16_t page = -7;
    PrintSawData(saw, *job, page);
    job->end();
    return page;
}

} // namespace

class SawSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        Settings() = AppSettings{};
        Settings().PrintPowerReq = true;
    }

    // The walk's headers and breaks, line by line, for the sheets a shop prints.
    void minimalSawFillsTheFirstColumnFromTheTop() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        const std::vector<SheetLine> lines = SawSheetLines(ToothOnlySaw(), kLetterPortrait);
        QCOMPARE(lines.size(), std::size_t(12));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].line, double(i));
            QCOMPARE(lines[i].page, 1);
        }
        QCOMPARE(lines.back().label, QStringLiteral("Tip Clearance:"));
        QCOMPARE(CountSawDataPages(ToothOnlySaw(), kLetterPortrait), std::int16_t(1));

        auto job = fakes.printer.beginJob(PrintJobSetup{});
        std::int16_t page = 0;
        PrintSawData(ToothOnlySaw(), *job, page);
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        const auto header = r.findText(QStringLiteral("Saw Teeth:"));
        QVERIFY(header);
        QCOMPARE(header->values, (std::vector<double>{1200, 2300}));
        QVERIFY(header->bold);
        QCOMPARE(header->fontSize, 12.0);
        QCOMPARE(header->fontName, QStringLiteral("Times New Roman"));
        const auto style = r.findText(QStringLiteral("Tooth Style:"));
        QCOMPARE(style->values, (std::vector<double>{1200, 2560}));
        QVERIFY(!style->bold);
        QCOMPARE(r.findText(QStringLiteral(" Square Back"))->values, (std::vector<double>{3950, 2560}));
        QCOMPARE(r.findText(QStringLiteral("Tip Clearance:"))->values,
                 (std::vector<double>{1200, 2300 + 260 * 11}));
        QCOMPARE(job->fontBold(), false);
        QCOMPARE(page, std::int16_t(1));
    }

    // Each band's columns; a label longer than its column pushes its value aside.
    void dataLinePlaces() {
        FakePlatform fakes;
        auto job = fakes.printer.beginJob(PrintJobSetup{});
        const struct {
            double line;
            const char* label;
            double labelX, valueX, y;
        } rows[] = {
            {-2, "Number:", 1200, 3950, 2300 - 520},
            {49, "Number:", 1200, 3950, 2300 + 260 * 49},
            {50, "Number:", 6250, 9000, 2300},
            {99.3, "Number:", 6250, 9000, static_cast<float>(2300 + 260 * 49.3)},
            {100, "Number:", 1200, 3800, 1000},
            {101.3, "Number:", 1200, 3800, 1338},
            {101, "Area Below Tip (Required):", 1200, -1, 1260},
        };
        for (const auto& r : rows) {
            PrintDataLine(*job, QString::fromLatin1(r.label), QStringLiteral(" 1"), r.line);
            const auto calls = fakes.printer.lastJob().callsOf(PrintCall::Kind::Text);
            const PrintCall& label = calls[calls.size() - 2];
            const PrintCall& value = calls.back();
            QCOMPARE(label.values, (std::vector<double>{r.labelX, r.y}));
            const double valueX =
                r.valueX >= 0 ? r.valueX : 1200 + SheetTextWidth(QString::fromLatin1(r.label)) + 60;
            QVERIFY(valueX > 3800 || r.valueX >= 0);
            QCOMPARE(value.values, (std::vector<double>{valueX, r.y}));
        }
    }

    void sheetsOfOneAndTwoPages() {
        // Teeth, a round bore and two pinhole sets; the second column from its top.
        SawData bored = WithPinholeSets(ToothOnlySaw(), 2);
        bored.HasBore = kOn;
        bored.Bore.BoreStyle = RoundBore;
        bored.Bore.BoreDiameter = 2;
        bored = WithGeneralAndPower(bored);
        CompareHeaders(bored, {{"Saw Teeth:", 0, 1},
                               {"Bore:", 12.3, 1},
                               {"Pinhole Set: # 1", 15.6, 1},
                               {"Pinhole Set: # 2", 20.9, 1},
                               {"General Information", 50, 1},
                               {"Power Requirements:", 62.3, 1}});
        QCOMPARE(Find(SawSheetLines(bored, kLetterPortrait), QStringLiteral("Start Angle:"), 1)->line, 24.9);

        // An incomplete set among the sets in use is skipped: the sets after it are printed,
        // each under its own number, as they are drawn.
        SawData gap = WithPinholeSets(ToothOnlySaw(), 3);
        gap.PinholeSet[1].Diameter = 0;
        CompareHeaders(gap,
                       {{"Saw Teeth:", 0, 1}, {"Pinhole Set: # 1", 12.3, 1}, {"Pinhole Set: # 3", 17.6, 1}});

        // The shop saw fits one page; with a five-tooth variable pitch its slot set is met
        // beyond line 86 and goes to the second page, its keyway sets after it.
        CompareHeaders(FullShopSaw(), {{"Saw Teeth:", 0, 1},
                                       {"Bore:", 14.3, 1},
                                       {"Pinhole Set: # 1", 17.6, 1},
                                       {"Pinhole Set: # 2", 22.9, 1},
                                       {"General Information", 50, 1},
                                       {"Power Requirements:", 61.3, 1},
                                       {"Slot Set: # 1", 69.6, 1},
                                       {"Keyway Set: # 1", 77.9, 1},
                                       {"Keyway Set: # 2", 84.2, 1}});
        CompareHeaders(WithVariablePitch(FullShopSaw()), {{"Saw Teeth:", 0, 1},
                                                          {"Bore:", 14.3, 1},
                                                          {"Pinhole Set: # 1", 17.6, 1},
                                                          {"Pinhole Set: # 2", 22.9, 1},
                                                          {"General Information", 50, 1},
                                                          {"Power Requirements:", 61.3, 1},
                                                          {"Variable Pitch:", 69.6, 1},
                                                          {"Slot Set: # 1", 101.3, 2},
                                                          {"Keyway Set: # 1", 109.6, 2},
                                                          {"Keyway Set: # 2", 115.9, 2}});
        QCOMPARE(CountSawDataPages(WithVariablePitch(FullShopSaw()), kLetterPortrait), std::int16_t(2));

        // Power Requirements opening the second column stands 1.3 lines below its top.
        CompareHeaders(WithGeneralAndPower(SawData{}),
                       {{"General Information", 50, 1}, {"Power Requirements:", 62.3, 1}});
        SawData powerOnly = WithGeneralAndPower(SawData{});
        powerOnly.HasGeneral = kOff;
        CompareHeaders(powerOnly, {{"Power Requirements:", 51.3, 1}});
        // Without the setting no power section and no spacing for it.
        Settings().PrintPowerReq = false;
        QVERIFY(SawSheetLines(powerOnly, kLetterPortrait).empty());
    }

    // A pinhole set whose header would fall below line 42 starts the second column.
    void pinholeSetsMoveToTheSecondColumnAtLine42() {
        SawData saw = WithPinholeSets(LongTeeth(), 4);
        saw.HasBore = kOn;
        saw.Bore.BoreStyle = InvoluteSpline;
        saw.Bore.InvoluteFlag = 1;
        saw.Bore.InvoluteSize = 2;
        // Teeth to line 17, bore 18.3 to 26.3, sets at 27.6, 32.9 and 38.2; the fourth would
        // stand at 43.5.
        CompareHeaders(saw, {{"Saw Teeth:", 0, 1},
                             {"Bore:", 18.3, 1},
                             {"Pinhole Set: # 1", 27.6, 1},
                             {"Pinhole Set: # 2", 32.9, 1},
                             {"Pinhole Set: # 3", 38.2, 1},
                             {"Pinhole Set: # 4", 50, 1}});
        // A set whose header comes to 41.5 after the spacing stays in the first column, one
        // at 42.5 moves. (Spacings of 1.3 lines never bring a header to exactly 42.)
        SawData near42 = WithPinholeSets(ToothOnlySaw(), 4);
        near42.HasBore = kOn;
        near42.Bore.BoreStyle = InvoluteSpline;
        near42.Bore.InvoluteFlag = 1;
        near42.GulletBackRadius = 0.5;
        near42.Seat = kOn;
        near42.ToothStyle = DoubleRadius;
        // Teeth to 16, the bore 17.3 to 24.3, sets at 25.6, 30.9, 36.2 and 41.5.
        QCOMPARE(Find(SawSheetLines(near42, kLetterPortrait), QStringLiteral("Pinhole Set: # 4"))->line,
                 41.5);
        QCOMPARE(Find(SawSheetLines(near42, kLetterPortrait), QStringLiteral("Start Angle:"), 3)->line, 45.5);
        near42.Bore.InvoluteSize = 1; // one line more
        QCOMPARE(Find(SawSheetLines(near42, kLetterPortrait), QStringLiteral("Pinhole Set: # 4"))->line,
                 50.0);
    }

    void slotAndKeywayBreaksAreStrict() {
        // Pinhole sets moved to the second column raise its counter; the slot set is then met
        // at the counter the table gives.
        struct Case {
            const char* name;
            std::function<SawData()> saw;
            bool slot; // a slot set, else a keyway set
            double metAt;
            int pages;
        };
        auto withSet = [](SawData s, bool slot) {
            if (slot) {
                s.HasSlots = kOn;
                s.SlotSet[0] = FullShopSaw().SlotSet[0];
                s.SlotSet[0].Style = OutsideSlot; // the longest set: nine lines
            } else {
                s.HasKeyways = kOn;
                s.KeywaySet[0] = FullShopSaw().KeywaySet[0];
                s.KeywaySet[0].Sets = 1;
            }
            return s;
        };
        // The second column: General's header at 50 and `n` lines, then Power at 50 + n + 1.3
        // with seven lines, then variable pitch of 2 teeth (header + 7 lines) with depth.
        auto saw = [&withSet](int generalLines, bool slot) {
            SawData s = WithGeneralAndPower(SawData{});
            SawGeneralData& g = s.General;
            const int available = 10; // lines other than Tip Size in the shop saw's general data
            if (generalLines <= available)
                g.TipSize = 0.3; // no tip size line
            // Drop lines from the end: tension, top alternating, top bevel, ...
            if (generalLines < available)
                g.Tension = 0;
            if (generalLines < available - 1)
                g.TopAlternating = "";
            if (generalLines < available - 2)
                g.TopBevel = 0;
            if (generalLines < available - 3)
                g.FaceAlternating = "";
            if (generalLines < available - 4)
                g.FaceBevel = 0;
            s = WithVariablePitch(s);
            g.TeethPerSegment = 5;
            return withSet(s, slot);
        };
        // Every header of the second column but its first stands 1.3 lines below the line
        // before it, so the sheets above meet their sets between whole lines. An Other Bore's
        // description of one short line after another runs on from the first column into the
        // second a whole line at a time: cut after the line that lands on `line`, the set is
        // met on that line itself.
        auto describedUpTo = [&withSet](double line, bool slot) {
            const auto rows = [](int n) {
                std::string text = "1";
                for (int k = 2; k <= n; ++k)
                    text += "\n" + std::to_string(k);
                return text;
            };
            SawData s;
            s.Bore.BoreStyle = OtherBore;
            s.General.OtherBoreText = rows(120);
            const std::vector<SheetLine> lines = SawSheetLines(s, kLetterPortrait);
            const auto at = std::find_if(lines.begin(), lines.end(), [line](const SheetLine& l) {
                return l.page == 1 && l.line == line;
            });
            if (at == lines.end())
                qFatal("no line of the description lands on %g", line);
            s.General.OtherBoreText = rows(at->label.toInt());
            return withSet(s, slot);
        };
        // General to 50 + n, Power 51.3 + n .. 58.3 + n, variable pitch 59.6 + n .. 80.6 + n
        // with five teeth: the set is met at 80.6 + n.
        const Case cases[] = {
            {"slot met at 85.6 stays", [&] { return saw(5, true); }, true, 85.6, 1},
            {"slot met at 86 stays", [&] { return describedUpTo(86, true); }, true, 86, 1},
            {"slot met at 86.6 breaks", [&] { return saw(6, true); }, true, 86.6, 2},
            {"keyway met at 90.6 stays", [&] { return saw(10, false); }, false, 90.6, 1},
            {"keyway met at 91 stays", [&] { return describedUpTo(91, false); }, false, 91, 1},
            {"keyway met at 91.6 breaks", [&] { return saw(11, false); }, false, 91.6, 2},
        };
        for (const Case& c : cases) {
            const SawData s = c.saw();
            const std::vector<SheetLine> lines = SawSheetLines(s, kLetterPortrait);
            const SheetLine header =
                *Find(lines, QString::fromLatin1(c.slot ? "Slot Set: # 1" : "Keyway Set: # 1"));
            const SheetLine before =
                lines[static_cast<std::size_t>(&*std::find(lines.begin(), lines.end(), header) - &lines[0]) -
                      1];
            QVERIFY2(std::abs(before.line - c.metAt) < 1e-9, c.name);
            QVERIFY2(header.page == c.pages, c.name);
            QCOMPARE(header.line, c.pages == 1 ? c.metAt + 1.3 : 101.3);
            QCOMPARE(int(CountSawDataPages(s, kLetterPortrait)), c.pages);
        }
    }

    // No line of the second column ever reaches line 100 of the first page (where it would
    // print over the page's header): a long variable-pitch section goes on on the next page.
    void theSecondColumnBreaksBeforeAnyLineRunsPastItsFoot() {
        SawData saw = WithVariablePitch(WithGeneralAndPower(WithPinholeSets(LongTeeth(), 4)));
        saw.Bore.BoreStyle = OtherBore;
        QStringList description;
        for (int i = 1; i <= 14; ++i)
            description << QStringLiteral("Drive pin %1").arg(i);
        saw.General.OtherBoreText = description.join(QLatin1Char('\n')).toStdString();
        const std::vector<SheetLine> lines = SawSheetLines(saw, kLetterPortrait);
        // Teeth to 17, sets at 18.3, 23.6, 28.9 and 34.2, the bore's header at 39.5 and its
        // lines 40.5 to 47.5; the ninth goes to the top of the second column.
        QCOMPARE(Find(lines, QStringLiteral("Drive pin 8"))->line, 47.5);
        QCOMPARE(Find(lines, QStringLiteral("Drive pin 9"))->line, 51.0);
        QCOMPARE(Find(lines, QStringLiteral("General Information"))->line, 57.3);
        QCOMPARE(Find(lines, QStringLiteral("Variable Pitch:"))->line, 77.9);
        // 78.9 .. 97.9 for the first nineteen lines; the twentieth would stand at 98.9.
        const SheetLine last = lines.back();
        QCOMPARE(last.label, QStringLiteral("    Angle:"));
        QCOMPARE(last.page, 2);
        QCOMPARE(last.line, 101.0);
        QCOMPARE(int(CountSawDataPages(saw, kLetterPortrait)), 2);
    }

    void aSawFileClaimingFivePinholeSetsListsTheFourTheOutlinesDraw() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        QTemporaryDir dir;
        SawData five = WithPinholeSets(ToothOnlySaw(), 5);
        const QString file = dir.filePath(QStringLiteral("five.saw"));
        QVERIFY(SaveSawFile(five, file));
        SawData read;
        EntityList outline;
        QCOMPARE(OpenSawFile(read, file, outline), SawFileOutcome::Opened);
        QCOMPARE(read.PinholeSet[0].Sets, std::int16_t(5));
        CompareHeaders(read, {{"Saw Teeth:", 0, 1},
                              {"Pinhole Set: # 1", 12.3, 1},
                              {"Pinhole Set: # 2", 17.6, 1},
                              {"Pinhole Set: # 3", 22.9, 1},
                              {"Pinhole Set: # 4", 28.2, 1}});
        QCOMPARE(PrintedPages(read, fakes), 1);
        QVERIFY(!fakes.printer.lastJob().findText(QStringLiteral("Pinhole Set: # 5")));
        // Counts past the arrays or below zero list what the outlines draw: of slot sets, the two
        // the windows enter.
        SawData odd = ToothOnlySaw();
        odd.HasSlots = odd.HasKeyways = kOn;
        odd.SlotSet[0].Sets = 9;
        odd.KeywaySet[0].Sets = 200;
        const std::vector<SheetLine> headers = Headers(SawSheetLines(odd, kLetterPortrait));
        QCOMPARE(
            std::count_if(headers.begin(), headers.end(),
                          [](const SheetLine& l) { return l.label.startsWith(QStringLiteral("Slot Set")); }),
            2);
        QCOMPARE(std::count_if(
                     headers.begin(), headers.end(),
                     [](const SheetLine& l) { return l.label.startsWith(QStringLiteral("Keyway Set")); }),
                 2);
        odd.PinholeSet[0].Sets = -3;
        odd.HasPinholes = kOn;
        QVERIFY(!Find(SawSheetLines(odd, kLetterPortrait), QStringLiteral("Pinhole Set: # 1")));
    }

    // Over many saws, the values of their sections drawn at random from what a file may hold
    // (texts at full length, numbers no window sets, sections with nothing to say), on Letter
    // and on A4: the page count equals the pages printed and the page number handed back,
    // every line lies on its page below the header that page carries and above the paper's
    // foot, within the paper's width, and no two lines share a place.
    void countAndPagesAgreeOverManySaws() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        QRandomGenerator random(29);
        const auto flag = [&random] { return random.bounded(3) == 0 ? kOff : kOn; };
        const double numbers[] = {0, -1, 0.375, 12, 1e250, -1e300, 3.5e15};
        const auto number = [&] { return numbers[random.bounded(int(std::size(numbers)))]; };
        const char* const texts[] = {"",
                                     "   ",
                                     "Edger",
                                     "Double Arbor Edger Saw #2",
                                     "Left-Right-Flat",
                                     "Douglas Fir (Coast) kiln-dried",
                                     "Mmmmmmmmmmmmmmmmmmmmmmmmm"};
        const auto text = [&] { return std::string(texts[random.bounded(int(std::size(texts)))]); };
        for (int n = 0; n < 300; ++n) {
            const PageArea area = random.bounded(2) == 0 ? kLetterPortrait : kA4Portrait;
            fakes.printer.portrait = area;
            SawData s =
                WithVariablePitch(WithGeneralAndPower(WithPinholeSets(LongTeeth(), random.bounded(-1, 7))));
            s.HasTooth = flag();
            s.ToothStyle = static_cast<std::int16_t>(random.bounded(0, 8));
            s.Seat = flag();
            s.Diameter = number();
            s.GulletDepth = number();
            s.HasBore = flag();
            s.Bore.BoreStyle = static_cast<std::uint8_t>(random.bounded(0, 6));
            s.Bore.InvoluteFlag = static_cast<std::int16_t>(random.bounded(0, 2));
            s.Bore.InvoluteSize = static_cast<std::int16_t>(random.bounded(0, 8));
            s.Bore.Manufacturer = text().substr(0, 20);
            s.Bore.MajorDiameter = number();
            s.General.OtherBoreText =
                QStringLiteral("Special bore with drive pins ").repeated(random.bounded(0, 15)).toStdString();
            s.HasPinholes = flag();
            s.HasGeneral = flag();
            SawGeneralData& g = s.General;
            g.NumberOfSaws = static_cast<std::int16_t>(random.bounded(-1, 3));
            g.TypeOfSaw = text();
            g.TipSize = random.bounded(2) == 0 ? 0.375 : number();
            g.TipType = static_cast<std::int16_t>(random.bounded(-1, 5));
            g.PlateThickness = number();
            g.TipKerf = number();
            g.FaceBevel = number();
            g.FaceAlternating = text().substr(0, 15);
            g.TopBevel = number();
            g.TopAlternating = text().substr(0, 15);
            g.Tension = number();
            if (random.bounded(4) == 0) {
                // General Information with nothing to print.
                g.NumberOfSaws = 0;
                g.TypeOfSaw = "";
                g.TipSize = 0.3;
                g.TipType = 7;
                g.PlateThickness = g.TipKerf = g.FaceBevel = g.TopBevel = g.Tension = 0;
            }
            s.HasPower = flag();
            g.WoodType = text().substr(0, 30);
            g.RPM = static_cast<std::int32_t>(random.bounded(0, 20000));
            s.Bite = number();
            g.VariablePitch = flag();
            g.VariableDepth = flag();
            g.TeethPerSegment = static_cast<std::int16_t>(random.bounded(0, 7));
            g.SegmentAngle[1] = number();
            s.HasSlots = flag();
            s.HasKeyways = flag();
            for (SlotSet& t : s.SlotSet)
                t.Style = static_cast<std::int16_t>(random.bounded(0, 6));
            s.SlotSet[0].Sets = static_cast<std::int16_t>(random.bounded(-1, 6));
            s.SlotSet[0].TotalLength = number();
            s.KeywaySet[0].Sets = static_cast<std::uint8_t>(random.bounded(0, 5));
            Settings().PrintPowerReq = random.bounded(2) == 0;

            const int counted = CountSawDataPages(s, area);
            const int printed = PrintedPages(s, fakes);
            QCOMPARE(printed, counted);
            QCOMPARE(fakes.printer.lastJob().pages, counted);
            std::map<std::tuple<int, double, double>, QString> places;
            for (const SheetLine& l : SawSheetLines(s, area)) {
                const SheetPlace at = SheetLinePlace(l.line);
                QVERIFY(l.page >= 1 && l.page <= counted);
                QVERIFY2(l.page == 1 ? l.line < 100 : l.line > 100, qPrintable(l.label));
                // Below the header of its page: the first page's ends above 2300, a later
                // page's (12 pt page text at 845) ends above 1200.
                QVERIFY(at.y >= (l.page == 1 ? 2300 : 1260));
                QVERIFY2(at.y + PrintTextHeight() <= area.height,
                         qPrintable(l.label + QString::number(l.line)));
                const auto place = std::make_tuple(l.page, at.labelX, at.y);
                QVERIFY2(!places.count(place), qPrintable(l.label + QStringLiteral(" over ") + places[place] +
                                                          QStringLiteral(" at ") + QString::number(l.line)));
                places[place] = l.label;
            }
            // On paper: every text within the width, a first-column text short of the second.
            for (const PrintCall& c : fakes.printer.lastJob().callsOf(PrintCall::Kind::Text)) {
                const double right = c.values[0] + PrintTextWidth(c.text.trimmed(), c.fontSize, c.bold);
                QVERIFY2(right <= area.width + 1, qPrintable(c.text));
                if (c.page == 1 && c.values[0] < 6250)
                    QVERIFY2(right <= 6250, qPrintable(c.text));
            }
        }
    }

    // A section with nothing to print prints no header either: General Information whose only
    // field is a tip type no window sets, before Variable Pitch, which then opens the column.
    void aSectionWithNothingToSayPrintsNoHeader() {
        FakePlatform fakes;
        SawData s = ToothOnlySaw();
        s.HasGeneral = kOn;
        s.General.TipType = 5;
        s = WithVariablePitch(s);
        const std::vector<SheetLine> lines = SawSheetLines(s, kLetterPortrait);
        QVERIFY(!Find(lines, QStringLiteral("General Information")));
        QCOMPARE(Find(lines, QStringLiteral("Variable Pitch:"))->line, 50.0);
        s.General.TipType = 1;
        QCOMPARE(Find(SawSheetLines(s, kLetterPortrait), QStringLiteral("General Information"))->line, 50.0);
        QCOMPARE(Find(SawSheetLines(s, kLetterPortrait), QStringLiteral("Variable Pitch:"))->line, 52.3);
    }

    // What each section prints, line by line, for the cases that decide a line.
    void sectionLines() {
        struct Case {
            const char* name;
            std::function<void(SawData&)> change;
            const char* label;
            const char* value; // nullptr: no such line
        };
        const Case cases[] = {
            {"RPM plain", [](SawData&) {}, "RPM's:", " 3600"},
            {"depth plain below 1", [](SawData& s) { s.General.MaxDepthOfCut = 0.75; },
             "Depth of Cut:", " .75"},
            {"wood type as stored", [](SawData&) {}, "Type of Wood:", " Douglas Fir                   "},
            {"area required", [](SawData&) {}, "Area Below Tip (Required):", " 0.420"},
            {"tip size not a listed size", [](SawData& s) { s.General.TipSize = 0.3; }, "Tip Size:", nullptr},
            {"tip size 3/8", [](SawData&) {}, "Tip Size:", " 3/8"},
            {"tip type none", [](SawData& s) { s.General.TipType = 0; }, "Type of Tip:", " None"},
            {"face alternating without bevel", [](SawData& s) { s.General.FaceBevel = 0; },
             "Face Alternating:", nullptr},
            {"control style: no clearance", [](SawData& s) { s.ToothStyle = ControlStyle; },
             "Clearance Angle:", nullptr},
            {"unknown tooth style: line taken", [](SawData& s) { s.ToothStyle = 0; }, "Tooth Style:", ""},
            {"unknown style: gullet radius", [](SawData& s) { s.ToothStyle = 0; },
             "Gullet Radius:", " 0.375"},
            {"variable depth averages", [](SawData& s) { s.General.VariableDepth = kOn; },
             "Gullet Area:", " 0.000 (Average)"},
            {"variable depth area", [](SawData& s) { s.General.VariableDepth = kOn; },
             "Area Below Tip:", " 0.000 (Average)"},
            {"actual area", [](SawData&) {}, "Area Below Tip (Actual):", " 0.000"},
            {"simple slot", [](SawData&) {}, "Slot Style:", "Simple Slot"},
            {"slot style 0: no style line", [](SawData& s) { s.SlotSet[0].Style = 0; },
             "Slot Style:", nullptr},
            {"slot style 0: total length", [](SawData& s) { s.SlotSet[0].Style = 0; },
             "Total Length:", " 2.500"},
            {"quiet slot: no width",
             [](SawData& s) {
                 s.SlotSet[0].Style = QuietSlot;
                 s.HasKeyways = kOff;
             },
             "Width:", nullptr},
            {"inside slot: centred",
             [](SawData& s) {
                 s.SlotSet[0].Style = InsideSlot;
                 s.SlotSet[0].HoleCentered = kOn;
             },
             "Hole Centered:", "True"},
            {"outside slot: not centred", [](SawData& s) { s.SlotSet[0].Style = OutsideSlot; },
             "Hole Centered:", "False"},
            {"keyway number plain", [](SawData&) {}, "Number:", " 4"},
            {"import bore without a point",
             [](SawData& s) {
                 s.Bore.BoreStyle = ImportBore;
                 s.Bore.BoreFile = "C:\\bores\\lobe";
             },
             "Bore Filename:", " "},
            {"import bore file name",
             [](SawData& s) {
                 s.Bore.BoreStyle = ImportBore;
                 s.Bore.BoreFile = "C:\\bores\\lobe.dxf";
             },
             "Bore Filename:", " lobe.dxf"},
            {"involute not chosen", [](SawData& s) { s.Bore.BoreStyle = InvoluteSpline; },
             "Rounded Top:", nullptr},
            {"involute size 0",
             [](SawData& s) {
                 s.Bore.BoreStyle = InvoluteSpline;
                 s.Bore.InvoluteFlag = 1;
             },
             "Size and Style", nullptr},
            {"involute size 4",
             [](SawData& s) {
                 s.Bore.BoreStyle = InvoluteSpline;
                 s.Bore.InvoluteFlag = 1;
                 s.Bore.InvoluteSize = 4;
             },
             "Size and Style", " 7 In. 37.5 Deg"},
            {"other bore without the bore flag",
             [](SawData& s) {
                 s.HasBore = kOff;
                 s.Bore.BoreStyle = OtherBore;
                 s.General.OtherBoreText = "  Hex 1 1/4  ";
             },
             "Hex 1 1/4", ""},
            {"two teeth per segment for 6",
             [](SawData& s) {
                 s.General.VariablePitch = kOn;
                 s.General.TeethPerSegment = 6;
             },
             "3rd Tooth:", nullptr},
            {"teeth per segment",
             [](SawData& s) {
                 s.General.VariablePitch = kOn;
                 s.General.TeethPerSegment = 4;
             },
             "Teeth per Segment:", " 4 Teeth"},
            {"segment angle",
             [](SawData& s) {
                 s.General.VariablePitch = kOn;
                 s.General.SegmentAngle[0] = 10;
             },
             "    Angle:", " 10.000 Degrees"},
        };
        for (const Case& c : cases) {
            SawData s = FullShopSaw();
            s.SlotSet[0].Width = 0.5;
            s.KeywaySet[0].Number = 4;
            c.change(s);
            const auto line = Find(SawSheetLines(s, kLetterPortrait), QString::fromLatin1(c.label));
            if (c.value == nullptr) {
                QVERIFY2(!line, c.name);
            } else {
                QVERIFY2(line, c.name);
                QCOMPARE(line->value, QString::fromLatin1(c.value));
            }
        }
        // An other bore comes after the pinhole sets, in the first column.
        SawData other = FullShopSaw();
        other.Bore.BoreStyle = OtherBore;
        other.General.OtherBoreText = "Hex";
        const std::vector<SheetLine> lines = SawSheetLines(other, kLetterPortrait);
        QCOMPARE(Find(lines, QStringLiteral("Bore:"))->line, 24.9);
        QCOMPARE(Find(lines, QStringLiteral("Hex"))->line, 25.9);
        // A long description wraps within the first column, each piece a line of its own.
        other.General.OtherBoreText =
            QStringLiteral("A special bore with two drive pins ").repeated(6).toStdString();
        const std::vector<SheetLine> wrapped = SawSheetLines(other, kLetterPortrait);
        int pieces = 0;
        for (const SheetLine& l : wrapped)
            if (l.label.contains(QStringLiteral("drive"))) {
                ++pieces;
                QVERIFY(SheetTextWidth(l.label) <= 6250 - 1200 - 150);
            }
        QVERIFY(pieces >= 3);
    }
};

VANTREL_QTEST_MAIN(SawSheetTest)
#include "SawSheet_qtest.moc"
