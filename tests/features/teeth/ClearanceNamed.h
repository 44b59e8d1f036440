// What the land rules name, held against the rule itself. A clearance named as a limit is
// accepted when entered, and a display step short of it is not; one named as the nearest that
// mends the land alone is refused there for the reason told with it, and a display step nearer
// the clearance typed the land does not hold; where they name none, no clearance is accepted.
#pragma once

#include "document/Settings.h"
#include "features/teeth/ToothCut.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace vantrel::testing {

// Which answer the land rules gave.
enum class ClearanceNamed { NotALandFault, Limit, MendsTheLand, None };

// Checks `fault`, the rule's answer for `saw`, as above. Where none is named, the clearances
// are tried 2 degrees apart from 0.5 to the steepest a tip that does not fold allows, within a
// turn.
inline ClearanceNamed ExpectClearanceNamedIsTrue(SawData saw, const QString& fault) {
    if (!fault.startsWith(QString::fromLatin1(kLandLeavesTipCircle)) &&
        !fault.startsWith(QString::fromLatin1(kLandBelowGullet)))
        return ClearanceNamed::NotALandFault;
    const QString atLeast = QStringLiteral(": the clearance angle must be at least ");
    const QString atMost = QStringLiteral(": the clearance angle must be at most ");
    const QString nearest = QStringLiteral("; at ");
    const double shownStep = std::pow(10.0, -Settings().DisplayPlaces);
    const double typed = saw.ClearanceAngle;
    const qsizetype least = fault.indexOf(atLeast), most = fault.indexOf(atMost);
    if (least >= 0 || most >= 0) {
        const QString named =
            least >= 0 ? fault.mid(least + atLeast.size()) : fault.mid(most + atMost.size());
        saw.ClearanceAngle = named.section(QLatin1Char(' '), 0, 0).toDouble();
        EXPECT_TRUE(ToothCanBeCut(saw)) << ToothCutFault(saw).toStdString();
        saw.ClearanceAngle += saw.ClearanceAngle > typed ? -shownStep : shownStep;
        EXPECT_FALSE(ToothCanBeCut(saw)) << saw.ClearanceAngle;
        return ClearanceNamed::Limit;
    }
    if (const qsizetype at = fault.indexOf(nearest); at >= 0) {
        const QString rest = fault.mid(at + nearest.size());
        const double named = rest.section(QLatin1Char(','), 0, 0).toDouble();
        saw.ClearanceAngle = named;
        EXPECT_EQ(ToothCutFault(saw).toLower(), rest.section(QStringLiteral(", "), 2).toLower());
        // A display step nearer the clearance typed, among the clearances a land is looked for
        // in (from 0, below a turn, short of a tip that folds), the land does not hold.
        saw.ClearanceAngle = named + (typed > named ? shownStep : -shownStep);
        if (saw.ClearanceAngle >= 0 && saw.ClearanceAngle < 360 &&
            saw.HookAngle + saw.ClearanceAngle < 89.5) {
            const QString there = ToothCutFault(saw);
            EXPECT_TRUE(there.startsWith(QString::fromLatin1(kLandLeavesTipCircle)) ||
                        there.startsWith(QString::fromLatin1(kLandBelowGullet)))
                << "clearance " << saw.ClearanceAngle << ": " << there.toStdString();
        }
        return ClearanceNamed::MendsTheLand;
    }
    // Between the round values: where a land happens to run parallel to the back, the two are
    // left unjoined at that one value.
    for (double c = 0.5; saw.HookAngle + c < 89.5 && c < 360; c += 2) {
        saw.ClearanceAngle = c;
        if (ToothCanBeCut(saw)) {
            ADD_FAILURE() << "clearance " << c << " is accepted";
            break;
        }
    }
    return ClearanceNamed::None;
}

} // namespace vantrel::testing
