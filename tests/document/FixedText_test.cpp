// Fixed-width text fields: padding, cutting and the never-assigned state.
#include "document/FixedText.h"

#include <gtest/gtest.h>

using vantrel::FixedText;

// An unassigned field holds 25 zero characters and counts as empty.
TEST(FixedText, NeverAssignedHoldsZeroCharacters) {
    FixedText<25> t;
    EXPECT_EQ(t.str(), std::string(25, '\0'));
    EXPECT_TRUE(t.isEmpty());
}

// Assignment pads with blanks to the full width, 9 letters plus 16 blanks, or keeps only the first
// characters, here five.
TEST(FixedText, ShortTextIsPaddedLongTextIsCut) {
    FixedText<25> t;
    t = "Edger Saw";
    EXPECT_EQ(t.str(), "Edger Saw" + std::string(16, ' '));
    EXPECT_EQ(t.trimmed(), "Edger Saw");
    FixedText<5> s;
    s = "Longer than five";
    EXPECT_EQ(s.str(), "Longe");
}
