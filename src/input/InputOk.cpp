// The tabbed input dialog's OK rules.
#include "input/InputOk.h"

#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/drawing/DrawingFit.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "features/teeth/ToothCut.h"
#include "input/InputSlotSets.h"

namespace vantrel::input {

namespace {

// The set-count rule: each valid set i counts as set i + 1 in its own mark and in the first
// set's; an invalid set after sets that were all counted keeps the count and takes it as its
// mark. So the first set's mark ends one more than the last valid set, and the flag is on when
// any set is valid.
template <typename Sets, typename Valid> void CountSets(Flag16& flag, Sets& sets, int used, Valid valid) {
    using Mark = decltype(sets[0].Sets);
    for (int i = 0; i < used; ++i) {
        auto& set = sets[static_cast<std::size_t>(i)];
        auto& first = sets[0].Sets;
        if (valid(set)) {
            flag = kOn;
            first = static_cast<Mark>(i + 1);
            set.Sets = static_cast<Mark>(i + 1);
        } else if (i == 0) {
            flag = kOff;
            first = 0;
        } else if (first == i) {
            flag = kOn;
            set.Sets = static_cast<Mark>(i);
        }
    }
}

} // namespace

void ApplyOkRules(SawData& s) {
    if (s.General.NumberOfSaws > 0)
        s.HasGeneral = kOn;
    // The bore counts as the main window counts it for its style: an untouched tab has none.
    s.HasBore = BoreIsComplete(s.Bore) ? kOn : kOff;
    // As there too, a description typed for an Other Bore does not stay with another style.
    const auto style = s.Bore.BoreStyle;
    if (style == RoundBore || style == ImportBore || style == LobeSpline || style == InvoluteSpline)
        s.General.OtherBoreText = "";
    s.HasPower = s.General.HorsePower > 0 ? kOn : kOff;
    if (BoreTakesKeyways(s.Bore))
        CountSets(s.HasKeyways, s.KeywaySet, kKeywaySetsUsed, KeywaySetComplete);
    else
        s.HasKeyways = kOff;
    CountSets(s.HasPinholes, s.PinholeSet, kPinholeSetsUsed, PinholeSetComplete);
    // The teeth count when they can be cut, their root outside the bore settled above.
    s.HasTooth = ToothCanBeCut(s) ? kOn : kOff;
    SettleSlotSets(s);
    if (isOn(s.HasTooth)) {
        CountSets(s.HasSlots, s.SlotSet, kSlotSetsUsed, [](const SlotSet& v) {
            return v.HoleDiameter > 0 && v.Number > 0 && (v.TotalLength > 0 || v.FaceLength > 0);
        });
    } else {
        s.HasSlots = kOff;
    }
}

SawData AsOkTakesIt(const SawData& saw) {
    SawData taken = saw;
    ApplyOkRules(taken);
    return taken;
}

QString OkRefusal(const SawData& saw) {
    const SawData taken = AsOkTakesIt(saw);
    // The dialog starts from a saw of no slots: the pinholes are all drawn, and every set that
    // gives way to another is new.
    SawData bare = taken;
    bare.HasSlots = kOff;
    bare.SlotSet = {};
    return JudgeWholeSaw(bare, taken);
}

QString RoomRefusal(const SawData& before, const SawData& after) {
    const SawData taken = AsOkTakesIt(after);
    const QString full = DrawingTooSmall(taken);
    if (full.isEmpty() || !DrawingHoldsSaw(AsOkTakesIt(before)))
        return {};
    return full;
}

int MostTeethAsOkTakesIt(const SawData& saw) {
    return MostTeethDrawn(AsOkTakesIt(saw));
}

QString TooManyTeethAsOkTakesIt(const SawData& saw) {
    return TooManyTeethText(AsOkTakesIt(saw));
}

} // namespace vantrel::input
