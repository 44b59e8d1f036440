// Whether a slot set is drawn, asked without the reason's words: the answer is the one the reason
// gives (SlotSetNotDrawn empty), for every set of the saws the tests keep, as read and changed so
// that sets lose their teeth, give way to each other, break their own rules or find no room.
#include "features/drawing/NotDrawn.h"

#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/SawFilesOfTests.h"
#include "support/Fakes.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace vantrel {
namespace {

class SlotSetDrawn : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

TEST_F(SlotSetDrawn, AnswersAsTheReasonDoes) {
    // The changes a saw is asked about in: the teeth moved under the slots (as the tooth editor's
    // entry does), taken away, or fewer; a set laid on the first; a set too long or far out for
    // its own rules; a set still missing a value; a drawing too small to hold the saw.
    const std::vector<std::pair<const char*, std::function<void(SawData&)>>> changes{
        {"as read", [](SawData&) {}},
        {"hook moved", [](SawData& s) { s.HookAngle += 4; }},
        {"gullet deeper", [](SawData& s) { s.GulletDepth *= 1.6; }},
        {"no teeth", [](SawData& s) { s.HasTooth = kOff; }},
        {"half the teeth", [](SawData& s) { s.NumTeeth = static_cast<std::int16_t>(s.NumTeeth / 2); }},
        {"second set on the first",
         [](SawData& s) {
             s.SlotSet[1] = s.SlotSet[0];
             s.SlotSet[1].Sets = 0;
             s.SlotSet[0].Sets = std::max<std::int16_t>(s.SlotSet[0].Sets, 2);
         }},
        {"first set stretched",
         [](SawData& s) {
             s.SlotSet[0].TotalLength *= 3;
             s.SlotSet[0].BoltCircle *= 0.4;
         }},
        {"a value still missing",
         [](SawData& s) {
             s.SlotSet[0].HoleDiameter = 0;
             s.SlotSet[1].Width = 0;
             s.SlotSet[2].TotalLength = s.SlotSet[2].BoltCircle = 0;
         }},
        {"small drawing", [](SawData&) { Settings().MemorySize = 8000; }},
        {"room for all but the last part",
         [](SawData& s) {
             // (DrawingRoom is an eighth of the File Size.)
             Settings().MemorySize = std::max(8000, 8 * (FitDrawing(s).Needed - 1));
         }},
    };
    int drawn = 0, notDrawn = 0;
    const QStringList files =
        QDir(QStringLiteral(VANTREL_TEST_DATA "/saws")).entryList({QStringLiteral("*.saw")}, QDir::Files);
    ASSERT_GT(files.size(), 20);
    for (const QString& file : files) {
        const SawData read = testing::SawOf(file.toLatin1().constData());
        if (!isOn(read.HasSlots))
            continue;
        for (const auto& [name, change] : changes) {
            Settings() = AppSettings{};
            SawData saw = read;
            change(saw);
            for (int i = -1; i <= kSlotSetCount; ++i) {
                const bool cheap = vantrel::SlotSetDrawn(saw, i);
                EXPECT_EQ(cheap, SlotSetNotDrawn(saw, i).isEmpty())
                    << file.toStdString() << ", " << name << ", set " << i;
                ++(cheap ? drawn : notDrawn);
            }
        }
    }
    // Both answers are given, many times over.
    EXPECT_GT(drawn, 100);
    EXPECT_GT(notDrawn, 50);
}

} // namespace
} // namespace vantrel
