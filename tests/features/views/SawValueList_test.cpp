// The saw's value list: where the screen and the paper differ, the rows say so.
#include "features/views/SawValueList.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vantrel;

namespace {

// Checks which rows the saw's value list gives the screen and which it gives the paper. Each case
// sets up a default SawData through a lambda. RowsOf then walks the blocks SawValueList builds and
// keeps the rows with the asked label, each with the visibility its block and the row share. The
// test compares those rows, in order, with the expected pairs. The fixture resets the shared
// Settings() to defaults before each test and restores the previous values after, so row
// formatting does not depend on what ran earlier. Listed pairs a row's text with where it shows,
// and its printer names both when a comparison fails.
struct Listed {
    QString value;
    Shown shown;
    friend bool operator==(const Listed&, const Listed&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Listed& l) {
        return os << '"' << l.value.toStdString() << "\" shown " << int(l.shown);
    }
};

// Every row of `section` with `label`, shown where both its block and the row are.
std::vector<Listed> RowsOf(const SawData& saw, ValueSection section, const QString& label) {
    std::vector<Listed> out;
    // A label can appear in more than one block of the section, so every match is collected. An
    // empty vector means the label is not listed at all, which is what the slot style case on
    // paper expects.
    for (const ValueBlock& b : SawValueList(saw))
        if (b.section == section)
            for (const ValueRow& r : b.rows)
                if (r.label == label)
                    out.push_back({r.value, Shown(std::uint8_t(b.shown) & std::uint8_t(r.shown))});
    return out;
}

// Settings() is shared by every test in the process, so each test here starts from default
// settings and leaves the earlier ones in place when it ends. The fake platform lives for the
// whole test.
class SawValueListTest : public ::testing::Test {
protected:
    vantrel::testing::FakePlatform fakes;
    // Copied when the fixture is built, which happens before SetUp replaces the live settings, so
    // TearDown can put back whatever was there.
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// Each case names a section and a row label and lists the rows expected under it. A label may be
// expected twice, as with the wood type: once for the screen, and once padded to 31 characters for
// the paper.
TEST_F(SawValueListTest, RowsTheScreenAndThePaperShowDifferently) {
    struct Case {
        const char* what;
        std::function<void(SawData&)> setUp;
        ValueSection section;
        const char* label;
        std::vector<Listed> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"variable pitch without teeth is printed only",
         [](SawData& s) { s.General.VariablePitch = kOn; }, ValueSection::VariablePitch, "Variable Pitch:",
         {{QString(), Shown::OnPaper}}},
        {"the screen lists four keyway sets, the paper the two in use",
         [](SawData& s) { s.HasKeyways = kOn; s.KeywaySet[0].Sets = 3; }, ValueSection::KeywaySet,
         "Keyway Set: # 3", {{QString(), Shown::OnScreen}}},
        {"the second keyway set is on both",
         [](SawData& s) { s.HasKeyways = kOn; s.KeywaySet[0].Sets = 3; }, ValueSection::KeywaySet,
         "Keyway Set: # 2", {{QString(), Shown::Both}}},
        {"a slot set of no style is the demonstration slot on screen",
         [](SawData& s) { s.HasSlots = kOn; s.SlotSet[0].Sets = 1; }, ValueSection::SlotSet, "Style:",
         {{QStringLiteral(" Demo Slot"), Shown::OnScreen}}},
        {"and has no style on paper",
         [](SawData& s) { s.HasSlots = kOn; s.SlotSet[0].Sets = 1; }, ValueSection::SlotSet, "Slot Style:", {}},
        {"the paper names the slot style under its own label, without the blank",
         [](SawData& s) { s.HasSlots = kOn; s.SlotSet[0].Sets = 1; s.SlotSet[0].Style = QuietSlot; },
         ValueSection::SlotSet, "Slot Style:", {{QStringLiteral("Quiet Slot"), Shown::OnPaper}}},
        {"no tip type is printed only",
         [](SawData& s) { s.HasGeneral = kOn; }, ValueSection::General, "Type of Tip:",
         {{QStringLiteral(" None"), Shown::OnPaper}}},
        {"a tip type is on both",
         [](SawData& s) { s.HasGeneral = kOn; s.General.TipType = 2; }, ValueSection::General, "Type of Tip:",
         {{QStringLiteral(" Stellite"), Shown::Both}}},
        {"the general header of the screen",
         [](SawData& s) { s.HasGeneral = kOn; }, ValueSection::General, "General Info:",
         {{QString(), Shown::OnScreen}}},
        {"and of the paper",
         [](SawData& s) { s.HasGeneral = kOn; }, ValueSection::General, "General Information",
         {{QString(), Shown::OnPaper}}},
        {"the paper prints the wood type field whole",
         [](SawData& s) { s.HasPower = kOn; s.General.WoodType = "Oak"; }, ValueSection::Power, "Type of Wood:",
         {{QStringLiteral(" Oak"), Shown::OnScreen}, {QStringLiteral(" Oak").leftJustified(31), Shown::OnPaper}}},
        {"the required area below the tip on screen",
         [](SawData& s) { s.HasPower = kOn; s.AreaBelowTipRequired = 0.5; }, ValueSection::Power, "Area Below Tip:",
         {{FormatDisplay(0.5) + QStringLiteral(" (Required)"), Shown::OnScreen}}},
        {"and on paper",
         [](SawData& s) { s.HasPower = kOn; s.AreaBelowTipRequired = 0.5; }, ValueSection::Power,
         "Area Below Tip (Required):", {{FormatDisplay(0.5), Shown::OnPaper}}},
        {"a bore style the program does not know has its header on paper alone",
         [](SawData& s) { s.HasBore = kOn; s.Bore.BoreStyle = 6; }, ValueSection::Bore, "Bore:",
         {{QString(), Shown::OnPaper}}},
        {"with the style's label alone",
         [](SawData& s) { s.HasBore = kOn; s.Bore.BoreStyle = 6; }, ValueSection::Bore, "Bore Style:",
         {{QString(), Shown::OnPaper}}},
        {"an imported bore is described as such on both",
         [](SawData& s) { s.HasBore = kOn; s.Bore.BoreStyle = ImportBore; }, ValueSection::Bore, "Bore Style:",
         {{QStringLiteral(" Imported Bore"), Shown::Both}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // All cases run in one test, so the trace names the failing one in the output.
        SCOPED_TRACE(c.what);
        // A fresh default saw for each case, so switches set by one case's lambda do not carry
        // into the next.
        SawData saw;
        c.setUp(saw);
        // The table holds plain char strings, hence the Latin-1 conversion. The whole vector is
        // compared, so both the count and the order of matching rows matter.
        EXPECT_EQ(RowsOf(saw, c.section, QString::fromLatin1(c.label)), c.expected);
    }
}

} // namespace
