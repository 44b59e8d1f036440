// Which parts make up the drawn saw, and in what order, for the saws whose parts differ from
// their flags: teeth not drawn, slots on a variable pitch or without drawn teeth, keyways that
// cannot be cut, a bore that is not drawn.
#include "features/drawing/DrawnParts.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every part, each one the drawing takes: a tooth that can be cut, keyways narrower than their
// round bore, slots on an even pitch.
SawData EveryPart() {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 40;
    saw.ClearanceAngle = 10;
    saw.GulletRadius = 0.2;
    saw.HasPinholes = kOn;
    saw.HasKeyways = kOn;
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = RoundBore;
    saw.Bore.BoreDiameter = 2;
    saw.KeywaySet[0].Sets = 1;
    saw.KeywaySet[0].Number = 2;
    saw.KeywaySet[0].Width = 0.25;
    saw.KeywaySet[0].Depth = 0.1;
    saw.HasSlots = kOn;
    return saw;
}

// Inside slots, which need no teeth: closed in the plate, they cut cleanly on their own.
void AddInsideSet(SawData& saw) {
    SlotSet& set = saw.SlotSet[0];
    set.Style = InsideSlot;
    set.Sets = 1;
    set.Number = 4;
    set.HoleDiameter = 0.25;
    set.Width = 0.125;
    set.FaceLength = 1;
    set.BoltCircle = 5;
}

} // namespace

TEST(DrawnParts, PartsAndTheirOrder) {
    using enum SawPart;
    const struct {
        const char* name;
        void (*change)(SawData&);
        std::vector<SawPart> drawn;
    } cases[] = {
        {"every part: keyways stand for the round bore", [](SawData&) {}, {Teeth, Pinholes, Keyways, Slots}},
        {"keyways wider than the bore: the bore drawn whole",
         [](SawData& s) { s.KeywaySet[0].Width = 3; },
         {Teeth, Pinholes, Bore, Slots}},
        {"keyways on a bore of another style: no centre hole",
         [](SawData& s) { s.Bore.BoreStyle = LobeSpline; },
         {Teeth, Pinholes, Slots}},
        {"keyways flagged on a round bore not flagged",
         [](SawData& s) { s.HasBore = kOff; },
         {Teeth, Pinholes, Keyways, Slots}},
        {"a bore without keyways", [](SawData& s) { s.HasKeyways = kOff; }, {Teeth, Pinholes, Bore, Slots}},
        {"a bore past the rim is not drawn, the teeth are",
         [](SawData& s) {
             s.HasKeyways = kOff;
             s.Bore.BoreDiameter = 20;
         },
         {Teeth, Pinholes, Slots}},
        {"a variable pitch: no slots",
         [](SawData& s) {
             s.General.VariablePitch = kOn;
             s.General.TeethPerSegment = 4;
             s.General.SegmentAngle = {8.1, 9.9, 9, 9, 0, 0, 0};
         },
         {Teeth, Pinholes, Keyways}},
        {"teeth that cannot be cut: neither they nor their slots",
         [](SawData& s) { s.NumTeeth = 2; },
         {Pinholes, Keyways}},
        {"tooth values kept unflagged: no teeth, no slots",
         [](SawData& s) { s.HasTooth = kOff; },
         {Pinholes, Keyways}},
        {"tooth values kept unflagged: Inside slots need no teeth",
         [](SawData& s) {
             s.HasTooth = kOff;
             AddInsideSet(s);
         },
         {Pinholes, Keyways, InsideSlots}},
        {"Inside slots with drawn teeth are among the slots",
         [](SawData& s) { AddInsideSet(s); },
         {Teeth, Pinholes, Keyways, Slots}},
        {"nothing", [](SawData& s) { s = SawData{}; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        SawData saw = EveryPart();
        c.change(saw);
        EXPECT_EQ(DrawnParts(saw), c.drawn);
        // The builds are told the same parts, and a build that fails (here the second) ends the
        // walk there.
        const std::size_t built = std::min<std::size_t>(2, c.drawn.size());
        std::vector<SawPart> told;
        const bool all = BuildDrawnParts(saw, [&](SawPart part) {
            told.push_back(part);
            return told.size() < 2;
        });
        EXPECT_EQ(all, c.drawn.size() < 2);
        EXPECT_EQ(told, std::vector<SawPart>(c.drawn.begin(),
                                             c.drawn.begin() + static_cast<std::ptrdiff_t>(built)));
        EXPECT_TRUE(fake.messages.shown.empty());
    }
}
