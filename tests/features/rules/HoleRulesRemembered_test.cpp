// What the hole rules keep of the parts they measured (each part's pieces, the answers about two
// parts, a refusal and its limit) is never stale: a rule asked, one value of one part changed (or
// the places a limit is shown to), and the rule asked again answers as a program that asks it for
// the first time. The first time is asked on a thread of its own, which keeps nothing yet.
#include "features/rules/HoleRules.h"

#include "ExampleSaws.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/HoleParts.h"
#include "geometry/ToothGeometry.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace vantrel {
namespace {

// Every hole rule a window asks of the saw, and what the drawing leaves out, in one text.
std::string Answers(const SawData& saw) {
    std::string told;
    const auto add = [&](const char* rule, const QString& answer) {
        told += std::string(rule) + ": " + answer.toStdString() + "\n";
    };
    for (int i = 0; i < 2; ++i) {
        add("slot set drawn", SlotSetDrawingFault(saw, i));
        add("slot set entered", SlotSetEntryFault(saw, i, saw.SlotSet[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < 3; ++i) {
        add("pinhole set entered",
            PinholeSetFault(saw, i, saw.PinholeSet[static_cast<std::size_t>(i)], PinholeValue::Diameter));
        add("pinhole set drawn", PinholeSetDrawingFault(saw, i));
    }
    add("bore", BorePinholesFault(saw, saw.Bore));
    add("keyway width", KeywayPinholesFault(saw, 0, saw.KeywaySet[0], KeywayValue::Width));
    add("keyway depth", KeywayPinholesFault(saw, 1, saw.KeywaySet[1], KeywayValue::Depth));
    QStringList drawn;
    for (const int i : DrawnSlotSets(saw))
        drawn << QString::number(i);
    add("slot sets drawn", drawn.join(QLatin1Char(',')));
    add("most teeth", QString::number(MostTeethDrawn(saw)));
    return told;
}

// The answers of a program that has kept nothing.
std::string FirstAnswers(const SawData& saw) {
    std::string told;
    std::thread([&] { told = Answers(saw); }).join();
    return told;
}

// The 48 in saw of two Simple slot sets on alternate gullets, three pinhole sets, a bore and
// two keyway sets, with 120 teeth (their clearance held to the shallower gullet) and 60 slots a
// set.
SawData SmallSlotSets() {
    SawData saw = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/two-simple-sets-1365-48in.saw")).Saw;
    saw.NumTeeth = 120;
    saw.ClearanceAngle = 2;
    saw.SlotSet[0].Number = saw.SlotSet[1].Number = 60;
    saw.SlotSet[1].StartAngle = 3;
    return saw;
}

TEST(HoleRulesRemembered, AValueChangedIsAnsweredAsTheFirstTime) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    SawData crowded = SmallSlotSets();
    // Set 2 on set 1's gullets, and the pinholes of set 3 out among the slots: refusals with
    // limits to show.
    crowded.SlotSet[1].StartAngle = 0;
    crowded.PinholeSet[2].BoltCircle = 44.4;
    // Set 1 made Outside round a bore just inside it: measured against the bore with its keyways
    // as drawn.
    SawData byTheBore = SmallSlotSets();
    byTheBore.SlotSet[0].Style = OutsideSlot;
    byTheBore.SlotSet[0].BoltCircle = 12;
    byTheBore.Bore.BoreDiameter = 11.3;
    const struct {
        const char* name;
        std::function<void(SawData&)> change;
    } changes[] = {
        {"set 1 turned onto set 2's gullets", [](SawData& s) { s.SlotSet[0].StartAngle = 3; }},
        {"set 1 longer", [](SawData& s) { s.SlotSet[0].TotalLength = 19; }},
        {"set 1 of fewer slots", [](SawData& s) { s.SlotSet[0].Number = 40; }},
        {"set 1 made Quiet", [](SawData& s) { s.SlotSet[0].Style = QuietSlot; }},
        {"set 2 turned onto set 1's gullets", [](SawData& s) { s.SlotSet[1].StartAngle = 0; }},
        {"set 2 shorter", [](SawData& s) { s.SlotSet[1].TotalLength = 2.4; }},
        {"pinholes of set 1 wider", [](SawData& s) { s.PinholeSet[0].Diameter = 6; }},
        {"pinholes of set 2 out among the slots", [](SawData& s) { s.PinholeSet[1].BoltCircle = 44.5; }},
        {"pinholes of set 3 more", [](SawData& s) { s.PinholeSet[2].Number = 120; }},
        {"the bore wider", [](SawData& s) { s.Bore.BoreDiameter = 10.2; }},
        {"keyways of set 1 deeper", [](SawData& s) { s.KeywaySet[0].Depth = 3.2; }},
        {"keyways of set 1 a little deeper", [](SawData& s) { s.KeywaySet[0].Depth = 0.6; }},
        {"the hook", [](SawData& s) { s.HookAngle = 5; }},
        {"the teeth fewer", [](SawData& s) { s.NumTeeth = 90; }},
        {"the blade smaller", [](SawData& s) { s.Diameter = 40; }},
        {"the notes", [](SawData& s) { s.General.GeneralText = "another note"; }},
        {"the places shown", [](SawData&) { Settings().DisplayPlaces = 4; }},
        {"the places kept", [](SawData&) { Settings().DecimalPlaces = 4; }},
        {"the drawing's room", [](SawData&) { Settings().MemorySize = 16000; }},
    };
    int changedAnswers = 0;
    for (const SawData& base : {SmallSlotSets(), crowded, byTheBore}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            Settings() = saved;
            const std::string before = Answers(base);
            SawData changed = base;
            c.change(changed);
            const std::string after = Answers(changed);
            EXPECT_EQ(after, FirstAnswers(changed));
            changedAnswers += after != before;
            // And back: what was kept of the saw before is still its answer.
            Settings() = saved;
            EXPECT_EQ(Answers(base), before);
        }
    }
    Settings() = saved;
    // The changes reach the answers: most of them change what some rule says.
    EXPECT_GT(changedAnswers, static_cast<int>(std::size(changes)));
}

// A slot set's pieces are built on the tooth the drawing builds its slots from, with the tip
// loops the Loops setting draws, whatever tooth was designed before: else the pieces, and every
// answer kept by them, would follow whichever window happened to design a tooth last.
TEST(HoleRulesRemembered, SlotsAreBuiltOnTheToothTheDrawingDesigns) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const bool wasActive = LoopsActive;
    Settings() = AppSettings{};
    Settings().LoopType = 1;
    SawData saw;
    for (const ExampleSaw& example : ExampleSaws())
        if (example.fileName == QStringLiteral("triple-radius.saw"))
            saw = example.saw;
    ASSERT_GT(saw.NumTeeth, 0);
    SlotSet set{};
    set.Style = OutsideSlot;
    set.Sets = 1;
    set.Number = 4;
    set.Width = 0.4;
    set.HoleDiameter = 0.5;
    set.HoleCentered = kOn;
    set.BoltCircle = saw.Diameter - 2 * saw.GulletDepth - 0.5;
    set.StartAngle = 0.5625;
    saw.SlotSet[0] = set;
    saw.HasSlots = kOn;
    for (const bool loops : {false, true}) {
        SCOPED_TRACE(loops ? "loops drawn" : "no loops");
        Settings().Loops = loops;
        // The drawing designs the teeth with loops as set, then builds the slots.
        LoopsActive = loops;
        const std::uint64_t asDrawn = EntityListDigest(SlotSetGround(saw, set));
        LoopsActive = !loops;
        EXPECT_EQ(EntityListDigest(SlotSetGround(saw, set)), asDrawn);
    }
    LoopsActive = wasActive;
    Settings() = saved;
}

// A bore or a keyway entered is judged against the slots as they stand: no slot is shaped or
// placed by the bore or the keyways, so the pieces the drawing kept of a set are the ones the
// rules measure the new bore by, never built again for it. Any other value of the saw the slots
// are built from builds them anew.
TEST(HoleRulesRemembered, TheSlotsAreKeptWhileTheBoreOrAKeywayIsEntered) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const SawData saw = SmallSlotSets();
    const struct {
        const char* name;
        std::function<void(SawData&)> change;
        bool kept;
    } changes[] = {
        {"the bore wider", [](SawData& s) { s.Bore.BoreDiameter += 0.5; }, true},
        {"a keyway deeper", [](SawData& s) { s.KeywaySet[0].Depth += 0.1; }, true},
        {"the keyways taken off", [](SawData& s) { s.HasKeyways = kOff; }, true},
        {"the bore taken off", [](SawData& s) { s.HasBore = kOff; }, true},
        {"the hook", [](SawData& s) { s.HookAngle += 1; }, false},
        {"the blade smaller", [](SawData& s) { s.Diameter -= 1; }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) {
            const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
            const PartPiecesPtr kept = SlotSetPieces(saw, set);
            SawData changed = saw;
            c.change(changed);
            EXPECT_EQ(SlotSetPieces(changed, set)->id == kept->id, c.kept);
        }
    }
    Settings() = saved;
}

} // namespace
} // namespace vantrel
