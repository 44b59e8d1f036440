// Outside slots told to meet a round centred bore at every start angle: a search of the start angle
// asking the entry's rule at every value it tries takes none of them, and no start angle swept round
// the turn is taken by the set's own rule; where the bore is keyed, the hole crosses the bore's
// circle or lies outside it, the hook is steep or the geometry is rounded coarsely, nothing is told,
// and the step prompt names what the search names.
#include "features/rules/PartPairs.h"

#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/base/FeatureMath.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::SawOf;

class OutsideSlotsBore : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// The search SlotSetValueFault makes of the start angle of set `index`, entered as `set` into
// `saw`: half a turn either way in steps of an eighth of a tooth, the entry's rule at each value
// (clear of the pinholes and the other sets drawn, then the set's own rule).
NearestAccepted StartAngleSearched(const SawData& saw, int index, const SlotSet& set) {
    SawData judged = saw;
    judged.HasSlots = kOn;
    judged.SlotSet[static_cast<std::size_t>(index)].Number = 0;
    std::vector<HolePart> obstacles;
    if (isOn(judged.HasPinholes) && judged.NumTeeth >= 1) {
        const auto drawn = PinholeSetsToDraw(judged);
        for (const int j : DrawnPinholeSets(drawn))
            obstacles.push_back(
                PinholeSetPart(drawn[static_cast<std::size_t>(j)],
                               QStringLiteral("Slots must not overlap the pinholes of set %1: ").arg(j + 1)));
    }
    for (const int j : DrawnSlotSets(judged))
        if (j != index)
            if (std::optional<HolePart> o = SlotSetPart(judged, j, SlotsHead()))
                obstacles.push_back(std::move(*o));
    const double start = features::StartWithinTurn(set.StartAngle);
    const double pitch = saw.NumTeeth >= 1 ? 360.0 / saw.NumTeeth : 360.0;
    return NearestTakenByRule(
        start, start - 180, start + 180, pitch / 8,
        [&](double v) {
            SlotSet s = set;
            s.StartAngle = v;
            return !SlotSetClearOf(judged, s, obstacles) ? 1 : !SlotSetFits(judged, s) ? 2 : 0;
        },
        ShownValue);
}

TEST_F(OutsideSlotsBore, AtEveryStartOnlyWhereNoStartAngleIsTaken) {
    struct Case {
        const char* name;
        const char* file;
        int index;
        std::function<void(SawData&, SlotSet&)> change;
        bool every;
    };
    const auto none = [](SawData&, SlotSet&) {};
    // A keyway deep enough to reach the holes of a set moved out of the bore.
    const auto keyedToHoles = [](SawData& saw, SlotSet& set) {
        saw.Bore.BoreDiameter = 16;
        set.BoltCircle = 16.6754;
        saw.HasKeyways = kOn;
        saw.KeywaySet[0] = {};
        saw.KeywaySet[0].Sets = 1;
        saw.KeywaySet[0].Number = 1;
        saw.KeywaySet[0].Width = 1;
        saw.KeywaySet[0].Depth = 0.6;
        saw.KeywaySet[0].StartAngle = 40;
    };
    // clang-format off
    const Case cases[] = {
        {"12 on 12 teeth in the bore, among pinholes", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, none, true},
        {"its second set, centred holes, in the bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 1, none, true},
        {"4 on 60 teeth in a bore of 8", "outside-slots-bc7-in-bore-8.saw", 0, none, true},
        {"3 on 230 teeth in a bore of 36", "outside-slots-into-bore-100in.saw", 0, none, true},
        {"hooked back in a bore of 8", "outside-slots-bc7-in-bore-8.saw", 0,
         [](SawData&, SlotSet& s) { s.HookAngle = -12; }, true},
        {"the hole across the bore's circle", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0,
         [](SawData&, SlotSet& s) { s.BoltCircle = 17.25; }, false},
        {"the holes outside the bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0,
         [](SawData&, SlotSet& s) { s.BoltCircle = 18.5; }, false},
        {"a keyway reaching the holes outside the bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0,
         keyedToHoles, false},
        {"the file's keyways cut into the bore of 8", "outside-slots-bc7-in-bore-8.saw", 0,
         [](SawData& saw, SlotSet&) { saw.HasKeyways = kOn; }, false},
        {"a hook too steep to bound the hole", "outside-slots-bc7-in-bore-8.saw", 0,
         [](SawData&, SlotSet& s) { s.HookAngle = -40; }, false},
        {"rounded to one place", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0,
         [](SawData&, SlotSet&) { Settings().DecimalPlaces = 1; }, false},
        {"an Inside set in the bore", "outside-slots-bc7-in-bore-8.saw", 0,
         [](SawData&, SlotSet& s) { s.Style = InsideSlot; s.FaceLength = 1; }, false},
    };
    // clang-format on
    int told = 0, taken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings() = AppSettings{};
        SawData saw = SawOf(c.file);
        SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        c.change(saw, set);
        SawData judged = saw;
        judged.HasSlots = kOn;
        judged.SlotSet[static_cast<std::size_t>(c.index)].Number = 0;
        const bool every = OutsideSlotsMeetBoreAtEveryStart(judged, set);
        EXPECT_EQ(every, c.every);
        const NearestAccepted n = StartAngleSearched(saw, c.index, set);
        const QString step = SlotSetValueFault(saw, c.index, set, SlotValue::StartAngle).told;
        if (n.below || n.above) {
            ++taken;
            EXPECT_FALSE(every);
            if (!step.isEmpty()) {
                EXPECT_TRUE(step.endsWith(LessOrMore(QStringLiteral("the start angle"), n)))
                    << step.toStdString();
            }
        } else if (!step.isEmpty()) {
            EXPECT_TRUE(step.endsWith(QStringLiteral(": no slots of this set fit there")))
                << step.toStdString();
        }
        if (!every)
            continue;
        ++told;
        EXPECT_FALSE(step.isEmpty());
        // Every start round the turn, off the search's steps as well, is refused by the set's rule.
        for (int k = 0; k < 1440; ++k) {
            SlotSet s = set;
            s.StartAngle = set.StartAngle - 180 + k * 0.25 + 0.0371;
            EXPECT_FALSE(SlotSetFits(judged, s)) << "start " << s.StartAngle;
        }
    }
    EXPECT_GE(told, 4);
    EXPECT_GT(taken, 0);
}

} // namespace
} // namespace vantrel
