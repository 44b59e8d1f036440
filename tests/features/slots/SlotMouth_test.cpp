// Simple and Outside slots open the tooth outline where their sides really meet it: every tooth
// style, seat or not, every hook, start angle, width and bolt circle the slot editor allows.
#include "ExampleSaws.h"
#include "features/ExportedOutline.h"

#include "document/Settings.h"
#include "features/rules/SlotSetOwnRules.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vantrel {
namespace {

class SlotMouthTest : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// Built, with its teeth and slots drawn, and an outline that can be cut: empty; else what is not.
std::string Problems(const SawData& saw) {
    return testing::ExportedOutlineFault(saw);
}

SawData Example(const char* name) {
    for (const ExampleSaw& e : ExampleSaws())
        if (e.fileName == QLatin1String(name))
            return e.saw;
    ADD_FAILURE() << name;
    return {};
}

SlotSet OutsideSet(double hook, double start, double boltCircle, double hole = 0.375, double width = 0.125) {
    SlotSet s;
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = 4;
    s.HoleDiameter = hole;
    s.HookAngle = hook;
    s.StartAngle = start;
    s.Width = width;
    s.BoltCircle = boltCircle;
    s.HoleCentered = kOn;
    return s;
}

TEST_F(SlotMouthTest, TheCasesOfTheReportAreClosed) {
    // The example with every feature, its first set made an Outside set leaning back.
    SawData every = Example("bore-keyways-pinholes-slots.saw");
    every.SlotSet[0] = OutsideSet(-25, 0, 15);
    EXPECT_EQ(Problems(every), "");

    // A 24 in, 60-tooth Round Back with a seat.
    SawData seat = Example("round-back.saw");
    seat.Diameter = 24;
    seat.NumTeeth = 60;
    seat.GulletRadius = 0.4375;
    seat.GulletDepth = 0.625;
    seat.GulletBackAngle = 10;
    seat.Seat = kOn;
    seat.SeatWidth = 0.1875;
    seat.SeatHeight = 0.25;
    seat.HasSlots = kOn;
    for (const auto& [hook, start] : {std::pair{0.0, 0.0}, {-25.0, 0.0}, {25.0, 2.0}}) {
        seat.SlotSet[0] = OutsideSet(hook, start, 15);
        EXPECT_EQ(Problems(seat), "") << hook << " " << start;
    }
    SawData plain = Example("round-back.saw");
    plain.HasSlots = kOn;
    for (const auto& [hook, start] : {std::pair{-25.0, 0.0}, {25.0, 2.0}}) {
        plain.SlotSet[0] = OutsideSet(hook, start, 15);
        EXPECT_EQ(Problems(plain), "") << hook << " " << start;
    }

    // Double Radius at the largest bolt circle, leaning back.
    SawData doubleRadius = Example("double-radius.saw");
    doubleRadius.HasSlots = kOn;
    doubleRadius.SlotSet[0] = OutsideSet(-25, 0, 1000);
    EXPECT_EQ(Problems(doubleRadius), "");
}

// A saw of every tooth style, with and without a seat, from the example blades.
std::vector<SawData> Blades() {
    std::vector<SawData> blades;
    const std::vector<ExampleSaw> examples = ExampleSaws();
    for (const ExampleSaw& e : examples) {
        if (isOn(e.saw.HasSlots) || isOn(e.saw.General.VariablePitch))
            continue;
        blades.push_back(e.saw);
        SawData seat = e.saw;
        seat.Seat = kOn;
        seat.SeatHeight = 0.1;
        seat.SeatWidth = 0.05;
        blades.push_back(seat);
    }
    return blades;
}

TEST_F(SlotMouthTest, EverySlotTheEditorAllowsOpensAClosedOutline) {
    int tried = 0;
    for (const SawData& blade : Blades()) {
        for (const std::int16_t style : {SimpleSlot, OutsideSlot}) {
            if (!SlotStyleAllowed(blade.ToothStyle, style))
                continue;
            for (const double hook : {-25.0, 0.0, 25.0})
                for (const double start : {0.0, 2.0, 4.5, 8.0})
                    for (const double reach : {0.0, 0.5, 1.0}) // bolt circle or length, least to largest
                        for (const double hole : {0.25, 0.375})
                            // Narrow, centred on its hole or flush with it; as wide as the hole.
                            for (const auto& [narrow, centred] :
                                 {std::pair{true, true}, {true, false}, {false, true}}) {
                                SawData saw = blade;
                                saw.HasSlots = kOn;
                                SlotSet& set = saw.SlotSet[0];
                                set = OutsideSet(hook, start, 0, hole);
                                set.Style = style;
                                set.Width = LimitSlotWidth(style, narrow ? 0 : hole, hole);
                                set.HoleCentered = centred ? kOn : kOff;
                                const double least = saw.Diameter / 4 + hole;
                                set.BoltCircle = least + reach * (HighestSlotBoltCircle(saw, hole) - least);
                                set.TotalLength = 0.5 + 2 * reach;
                                ++tried;
                                const std::string problems = Problems(saw);
                                ASSERT_EQ(problems, "")
                                    << "tooth style " << saw.ToothStyle
                                    << (isOn(saw.Seat) ? " with seat" : "") << ", slot style " << style
                                    << ", hook " << hook << ", start " << start << ", reach " << reach
                                    << ", hole " << hole << ", width " << set.Width
                                    << (centred ? ", centred" : "");
                            }
        }
    }
    EXPECT_GT(tried, 2000);
}

} // namespace
} // namespace vantrel
