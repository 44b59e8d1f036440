// The teeth of a blade go round it as one closed run: a variable-pitch segment whose tooth
// angles do not fill its share of the turn is named, and the outline check names teeth that
// fall into pieces each closed on its own.
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/SawFilesOfTests.h"
#include "features/export/SawOutline.h"
#include "features/teeth/TeethOutline.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlineRuns.h"
#include "geometry/TeethEntities.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

// The report's blade: Square Back, 1.7286 in, 4 teeth, variable pitch of one tooth a segment
// whose stored tooth angle is `angle`.
SawData OneToothSegments(double angle) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 1.7286;
    s.NumTeeth = 4;
    s.HookAngle = 29.472;
    s.ClearanceAngle = 60;
    s.TipClearance = 0.2;
    s.GulletRadius = 0.1;
    s.GulletDepth = 0.5;
    s.GulletBackAngle = 37.859;
    s.GulletBackRadius = 0.024;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 1;
    s.General.SegmentAngle = {angle, 0, 0, 0, 0, 0, 0};
    return s;
}

// The teeth of OneToothSegments(angle) as drawn: in pieces at 0, whole at 90.
EntityList TeethOfOneToothSegments(double angle) {
    SawData saw = OneToothSegments(angle);
    EntityList list;
    GenerateTeeth(saw, list, true, nullptr);
    return list;
}

TEST(TeethOneRun, ASegmentWhoseAnglesDoNotFillItsShareIsNamed) {
    testing::FakePlatform fakes;
    const SawData saw = OneToothSegments(0);
    const QString why = QStringLiteral("The tooth angles of a variable pitch segment must add up to 90.000");
    EXPECT_EQ(ToothCutFault(saw), why);
    EXPECT_EQ(TeethNotDrawn(saw), why);
    SawData exported = saw;
    EntityList list;
    EXPECT_FALSE(GenerateSawForExport(exported, list));
    EXPECT_TRUE(ExportRefusal(saw).contains(why));
    // A segment that fills its share draws the teeth as one run; a sum off by a rounding of the
    // stored angles is no fault.
    EXPECT_EQ(ToothCutFault(OneToothSegments(90)), QString());
    EXPECT_EQ(ToothCutFault(OneToothSegments(90.0004)), QString());
    EXPECT_EQ(ToothCutFault(OneToothSegments(90.01)), why);
    EXPECT_TRUE(CheckSawOutline(OneToothSegments(90)).empty());
}

// The net under the rule: the teeth drawn from a segment at 0 degrees each close on their own.
// Every end meets one other and nothing crosses (each tooth, squeezed into no angle, folds where
// its land turns back), yet the outline is four pieces: the check says so.
TEST(TeethOneRun, TeethClosedEachOnTheirOwnAreAFault) {
    testing::FakePlatform fakes;
    SawData saw = OneToothSegments(0);
    EntityList list;
    GenerateTeeth(saw, list, true, nullptr);
    ASSERT_GT(EntityCount(list), 0);
    const OutlineParts parts{{OutlinePartKind::Teeth, 0, EntityCount(list)}};
    const std::vector<OutlineProblem> problems = CheckExportOutline(list, parts, OutlineTolerance());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.back().Fault.Kind, OutlineFaultKind::SplitRun)
        << OutlineProblemText(problems).toStdString();
    for (const OutlineProblem& p : problems)
        EXPECT_TRUE(p.Fault.Kind == OutlineFaultKind::SplitRun || p.Fault.Kind == OutlineFaultKind::Fold)
            << OutlineProblemText(problems).toStdString();
    EXPECT_TRUE(
        OutlineProblemText({problems.back()})
            .contains(QStringLiteral(
                "The teeth: the outline falls into separate pieces, not one closed loop round the blade.")));
}

// The first problem a caller takes is the one the whole list holds first among those it takes:
// the run count, left out where a fault before it is taken, is asked where none is, and not where
// the faults fill the limit (the whole list then holds no split either).
TEST(TeethOneRun, TheFirstProblemTakenIsTheWholeListsFirst) {
    testing::FakePlatform fakes;
    const EntityList split = TeethOfOneToothSegments(0), whole = TeethOfOneToothSegments(90);
    const auto kindIs = [](OutlineFaultKind k) {
        return [k](const OutlineProblem& p) { return p.Fault.Kind == k; };
    };
    const auto any = [](const OutlineProblem&) { return true; };
    const auto none = [](const OutlineProblem&) { return false; };
    const auto laterThan = [](int entity) {
        return [entity](const OutlineProblem& p) { return p.Fault.Entity > entity; };
    };
    const struct Case {
        const char* what;
        const EntityList* list;
        std::size_t limit;
        std::function<bool(const OutlineProblem&)> wanted;
    } cases[] = {
        {"any, teeth in pieces", &split, 64, any},
        {"the split alone", &split, 64, kindIs(OutlineFaultKind::SplitRun)},
        {"the split alone, the faults filling the limit", &split, 1, kindIs(OutlineFaultKind::SplitRun)},
        {"the split alone, the faults short of the limit by one", &split, 5,
         kindIs(OutlineFaultKind::SplitRun)},
        {"a fold", &split, 64, kindIs(OutlineFaultKind::Fold)},
        {"a fold past the first tooth", &split, 64, laterThan(3)},
        {"none taken", &split, 64, none},
        {"any, whole teeth", &whole, 64, any},
    };
    for (const Case& c : cases) {
        const OutlineParts parts{{OutlinePartKind::Teeth, 0, EntityCount(*c.list)}};
        const std::vector<OutlineProblem> all =
            CheckExportOutline(*c.list, parts, OutlineTolerance(), c.limit);
        const auto it = std::find_if(all.begin(), all.end(), c.wanted);
        const std::optional<OutlineProblem> first =
            FirstExportProblem(*c.list, parts, OutlineTolerance(), c.limit, nullptr, c.wanted);
        ASSERT_EQ(first.has_value(), it != all.end()) << c.what;
        if (!first)
            continue;
        EXPECT_EQ(first->Fault.Kind, it->Fault.Kind) << c.what;
        EXPECT_EQ(first->Fault.Entity, it->Fault.Entity) << c.what;
        EXPECT_EQ(first->Fault.Other, it->Fault.Other) << c.what;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(first->Fault.At.X),
                  std::bit_cast<std::uint64_t>(it->Fault.At.X))
            << c.what;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(first->Fault.At.Y),
                  std::bit_cast<std::uint64_t>(it->Fault.At.Y))
            << c.what;
        EXPECT_EQ(first->Part.Kind, it->Part.Kind) << c.what;
    }
    // The fixture shows what the table stands on: folds before the split, and fewer than five.
    const OutlineParts parts{{OutlinePartKind::Teeth, 0, EntityCount(split)}};
    const std::vector<OutlineProblem> all = CheckExportOutline(split, parts, OutlineTolerance(), 64);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front().Fault.Kind, OutlineFaultKind::Fold);
    EXPECT_EQ(all.back().Fault.Kind, OutlineFaultKind::SplitRun);
    EXPECT_LE(all.size(), 5u);
}

// Looking through a list's problems for one like a given problem, the teeth's runs counted only
// when a split is asked about near its place, tells what looking through CheckExportOutline's
// whole list tells: for teeth in pieces, whole, with a tooth left out (a tooth apart from the
// rest, or an open stretch in one run), with the faults filling the limit or short of it, held to
// a rim or not; asked about each problem the list holds and about each kind at each place, moved
// off by the tolerance and within a rounding of it either way, in the list's order and back.
TEST(TeethOneRun, AProblemLookedForWithTheRunsCountedWhenAskedIsFoundAsInTheWholeList) {
    testing::FakePlatform fakes;
    const EntityList split = TeethOfOneToothSegments(0), whole = TeethOfOneToothSegments(90);
    const int per = EntityCount(whole) / 4;
    ASSERT_EQ(per * 4, EntityCount(whole));
    const auto without = [&](int tooth) {
        EntityList list = NewEntityList();
        for (int i = 0; i < EntityCount(whole); ++i)
            if (i / per != tooth)
                AddEntity(list, whole[static_cast<std::size_t>(i)]);
        return list;
    };
    const EntityList apart = without(1), stretch = without(3);
    const double tol = OutlineTolerance();
    const SawData rimmed = OneToothSegments(90);
    const struct Case {
        const char* what;
        const EntityList* list;
        std::size_t limit;
        const SawData* saw;
    } cases[] = {
        {"teeth in pieces", &split, 64, nullptr},
        {"teeth in pieces, the faults filling the limit", &split, 1, nullptr},
        {"teeth in pieces, held to the rim", &split, 64, &rimmed},
        {"whole teeth", &whole, 64, nullptr},
        {"a tooth apart from the rest", &apart, 64, nullptr},
        {"a tooth apart from the rest, held to the rim", &apart, 64, &rimmed},
        {"an open stretch", &stretch, 64, nullptr},
    };
    int splitsHeld = 0, splitsNot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OutlineParts parts{{OutlinePartKind::Teeth, 0, EntityCount(*c.list)}};
        std::vector<OutlineProblem> all = CheckExportOutline(*c.list, parts, tol, c.limit, c.saw);
        // The same list with the faults it holds as the limit: no split is looked for.
        const std::size_t limits[] = {c.limit, all.empty() ? c.limit : all.size() - 1};
        for (const std::size_t limit : limits) {
            all = CheckExportOutline(*c.list, parts, tol, limit, c.saw);
            std::vector<OutlineProblem> asked;
            std::vector<PlanePoint> places{{(*c.list)[0].X1, (*c.list)[0].Y1}};
            for (const OutlineProblem& p : all)
                places.push_back(p.Fault.At);
            for (const PlanePoint& at : places)
                for (const double off : {0.0, 0.5, 1 - 1e-12, 1.0, 1 + 1e-12, 3.0})
                    for (const OutlineFaultKind kind :
                         {OutlineFaultKind::SplitRun, OutlineFaultKind::LooseEnd, OutlineFaultKind::Fold,
                          OutlineFaultKind::Crossing}) {
                        OutlineProblem p;
                        p.Fault = {kind, 0, -1, {at.X + off * tol, at.Y}};
                        asked.push_back(p);
                    }
            const auto exact = [&](const OutlineProblem& p) {
                return std::any_of(all.begin(), all.end(), [&](const OutlineProblem& o) {
                    return o.Fault.Kind == p.Fault.Kind &&
                           std::hypot(o.Fault.At.X - p.Fault.At.X, o.Fault.At.Y - p.Fault.At.Y) <= tol;
                });
            };
            for (const bool back : {false, true}) {
                ExportProblemsNear near(*c.list, parts, tol, limit, c.saw);
                for (std::size_t k = 0; k < asked.size(); ++k) {
                    const OutlineProblem& p = asked[back ? asked.size() - 1 - k : k];
                    EXPECT_EQ(near.holds(p, *c.list), exact(p))
                        << "limit " << limit << ", kind " << static_cast<int>(p.Fault.Kind) << " at "
                        << p.Fault.At.X << (back ? ", asked back" : "");
                    if (p.Fault.Kind == OutlineFaultKind::SplitRun)
                        (exact(p) ? splitsHeld : splitsNot) += 1;
                }
            }
        }
    }
    // The table reaches splits the whole list holds and splits it does not.
    EXPECT_GT(splitsHeld, 0);
    EXPECT_GT(splitsNot, 0);
}

// Whether the whole outline of the saw's teeth, drawn as DrawTeeth draws them (tip loops off),
// passes the outline check and goes round as one run.
bool WholeOutlineCloses(const SawData& saw) {
    SawData copy = saw;
    EntityList list;
    GenerateTeeth(copy, list, true, nullptr);
    OutlineCutEnds cuts;
    cuts.rim = saw.Diameter / 2;
    const EntityRange all{0, EntityCount(list)};
    return EntityCount(list) > 0 && CheckOutline(list, OutlineTolerance(), cuts, true, 1).empty() &&
           OutlineRunCount(list, std::span(&all, 1), OutlineTolerance()) == 1;
}

// The teeth's verdict is the whole outline's, across the gullets that stop fitting between the
// teeth (the gullet runs into the next tooth), the hooks that carry the tips past the rim and the
// back angles that fold the back, on blades of many teeth and of the fewest.
TEST(TeethOneRun, TheVerdictIsTheWholeOutlines) {
    testing::FakePlatform fakes;
    Settings().Loops = false;
    const struct Sweep {
        const char* what;
        ToothStyleCode style;
        int teeth;
        double SawData::*value;
        double from, to;
    } sweeps[] = {
        {"gullet radius, 72 Square Back teeth", SquareBack, 72, &SawData::GulletRadius, 0.05, 0.6},
        {"gullet radius, 12 Square Back teeth", SquareBack, 12, &SawData::GulletRadius, 0.05, 3},
        {"gullet radius, 90 Round Back teeth", RoundBack, 90, &SawData::GulletRadius, 0.05, 0.5},
        {"gullet depth, 72 Square Back teeth", SquareBack, 72, &SawData::GulletDepth, 0.1, 2},
        {"back angle, 72 Round Back teeth", RoundBack, 72, &SawData::GulletBackAngle, 0, 80},
    };
    constexpr int kSteps = 24;
    for (const Sweep& w : sweeps) {
        int closing = 0;
        for (int k = 0; k <= kSteps; ++k) {
            SawData s = testing::WorkedExampleSaw(w.style);
            s.HasTooth = kOn;
            s.GulletDepth = 0.6;
            s.NumTeeth = static_cast<std::int16_t>(w.teeth);
            s.*w.value = w.from + (w.to - w.from) * k / kSteps;
            const bool closes = DrawTeeth(s).closes;
            EXPECT_EQ(closes, WholeOutlineCloses(s)) << w.what << " at " << s.*w.value;
            closing += closes ? 1 : 0;
        }
        // Each sweep crosses from teeth that close to teeth that do not.
        EXPECT_GT(closing, 0) << w.what;
        EXPECT_LT(closing, kSteps + 1) << w.what;
    }
}

// The teeth are counted as they are drawn: a variable pitch is drawn to be counted, and its count
// asked before the outline's verdict is kept is the count the verdict holds, and the same asked
// after. Variable pitch blades of the data folder at their own count and at counts a tooth limit
// tries, a segment that closes and one that does not, with tip loops and without; each asked on
// a thread that keeps nothing yet, in either order.
TEST(TeethOneRun, TheTeethAreCountedAsTheyAreDrawn) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    struct Blade {
        std::string name;
        SawData saw;
    };
    std::vector<Blade> blades = {{"one-tooth segments that close", OneToothSegments(90)},
                                 {"one-tooth segments that do not", OneToothSegments(0)}};
    for (const char* file : {"keyway-cross-vp-teeth-20.8in-16T.saw", "vp30-32T.saw", "vp20-30T-deep.saw"}) {
        const SawData saw = testing::SawOf(file);
        for (const int teeth : {int{saw.NumTeeth}, 100, 2000}) {
            Blade b{std::string(file) + " at " + std::to_string(teeth), saw};
            b.saw.NumTeeth = static_cast<std::int16_t>(teeth);
            blades.push_back(b);
        }
    }
    int drawn = 0;
    for (const bool loops : {false, true}) {
        Settings().Loops = loops;
        for (const Blade& b : blades) {
            SCOPED_TRACE(b.name + (loops ? ", loops" : ""));
            int countFirst = -1, whole = -1, countAfter = -1, wholeFirst = -1;
            std::thread([&] {
                countFirst = TeethEntitiesCounted(b.saw);
                whole = WholeTeethEntities(b.saw);
                countAfter = TeethEntitiesCounted(b.saw);
            }).join();
            std::thread([&] { wholeFirst = WholeTeethEntities(b.saw); }).join();
            EXPECT_EQ(countFirst, whole);
            EXPECT_EQ(countAfter, whole);
            EXPECT_EQ(wholeFirst, whole);
            drawn += whole > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 8);
    Settings() = saved;
}

// The teeth's verdict is kept for the whole program: asked on one thread, it is the one asked on
// another only for the very teeth and drawing settings, and threads asking at once each get
// their own teeth's.
TEST(TeethOneRun, AVerdictKeptOnAnotherThreadIsOnlyForTheSameTeethAndSettings) {
    testing::FakePlatform fakes;
    const struct Case {
        const char* what;
        double gulletRadius;
        bool loops;
        int places;
    } cases[] = {
        {"closing, no loops", 0.1, false, 5},
        {"closing, loops drawn", 0.1, true, 5},
        {"closing, no loops, 6 places", 0.1, false, 6},
        {"gullets too wide to close, no loops", 2.5, false, 5},
        {"gullets too wide to close, loops drawn", 2.5, true, 5},
    };
    const auto sawOf = [](const Case& c) {
        SawData s = testing::WorkedExampleSaw(SquareBack);
        s.HasTooth = kOn;
        s.GulletDepth = 0.6;
        s.NumTeeth = 72;
        s.GulletRadius = c.gulletRadius;
        return s;
    };
    const auto setUp = [](const Case& c) {
        Settings().Loops = c.loops;
        Settings().DecimalPlaces = c.places;
    };
    std::vector<TeethOutline> fresh;
    for (const Case& c : cases) {
        setUp(c);
        fresh.push_back(DrawTeeth(sawOf(c)));
    }
    // Each case is asked on a thread of its own, every case after all the others were.
    for (std::size_t first = 0; first < std::size(cases); ++first)
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const std::size_t i = (first + k) % std::size(cases);
            setUp(cases[i]);
            TeethOutline asked;
            std::thread([&] { asked = DrawnTeeth(sawOf(cases[i])); }).join();
            EXPECT_EQ(asked.closes, fresh[i].closes) << cases[i].what;
            EXPECT_EQ(asked.entities, fresh[i].entities) << cases[i].what;
        }
    // The cases differ in what they are asked about: a verdict lent between them would show.
    EXPECT_NE(fresh[0].entities, fresh[1].entities);
    EXPECT_NE(fresh[0].closes, fresh[3].closes);
    // Teeth of their own on threads at once, under one setting.
    setUp(cases[0]);
    std::vector<SawData> saws;
    std::vector<TeethOutline> each;
    for (int teeth = 20; teeth < 28; ++teeth) {
        SawData s = sawOf(cases[0]);
        s.NumTeeth = static_cast<std::int16_t>(teeth);
        saws.push_back(s);
        each.push_back(DrawTeeth(s));
    }
    std::vector<TeethOutline> asked(saws.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < saws.size(); ++i)
        threads.emplace_back([&, i] { asked[i] = DrawnTeeth(saws[i]); });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < saws.size(); ++i)
        EXPECT_EQ(asked[i].entities, each[i].entities) << saws[i].NumTeeth << " teeth";
}

} // namespace
} // namespace vantrel
