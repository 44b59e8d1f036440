// What the rules keep of what they measured (each part's pieces, the answers about two parts, a
// refusal and its limit, the teeth's outline, the drawing's fit) is never stale: the rules asked,
// one thing changed (any field of the saw record, any setting the outlines follow, the imported
// bore's outline in place, or a part moved to another set's number), and the rules asked again
// answer as a program that asks them for the first time. The first time is asked on a thread of
// its own, which keeps nothing yet.
#include "features/rules/HoleRules.h"

#include "ExampleSaws.h"
#include "document/SawFields.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/NotDrawn.h"
#include "features/rules/HoleParts.h"
#include "features/teeth/ToothCut.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothGeometry.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

// What is kept of a part's pieces: the band they lie in and, for slots that open the teeth, how
// many teeth they open and the tooth they open them from, as drawn.
QString Kept(const PartPieces& p) {
    QString kept = QStringLiteral("%1 to %2").arg(p.inner, 0, 'g', 12).arg(p.outer, 0, 'g', 12);
    if (!p.opened.Cuts.empty()) {
        EntityList tooth = NewEntityList();
        TeethToEntities(ToothArray{p.opened.Tooth}, tooth, 1);
        kept +=
            QStringLiteral(", %1 teeth opened of %2").arg(p.opened.Cuts.size()).arg(EntityListDigest(tooth));
    }
    return kept;
}

// The teeth's rule, every hole rule a window asks of the saw (a slot set entered anew, into the
// saw without it), what the drawing leaves out and the most teeth it holds, and the pieces kept of
// each part, in one text.
std::string Answers(const SawData& saw) {
    std::string told;
    const auto add = [&](const char* rule, const QString& answer) {
        told += std::string(rule) + ": " + answer.toStdString() + "\n";
    };
    add("teeth", ToothCutFault(saw));
    for (int i = 0; i < 2; ++i) {
        SawData before = saw;
        before.SlotSet[static_cast<std::size_t>(i)].Number = 0;
        add("slot set drawn", SlotSetDrawingFault(saw, i));
        add("slot set entered", SlotSetEntryFault(before, i, saw.SlotSet[static_cast<std::size_t>(i)]));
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
    add("not drawn", NotDrawnReasons(saw).join(QLatin1Char('\n')));
    add("most teeth", QString::number(MostTeethDrawn(saw)));
    for (int i = 0; i < 2; ++i)
        add("slot set pieces", Kept(*SlotSetPieces(saw, saw.SlotSet[static_cast<std::size_t>(i)])));
    for (int i = 0; i < 3; ++i)
        add("pinhole set pieces", Kept(*PinholeSetPieces(saw.PinholeSet[static_cast<std::size_t>(i)])));
    add("bore pieces", Kept(*BorePieces(saw)));
    return told;
}

// The answers of a program that has kept nothing.
std::string FirstAnswers(const SawData& saw) {
    std::string told;
    std::thread([&] { told = Answers(saw); }).join();
    return told;
}

// What the answers hang on beside the saw: the settings and the imported bore's outline.
struct Surroundings {
    AppSettings settings;
    EntityList imported = NewEntityList();

    void apply() const {
        Settings() = settings;
        ImportBoreEntities = imported;
    }
};

// One change of what the rules are asked about.
struct Change {
    std::string name;
    std::function<void(SawData&, Surroundings&)> change;
};

// `v` changed: a flag switched, a number moved a little (a count or a code by one), a text and
// reserved bytes by their first character.
template <typename T> void Changed(T& v, FieldRole role) {
    if constexpr (std::is_floating_point_v<T>) {
        v = v == 0 ? 0.25 : v + std::max(std::abs(v) / 20, 0.01);
    } else if constexpr (std::is_integral_v<T>) {
        if (role == FieldRole::Flag)
            v = isOn(v) ? kOff : kOn;
        else
            v = static_cast<T>(v + 1);
    } else if constexpr (requires { v.bytes; }) {
        v.bytes[0] = v.bytes[0] == 'x' ? 'y' : 'x';
    } else {
        v[0] = static_cast<std::remove_cvref_t<decltype(v[0])>>(v[0] + 1);
    }
}

template <typename T> struct RealArray : std::false_type {};
template <std::size_t N> struct RealArray<std::array<double, N>> : std::true_type {};

// A field of the saw record, each element of an array of reals a field of its own: its name,
// and whether the program keeps it for the file alone (reserved bytes, and the sets beyond those
// the windows enter), drawing nothing by it.
struct RecordField {
    std::string name;
    bool keptOnly = false;
};

// Walks the record's one list of fields (SawFields), changing those `pick` takes by their place.
class FieldChanges {
public:
    explicit FieldChanges(std::function<bool(int)> pick = {}) : pick_(std::move(pick)) {}

    template <typename T> void field(T& member, FieldName f) {
        const std::string name = prefix_ + (f.name ? f.name : "reserved bytes after " + last_);
        const bool keptOnly = beyondUsed_ || f.role == FieldRole::Reserved;
        if constexpr (RealArray<T>::value) {
            for (std::size_t i = 0; i < member.size(); ++i)
                visit(member[i], QString::fromStdString(name).arg(i + 1).toStdString(), f.role, keptOnly);
        } else {
            visit(member, name, f.role, keptOnly);
        }
        if (f.name)
            last_ = prefix_ + f.name;
    }
    template <typename A> void records(A& sets, const char* set) {
        using Set = std::remove_cvref_t<decltype(sets[0])>;
        const std::size_t used = std::is_same_v<Set, PinholeSet> ? kPinholeSetsUsed
                                 : std::is_same_v<Set, SlotSet>  ? kSlotSetsUsed
                                                                 : kKeywaySetsUsed;
        const std::string outer = prefix_;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            prefix_ = outer + set + " " + std::to_string(i + 1) + " ";
            beyondUsed_ = i >= used;
            SawFields(*this, sets[i]);
        }
        beyondUsed_ = false;
        prefix_ = outer;
    }
    template <typename S> void record(S& sub, const char* prefix) {
        const std::string outer = prefix_;
        prefix_ = outer + prefix;
        SawFields(*this, sub);
        prefix_ = outer;
    }

    std::vector<RecordField> fields;

private:
    template <typename T> void visit(T& v, const std::string& name, FieldRole role, bool keptOnly) {
        if (pick_ && pick_(static_cast<int>(fields.size())))
            Changed(v, role);
        fields.push_back({name, keptOnly});
    }

    std::function<bool(int)> pick_;
    std::string prefix_;
    std::string last_ = "the flags";
    bool beyondUsed_ = false;
};

std::vector<RecordField> RecordFields() {
    SawData any;
    FieldChanges walk;
    SawFields(walk, any);
    return walk.fields;
}

// Every field of the record the program draws by, each changed alone; those it keeps for the file
// alone each alone where `each` says so, else all at once.
std::vector<Change> EveryFieldChanged(bool each) {
    const std::vector<RecordField> fields = RecordFields();
    std::vector<Change> changes;
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (each || !fields[k].keptOnly)
            changes.push_back({fields[k].name, [k](SawData& s, Surroundings&) {
                                   FieldChanges one([k](int at) { return at == static_cast<int>(k); });
                                   SawFields(one, s);
                               }});
    if (!each)
        changes.push_back({"every field kept for the file alone", [fields](SawData& s, Surroundings&) {
                               FieldChanges kept([&fields](int at) {
                                   return fields[static_cast<std::size_t>(at)].keptOnly;
                               });
                               SawFields(kept, s);
                           }});
    return changes;
}

// An imported bore outline: a square `half` from the centre to each side.
EntityList Square(double half) {
    EntityList list = NewEntityList();
    for (const DrawEntity& side : {MakeLine(-half, -half, half, -half), MakeLine(half, -half, half, half),
                                   MakeLine(half, half, -half, half), MakeLine(-half, half, -half, -half)})
        AddEntity(list, side);
    return list;
}

// Every setting the outlines follow, each changed alone; a part moved to another set's number
// (the words that name its obstacles name the number); and the imported outline replaced in
// place (the same file name, new contents).
std::vector<Change> SettingsMovesAndOutline() {
    return {
        {"the places kept", [](SawData&, Surroundings& s) { s.settings.DecimalPlaces = 4; }},
        {"the places shown", [](SawData&, Surroundings& s) { s.settings.DisplayPlaces = 4; }},
        {"the drawing's room", [](SawData&, Surroundings& s) { s.settings.MemorySize *= 2; }},
        {"the loops", [](SawData&, Surroundings& s) { s.settings.Loops = !s.settings.Loops; }},
        {"the loop type", [](SawData&, Surroundings& s) { s.settings.LoopType = 3 - s.settings.LoopType; }},
        {"the loop size", [](SawData&, Surroundings& s) { s.settings.LoopSize *= 2; }},
        {"pinhole set 1 moved to set 2",
         [](SawData& s, Surroundings&) {
             const std::int16_t count = std::max<std::int16_t>(s.PinholeSet[0].Sets, 2);
             s.PinholeSet[1] = s.PinholeSet[0];
             s.PinholeSet[1].Sets = 2;
             s.PinholeSet[0] = {};
             s.PinholeSet[0].Sets = count;
         }},
        {"slot sets 1 and 2 swapped",
         [](SawData& s, Surroundings&) {
             std::swap(s.SlotSet[0], s.SlotSet[1]);
             std::swap(s.SlotSet[0].Sets, s.SlotSet[1].Sets);
         }},
        {"the imported outline replaced in place",
         [](SawData&, Surroundings& s) { s.imported = Square(EntityCount(s.imported) > 0 ? 3.3 : 1); }},
    };
}

SawData Example(const char* name) {
    for (const ExampleSaw& example : ExampleSaws())
        if (example.fileName == QLatin1String(name))
            return example.saw;
    ADD_FAILURE() << "no example " << name;
    return {};
}

// A saw the rules are asked about, and what surrounds it.
struct Base {
    const char* name;
    SawData saw;
    Surroundings around;
};

// Three saws, from the example of every part (a 24 in Round Back of 60 teeth with a 2 in round
// bore, keyways, two pinhole sets and six Quiet slots) and the variable-pitch example, each with
// limits to show, on a small drawing (its room asked for the most teeth is quickly counted).
std::vector<Base> Bases() {
    Surroundings plain;
    plain.settings = AppSettings{};
    plain.settings.MemorySize = 8000;
    std::vector<Base> bases;

    // Tip loops drawn: whether the saw has teeth decides the rim the loops are measured to. Four
    // Outside slots graze the ring of pinholes of set 1, set 2 is free for them to move to, and
    // those of set 3 lie beyond the root of the teeth; a second set of keyways stands beside the
    // first. The slots are switched off, so that the pinholes are drawn and each slot set entered
    // anew is measured against them.
    Surroundings looped = plain;
    looped.settings.Loops = true;
    SawData every = Example("bore-keyways-pinholes-slots.saw");
    every.HasSlots = kOff;
    every.SlotSet[1] = every.SlotSet[0];
    every.SlotSet[1].Sets = 2;
    every.SlotSet[1].StartAngle = 42;
    every.SlotSet[0] = {};
    every.SlotSet[0].Style = OutsideSlot;
    every.SlotSet[0].Sets = 2;
    every.SlotSet[0].Number = 4;
    every.SlotSet[0].HoleDiameter = 0.25;
    every.SlotSet[0].Width = 0.125;
    every.SlotSet[0].BoltCircle = 18;
    every.PinholeSet[0] = {3, 4, 0.5, 18, 2.2, {}};
    every.PinholeSet[1] = {};
    every.PinholeSet[2] = {3, 4, 0.5, 23.5, 0, {}};
    every.KeywaySet[0].Sets = 2;
    every.KeywaySet[1] = {0, 2, 2, 0.375, 0.2, 0.03, 0, {}, {}};
    bases.push_back({"every part, loops drawn", every, looped});

    // An imported bore just inside a set of Inside slots, a second set across the first's slots
    // that gives way to it.
    SawData imported = Example("bore-keyways-pinholes-slots.saw");
    imported.HasKeyways = kOff;
    imported.HasPinholes = kOff;
    imported.PinholeSet = {};
    imported.Bore.BoreStyle = ImportBore;
    SetBoreFilePath(imported.Bore, QStringLiteral("square.dxf"));
    imported.SlotSet[0] = {};
    imported.SlotSet[0].Style = InsideSlot;
    imported.SlotSet[0].Sets = 2;
    imported.SlotSet[0].Number = 4;
    imported.SlotSet[0].HoleDiameter = 0.5;
    imported.SlotSet[0].Width = 0.25;
    imported.SlotSet[0].FaceLength = 1;
    imported.SlotSet[0].BoltCircle = 7;
    imported.SlotSet[0].HoleCentered = kOn;
    imported.SlotSet[1] = imported.SlotSet[0];
    imported.SlotSet[1].BoltCircle = 10.7;
    Surroundings square = plain;
    square.imported = Square(2.4);
    bases.push_back({"an imported bore", imported, square});

    // A variable pitch with pinholes past the root of its teeth.
    SawData pitched = Example("variable-pitch.saw");
    pitched.HasPinholes = kOn;
    pitched.PinholeSet[0] = {1, 12, 0.5, 18.8, 0, {}};
    bases.push_back({"a variable pitch", pitched, plain});
    return bases;
}

TEST(HoleRulesRemembered, AValueChangedIsAnsweredAsTheFirstTime) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const EntityList importedWas = ImportBoreEntities;
    std::map<std::string, bool> reached;
    bool first = true;
    for (const Base& base : Bases()) {
        SCOPED_TRACE(base.name);
        // The fields kept for the file alone, each alone on the first saw.
        std::vector<Change> changes = EveryFieldChanged(first);
        first = false;
        for (Change& c : SettingsMovesAndOutline())
            changes.push_back(std::move(c));
        base.around.apply();
        const std::string before = Answers(base.saw);
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            SawData changed = base.saw;
            Surroundings around = base.around;
            c.change(changed, around);
            around.apply();
            const std::string after = Answers(changed);
            EXPECT_EQ(after, FirstAnswers(changed));
            reached[c.name] = reached[c.name] || after != before;
            // And back: what was kept of the saw before is still its answer.
            base.around.apply();
            EXPECT_EQ(Answers(base.saw), before);
        }
    }
    Settings() = saved;
    ImportBoreEntities = importedWas;
    // The changes reach the answers: the teeth switched on and off, every setting, every move and
    // the outline replaced among them, and more than a third of the fields the program draws by.
    for (const Change& c : SettingsMovesAndOutline())
        EXPECT_TRUE(reached[c.name]) << c.name;
    EXPECT_TRUE(reached["Teeth"]);
    int drawnBy = 0, reachedFields = 0;
    for (const RecordField& f : RecordFields())
        if (!f.keptOnly) {
            ++drawnBy;
            reachedFields += reached[f.name];
        }
    EXPECT_GT(reachedFields, drawnBy / 3);
}

// The 48 in saw of two Simple slot sets on alternate gullets, three pinhole sets, a bore and
// two keyway sets, with 120 teeth (their clearance held to the shallower gullet) and 60 slots a
// set: sets large enough to be measured against each other by their turns.
SawData SixtySlotSets() {
    SawData saw = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/two-simple-sets-1365-48in.saw")).Saw;
    saw.NumTeeth = 120;
    saw.ClearanceAngle = 2;
    saw.SlotSet[0].Number = saw.SlotSet[1].Number = 60;
    saw.SlotSet[1].StartAngle = 3;
    return saw;
}

// The same on a large saw, where the rules measure slot sets by their turns and search limits
// through refusals: the changes a saw maker makes most, each on sets apart, on sets crowded onto
// each other's gullets and on an Outside set just outside a keyed bore.
TEST(HoleRulesRemembered, ALargeSawChangedIsAnsweredAsTheFirstTime) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    SawData crowded = SixtySlotSets();
    crowded.SlotSet[1].StartAngle = 0;
    crowded.PinholeSet[2].BoltCircle = 44.4;
    SawData byTheBore = SixtySlotSets();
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
    for (const SawData& base : {SixtySlotSets(), crowded, byTheBore}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            Settings() = saved;
            const std::string before = Answers(base);
            SawData changed = base;
            c.change(changed);
            const std::string after = Answers(changed);
            EXPECT_EQ(after, FirstAnswers(changed));
            changedAnswers += after != before;
            Settings() = saved;
            EXPECT_EQ(Answers(base), before);
        }
    }
    Settings() = saved;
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
    SawData saw = Example("triple-radius.saw");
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

// Two sets of sixty Simple slots on a 48 in blade of 120 teeth, the second turned 3 degrees.
SawData SmallSlotSets() {
    SawData saw = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/two-simple-sets-1365-48in.saw")).Saw;
    saw.NumTeeth = 120;
    saw.ClearanceAngle = 2;
    saw.SlotSet[0].Number = saw.SlotSet[1].Number = 60;
    saw.SlotSet[1].StartAngle = 3;
    return saw;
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
