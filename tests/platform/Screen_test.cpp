// The editors' size rules, the prompts' placement and the place of a message over its window,
// on screens of different sizes.
#include "platform/MessagePlacement.h"
#include "platform/Platform.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Each expected editor is the screen scaled by the ratio, rounded, and centred by half of what is
// left: 641 x 0.9 = 576.9 gives 577 wide, left at (641 - 577) / 2 = 32.
TEST(EditorGeometry, TakesTheRatioOfAWideScreenCentredAndAllOfANarrowOne) {
    struct Case {
        QRect screen;
        double ratio;
        QRect editor;
    };
    const Case cases[] = {
        {QRect(0, 0, 1600, 1000), 0.9, QRect(80, 50, 1440, 900)},
        {QRect(0, 0, 1920, 1040), 0.8, QRect(192, 104, 1536, 832)},
        {QRect(0, 0, 641, 480), 0.9, QRect(32, 24, 577, 432)},         // 9615 twips: already wide
        {QRect(0, 0, 640, 480), 0.9, QRect(0, 0, 640, 480)},           // 9600 twips: the whole screen
        {QRect(1600, 30, 1280, 994), 1.0, QRect(1600, 30, 1280, 994)}, // a second screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorGeometry(c.screen, c.ratio), c.editor) << c.screen.width() << " x " << c.ratio;
}

// A message stands centred over the window it is asked over, and on the screen.
TEST(CentredOver, CentresOverTheWindowAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        const char* name;
        QRect over;
        QSize frame;
        QPoint topLeft;
    };
    // Each expected corner is the window's centre less half the frame, pushed back inside the
    // screen: off the right edge 1550 falls to 1600 - 300 = 1300, and above the screen -175 rises
    // to 0.
    const Case cases[] = {
        {"over a window in the middle", QRect(300, 200, 800, 600), QSize(200, 100), QPoint(600, 450)},
        {"over a window at the top left", QRect(0, 0, 300, 200), QSize(200, 100), QPoint(50, 50)},
        {"over a window off the right edge", QRect(1400, 400, 600, 300), QSize(300, 120), QPoint(1300, 490)},
        {"over a window above the screen", QRect(500, -300, 400, 400), QSize(200, 150), QPoint(600, 0)},
        {"larger than the screen", QRect(300, 200, 800, 600), QSize(2000, 1200), QPoint(0, 0)},
        {"on a second screen", QRect(1700, 100, 600, 400), QSize(200, 100), QPoint(1900, 250)},
    };
    for (const Case& c : cases) {
        // Only the second-screen case gets a screen starting at x 1600, so its corner at 1900 lies
        // on that screen.
        const QRect on = QString::fromLatin1(c.name) == QLatin1String("on a second screen")
                             ? QRect(1600, 0, 1280, 1000)
                             : screen;
        EXPECT_EQ(CentredOver(c.over, c.frame, on), c.topLeft) << c.name;
    }
}

TEST(EditorGeometry, BoreEditorFallsBackToTheMinimumViewerSize) {
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 1600, 1000), 0.9), QRect(80, 50, 1440, 900));
    // At 800 wide or less the editor takes the whole screen, and its width never drops below 800,
    // even past a 640-wide screen.
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 800, 600), 0.9), QRect(0, 0, 800, 600));
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 640, 450), 0.9), QRect(0, 0, 800, 450));
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 801, 600), 0.9).size(), QSize(721, 540));
}

// The prompt is centred across the editor, 80 + (1440 - 456) / 2 = 572, and sits 23 below the
// editor's top for a value dialog.
TEST(PromptPosition, OpensBelowTheToothEditorsTopEdge) {
    // Value dialog 456 x 340 pixels (6840 x 5100 twips), yes/no 427 x 319.
    EXPECT_EQ(PromptPosition(QRect(0, 0, 1600, 1000), 0.9, QSize(456, 340), PromptKind::Value),
              QPoint(572, 50 + 23));
    // Here (1440 - 427) / 2 = 506.5 rounds up to 587, and a yes/no prompt sits 33 below.
    EXPECT_EQ(PromptPosition(QRect(0, 0, 1600, 1000), 0.9, QSize(427, 319), PromptKind::YesNo),
              QPoint(587, 50 + 33));
    EXPECT_EQ(PromptPosition(QRect(0, 0, 640, 480), 0.9, QSize(456, 340), PromptKind::Value), QPoint(92, 23));
}

TEST(FakeScreen, AnswersForEveryWindow) {
    testing::FakePlatform fake;
    fake.screen.available = QRect(0, 0, 1024, 768);
    // 1024 x 0.9 = 921.6 rounds to 922 at left 51; 768 gives 691 at top 38.5, rounded to 39.
    const QRect screen = platform().screen().availableGeometry(nullptr);
    EXPECT_EQ(EditorGeometry(screen, 0.9), QRect(51, 39, 922, 691));
}

} // namespace
} // namespace vantrel
