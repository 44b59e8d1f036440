// The feature editors' pictures: the fit rules with their worked examples, the animation square,
// and which outlines each editor's list holds.
#include "features/views/EditorPreviews.h"

#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

// Builds extents from their four bounds as given, with no check that a minimum lies below its
// maximum. The empty-list and band cases below rely on that to pass inverted bounds.
ViewExtents Box(double minX, double maxX, double minY, double maxY) {
    ViewExtents e;
    e.MinX = minX;
    e.MaxX = maxX;
    e.MinY = minY;
    e.MaxY = maxY;
    return e;
}

// Gives a picture whose four size fields repeat w and h in turn, so the checks below can read its
// size through either scaleWidth and scaleHeight or width and height.
PreviewPicture Picture(double w, double h) {
    return {w, h, w, h};
}

// Raw style values 6 and 255, which match none of the named styles, are expected to get no fit
// rule at all.
TEST(HubFit, RulesByBoreStyle) {
    const std::pair<int, HubFitRule> cases[] = {
        {NoBoreStyle, HubFitRule::Symmetric},
        {RoundBore, HubFitRule::Symmetric},
        {ImportBore, HubFitRule::Box},
        {LobeSpline, HubFitRule::Box},
        {OtherBore, HubFitRule::None},
        {InvoluteSpline, HubFitRule::Box},
        {6, HubFitRule::None},
        {255, HubFitRule::None},
    };
    for (const auto& [style, rule] : cases)
        EXPECT_EQ(HubFitRuleOf(style), rule) << "style " << style;
}

// Each case's scale is traced in its own comment. The symmetric rule sizes by the farther reach
// from the centre, so Box(-1, 3) counts as 6 wide: 0.95 x 6 / 6. The import case is 2 by 2 in a
// picture 5 high: 0.95 x 5 / 2 = 2.375.
TEST(HubFit, WorkedExamples) {
    struct Case {
        const char* what;
        ViewExtents extents;
        HubFitRule rule;
        PreviewPicture picture;
        double scale;
    };
    const Case cases[] = {
        // w = h = 4, r = 5/6: 3.33 is not above 4, so 0.95 x 5 / 4.
        {"round bore of 4 in", Box(-2, 2, -2, 2), HubFitRule::Symmetric, Picture(6, 5), 1.1875},
        // Empty list: the start extents, w = h = 100.
        {"empty list", Box(50, -50, 50, -50), HubFitRule::Symmetric, Picture(6, 5), 0.0475},
        // A wide drawing in a square picture fits across.
        {"wide drawing", Box(-4, 4, -1, 1), HubFitRule::Symmetric, Picture(5, 5), 0.95 * 5 / 8},
        {"symmetric about the centre", Box(-1, 3, -1, 1), HubFitRule::Symmetric, Picture(6, 6), 0.95 * 6 / 6},
        // Sized by its box, drawn where it lies.
        {"import away from the origin", Box(10, 12, -1, 1), HubFitRule::Box, Picture(6, 5), 2.375},
        {"other bore", Box(-2, 2, -2, 2), HubFitRule::None, Picture(6, 5), 1},
        {"zero extent", Box(0, 0, 0, 0), HubFitRule::Box, Picture(6, 5), 1},
        {"zero picture", Box(-2, 2, -2, 2), HubFitRule::Symmetric, Picture(0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PreviewFit fit = FitHubPreview(c.extents, c.rule, c.picture);
        // A scale of exactly 1 marks the cases that are left unfitted: no rule, a zero extent or a
        // zero picture.
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        // The box rule centres the box, here (11, 0): the saw centre lies 11 x 2.375 in left.
        const double dx = c.rule == HubFitRule::Box && c.scale != 1 ? -c.scale * 11 : 0;
        // Apart from the box rule's shift, the origin sits at the middle of the picture's scale
        // size.
        EXPECT_DOUBLE_EQ(fit.originX, c.picture.scaleWidth / 2 + dx);
        EXPECT_DOUBLE_EQ(fit.originY, c.picture.scaleHeight / 2);
    }
}

// An imported outline, wherever it lies and however lopsided, is drawn whole and centred in the
// picture: its box's corners land inside, and the tighter way fills 0.95 of it.
TEST(HubFit, TheBoxRuleShowsTheWholeOutline) {
    // Boxes are placed off the centre and made lopsided in each direction, so a fit that centred
    // the saw rather than the box would push an edge out of the picture.
    const struct {
        const char* what;
        ViewExtents extents;
    } cases[] = {
        {"off the centre to the right", Box(10, 12, -1, 1)},
        {"off the centre up and left", Box(-8, -6.5, 3, 4.5)},
        {"reaching up further than down", Box(-1, 1, -1, 2.5)},
        {"reaching down further than up", Box(-1, 1, -3, 0.5)},
        {"wide and off the centre", Box(2, 9, -0.5, 0.25)},
        {"tall and off the centre", Box(-0.2, 0.1, -7, -1)},
    };
    // The three pictures are wider than tall, taller than wide and square, so each way can be the
    // tighter one.
    for (const PreviewPicture& picture : {Picture(6, 5), Picture(4, 7), Picture(5, 5)})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.what << " in " << picture.width << " x " << picture.height);
            const ViewExtents& e = c.extents;
            const PreviewFit fit = FitHubPreview(e, HubFitRule::Box, picture);
            // Model x maps rightward from originX, while model y is flipped: a higher y lands
            // nearer the top. That is why MaxY gives the top edge and MinY the bottom.
            const double left = fit.originX + fit.scale * e.MinX;
            const double right = fit.originX + fit.scale * e.MaxX;
            const double top = fit.originY - fit.scale * e.MaxY;
            const double bottom = fit.originY - fit.scale * e.MinY;
            EXPECT_GE(left, 0);
            EXPECT_LE(right, picture.scaleWidth);
            EXPECT_GE(top, 0);
            EXPECT_LE(bottom, picture.scaleHeight);
            // Equal margins on both sides: the two edges add up to the picture's full width, and
            // likewise for the height.
            EXPECT_NEAR(left + right, picture.scaleWidth, 1e-9);
            EXPECT_NEAR(top + bottom, picture.scaleHeight, 1e-9);
            // Only the tighter direction must fill 0.95; the other may fill less.
            EXPECT_NEAR(std::max((right - left) / picture.scaleWidth, (bottom - top) / picture.scaleHeight),
                        0.95, 1e-9);
        }
}

// A span of 10 in a picture 4 wide gives 4 / 10 x 0.99 = 0.396. A span of 3 would give 4 / 3 x
// 0.99 = 1.32, which is held at 1. A zero extent also yields 1.
TEST(SlotFit, TheWholeSawIsNeverDrawnAboveScaleOne) {
    EXPECT_DOUBLE_EQ(FitSlotFullView(Box(-5, 5, -5, 5), Picture(4, 3)).scale, 4.0 / 10 * 0.99);
    EXPECT_DOUBLE_EQ(FitSlotFullView(Box(-1.5, 1.5, -1.5, 1.5), Picture(4, 3)).scale, 1);
    EXPECT_DOUBLE_EQ(FitSlotFullView(Box(0, 0, 0, 0), Picture(4, 3)).scale, 1);
    const PreviewFit fit = FitSlotFullView(Box(-5, 5, -5, 5), Picture(4, 3));
    EXPECT_DOUBLE_EQ(fit.originX, 2);
    EXPECT_DOUBLE_EQ(fit.originY, 1.5);
}

// Only MinY and MaxY of the band are set, and MinY lies above MaxY. The scale is always the ds
// passed in, and x is centred at half of the 8 in width.
TEST(SlotFit, TheTopBandPutsTheHighestPointAQuarterInchDown) {
    for (double ds : {0.5, 1.0, 1.5}) {
        // A band over a 24 in saw: its upper edge one inch above the top at y = 12.
        ViewExtents band;
        band.MinY = 13;
        band.MaxY = 9;
        const PreviewFit fit = FitSlotScaleView(band, Picture(8, 4), ds);
        EXPECT_DOUBLE_EQ(fit.scale, ds);
        EXPECT_DOUBLE_EQ(fit.originX, 4);
        // The top of the saw lands 0.25 x ds below the upper edge.
        EXPECT_NEAR(fit.originY - ds * 12, 0.25 * ds, 1e-12);
    }
}

// With a = 79 / 96 the square is 79 pixels, so its half is 39.5. Vertically, 96 x 5 / 2 = 240,
// less 39.5, gives 200.5, which rounds to the even 200.
TEST(FeatureAnimation, TheSquareUnderTheWindowsCentre) {
    const double a = 79.0 / 96;
    // Picture 6 x 5 in on the right of a 3 in information frame: 96 x (3 - 1.5) - 39.5 = 104.5.
    EXPECT_EQ(FeatureAnimationSpot(Picture(6, 5), 3, 9, true, a), (PixelSpot{104, 200}));
    // On the left, the frame to its right: 96 x (3 + 1.5) - 39.5 = 392.5.
    EXPECT_EQ(FeatureAnimationSpot(Picture(6, 5), 0, 9, false, a), (PixelSpot{392, 200}));
    // A square of exactly half a pixel off goes to the even pixel.
    EXPECT_EQ(FeatureAnimationSpot(Picture(6, 5), 0, 6, false, 1.0 / 96), (PixelSpot{288, 240}));
    // A 3-pixel square is 1.5 off, so 286.5 and 238.5 round to the even 286 and 238. In the line
    // above, 287.5 and 239.5 round up to 288 and 240.
    EXPECT_EQ(FeatureAnimationSpot(Picture(6, 5), 0, 6, false, 3.0 / 96), (PixelSpot{286, 238}));
}

// A set counts as complete only in the first case. Zeroing its number, width or depth, or giving
// it a negative width, makes it incomplete.
TEST(FeatureLists, KeywaySetZeroTakesPartWhenComplete) {
    struct Case {
        int number;
        double width, depth;
        bool complete;
    };
    const Case cases[] = {{2, 0.25, 0.1, true},
                          {0, 0.25, 0.1, false},
                          {2, 0, 0.1, false},
                          {2, 0.25, 0, false},
                          {1, -0.25, 0.1, false}};
    for (const Case& c : cases) {
        KeywaySet k;
        k.Number = static_cast<std::uint8_t>(c.number);
        k.Width = c.width;
        k.Depth = c.depth;
        EXPECT_EQ(KeywaySetComplete(k), c.complete) << c.number << " " << c.width << " " << c.depth;
    }
}

// Fills the fields of every bore style at once, so one saw serves any style. Keyway set 0 holds
// two keyways.
SawData HubSaw(std::uint8_t boreStyle) {
    SawData s;
    s.Bore.BoreStyle = boreStyle;
    s.Bore.BoreDiameter = 2;
    s.Bore.MajorDiameter = 2;
    s.Bore.MinorDiameter = 1.6;
    s.Bore.NumLobes = 6;
    s.Bore.LobeDiameter = 0.5;
    s.KeywaySet[0].Sets = 1;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.375;
    s.KeywaySet[0].Depth = 0.2;
    s.KeywaySet[0].FilletRadius = 0.03;
    return s;
}

// Counts only the entities whose kind is Circle.
int Circles(const EntityList& list) {
    int n = 0;
    ForEachEntity(list, [&n](const DrawEntity& e) { n += KindOf(e) == EntityKind::Circle ? 1 : 0; });
    return n;
}

TEST(FeatureLists, TheBorePreviewCutsKeywaysOnlyIntoARoundBore) {
    EntityList imported;
    {
        SawData s = HubSaw(RoundBore);
        EntityList list;
        BuildBorePreview(s.PinholeSet, s.KeywaySet, s.Bore, false, imported, list);
        // The round bore's outline is drawn with its keyways cut in, so no whole circle remains.
        EXPECT_EQ(EntityCount(list), 12) << "two keyways of six elements";
        EXPECT_EQ(Circles(list), 0);
    }
    {
        // A keyway set left over under a lobe spline is ignored.
        SawData s = HubSaw(LobeSpline);
        EntityList list, lobe, importedToo;
        BuildBorePreview(s.PinholeSet, s.KeywaySet, s.Bore, false, imported, list);
        SawData t = HubSaw(LobeSpline);
        GenerateBore(t.Bore, lobe, false, importedToo);
        // The counts match what GenerateBore draws for the same lobe spline bore alone, so the
        // keyways add nothing.
        EXPECT_EQ(EntityCount(list), EntityCount(lobe));
    }
    {
        // Set 0 without keyways: the plain bore, also in the keyway editor.
        SawData s = HubSaw(RoundBore);
        s.KeywaySet[0].Number = 0;
        // Set 1 holds complete keyways, yet both previews show only the plain bore, because set 0
        // has none.
        s.KeywaySet[1] = HubSaw(RoundBore).KeywaySet[0];
        EntityList bore, keyway;
        BuildBorePreview(s.PinholeSet, s.KeywaySet, s.Bore, false, imported, bore);
        BuildKeywayPreview(s.KeywaySet, s.PinholeSet, s.Bore, imported, keyway);
        EXPECT_EQ(EntityCount(bore), 1);
        EXPECT_EQ(Circles(bore), 1);
        EXPECT_EQ(EntityCount(keyway), 1);
    }
}

TEST(FeatureLists, PinholesComeFirstInTheBorePreviewAndLastInTheKeywayPreview) {
    SawData s = HubSaw(RoundBore);
    s.KeywaySet[0].Number = 0;
    s.PinholeSet[0].Sets = 1;
    s.PinholeSet[0].Number = 4;
    s.PinholeSet[0].Diameter = 0.5;
    s.PinholeSet[0].BoltCircle = 3.5;
    EntityList imported, bore, keyway;
    BuildBorePreview(s.PinholeSet, s.KeywaySet, s.Bore, true, imported, bore);
    BuildKeywayPreview(s.KeywaySet, s.PinholeSet, s.Bore, imported, keyway);
    // The four pinholes plus the plain bore give five entities. Here the pinholes are arcs and the
    // bore is the one circle, so the kinds at the two ends show the order.
    ASSERT_EQ(EntityCount(bore), 5);
    EXPECT_EQ(KindOf(bore[0]), EntityKind::Arc);
    EXPECT_EQ(KindOf(bore[4]), EntityKind::Circle);
    ASSERT_EQ(EntityCount(keyway), 5);
    EXPECT_EQ(KindOf(keyway[0]), EntityKind::Circle);
    EXPECT_EQ(KindOf(keyway[4]), EntityKind::Arc);
}

TEST(FeatureLists, TheSlotPreviewHoldsTheTeethThenTheSlots) {
    SawData s = testing::WorkedExampleSaw(SquareBack);
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Style = QuietSlot;
    set.Sets = 1;
    set.Number = 4;
    set.HoleDiameter = 0.3;
    set.TotalLength = 2;
    set.Width = 0.1;
    EntityList slotList, list;
    // The slot entities go to slotList, and the whole picture goes to list.
    BuildSlotPreview(s, slotList, list);
    SawData copy = s;
    EntityList teeth;
    GenerateTeeth(copy, teeth, false);
    ASSERT_GT(EntityCount(slotList), 0);
    // The preview adds nothing beyond the teeth and the slots, and equal entities at index 1 show
    // that the teeth come first.
    EXPECT_EQ(EntityCount(list), EntityCount(teeth) + EntityCount(slotList));
    EXPECT_EQ(list[1], teeth[1]);
}

} // namespace
} // namespace vantrel
