// The "Saw Information" panel: every line for a fully populated saw, and the lines that come
// and go with particular values.
#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/TeethEntities.h"
#include "mainwindow/SawInfoPanel.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Turns on every group flag and fills each field the panel lists, with two sets each of keyways,
// slots and pinholes. This makes the first test's expected list cover every block and every
// optional line.
SawData FullSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = TripleRadius;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.HookAngle = 20;
    s.ClearanceAngle = 12.5;
    s.Gullet1stRadius = 0.125;
    s.Gullet2ndRadius = 0.25;
    s.Gullet3rdRadius = 0.375;
    s.GulletWidth = 0.6;
    s.GulletBackAngle = 30;
    s.GulletDepth = 0.55;
    s.GulletBackRadius = 1.5;
    s.TotalGulletArea = 0.2345;
    s.AreaBelowTipActual = 0.1234;
    s.Seat = kOn;
    s.SeatWidth = 0.1;
    s.SeatHeight = 0.05;
    s.TipClearance = 0.03;
    // Three segments with different angles and depths, so each tooth's Pitch, Depth and Angle
    // lines are distinct and their order is checked.
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 3;
    s.General.VariableDepth = kOn;
    s.General.SegmentAngle = {5.5, 6, 6.5};
    s.General.SegmentDepth = {0.5, 0.55, 0.6};

    s.HasBore = kOn;
    s.Bore.BoreStyle = InvoluteSpline;
    // With the flag set, the panel adds the manufacturer, size-and-style and rounded-top lines.
    // The involute test below shows that without the flag only the style is listed.
    s.Bore.InvoluteFlag = 1;
    // The leading spaces are dropped in the panel: the expected value is " Acme", with just the
    // single space every value starts with.
    s.Bore.Manufacturer = "  Acme";
    s.Bore.InvoluteSize = 2;
    s.Bore.RoundedTop = kOn;
    s.Bore.MajorDiameter = 2.5;
    s.Bore.MinorDiameter = 2.25;
    s.Bore.InvoluteClearance = 0.01;
    s.Bore.InvoluteFilletRadius = 0.02;

    s.HasKeyways = kOn;
    // Positional fields. The expected block shows Number 2, Width 0.250 and Depth 0.125 for the
    // first set. The second set's depth, 0.1875, appears as 0.188, which shows that values are
    // rounded to three decimals.
    s.KeywaySet[0] = {0, 2, 2, 0.25, 0.125, 0.03, 0, {}, {}};
    s.KeywaySet[1] = {0, 0, 1, 0.375, 0.1875, 0, 90, {}, {}};

    s.HasSlots = kOn;
    s.SlotSet[0].Style = OutsideSlot;
    s.SlotSet[0].Sets = 2;
    s.SlotSet[0].Number = 6;
    s.SlotSet[0].HoleDiameter = 0.25;
    s.SlotSet[0].HookAngle = 10;
    s.SlotSet[0].HoleCentered = kOn;
    s.SlotSet[0].Width = 0.1;
    s.SlotSet[0].StartAngle = 3;
    s.SlotSet[0].BoltCircle = 18;
    s.SlotSet[0].FaceLength = 1.75;
    s.SlotSet[1].Style = SimpleSlot;
    s.SlotSet[1].Number = 4;
    s.SlotSet[1].HoleDiameter = 0.3;
    s.SlotSet[1].TotalLength = 2;
    s.SlotSet[1].Width = 0.08;
    s.SlotSet[1].StartAngle = 45;

    s.HasPinholes = kOn;
    // The first record's Sets of 2 is how many pinhole sets are read; the second record's own Sets
    // of 0 is ignored. The slot sets above work the same way.
    s.PinholeSet[0] = {2, 4, 0.5, 6, 0, {}};
    s.PinholeSet[1] = {0, 3, 0.75, 8, 30, {}};

    s.HasGeneral = kOn;
    SawGeneralData& g = s.General;
    g.NumberOfSaws = 12;
    g.TypeOfSaw = "Edger Saw";
    // The panel turns TipSize 0.3125 into the fraction " 5/16" and TipType 1 into " Carbide".
    // Tension and depth of cut appear as " .75", with no leading zero, unlike most values.
    g.TipSize = 0.3125;
    g.TipType = 1;
    g.PlateThickness = 0.165;
    g.TipKerf = 0.25;
    g.FaceBevel = 10;
    g.FaceAlternating = "Left-Right";
    g.TopBevel = 15;
    g.TopAlternating = "Alternate";
    g.Tension = 0.75;

    s.HasPower = kOn;
    g.RPM = 3600;
    g.MaxDepthOfCut = 0.75;
    g.FeedRate = 250;
    g.WoodType = "Douglas Fir";
    // The bite rounds to " 0.069".
    s.Bite = 0.0694;
    s.AreaBelowTipRequired = 0.11;
    g.HorsePower = 42.5;
    return s;
}

// Gives the expected pitch text for a segment angle: the arc length at FullSaw's diameter less its
// tip clearance (24 − 0.03), in the panel's display format. Changing either field in FullSaw needs
// this to follow.
QString Pitch(double angle) {
    return FormatDisplay(ArcLengthAtDiameter(24 - 0.03, angle));
}

} // namespace

class SawInfoPanelTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineOfAFullyPopulatedSaw() {
        FakePlatform fakes;
        // The panel reads the global settings, so they are reset to defaults; an earlier test may
        // have changed them, such as MemorySize.
        Settings() = AppSettings{};
        // Group headers have an empty value and the bold flag; every value below starts with a
        // space. The order of this list is the order the panel must produce.
        const std::vector<InfoLine> expected = {
            {"Saw Teeth:", "", true},
            {"Tooth Style:", " Triple Radius", false},
            {"Diameter:", " 24.000", false},
            {"Number of Teeth:", " 60", false},
            {"Hook Angle:", " 20.000", false},
            {"Clearance Angle:", " 12.500", false},
            {"1st Gullet Radius:", " 0.125", false},
            {"2nd Gullet Radius:", " 0.250", false},
            {"3rd Gullet Radius:", " 0.375", false},
            {"Gullet Width:", " 0.600", false},
            {"Gullet Back Angle:", " 30.000", false},
            {"Gullet Depth:", " 0.550", false},
            {"Gullet Back Radius:", " 1.500", false},
            {"Gullet Area:", " 0.235 (Average)", false},
            {"Area Below Tip:", " 0.123 (Average)", false},
            {"Seat Width:", " 0.100", false},
            {"Seat Height:", " 0.050", false},
            {"Tip Clearance:", " 0.030", false},
            {"Variable Pitch:", "", true},
            {"Teeth per Segment:", " 3 Teeth", false},
            {"1st Tooth:", "", false},
            {"    Pitch:", Pitch(5.5), false},
            {"    Depth:", " 0.500", false},
            {"    Angle:", " 5.500 Degrees", false},
            {"2nd Tooth:", "", false},
            {"    Pitch:", Pitch(6), false},
            {"    Depth:", " 0.550", false},
            {"    Angle:", " 6.000 Degrees", false},
            {"3rd Tooth:", "", false},
            {"    Pitch:", Pitch(6.5), false},
            {"    Depth:", " 0.600", false},
            {"    Angle:", " 6.500 Degrees", false},
            {"Bore:", "", true},
            {"Bore Style:", " Involute Spline", false},
            {"Manufacturer:", " Acme", false},
            {"Size and Style", " 6 In. 37.5 Deg", false},
            {"Rounded Top:", " Yes", false},
            {"Major Diameter:", " 2.500", false},
            {"Minor Diameter:", " 2.250", false},
            {"Clearance:", " 0.010", false},
            {"Fillet Radius:", " 0.020", false},
            {"Keyway Set: # 1", "", true},
            {"Number:", " 2", false},
            {"Width:", " 0.250", false},
            {"Depth:", " 0.125", false},
            {"Fillet Radius:", " 0.030", false},
            {"Start Angle:", " 0.000", false},
            {"Keyway Set: # 2", "", true},
            {"Number:", " 1", false},
            {"Width:", " 0.375", false},
            {"Depth:", " 0.188", false},
            {"Fillet Radius:", " 0.000", false},
            {"Start Angle:", " 90.000", false},
            {"Slot Set: # 1", "", true},
            {"Style:", " Outside Slot", false},
            {"Number:", " 6", false},
            {"Hole Diameter:", " 0.250", false},
            {"Hook Angle:", " 10.000", false},
            {"Hole Centered:", "True", false},
            {"Width:", " 0.100", false},
            {"Start Angle:", " 3.000", false},
            {"Bolt Circle:", " 18.000", false},
            {"Face Length:", " 1.750", false},
            {"Slot Set: # 2", "", true},
            {"Style:", " Simple Slot", false},
            {"Number:", " 4", false},
            {"Hole Diameter:", " 0.300", false},
            {"Hook Angle:", " 0.000", false},
            {"Total Length:", " 2.000", false},
            {"Width:", " 0.080", false},
            {"Start Angle:", " 45.000", false},
            {"Pinhole Set: # 1", "", true},
            {"Number:", " 4", false},
            {"Diameter:", " 0.500", false},
            {"Bolt Circle:", " 6.000", false},
            {"Start Angle:", " 0.000", false},
            {"Pinhole Set: # 2", "", true},
            {"Number:", " 3", false},
            {"Diameter:", " 0.750", false},
            {"Bolt Circle:", " 8.000", false},
            {"Start Angle:", " 30.000", false},
            {"General Info:", "", true},
            {"Number of Saws:", " 12", false},
            {"Type of Saw:", " Edger Saw", false},
            {"Tip Size:", " 5/16", false},
            {"Type of Tip:", " Carbide", false},
            {"Plate Thickness:", " 0.165", false},
            {"Tip Kerf:", " 0.250", false},
            {"Face Bevel:", " 10", false},
            {"Face Alternating:", " Left-Right", false},
            {"Top Bevel:", " 15", false},
            {"Top Alternating:", " Alternate", false},
            {"Tension:", " .75", false},
            {"Power Requirements:", "", true},
            {"RPM's:", " 3600", false},
            {"Depth of Cut:", " .75", false},
            {"Feed Rate:", " 250", false},
            {"Type of Wood:", " Douglas Fir", false},
            {"Bite:", " 0.069", false},
            {"Area Below Tip:", " 0.110 (Required)", false},
            {"Horsepower:", " 42.500", false},
        };
        const std::vector<InfoLine> lines = SawInfoLines(FullSaw());
        // Sizes are compared first, so a missing or extra line fails as a count before the
        // line-by-line check. Each failure message carries the index and the actual label and
        // value.
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString where = QStringLiteral("line %1: %2|%3").arg(i).arg(lines[i].label, lines[i].value);
            QVERIFY2(lines[i] == expected[i], qPrintable(where));
        }
    }

    void linesThatComeAndGoWithTheValues() {
        FakePlatform fakes;
        Settings() = AppSettings{};
        auto labels = [](const SawData& s) {
            QStringList out;
            for (const InfoLine& l : SawInfoLines(s))
                out << l.label;
            return out;
        };
        // An empty saw lists nothing.
        QVERIFY(SawInfoLines(SawData{}).empty());

        // An unknown tooth style keeps a blank line 1 and lists a single gullet radius.
        SawData odd;
        odd.HasTooth = kOn;
        // 9 is not a known style.
        odd.ToothStyle = 9;
        const std::vector<InfoLine> oddLines = SawInfoLines(odd);
        // Index 1 is the tooth-style line. It stays as a default InfoLine instead of being
        // removed, so the lines after it keep their places.
        QCOMPARE(oddLines[1], InfoLine{});
        QVERIFY(labels(odd).contains(QStringLiteral("Gullet Radius:")));

        // Control Style has no clearance angle; the area lines need diameter >= 1 and 8 teeth.
        SawData control = odd;
        control.ToothStyle = ControlStyle;
        // 0.99 has no area lines and exactly 1 does, so the diameter bound is inclusive.
        control.Diameter = 0.99;
        control.NumTeeth = 8;
        control.GulletRadius = 0.1;
        QVERIFY(!labels(control).contains(QStringLiteral("Clearance Angle:")));
        QVERIFY(!labels(control).contains(QStringLiteral("Gullet Area:")));
        control.Diameter = 1;
        QVERIFY(labels(control).contains(QStringLiteral("Gullet Area:")));

        // An Other Bore is listed after the general information whatever HasBore holds.
        SawData other;
        other.HasGeneral = kOn;
        // HasBore stays off here, yet the Bore block is still listed.
        other.Bore.BoreStyle = OtherBore;
        // Every line of its description shows, each on a line of its own.
        other.General.OtherBoreText = "  Two flats, 30 mm\r\nhub \n\nkeyed both sides";
        QCOMPARE(labels(other),
                 (QStringList{"General Info:", "Bore:", "Two flats, 30 mm", "hub", "keyed both sides"}));

        // An involute bore without its flag lists the style alone; a bore of style 0 nothing.
        SawData involute;
        involute.HasBore = kOn;
        involute.Bore.BoreStyle = InvoluteSpline;
        QCOMPARE(labels(involute), (QStringList{"Bore:", "Bore Style:"}));
        // A bore style of 0 drops even the "Bore:" header.
        involute.Bore.BoreStyle = NoBoreStyle;
        QVERIFY(labels(involute).isEmpty());

        // A Demo slot (style 0) reads like a Quiet one; a tip size of 0.28 has no line. Slots
        // of a saw without teeth are not drawn, and the panel says so.
        SawData demo;
        demo.HasSlots = kOn;
        // Style stays 0, the Demo style. Its fields are all zero, yet each line is still listed.
        // "Not Drawn:" comes last because HasTooth is off.
        demo.SlotSet[0].Sets = 1;
        QCOMPARE(labels(demo), (QStringList{"Slot Set: # 1", "Style:", "Number:", "Hole Diameter:",
                                            "Hook Angle:", "Total Length:", "Start Angle:", "Not Drawn:"}));
        QCOMPARE(SawInfoLines(demo).back().value, QStringLiteral(" Saw must have teeth to have slots!"));
        // Index 0 is the slot-set header, so index 1 is the Style line.
        QCOMPARE(SawInfoLines(demo)[1].value, QStringLiteral(" Demo Slot"));
        // Inside slots need no teeth: they are drawn, and listed without a reason.
        SawData inside;
        // Diameter and teeth are set but HasTooth is left off; an inside slot is drawn anyway.
        inside.Diameter = 10;
        inside.NumTeeth = 36;
        inside.HasSlots = kOn;
        inside.SlotSet[0].Style = InsideSlot;
        inside.SlotSet[0].Sets = 1;
        inside.SlotSet[0].Number = 4;
        inside.SlotSet[0].HoleDiameter = 0.25;
        inside.SlotSet[0].Width = 0.125;
        inside.SlotSet[0].FaceLength = 1;
        inside.SlotSet[0].BoltCircle = 5;
        const QStringList insideLabels = labels(inside);
        // Only the lines from the slot block on are searched, so a "Not Drawn:" anywhere earlier
        // could not pass or fail this check.
        const qsizetype slotBlock = insideLabels.indexOf(QStringLiteral("Slot Set: # 1"));
        QVERIFY(slotBlock >= 0);
        QVERIFY(!insideLabels.mid(slotBlock).contains(QStringLiteral("Not Drawn:")));
        // Three hundred of them on a drawing of 1,000 lines, arcs and circles (File Size 8,000)
        // are not drawn, and the panel says why under them.
        SawData crowded = inside;
        // Only the slot count, the saw size and the bolt circle grow. The panel's own count of
        // 1200 items against the 1000 the setting holds is what the expected message records.
        crowded.Diameter = 100;
        crowded.NumTeeth = 300;
        crowded.SlotSet[0].Number = 300;
        crowded.SlotSet[0].BoltCircle = 60;
        Settings().MemorySize = 8000;
        const std::vector<InfoLine> crowdedLines = SawInfoLines(crowded);
        QCOMPARE(crowdedLines.back().label, QStringLiteral("Not Drawn:"));
        QCOMPARE(crowdedLines.back().value,
                 QStringLiteral(" No room in the drawing: the saw needs 1200 lines, arcs and circles, it "
                                "holds 1000 (Options, File Size)"));
        // Gives the drawing room again, so no later saw is reported as not drawn for lack of
        // space.
        Settings().MemorySize = 128000;
        SawData tip;
        tip.HasGeneral = kOn;
        tip.General.TipSize = 0.28;
        // A face alternating of "Left" also gets no line, unlike "Left-Right" in FullSaw, so only
        // the header remains.
        tip.General.FaceAlternating = "Left";
        QCOMPARE(labels(tip), (QStringList{"General Info:"}));

        // An imported bore shows its file's name, also from a path written on Windows.
        SawData imported;
        imported.HasBore = kOn;
        imported.Bore.BoreStyle = ImportBore;
        // The name is taken after the last backslash as well as after a slash. Index 2 is the file
        // line, after the header and the style line.
        imported.Bore.BoreFile = "C:\\Saws\\Splines\\hub.dxf";
        QCOMPARE(SawInfoLines(imported)[2].value, QStringLiteral(" hub.dxf"));

        // Set counts beyond the record list only the sets drawn: the complete ones among the
        // four in use, each under its own number.
        SawData many;
        many.HasPinholes = kOn;
        // A count of 9 with no complete record lists no set at all.
        many.PinholeSet[0].Sets = 9;
        QCOMPARE(labels(many).count(QStringLiteral("Number:")), 0);
        // Records 0, 2 and 4 are filled. Record 4 lies beyond the four in use, so two sets are
        // listed, numbered 1 and 3 by their record's place, not by how many sets are shown.
        for (const int i : {0, 2, 4}) {
            PinholeSet& p = many.PinholeSet[static_cast<std::size_t>(i)];
            p.Number = 3;
            p.Diameter = 0.5;
            p.BoltCircle = 5;
        }
        QCOMPARE(labels(many).count(QStringLiteral("Number:")), 2);
        QCOMPARE(labels(many).filter(QStringLiteral("Pinhole Set")),
                 (QStringList{QStringLiteral("Pinhole Set: #") + PlainNumberText(1),
                              QStringLiteral("Pinhole Set: #") + PlainNumberText(3)}));
    }

    // The longest texts each field holds read whole in the panel: every piece the panel draws
    // fits its box by the font's metrics, stays inside the panel, covers no other piece, and the
    // pieces together hold every character of the lines.
    void noValueIsCut() {
        FakePlatform fakes;
        Settings() = AppSettings{};
        SawData s = FullSaw();
        // Four cases: a 20-character maker that must wrap, long multi-word values, one
        // 20-character word with no place to break, and a long file name with no spaces.
        s.Bore.Manufacturer = "Northwestern Splines";
        SawData words = s;
        words.HasGeneral = kOn;
        words.General.TypeOfSaw = "Double arbor edger saws";
        words.General.WoodType = "Cedar (Eastern Red Cedar)";
        words.General.FaceAlternating = "Left and right";
        words.Bore.BoreStyle = OtherBore;
        words.General.OtherBoreText = "Two flats 30 mm across, keyed both sides, with a drive pin hole "
                                      "at 2 in from the centre\nhub";
        SawData oneWord = s;
        oneWord.Bore.Manufacturer = "WWWWWWWWWWWWWWWWWWWW";
        SawData file;
        file.HasBore = kOn;
        file.Bore.BoreStyle = ImportBore;
        file.Bore.BoreFile = "/splines/hub-outline-for-the-double-arbor-edger-saws.dxf";
        const struct {
            const char* what;
            SawData saw;
        } cases[] = {{"a long manufacturer", s},
                     {"long words", words},
                     {"one long word", oneWord},
                     {"a long file name", file}};
        int wrappedMakers = 0;
        // The main window's panel is 3285 twips less 8 pixels wide; narrower too for good measure.
        for (const int width : {211, 150})
            for (const auto& c : cases) {
                const QString where = QStringLiteral("%1 at %2: ").arg(QLatin1String(c.what)).arg(width);
                SawInfoView view;
                view.resize(width, 400);
                view.setLines(SawInfoLines(c.saw));
                // Each run is one piece the view draws: its text, its rectangle and whether it is
                // bold.
                const std::vector<InfoRun> runs = view.runs();
                QString drawn;
                for (std::size_t i = 0; i < runs.size(); ++i) {
                    const InfoRun& r = runs[i];
                    // The width check uses the view's own font for that run's weight, so it
                    // measures exactly what is drawn.
                    const QFontMetrics metrics(view.panelFont(r.bold));
                    QVERIFY2(metrics.horizontalAdvance(r.text) <= r.rect.width(),
                             qPrintable(where + QStringLiteral("\"%1\" is cut").arg(r.text)));
                    QVERIFY2(r.rect.left() >= 0 && r.rect.right() < width,
                             qPrintable(where + QStringLiteral("\"%1\" leaves the panel").arg(r.text)));
                    // Checked against the rows the view reports, not the 400-pixel height it was
                    // given.
                    QVERIFY2(r.rect.bottom() < view.rowCount() * SawInfoView::kLineHeight,
                             qPrintable(where + QStringLiteral("\"%1\" below the last row").arg(r.text)));
                    // Every pair of runs is compared once, so any overlap is reported with both
                    // texts.
                    for (std::size_t j = i + 1; j < runs.size(); ++j)
                        QVERIFY2(!r.rect.intersects(runs[j].rect),
                                 qPrintable(
                                     where +
                                     QStringLiteral("\"%1\" and \"%2\" overlap").arg(r.text, runs[j].text)));
                    drawn += r.text;
                }
                // The rows a value goes on on line up with its first row.
                for (std::size_t i = 0; i + 1 < runs.size(); ++i)
                    if (runs[i].text == QLatin1String("Northwestern")) {
                        QCOMPARE(runs[i + 1].rect.left(), runs[i].rect.left());
                        ++wrappedMakers;
                    }
                QString listed;
                for (const InfoLine& line : view.lines())
                    listed += line.label + line.value;
                // Spaces are removed from both strings because wrapping may split at spaces or
                // drop them. What is left checks that no other character is lost, added or
                // reordered.
                drawn.remove(QLatin1Char(' '));
                listed.remove(QLatin1Char(' '));
                QCOMPARE(drawn, listed);
            }
        // Without this, the alignment check above could pass without ever running.
        QVERIFY(wrappedMakers > 0);
    }
};

VANTREL_QTEST_MAIN(SawInfoPanelTest)
#include "SawInfoPanel_qtest.moc"
