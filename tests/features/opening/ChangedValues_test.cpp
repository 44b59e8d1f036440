// The values drawing a saw changed: each named once, old and new, computed values left out;
// and over the example saws with values a file may hold, every stored value the drawing
// changes is named.
#include "features/opening/ChangedValues.h"

#include "ExampleSaws.h"
#include "document/SawCodec.h"
#include "document/Settings.h"
#include "features/export/SawExport.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace vantrel {
namespace {

class ChangedValuesTest : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }

    static SawData Example(const char* name) {
        for (const ExampleSaw& e : ExampleSaws())
            if (e.fileName == QLatin1String(name))
                return e.saw;
        ADD_FAILURE() << name;
        return {};
    }
    // The saw as drawing it for the main window or an export leaves it.
    static SawData Drawn(SawData saw) {
        EntityList list;
        GenerateSawForExport(saw, list);
        return saw;
    }
    // The record without the values the drawing computes.
    static QByteArray Entered(SawData s) {
        s.TotalGulletArea = s.AreaBelowTipActual = s.AreaBelowTipRequired = s.Bite = 0;
        s.MinimumDepth = s.ToothFaceLength = 0;
        s.General.SaveMarker = 0;
        return PackSawData(s);
    }
};

// Values as the panel shows them: lengths and angles with the display places, counts whole.
TEST_F(ChangedValuesTest, EachChangedValueIsNamedOnceWithItsOldAndNewValue) {
    const struct {
        std::function<void(SawData&)> change;
        const char* line;
    } cases[] = {
        {[](SawData& s) { s.Diameter = 21; }, "Diameter: 20.000 becomes 21.000"},
        {[](SawData& s) { s.GulletDepth = 0.47056; }, "Gullet Depth: 0.200 becomes 0.471"},
        {[](SawData& s) { s.GulletBackRadius = 1.25; }, "Gullet Back Radius: 4.000 becomes 1.250"},
        {[](SawData& s) { s.SlotSet[0].BoltCircle = 22.337; },
         "Slot set 1 Bolt Circle: 22.750 becomes 22.337"},
        {[](SawData& s) { s.General.SegmentDepth[0] = 0.47056; },
         "Variable Pitch 1st Tooth Depth: 0.200 becomes 0.471"},
        {[](SawData& s) { s.KeywaySet[1].StartAngle = 80; },
         "Keyway set 2 Start Angle: -400.000 becomes 80.000"},
        {[](SawData& s) { s.PinholeSet[3].Number = 0; }, "Pinhole set 4 Number: 4 becomes 0"},
        {[](SawData& s) { s.Bore.NumLobes = 11; }, "Bore Number of Lobes: 20 becomes 11"},
        {[](SawData& s) { s.HasSlots = kOff; }, "Slots: Yes becomes No"},
        {[](SawData& s) { s.General.RPM = 3000; }, "RPM's: 3600 becomes 3000"},
    };
    SawData stored;
    stored.Diameter = 20;
    stored.GulletDepth = 0.2;
    stored.GulletBackRadius = 4;
    stored.SlotSet[0].BoltCircle = 22.75;
    stored.General.SegmentDepth[0] = 0.2;
    stored.KeywaySet[1].StartAngle = -400;
    stored.PinholeSet[3].Number = 4;
    stored.Bore.NumLobes = 20;
    stored.HasSlots = kOn;
    stored.General.RPM = 3600;
    SawData all = stored;
    QStringList expected;
    for (const auto& c : cases) {
        SawData drawn = stored;
        c.change(drawn);
        EXPECT_EQ(ChangedValues(stored, drawn).join(u'|').toStdString(), c.line);
        c.change(all);
        expected << QString::fromLatin1(c.line);
    }
    // All at once: each once, in the record's order.
    const QStringList lines = ChangedValues(stored, all);
    EXPECT_EQ(lines.size(), expected.size());
    for (const QString& line : expected)
        EXPECT_EQ(lines.count(line), 1) << line.toStdString();
    EXPECT_TRUE(ChangedValues(stored, stored).isEmpty());
}

// A change the display places do not show is written with as many places as show it, the same
// for the old and the new value, and past the fifteenth place in the fewest digits that tell the
// two numbers apart.
TEST_F(ChangedValuesTest, AChangeBelowTheDisplayPlacesIsShownWithThePlacesThatShowIt) {
    const struct {
        std::function<void(SawData&)> store, draw;
        const char* line;
    } cases[] = {
        {[](SawData& s) { s.Bore.BoreDiameter = 22.4; },
         [](SawData& s) { s.Bore.BoreDiameter = 22.399830884343; }, "Bore Diameter: 22.4000 becomes 22.3998"},
        {[](SawData& s) { s.SeatWidth = 0.225; }, [](SawData& s) { s.SeatWidth = 0.224999999999999; },
         "Seat Width: 0.225000000000000 becomes 0.224999999999999"},
        {[](SawData& s) { s.Diameter = 20; }, [](SawData& s) { s.Diameter = std::nextafter(20.0, 21.0); },
         "Diameter: 20.000000000000000 becomes 20.000000000000004"},
        {[](SawData& s) { s.TipClearance = 1e-20; },
         [](SawData& s) { s.TipClearance = std::nextafter(1e-20, 1.0); },
         "Tip Clearance: 1e-20 becomes 1.0000000000000001e-20"},
    };
    for (const auto& c : cases) {
        SawData stored;
        c.store(stored);
        SawData drawn = stored;
        c.draw(drawn);
        EXPECT_EQ(ChangedValues(stored, drawn).join(u'|').toStdString(), c.line);
    }
}

// A value a file holds that is no number, and that the drawing leaves so, has not changed: no
// line tells of it, beside the one that tells of a change.
TEST_F(ChangedValuesTest, AValueThatStaysNoNumberIsNotNamed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SawData stored;
    stored.SeatWidth = nan;
    stored.Bore.BoreDiameter = nan;
    stored.SlotSet[1].HookAngle = -nan;
    SawData drawn = stored;
    drawn.Diameter = 21;
    EXPECT_EQ(ChangedValues(stored, drawn).join(u'|').toStdString(), "Diameter: 0.000 becomes 21.000");
}

// A real a saw file holds as no number is read as 0 and named as the file held it, each once in
// its place; a computed value so held is not named.
TEST_F(ChangedValuesTest, ARealAFileHoldsAsNoNumberIsNamedAsItHeldIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::function<double&(SawData&)> real;
        double held;
        const char* line; // none: not named
    } cases[] = {
        {[](SawData& s) -> double& { return s.SlotSet[0].HoleDiameter; }, nan,
         "Slot set 1 Hole Diameter: not a number becomes 0.000"},
        {[](SawData& s) -> double& { return s.SlotSet[0].Width; }, nan,
         "Slot set 1 Width: not a number becomes 0.000"},
        {[](SawData& s) -> double& { return s.SlotSet[1].Width; }, inf,
         "Slot set 2 Width: infinity becomes 0.000"},
        {[](SawData& s) -> double& { return s.Diameter; }, -inf, "Diameter: minus infinity becomes 0.000"},
        {[](SawData& s) -> double& { return s.General.SegmentAngle[1]; }, nan,
         "Variable Pitch 2nd Tooth Angle: not a number becomes 0.000"},
        {[](SawData& s) -> double& { return s.Bore.InvoluteClearance; }, inf,
         "Bore Clearance: infinity becomes 0.000"},
        {[](SawData& s) -> double& { return s.PinholeSet[4].BoltCircle; }, nan,
         "Pinhole set 5 Bolt Circle: not a number becomes 0.000"},
        {[](SawData& s) -> double& { return s.Bite; }, nan, nullptr},
    };
    for (const auto& c : cases) {
        // The record with the real held as a file may hold it: a value of its own put there, and
        // its bytes replaced.
        SawData saw = Example("bore-keyways-pinholes-slots.saw");
        const double mark = 1234.5625;
        c.real(saw) = mark;
        QByteArray bytes = PackSawData(saw);
        const auto le = [](double v) {
            QByteArray b(8, '\0');
            const auto bits = std::bit_cast<std::uint64_t>(v);
            for (int i = 0; i < 8; ++i)
                b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
            return b;
        };
        const qsizetype at = bytes.indexOf(le(mark));
        ASSERT_GE(at, 0);
        ASSERT_EQ(bytes.indexOf(le(mark), at + 1), -1);
        bytes.replace(at, 8, le(c.held));
        SawData read;
        std::vector<NonFiniteReal> nonFinite;
        ASSERT_TRUE(UnpackSawData(bytes, read, &nonFinite));
        EXPECT_EQ(c.real(read), 0);
        EXPECT_EQ(ChangedValues(read, read, nonFinite).join(u'|').toStdString(), c.line ? c.line : "");
        EXPECT_TRUE(ChangedValues(read, read).isEmpty());
    }
}

TEST_F(ChangedValuesTest, ComputedValuesAreNotNamed) {
    SawData stored;
    SawData drawn = stored;
    drawn.TotalGulletArea = 1.5;
    drawn.AreaBelowTipActual = 1.2;
    drawn.AreaBelowTipRequired = 0.8;
    drawn.Bite = 0.03;
    drawn.MinimumDepth = 0.4;
    drawn.ToothFaceLength = 0.7;
    drawn.General.SaveMarker = 3;
    EXPECT_TRUE(ChangedValues(stored, drawn).isEmpty());
}

// Values a saw file may hold that the drawing corrects, on every example saw: whatever the
// drawing changes of what the file stores is named, and nothing is named when it changes
// nothing.
TEST_F(ChangedValuesTest, EveryStoredValueTheDrawingChangesIsNamed) {
    const std::pair<const char*, std::function<void(SawData&)>> oddities[] = {
        {"as designed", [](SawData&) {}},
        {"an Outside slot above the highest bolt circle",
         [](SawData& s) {
             s.HasSlots = kOn;
             s.SlotSet[0] = SlotSet{.Style = OutsideSlot, .Sets = 1, .Number = 4, .HookAngle = 5,
                                    .HoleDiameter = 0.5, .BoltCircle = s.Diameter - 1.25, .StartAngle = 45,
                                    .Width = 0.25};
         }},
        {"a keyway start beyond a turn",
         [](SawData& s) {
             if (isOn(s.HasKeyways))
                 s.KeywaySet[0].StartAngle = -400;
         }},
        {"a variable-pitch depth below the depth drawn",
         [](SawData& s) {
             if (!isOn(s.General.VariablePitch))
                 return;
             s.General.VariableDepth = kOn;
             s.General.SegmentDepth = {0.2, 0.2, 0.2, 0, 0, 0, 0};
         }},
        {"a gullet depth of 0", [](SawData& s) { s.GulletDepth = 0; }},
        {"a slot start far beyond a turn", [](SawData& s) { s.SlotSet[0].StartAngle = 1000; }},
    };
    for (const ExampleSaw& e : ExampleSaws()) {
        for (const auto& [what, odd] : oddities) {
            SawData stored = e.saw;
            odd(stored);
            const SawData drawn = Drawn(stored);
            const QStringList lines = ChangedValues(stored, drawn);
            const bool changed = Entered(stored) != Entered(drawn);
            EXPECT_EQ(!lines.isEmpty(), changed)
                << e.fileName.toStdString() << ", " << what << ": " << lines.join(QLatin1Char('|')).toStdString();
        }
    }
    // The three the user met: the 24 in saw's Outside bolt circle, a variable-pitch depth and a
    // keyway start.
    SawData slotted = Example("bore-keyways-pinholes-slots.saw");
    slotted.SlotSet[0] = SlotSet{.Style = OutsideSlot, .Sets = 1, .Number = 6, .HookAngle = 5, .HoleDiameter = 0.3,
                               .BoltCircle = 22.75, .StartAngle = 0, .Width = 0.125};
    slotted.KeywaySet[0].StartAngle = -400;
    const QStringList told = ChangedValues(slotted, Drawn(slotted));
    EXPECT_EQ(told.filter(QStringLiteral("Slot set 1 Bolt Circle: 22.750 becomes ")).size(), 1)
        << told.join('|').toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("Keyway set 1 Start Angle: -400.000 becomes ")).size(), 1)
        << told.join('|').toStdString();
    SawData pitch = Example("variable-pitch.saw");
    pitch.General.VariableDepth = kOn;
    pitch.General.SegmentDepth = {0.2, 0.2, 0.2, 0, 0, 0, 0};
    EXPECT_EQ(ChangedValues(pitch, Drawn(pitch))
                  .filter(QStringLiteral("Variable Pitch 1st Tooth Depth: 0.200 becomes "))
                  .size(),
              1);
}

} // namespace
} // namespace vantrel
