// The variable-pitch editor's working values and the balancing of a segment.
#include "geometry/VariablePitchModel.h"

#include "document/Numbers.h"
#include "geometry/GulletArea.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
// A tooth may stray this share of the even pitch angle either way.
constexpr double kAngleSpread = 0.334;
// The deepest gullet allowed is this much deeper than the largest angle's share of the plain
// depth.
constexpr double kDepthAllowance = 1.2;

std::size_t at(int row) {
    return static_cast<std::size_t>(row);
}
} // namespace

double VariablePitchModel::R(double x) const {
    return RoundPlaces(x);
}

double VariablePitchModel::clamp(double v, double lo, double hi) {
    if (v > hi)
        return hi;
    if (v < lo)
        return lo;
    return v;
}

int VariablePitchModel::PatternSize(const QString& text) {
    const double n = LeadingNumber(text);
    return n >= 0 && n <= 32767 ? static_cast<int>(n) : 0;
}

bool VariablePitchModel::Load(const SawData& saw) {
    *this = VariablePitchModel{};
    saw_ = saw;
    const int n = saw_.NumTeeth;
    // Every limit below divides by the number of teeth or by the even pitch angle; a saw
    // without teeth gets no segment at all.
    usable_ = n > 0;
    if (!usable_) {
        PatternList = {QStringLiteral("None")};
        return false;
    }
    AverageAngle = R(360.0 / n);
    TipCircumference = R((saw_.Diameter - saw_.TipClearance) * kPi);
    MinAngle = R(AverageAngle - AverageAngle * kAngleSpread);
    MaxAngle = R(AverageAngle + AverageAngle * kAngleSpread);
    AverageSpace = R(TipCircumference / n);
    MaxSpace = R(MaxAngle / AverageAngle * AverageSpace);
    MinSpace = R(MinAngle / AverageAngle * AverageSpace);

    SawGeneralData& g = saw_.General;
    SegmentSize = g.TeethPerSegment;
    UseVariableDepth = g.VariableDepth;
    // The plain design (no variable depth) gives the gullet depth the segment varies about.
    g.VariableDepth = kOff;
    ToothGeometry scratch;
    CalculateTooth(saw_, scratch);
    g.VariableDepth = UseVariableDepth;
    // The shallowest gullet the outline draws: the gullet where the design puts it before any
    // depth moves it (a variable-depth design), as the segment's teeth are built.
    SawData natural = saw_;
    natural.General.VariableDepth = kOn;
    ToothGeometry unmoved;
    CalculateTooth(natural, unmoved);
    outlineMinDepth_ = LeastGulletDepth(natural, unmoved);
    ComputeDepthLimits();

    for (int i = 0; i < kRows; ++i) {
        if (isOn(g.VariablePitch)) {
            const double a = g.SegmentAngle[at(i)];
            const double d = g.SegmentDepth[at(i)];
            // A value no entry of this window could have made (a damaged file's non-number, or
            // one beyond the limits, which no balancing brings back into a segment that adds
            // up) opens as the window's reset value, as a depth of 0 or less does. A depth
            // shallower than the least depth is the one exception: the outline draws it at the
            // least depth, so it opens there, as it is drawn.
            const bool angleHeld = std::isfinite(a) && a >= MinAngle && a <= MaxAngle;
            const bool depthHeld = std::isfinite(d) && d > 0 && d <= MaxDepth;
            ToothAngle[at(i)] = angleHeld ? a : AverageAngle;
            ToothDepth[at(i)] = depthHeld ? std::max(d, MinDepth) : AverageDepth;
        } else {
            ToothAngle[at(i)] = AverageAngle;
            ToothDepth[at(i)] = AverageDepth;
        }
        markAngle(i);
        markDepth(i);
    }

    FillPatternList();
    SegmentSize =
        static_cast<std::int16_t>(PatternIndex >= 0 ? PatternSize(PatternList[at(PatternIndex)]) : 0);
    ComputeSegmentAngle();
    return true;
}

void VariablePitchModel::FillPatternList() {
    PatternList = {QStringLiteral("None")};
    PatternIndex = -1;
    const int n = saw_.NumTeeth;
    if (!usable_)
        return;
    for (int k = 3; k <= 5; ++k)
        if (n % k == 0)
            PatternList.push_back(QStringLiteral(" %1 Teeth").arg(k));
    const int count = static_cast<int>(PatternList.size());
    if (isOn(saw_.General.VariablePitch)) {
        for (int i = 0; i < count && PatternIndex < 0; ++i)
            if (PatternSize(PatternList[at(i)]) == saw_.General.TeethPerSegment)
                PatternIndex = i;
        if (PatternIndex < 0)
            PatternIndex = count - 1;
    } else if (count > 1) {
        PatternIndex = 1;
    }
}

void VariablePitchModel::ComputeSegmentAngle() {
    if (!usable_ || SegmentSize <= 0)
        return;
    SegmentCount = static_cast<std::int16_t>(saw_.NumTeeth / SegmentSize);
    if (SegmentCount > 0)
        SegmentSpan = R(360.0 / SegmentCount);
}

VariablePitchModel::RowState VariablePitchModel::RowStateOf(int row) const {
    const int k = usable_ ? SegmentSize : 0;
    if (row < k - 1)
        return RowState::Editable;
    if (row == k - 1)
        return RowState::Last;
    return RowState::Hidden;
}

void VariablePitchModel::ApplyToothChange(int row) {
    BalanceSegment();
    const int last = SegmentSize - 1;
    markAngle(row);
    if (last >= 0)
        markAngle(last);
    UpdateToothDepth(row);
    if (last >= 0)
        UpdateToothDepth(last);
}

int VariablePitchModel::BalanceSegment() {
    const int k = SegmentSize;
    if (!usable_ || k < 2 || k > kRows)
        return 0;
    const int last = k - 1;
    int passes = 0;
    for (int counter = 0;; ++counter) {
        ++passes;
        double sum = 0;
        for (int i = 0; i < last; ++i)
            sum += ToothAngle[at(i)];
        // Rounded like every computed value, so that the last tooth of a closing segment is
        // not a hair short of its limit and sent round again.
        double& closing = ToothAngle[at(last)];
        closing = R(SegmentSpan - sum);
        bool final = true;
        if (closing < MinAngle) {
            TakeFromLargestAngle(MinAngle - closing);
            closing = MinAngle;
            final = false;
        } else if (closing > MaxAngle) {
            AddToSmallestAngle(closing - MaxAngle);
            closing = MaxAngle;
            final = false;
        }
        if (counter > kBalancePassCap)
            final = true;
        if (final)
            break;
    }
    return passes;
}

int VariablePitchModel::TakeFromLargestAngle(double d) {
    int row = 0;
    for (int i = 1; i <= SegmentSize - 2; ++i)
        if (ToothAngle[at(i)] > ToothAngle[at(row)])
            row = i;
    double& a = ToothAngle[at(row)];
    a = R(a - d);
    if (a < MinAngle)
        a = MinAngle;
    markAngle(row);
    UpdateToothDepth(row);
    return row;
}

int VariablePitchModel::AddToSmallestAngle(double d) {
    int row = 0;
    for (int i = 1; i <= SegmentSize - 2; ++i)
        if (ToothAngle[at(i)] < ToothAngle[at(row)])
            row = i;
    double& a = ToothAngle[at(row)];
    a = R(a + d);
    if (a > MaxAngle)
        a = MaxAngle;
    markAngle(row);
    UpdateToothDepth(row);
    return row;
}

void VariablePitchModel::SpaceToAngle(double s, int row) {
    // No tip circle (a blade no larger than its tip clearance) has no spaces to turn into
    // angles; the angle stays.
    if (AverageSpace == 0)
        return;
    const double a = R(s / AverageSpace * AverageAngle);
    if (std::isfinite(a))
        ToothAngle[at(row)] = a;
}

double VariablePitchModel::ToothSpace(int row) const {
    // The share of the circle is rounded before it is measured on the tip circle.
    return R(R(ToothAngle[at(row)] / 360.0) * TipCircumference);
}

double VariablePitchModel::DepthForAngle(double a) const {
    if (AverageAngle == 0)
        return AverageDepth;
    double d = R(a / AverageAngle * AverageDepth);
    if (d < MinDepth)
        d = MinDepth;
    else if (d > MaxDepth)
        d = MaxDepth;
    return d;
}

void VariablePitchModel::ComputeDepthLimits() {
    // Taken as they are, but a damaged file's non-numbers count as 0, so that none of them
    // reaches the stored depths.
    AverageDepth = std::isfinite(saw_.GulletDepth) ? saw_.GulletDepth : 0.0;
    MinDepth = std::isfinite(saw_.MinimumDepth) ? saw_.MinimumDepth : 0.0;
    // No depth below the one the outline draws: the window, the panel, the file and the
    // drawing then hold the same depths.
    if (std::isfinite(outlineMinDepth_))
        MinDepth = std::max(MinDepth, outlineMinDepth_);
    MaxDepth = AverageAngle == 0 ? AverageDepth : R(MaxAngle / AverageAngle * AverageDepth * kDepthAllowance);
}

void VariablePitchModel::UpdateToothDepth(int row) {
    ToothDepth[at(row)] = isOn(UseVariableDepth) ? DepthForAngle(ToothAngle[at(row)]) : AverageDepth;
    markDepth(row);
}

void VariablePitchModel::UpdateAllToothDepths() {
    for (int i = 0; i < kRows; ++i)
        UpdateToothDepth(i);
}

void VariablePitchModel::ResetToothAngles() {
    for (int i = 0; i < kRows; ++i) {
        ToothAngle[at(i)] = AverageAngle;
        markAngle(i);
        UpdateToothDepth(i);
    }
}

void VariablePitchModel::ResetToothDepths() {
    UpdateAllToothDepths();
}

void VariablePitchModel::StoreVariableData() {
    if (!usable_)
        return;
    SawGeneralData& g = saw_.General;
    if (SegmentSize > 0) {
        BalanceSegment();
        g.VariablePitch = kOn;
        g.TeethPerSegment = SegmentSize;
        for (std::size_t i = 0; i < g.SegmentAngle.size(); ++i) {
            g.SegmentAngle[i] = ToothAngle[i];
            g.SegmentDepth[i] = ToothDepth[i];
        }
        g.VariableDepth = UseVariableDepth;
    } else {
        g.VariablePitch = kOff;
        g.TeethPerSegment = 0;
        g.SegmentAngle.fill(AverageAngle);
        g.VariableDepth = kOff;
        g.SegmentDepth.fill(AverageDepth);
    }
}

void VariablePitchModel::EnterToothAngle(int row, double angle) {
    if (!std::isfinite(angle) || RowStateOf(row) != RowState::Editable)
        return;
    ToothAngle[at(row)] = clamp(angle, MinAngle, MaxAngle);
    ApplyToothChange(row);
}

void VariablePitchModel::EnterToothSpace(int row, double space) {
    if (!std::isfinite(space) || RowStateOf(row) != RowState::Editable)
        return;
    SpaceToAngle(clamp(space, MinSpace, MaxSpace), row);
    // The space limits, turned back into angles, can fall a unit of the last decimal outside
    // the angle limits; the angle keeps its own limits.
    ToothAngle[at(row)] = clamp(ToothAngle[at(row)], MinAngle, MaxAngle);
    ApplyToothChange(row);
}

void VariablePitchModel::EnterToothDepth(int row, double depth) {
    if (!std::isfinite(depth) || RowStateOf(row) == RowState::Hidden)
        return;
    double d = clamp(depth, MinDepth, MaxDepth);
    if (!isOn(UseVariableDepth))
        d = AverageDepth;
    ToothDepth[at(row)] = d;
    markDepth(row);
}

void VariablePitchModel::StepToothAngle(int row, bool up) {
    if (RowStateOf(row) != RowState::Editable)
        return;
    const double a = R(ToothAngle[at(row)] + (up ? kAngleStep : -kAngleStep));
    ToothAngle[at(row)] = clamp(a, MinAngle, MaxAngle);
    ApplyToothChange(row);
}

void VariablePitchModel::ChoosePattern(int index) {
    if (!usable_ || index < 0 || index >= static_cast<int>(PatternList.size()))
        return;
    PatternIndex = index;
    const int n = PatternSize(PatternList[at(index)]);
    if (n == 0) {
        ResetToothAngles();
        ResetToothDepths();
        SegmentSize = 0;
    } else if (n != SegmentSize) {
        SegmentSize = static_cast<std::int16_t>(n);
        ComputeSegmentAngle();
        ApplyToothChange(0);
    }
}

void VariablePitchModel::SetVariableDepth(bool on) {
    UseVariableDepth = on ? kOn : kOff;
    if (on)
        UpdateAllToothDepths();
    else
        ResetToothDepths();
}

unsigned VariablePitchModel::TakeAngleRows() {
    const unsigned rows = angleRows_;
    angleRows_ = 0;
    return rows;
}

unsigned VariablePitchModel::TakeDepthRows() {
    const unsigned rows = depthRows_;
    depthRows_ = 0;
    return rows;
}

} // namespace vantrel
