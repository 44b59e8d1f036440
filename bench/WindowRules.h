// Every rule a window asks of a saw, by the name of the value or the command it judges (and, named
// "... door", the same entry through the door the window enters it by: its rules, then the last
// word of the outline check): the tooth editor's count and Send, the bore's Enter, each keyway and pinhole value, each slot
// set's entry, count and step-by-step prompts, the sets the drawing leaves out, the slot
// editor's Send, and what the opening and the export ask of the whole saw. Each rule is asked of
// the sets the saw holds, with the values they hold; `enter` moves the value it judges by a hair,
// as a value typed for the first time into a saw the program has drawn.
#pragma once

#include "document/SawData.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/opening/FileValues.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/ToothCut.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::bench {

// One rule as the benchmarks use it: `ask` gives its answer as text, which may be a fault, a count
// or a list, so answers from two runs can be compared as strings, and `enter` moves the value it
// judges by one hair in place.
struct WindowRule {
    std::string name;
    std::function<QString(const SawData&)> ask;
    std::function<void(SawData&)> enter;
};

// What the opening holds of a saw file's values before it draws the saw.
inline void HoldAsOpened(SawData& saw) {
    // Works on the saw through its reference, so a caller that still needs the saw as given must
    // hand in a copy.
    HoldFileValues(saw);
}

// The bore the windows judge: the one entered.
inline QString BoreRule(const SawData& s) {
    // Judges the saw's own Bore against the rest of the saw, the bore the windows have entered.
    return BoreEntryFault(s, s.Bore);
}

// The keyway rule of the windows for value `value` of set `k`.
inline QString KeywayRule(const SawData& s, int k, KeywayValue value) {
    // `k` indexes KeywaySet with no check here; WindowRules passes only `k` below its clamped set
    // count.
    return KeywayEntryFault(s, k, s.KeywaySet[static_cast<std::size_t>(k)], value);
}

// How many keyway, pinhole and slot rules there are is fixed from `saw` when the list is built;
// each ask and enter then reads or moves the sets of whatever saw it is handed, by index. Rules
// come in the order teeth, bore, keyways, pinholes, slots, then the whole saw.
inline std::vector<WindowRule> WindowRules(const SawData& saw) {
    // One hair is 1e-9: an enter turns a hook of 20 into 20.000000001.
    constexpr double kHair = 1e-9;
    std::vector<WindowRule> rules;
    // Appends to `rules` through its reference, so the order of the add calls below is the order
    // of the list.
    const auto add = [&](std::string name, std::function<QString(const SawData&)> ask,
                         std::function<void(SawData&)> enter) {
        rules.push_back({std::move(name), std::move(ask), std::move(enter)});
    };
    // Enter for rules that judge the whole tooth or the whole saw rather than one set's value.
    const auto hook = [](SawData& s) { s.HookAngle += kHair; };
    add(
        "teeth Send", [](const SawData& s) { return ToothCutFault(s); }, hook);
    add(
        "teeth count", [](const SawData& s) { return QString::number(MostTeethDrawn(s)); }, hook);
    add(
        "teeth Send door",
        [](const SawData& s) {
            // The door judges a change: a copy moved by the same hair an enter adds is checked for
            // a cut fault first, and JudgeTeethEntry compares the saw as held with that copy only
            // when the cut has none.
            SawData after = s;
            after.HookAngle += kHair;
            if (QString fault = ToothCutFault(after); !fault.isEmpty())
                return fault;
            return JudgeTeethEntry(s, after);
        },
        hook);
    const auto bore = [](SawData& s) {
        s.Bore.BoreDiameter += kHair;
        s.Bore.MajorDiameter += kHair;
    };
    add("bore Enter", BoreRule, bore);
    add(
        "bore Enter door", [](const SawData& s) { return JudgeBoreEntry(s, s.Bore); }, bore);
    // Each row pairs the value a keyway rule judges with the field its enter moves; every set gets
    // one rule per row, named "keyway <n> <what>".
    const struct {
        const char* what;
        KeywayValue value;
        double KeywaySet::*member;
    } keywayValues[] = {{"number", KeywayValue::Number, &KeywaySet::StartAngle},
                        {"width", KeywayValue::Width, &KeywaySet::Width},
                        {"depth", KeywayValue::Depth, &KeywaySet::Depth},
                        {"fillet", KeywayValue::FilletRadius, &KeywaySet::FilletRadius},
                        {"start", KeywayValue::StartAngle, &KeywaySet::StartAngle}};
    // The set count comes from set 0 alone and is clamped to at least 1, so keyways switched on
    // with Sets 0 still give one set's rules; keyways off give none.
    const int keyways = isOn(saw.HasKeyways) ? std::clamp<int>(saw.KeywaySet[0].Sets, 1, kKeywaySetsUsed) : 0;
    for (int k = 0; k < keyways; ++k)
        for (const auto& v : keywayValues)
            add(
                "keyway " + std::to_string(k + 1) + " " + v.what,
                [k, value = v.value](const SawData& s) { return KeywayRule(s, k, value); },
                [k, member = v.member](SawData& s) {
                    s.KeywaySet[static_cast<std::size_t>(k)].*member += kHair;
                });
    // The width door rules come after every set's value rules, one for each set.
    for (int k = 0; k < keyways; ++k)
        add(
            "keyway " + std::to_string(k + 1) + " width door",
            [k](const SawData& s) {
                return JudgeKeywayEntry(s, k, s.KeywaySet[static_cast<std::size_t>(k)], KeywayValue::Width);
            },
            [k](SawData& s) { s.KeywaySet[static_cast<std::size_t>(k)].Width += kHair; });
    const struct {
        const char* what;
        PinholeValue value;
        double PinholeSet::*member;
    } pinholeValues[] = {{"diameter", PinholeValue::Diameter, &PinholeSet::Diameter},
                         {"bolt circle", PinholeValue::BoltCircle, &PinholeSet::BoltCircle}};
    // Counted like the keyways: set 0's Sets, clamped to 1 through kPinholeSetsUsed, or 0 when
    // pinholes are off.
    const int pinholes =
        isOn(saw.HasPinholes) ? std::clamp<int>(saw.PinholeSet[0].Sets, 1, kPinholeSetsUsed) : 0;
    for (int p = 0; p < pinholes; ++p) {
        const std::string set = "pinhole " + std::to_string(p + 1) + " ";
        // The count, count door and drawn rules judge the set as a whole rather than one field, so
        // their enter moves the set's start angle.
        const auto start = [p](SawData& s) { s.PinholeSet[static_cast<std::size_t>(p)].StartAngle += kHair; };
        for (const auto& v : pinholeValues)
            add(
                set + v.what,
                [p, value = v.value](const SawData& s) {
                    return PinholeSetFault(s, p, s.PinholeSet[static_cast<std::size_t>(p)], value);
                },
                [p, member = v.member](SawData& s) {
                    s.PinholeSet[static_cast<std::size_t>(p)].*member += kHair;
                });
        add(
            set + "diameter door",
            [p](const SawData& s) {
                return JudgePinholeEntry(s, p, s.PinholeSet[static_cast<std::size_t>(p)], PinholeValue::Diameter);
            },
            [p](SawData& s) { s.PinholeSet[static_cast<std::size_t>(p)].Diameter += kHair; });
        add(
            set + "count",
            [p](const SawData& s) {
                // Only the text the count prompt tells is kept as the answer.
                return TypedPinholeCount(s.PinholeSet[static_cast<std::size_t>(p)].Number, s, p).told;
            },
            start);
        add(
            set + "count door",
            [p](const SawData& s) {
                return JudgePinholeCount(s.PinholeSet[static_cast<std::size_t>(p)].Number, s, p).told;
            },
            start);
        add(
            set + "drawn", [p](const SawData& s) { return PinholeSetDrawingFault(s, p); }, start);
    }
    const struct {
        const char* what;
        SlotValue value;
        double SlotSet::*member;
    } slotValues[] = {{"step length", SlotValue::TotalLength, &SlotSet::TotalLength},
                      {"step hook", SlotValue::HookAngle, &SlotSet::HookAngle},
                      {"step width", SlotValue::Width, &SlotSet::Width},
                      {"step bolt circle", SlotValue::BoltCircle, &SlotSet::BoltCircle},
                      {"step start", SlotValue::StartAngle, &SlotSet::StartAngle}};
    // Here the number of sets comes from SlotSetsInUse rather than from set 0's Sets field.
    const int slotSets = isOn(saw.HasSlots) ? SlotSetsInUse(saw) : 0;
    for (int i = 0; i < slotSets; ++i) {
        const std::string set = "slot " + std::to_string(i + 1) + " ";
        const auto start = [i](SawData& s) { s.SlotSet[static_cast<std::size_t>(i)].StartAngle += kHair; };
        add(
            set + "entered",
            [i](const SawData& s) { return SlotSetEntryFault(s, i, s.SlotSet[static_cast<std::size_t>(i)]); },
            start);
        add(
            set + "entered door",
            [i](const SawData& s) { return JudgeSlotSetEntry(s, i, s.SlotSet[static_cast<std::size_t>(i)]); },
            start);
        add(
            set + "count",
            [i](const SawData& s) {
                return TypedSlotCount(s.SlotSet[static_cast<std::size_t>(i)].Number, s, i).told;
            },
            start);
        add(
            set + "count door",
            [i](const SawData& s) {
                return JudgeSlotCount(s.SlotSet[static_cast<std::size_t>(i)].Number, s, i).told;
            },
            start);
        add(
            set + "drawn", [i](const SawData& s) { return SlotSetDrawingFault(s, i); }, start);
        for (const auto& v : slotValues)
            add(
                set + v.what,
                [i, value = v.value](const SawData& s) {
                    return SlotSetValueFault(s, i, s.SlotSet[static_cast<std::size_t>(i)], value).told;
                },
                [i, member = v.member](SawData& s) {
                    s.SlotSet[static_cast<std::size_t>(i)].*member += kHair;
                });
        add(
            set + "step last door",
            [i](const SawData& s) {
                // Judges the same start angle as "step start", but through JudgeSlotSetValue with
                // its last argument true.
                return JudgeSlotSetValue(s, i, s.SlotSet[static_cast<std::size_t>(i)], SlotValue::StartAngle, true)
                    .told;
            },
            start);
    }
    // The rules on all slot sets at once are added only when at least one set is in use; their
    // enter moves set 0's start angle.
    if (slotSets > 0) {
        const auto start = [](SawData& s) { s.SlotSet[0].StartAngle += kHair; };
        add(
            "slots drawn",
            [](const SawData& s) {
                // The answer lists the drawn sets from 1 up, joined by commas: sets 0 and 2 drawn
                // give "1,3", and none drawn gives an empty string.
                QStringList drawn;
                for (const int i : DrawnSlotSets(s))
                    drawn << QString::number(i + 1);
                return drawn.join(QLatin1Char(','));
            },
            start);
        add(
            "slots Send",
            [](const SawData& s) { return SlotsSentFault(s, s); },
            start);
    }
    // Every reason the opening gives for what it leaves out, joined by '|' so that one string
    // holds them all.
    add(
        "opening not drawn", [](const SawData& s) { return NotDrawnReasons(s).join(QLatin1Char('|')); },
        hook);
    add(
        "export refusal", [](const SawData& s) { return ExportRefusal(s); }, hook);
    add(
        "export outline check",
        [](const SawData& s) {
            // Only the number of problems is compared, as text such as "3 problems", not what they
            // say.
            return QString::number(CheckSawOutline(s).size()) + QStringLiteral(" problems");
        },
        hook);
    return rules;
}

} // namespace vantrel::bench
