// The name tables of the coded choices: each code has the name every window showed for it, and
// codes outside a table have none.
#include "document/ChoiceNames.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ChoiceNames, EachCodeHasItsName) {
    struct Case {
        QString got;
        const char* expected;
    };
    const Case cases[] = {
        {BoreStyleName(RoundBore), "Round Bore"},
        {BoreStyleName(ImportBore), "Import Bore"},
        {BoreStyleDescription(ImportBore), "Imported Bore"},
        {BoreStyleName(LobeSpline), "Lobe Spline"},
        {BoreStyleName(OtherBore), "Other Bore"},
        {BoreStyleDescription(OtherBore), ""},
        {BoreStyleName(InvoluteSpline), "Involute Spline"},
        {BoreStyleName(NoBoreStyle), ""},
        {BoreStyleName(6), ""},
        {SlotStyleName(SimpleSlot), "Simple Slot"},
        {SlotStyleName(InsideSlot), "Inside Slot"},
        {SlotStyleName(NoSlotStyle), ""},
        {SlotStyleName(5), ""},
        {InvoluteSizeName(1), "6 In. 30 Deg"},
        {InvoluteSizeName(6), "8 In. 37.5 Deg"},
        {InvoluteSizeName(0), ""},
        {InvoluteSizeName(7), ""},
        {TipSizeName(0.3125), "5/16"},
        {TipSizeName(0.75), "3/4"},
        // Sizes compare exactly; no size is named "None".
        {TipSizeName(0.3125000001), ""},
        {TipSizeName(0), ""},
        {TipTypeName(0), "None"},
        {TipTypeName(2), "Stellite"},
        {TipTypeName(3), ""},
        {TipTypeName(-1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.expected)) << c.expected;
    // The style lists offer the bore styles in their own order, not by code.
    EXPECT_STREQ(kBoreStyleListNames[3], "Import Bore");
    EXPECT_EQ(SlotStyleOfName(QStringLiteral("Quiet Slot")), QuietSlot);
    EXPECT_EQ(SlotStyleOfName(QStringLiteral("Quiet")), NoSlotStyle);
}

} // namespace
} // namespace vantrel
