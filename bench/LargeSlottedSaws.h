// The window benchmarks' saws: the large slotted sample saw of the tests, with 200 teeth on 48 in,
// or scaled up to 2,730 teeth on 240 in.
#pragma once

#include "mainwindow/SampleSaws.h"

namespace vantrel::bench {

// LargeSlottedSaw (200 teeth), or for `teeth` 2730 the same saw at 240 in with a gullet small
// enough for its pitch.
inline SawData LargeSlottedSawOf(int teeth) {
    SawData s = testing::LargeSlottedSaw();
    if (teeth == 2730) {
        s.Diameter = 240;
        s.NumTeeth = 2730;
        s.GulletRadius = 0.06;
        s.GulletDepth = 0.12;
        s.GulletBackRadius = 0.02;
    }
    return s;
}

} // namespace vantrel::bench
