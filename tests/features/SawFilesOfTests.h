// The saws of the tests' data folder, read as a saw file is opened.
#pragma once

#include "document/SawFile.h"

#include <QString>
#include <gtest/gtest.h>

namespace vantrel::testing {

// The saw of the file `name` in tests/data/saws; a file that does not open fails the test.
inline SawData SawOf(const char* name) {
    const SawFileRead read =
        ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(name));
    EXPECT_EQ(read.Outcome, SawFileOutcome::Opened) << name;
    return read.Saw;
}

} // namespace vantrel::testing
