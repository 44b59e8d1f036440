// The editors' size rules and the prompts' placement on screens of different sizes.
#include "platform/Platform.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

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

TEST(EditorGeometry, BoreEditorFallsBackToTheMinimumViewerSize) {
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 1600, 1000), 0.9), QRect(80, 50, 1440, 900));
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 800, 600), 0.9), QRect(0, 0, 800, 600));
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 640, 450), 0.9), QRect(0, 0, 800, 450));
    EXPECT_EQ(BoreEditorGeometry(QRect(0, 0, 801, 600), 0.9).size(), QSize(721, 540));
}

TEST(PromptPosition, OpensBelowTheToothEditorsTopEdge) {
    // Value dialog 456 x 340 pixels (6840 x 5100 twips), yes/no 427 x 319.
    EXPECT_EQ(PromptPosition(QRect(0, 0, 1600, 1000), 0.9, QSize(456, 340), PromptKind::Value),
              QPoint(572, 50 + 23));
    EXPECT_EQ(PromptPosition(QRect(0, 0, 1600, 1000), 0.9, QSize(427, 319), PromptKind::YesNo),
              QPoint(587, 50 + 33));
    EXPECT_EQ(PromptPosition(QRect(0, 0, 640, 480), 0.9, QSize(456, 340), PromptKind::Value), QPoint(92, 23));
}

TEST(FakeScreen, AnswersForEveryWindow) {
    testing::FakePlatform fake;
    fake.screen.available = QRect(0, 0, 1024, 768);
    const QRect screen = platform().screen().availableGeometry(nullptr);
    EXPECT_EQ(EditorGeometry(screen, 0.9), QRect(51, 39, 922, 691));
}

} // namespace
} // namespace vantrel
