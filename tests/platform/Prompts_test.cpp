// The prompt seam: the scripted fake, and the answer rules the dialogs share.
#include "document/Numbers.h"
#include "platform/Platform.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

using testing::FakePlatform;

// Tests the prompt seam through a FakePlatform, which while alive is what platform().prompts()
// returns. The fake's queues are filled first, with numbers, texts, cancels and yes/no answers.
// Each askValue or askYesNo then takes the next answer of its kind in order and is recorded,
// answered or not. The remaining tests check the shared answer rules: which captions count as
// choices, which picture a chosen line or a yes/no answer shows, and how a number answer is
// written as text.
TEST(FakePrompts, AnswersFromTheQueueAndRecordsEveryPrompt) {
    FakePlatform fake;
    fake.prompts.answerNumber(1.0 / 3.0);
    fake.prompts.answerText(QStringLiteral("Square Back"));
    fake.prompts.answerCancel();
    fake.prompts.yesNoAnswers = {false, std::nullopt};

    PromptService& prompts = platform().prompts();
    const std::optional<QString> diameter = prompts.askValue({QStringLiteral("Enter saw diameter."),
                                                              {QStringLiteral("10"), QStringLiteral("12")},
                                                              QStringLiteral("Diameter"),
                                                              QStringLiteral("Saw Diameter")});
    ASSERT_TRUE(diameter.has_value());
    // A number answer comes back as text to fifteen significant digits: one third gives fifteen
    // threes after "0.".
    EXPECT_EQ(*diameter, QStringLiteral("0.333333333333333"));

    EXPECT_EQ(prompts.askValue({QStringLiteral("Choose a style."),
                                {},
                                QStringLiteral("SqrBack"),
                                QStringLiteral("Saw Tooth Style")}),
              std::optional<QString>(QStringLiteral("Square Back")));
    // The queued cancel answers this one; the queue is then empty, so the next ask cancels as
    // well.
    EXPECT_FALSE(prompts.askValue({}).has_value());
    EXPECT_FALSE(prompts.askValue({}).has_value()) << "an empty queue cancels";

    EXPECT_EQ(prompts.askYesNo({QStringLiteral("Seat?\nClick Yes or No!"), QStringLiteral("Seat"),
                                QStringLiteral("Seat")}),
              std::optional<bool>(false));
    // The second yes/no answer was queued as std::nullopt, so this ask gets no answer.
    EXPECT_FALSE(prompts.askYesNo({}).has_value());

    // All four value asks are recorded, including the cancelled one and the one made on an empty
    // queue.
    ASSERT_EQ(fake.prompts.valuePrompts.size(), 4u);
    EXPECT_EQ(fake.prompts.valuePrompts[0].caption, QStringLiteral("Saw Diameter"));
    EXPECT_EQ(fake.prompts.valuePrompts[0].pictureKey, QStringLiteral("Diameter"));
    EXPECT_EQ(fake.prompts.valuePrompts[0].values, QStringList({"10", "12"}));
    ASSERT_EQ(fake.prompts.yesNoPrompts.size(), 2u);
    EXPECT_EQ(fake.prompts.yesNoPrompts[0].question, QStringLiteral("Seat?\nClick Yes or No!"));
    // Captions of both kinds are kept in call order: four value prompts, then two yes/no prompts,
    // so index 4 is the first yes/no caption.
    EXPECT_EQ(fake.prompts.captions.size(), 6);
    EXPECT_EQ(fake.prompts.captions[4], QStringLiteral("Seat"));
}

TEST(FakePrompts, IsRemovedWithThePlatform) {
    {
        FakePlatform fake;
        EXPECT_EQ(&platform().prompts(), &fake.prompts);
    }
    // With the first fake gone, a new one takes its place, so each test gets its own prompts.
    FakePlatform second;
    EXPECT_EQ(&platform().prompts(), &second.prompts);
}

TEST(PromptRules, ChoiceCaptionsAreExact) {
    for (const char* c : {"Saw Tooth Style", "Saw Bore Style", "Saw Spline Number", "Slot Style",
                          "Involute Size and Style", "Involute Manufacturer"})
        EXPECT_TRUE(IsChoiceCaption(QString::fromLatin1(c))) << c;
    // Matching is exact and case-sensitive: the lower-case form and the empty caption are refused.
    for (const char* c : {"saw tooth style", "Saw Diameter", "", "Hole Centered"})
        EXPECT_FALSE(IsChoiceCaption(QString::fromLatin1(c))) << c;
}

TEST(PromptRules, PictureFollowsTheChosenLine) {
    struct Case {
        const char* caption;
        const char* line;
        const char* picture;
    };
    const Case cases[] = {
        {"Saw Tooth Style", "Square Back", "SqrBack"},
        {"Saw Tooth Style", "Flat Bottom", "GuFlatBo"},
        {"Saw Bore Style", "Import Bore", "BoreStyl"},
        {"Saw Bore Style", "Other Bore", "BoreStyl"},
        {"Saw Bore Style", "Involute Spline", "InvSpl"},
        {"Slot Style", "Quiet Slot", "SlotQuit"},
        {"Slot Style", "Inside Slot", "SlotIns"},
        // No picture of its own: the dialog keeps its picture.
        {"Saw Tooth Style", "square back", ""},
        {"Saw Spline Number", "1", ""},
        {"Saw Diameter", "Square Back", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoiceLinePicture(QString::fromLatin1(c.caption), QString::fromLatin1(c.line)),
                  QString::fromLatin1(c.picture))
            << c.caption << " / " << c.line;
    // A yes/no caption can have one picture per answer; a caption with none gives an empty name.
    EXPECT_EQ(YesNoOptionPicture(QStringLiteral("Hole Centered"), true), QStringLiteral("SlotCent"));
    EXPECT_EQ(YesNoOptionPicture(QStringLiteral("Hole Centered"), false), QStringLiteral("SlotNotC"));
    EXPECT_TRUE(YesNoOptionPicture(QStringLiteral("Seat"), false).isEmpty());
}

// Fifteen significant digits: one third comes back as one third to that many digits.
TEST(PromptRules, NumberAnswersReadBackToFifteenDigits) {
    // For 0.0 the tolerance is zero, so zero must read back exactly.
    for (double v : {1.0 / 3.0, 0.1, 1.5, 14.0, -2.5, 1e-7, 123456789.125, 0.0}) {
        const QString text = NumberAnswerText(v);
        // Large values such as 123456789.125 must not gain a thousands separator or a decimal
        // comma.
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
        EXPECT_NEAR(LeadingNumber(text), v, std::abs(v) * 1e-15) << text.toStdString();
    }
    // No trailing zeros are padded out to fifteen digits.
    EXPECT_EQ(NumberAnswerText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(NumberAnswerText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(YesNoAnswerText(true), QStringLiteral("True"));
}

} // namespace
} // namespace vantrel
