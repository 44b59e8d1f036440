// Entity lists: kinds, counting and joining under the MemorySize capacity.
#include "document/EntityList.h"

#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

using namespace vantrel;
using vantrel::testing::FakePlatform;

namespace {

// A list as the generators build it: n lines and one blank element after them.
EntityList Lines(int n, double offset = 0) {
    // Starts from the two blank elements of a fresh list; entity i gets X1 = offset + i, so
    // Lines(3, 10) holds X1 values 10, 11 and 12, which lets the join tests tell source entities
    // from destination ones.
    EntityList list = NewEntityList();
    for (int i = 0; i < n; ++i)
        AddEntity(list, MakeLine(offset + i, 0, offset + i, 1));
    return list;
}

// A value-initialised DrawEntity is the blank element: every field is zero and its kind is ten
// zero characters.
bool IsBlank(const DrawEntity& e) {
    return e == DrawEntity{};
}

} // namespace

// KindOf matches the whole ten-character field, trailing blanks included, and is case-sensitive;
// IsDrawn is true for LINE, ARC and CIRCLE and false for SOLID, TEXT and kinds it does not know.
TEST(DrawEntity, KindIsTheFullTenCharacters) {
    DrawEntity e;
    EXPECT_EQ(KindOf(e), EntityKind::None); // ten zero characters
    const struct {
        const char* kind;
        EntityKind expected;
        bool drawn;
    } cases[] = {
        {"LINE      ", EntityKind::Line, true},   {"ARC       ", EntityKind::Arc, true},
        {"CIRCLE    ", EntityKind::Circle, true}, {"SOLID     ", EntityKind::Solid, false},
        {"TEXT      ", EntityKind::Text, false},  {"line      ", EntityKind::None, false},
        {"POLYLINE  ", EntityKind::None, false},
    };
    for (const auto& c : cases) {
        e.Kind = c.kind;
        EXPECT_EQ(KindOf(e), c.expected) << c.kind;
        EXPECT_EQ(IsDrawn(e), c.drawn) << c.kind;
    }
    // "LINE" without its six trailing blanks, the rest zero characters, is no LINE.
    e.Kind.clear();
    // The field is cleared first so the six characters after the letters stay zero characters
    // rather than blanks.
    std::copy_n("LINE", 4, e.Kind.bytes.begin());
    EXPECT_EQ(KindOf(e), EntityKind::None);
}

// Element 0 serves both as the header and as the slot of the first entity, so adding must fill the
// entity fields there without touching the header fields.
TEST(EntityList, FreshListAndAddingKeepBlankAfterLastEntity) {
    EntityList list = NewEntityList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(EntityCount(list), 0);
    EXPECT_TRUE(IsBlank(list[0]) && IsBlank(list[1]));

    list[0].ExtentX = 7; // a header value set before the first entity survives it
    AddEntity(list, MakeCircle(0, 0, 1));
    AddEntity(list, MakeArc(0, 0, 2, 0, 90));
    EXPECT_EQ(EntityCount(list), 2);
    EXPECT_EQ(list[0].ExtentX, 7);
    EXPECT_EQ(KindOf(list[0]), EntityKind::Circle);
    EXPECT_EQ(KindOf(list[1]), EntityKind::Arc);
    // Two entities leave the blank at index 2, right after the last one.
    ASSERT_GE(list.size(), 3u);
    EXPECT_TRUE(IsBlank(list[2]));
}

// EntityCount reads Count from element 0 and holds it to between 0 and the vector's size: with
// three elements a stored 4 or 1000000 counts 3, and a stored -5 counts 0.
TEST(EntityList, CountNeverReachesPastTheVector) {
    EntityList list(3);
    const struct { int stored, counted; } cases[] = {{-5, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {1000000, 3}};
    for (const auto& c : cases) {
        list[0].Count = c.stored;
        EXPECT_EQ(EntityCount(list), c.counted) << c.stored;
    }
    // An empty vector has no element 0 to read Count from, so it counts 0.
    EXPECT_EQ(EntityCount(EntityList{}), 0);
}

// ForEachEntity visits only the first Count elements and skips those whose kind is blank: of
// Lines(3), with X1 values 0, 1 and 2, the cleared one at X1 1 is skipped, so two are seen.
TEST(EntityList, WalkSkipsElementsThatAreNoEntity) {
    EntityList list = Lines(3);
    list[1].Kind.clear();           // a left-out entity stays a blank element
    list[3] = MakeLine(9, 9, 9, 9); // past Count: never visited
    int seen = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        EXPECT_NE(e.X1, 1);
        EXPECT_NE(e.X1, 9);
        ++seen;
    });
    EXPECT_EQ(seen, 2);
}

// Destination X1 0 and 1 are followed by source X1 10, 11 and 12: five entities plus two blank
// elements make seven.
TEST(AppendEntities, JoinsAfterTheDestinationAndEndsWithTwoBlanks) {
    FakePlatform fakes;
    EntityList dest = Lines(2);
    const EntityList src = Lines(3, 10);
    ASSERT_TRUE(AppendEntities(dest, src, 128000));
    ASSERT_EQ(EntityCount(dest), 5);
    ASSERT_EQ(dest.size(), 7u);
    const double xs[] = {0, 1, 10, 11, 12};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dest[static_cast<std::size_t>(i)].X1, xs[i]);
    EXPECT_TRUE(IsBlank(dest[5]) && IsBlank(dest[6]));
    EXPECT_EQ(EntityCount(src), 3); // the source is unchanged
    // A join that fits shows no message.
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Even with nothing to add, the destination is rebuilt to end in exactly two blank elements after
// its entities.
TEST(AppendEntities, EmptySourceLeavesEntitiesAndCount) {
    FakePlatform fakes;
    EntityList dest = Lines(2);
    const EntityList before = dest;
    ASSERT_TRUE(AppendEntities(dest, NewEntityList(), 128000));
    EXPECT_EQ(EntityCount(dest), 2);
    EXPECT_EQ(dest[0], before[0]);
    EXPECT_EQ(dest[1], before[1]);
    ASSERT_EQ(dest.size(), 4u);
    EXPECT_TRUE(IsBlank(dest[2]) && IsBlank(dest[3]));
}

// Onto a list with no entities, the header fields of the source's element 0 come along.
TEST(AppendEntities, OntoEmptyDestinationTakesTheSourceHead) {
    FakePlatform fakes;
    EntityList src = Lines(2);
    src[0].ExtentX = 12.5;
    src[0].ViewCenterY = -3;
    EntityList dest = NewEntityList();
    ASSERT_TRUE(AppendEntities(dest, src, 128000));
    EXPECT_EQ(EntityCount(dest), 2);
    EXPECT_EQ(dest[0].ExtentX, 12.5);
    EXPECT_EQ(dest[0].ViewCenterY, -3);
}

TEST(AppendEntities, SourceWithoutBlankAfterItsLastEntity) {
    FakePlatform fakes;
    EntityList src = Lines(3, 10);
    src.resize(3); // as the DXF reader returns it: exactly Count elements
    EntityList dest = Lines(1);
    ASSERT_TRUE(AppendEntities(dest, src, 128000));
    EXPECT_EQ(EntityCount(dest), 4);
    // Index 3 holds the third source line, X1 = 10 + 2, and the join stops at the source's Count
    // of 3 although no blank follows it.
    EXPECT_EQ(dest[3].X1, 12);
    EXPECT_TRUE(IsBlank(dest[4]));
}

// A source handed over (no longer needed) gives the very list a copied one gives: onto a new
// list, onto one with entities, without a blank after its last entity, with stray elements
// after it, and past the capacity.
TEST(AppendEntities, HandedOverSourceJoinsAsACopiedOne) {
    FakePlatform fakes;
    // The two-argument AppendEntities takes its capacity from the global MemorySize, so the
    // setting is saved here and restored at the end.
    const AppSettings saved = Settings();
    Settings().MemorySize = 128000;
    std::vector<std::pair<EntityList, EntityList>> cases;
    cases.emplace_back(NewEntityList(), Lines(3));
    cases.emplace_back(Lines(2), Lines(3, 10));
    EntityList exact = Lines(3, 10);
    exact.resize(3);
    cases.emplace_back(NewEntityList(), exact);
    EntityList stray = Lines(2, 20);
    // The two lines pushed after the blank lie past Count 2, so neither call may join them.
    stray.push_back(MakeLine(7, 7, 7, 7));
    stray.push_back(MakeLine(8, 8, 8, 8));
    cases.emplace_back(NewEntityList(), stray);
    cases.emplace_back(NewEntityList(), Lines(0));
    cases.emplace_back(NewEntityList(), Lines(16001)); // one more than 128000 / 8
    for (auto& [destination, source] : cases) {
        // Each case gets its own copies, so both calls start from the same destination and the
        // move does not empty the source the copying call reads.
        EntityList copied = destination, moved = destination, taken = source;
        const bool a = AppendEntities(copied, source);
        const bool b = AppendEntities(moved, std::move(taken));
        // Both forms must refuse or accept alike; with 16001 lines both refuse.
        EXPECT_EQ(a, b);
        EXPECT_TRUE(copied == moved) << EntityCount(copied) << " entities";
    }
    Settings() = saved;
}

// The source is the destination itself: the entities joined are the two it held before the call,
// so X1 runs 0, 1, 0, 1.
TEST(AppendEntities, JoiningAListOntoItselfDoublesIt) {
    FakePlatform fakes;
    EntityList list = Lines(2);
    ASSERT_TRUE(AppendEntities(list, list, 128000));
    EXPECT_EQ(EntityCount(list), 4);
    EXPECT_EQ(list[2].X1, 0);
    EXPECT_EQ(list[3].X1, 1);
}

TEST(AppendEntities, CapacityIsOneEighthOfMemorySize) {
    // 128000 / 8 = 16000 entities; 8004 / 8 = 1000.5, so 1000 fit and 1001 do not.
    const struct {
        double memorySize;
        int destCount, sourceCount;
        bool accepted;
    } cases[] = {
        {128000, 15990, 10, true}, {128000, 15990, 11, false}, {128000, 0, 16000, true},
        {128000, 16000, 1, false}, {8004, 999, 1, true},       {8004, 1000, 1, false},
        {8000, 1000, 0, true},
    };
    for (const auto& c : cases) {
        // A fresh FakePlatform per case, so each refusal's message is the only one shown.
        FakePlatform fakes;
        EntityList dest = Lines(c.destCount);
        const EntityList src = Lines(c.sourceCount, 100000);
        const EntityList before = dest;
        const bool ok = AppendEntities(dest, src, c.memorySize);
        EXPECT_EQ(ok, c.accepted) << c.memorySize << " " << c.destCount << "+" << c.sourceCount;
        if (c.accepted) {
            EXPECT_EQ(EntityCount(dest), c.destCount + c.sourceCount);
            EXPECT_TRUE(fakes.messages.shown.empty());
        } else {
            // A refused join leaves the destination exactly as it was and shows one plain message
            // with an OK button.
            EXPECT_EQ(dest, before);
            ASSERT_EQ(fakes.messages.shown.size(), 1u);
            EXPECT_EQ(fakes.messages.shown[0].text, "Increase dxf memory!");
            EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::None);
            EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
        }
    }
}

// MemorySize 8000 gives 8000 / 8 = 1000 entities: an empty source still fits a full list, one more
// line does not, and the count stays 1000.
TEST(AppendEntities, WithoutAnArgumentFollowsTheMemorySizeSetting) {
    FakePlatform fakes;
    const std::int32_t saved = Settings().MemorySize;
    Settings().MemorySize = 8000; // 1000 entities
    EntityList dest = Lines(1000);
    EXPECT_TRUE(AppendEntities(dest, NewEntityList()));
    EXPECT_FALSE(AppendEntities(dest, Lines(1)));
    EXPECT_EQ(EntityCount(dest), 1000);
    Settings().MemorySize = saved;
}
