// The standard lobe and involute spline tables, their recognition and limits.
#include "features/bore/BoreSplines.h"

#include "features/bore/LobeSpline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {

namespace {

// Each row holds the number, list text, box text, major, minor and lobe diameters, and lobe count;
// index = number - 1, as LobeSplineOf relies on.
constexpr std::array<LobeSplineRow, 4> kLobeSplines = {{
    {1, kLobeSplineListTexts[0], "#2", 5.0, 4.5, 0.53, 20},
    {2, kLobeSplineListTexts[1], "#3", 6.0, 5.5, 0.53, 25},
    {3, kLobeSplineListTexts[2], "#3.5", 7.0, 6.5, 0.53, 30},
    {4, kLobeSplineListTexts[3], "#4", 8.0, 7.5, 0.53, 34},
}};

// Recognition windows by number of lobes; both open.
struct LobeWindow {
    int lobes;
    double majorLow, majorHigh;
    int number;
};
constexpr std::array<LobeWindow, 4> kLobeWindows = {{
    {20, 4.75, 5.25, 1},
    {25, 5.75, 6.25, 2},
    {30, 6.75, 7.35, 3}, // 7.35, not 7.25: the window the program has always used
    {34, 7.75, 8.25, 4},
}};
// One lobe-diameter window shared by all four lobe counts.
constexpr double kLobeLow = 0.45;
constexpr double kLobeHigh = 0.6;

// The majors and minors are twice the template radii used by the involute outline (2 * 3.0025 =
// 6.005), and each thickness is that size's nominal thickness, so the standard values produce the
// unadjusted template.
constexpr std::array<InvoluteSplineRow, 6> kInvoluteSplines = {{
    {1, kInvoluteSizeTexts[0], 2 * 3.0025, 2 * 2.75, 0.3869},
    {2, kInvoluteSizeTexts[1], 2 * 3.0025, 2 * 2.75, 0.4119},
    {3, kInvoluteSizeTexts[2], 2 * 3.5025, 2 * 3.25, 0.3866},
    {4, kInvoluteSizeTexts[3], 2 * 3.5025, 2 * 3.25, 0.4118},
    {5, kInvoluteSizeTexts[4], 2 * 4.0025, 2 * 3.75, 0.3864},
    {6, kInvoluteSizeTexts[5], 2 * 4.0025, 2 * 3.75, 0.4117},
}};

// Above the upper bound: the upper bound; otherwise below the lower: the lower. A value that is
// not a number is left for the caller's own checks.
double Hold(double v, double lo, double hi) {
    // A value that is not a number fails both comparisons and comes back unchanged; Hold(0.2,
    // 0.003, 0.05) gives 0.05 and a value equal to a bound stays.
    if (v > hi)
        return hi;
    if (v < lo)
        return lo;
    return v;
}

} // namespace

std::optional<LobeSplineRow> LobeSplineOf(int splineNumber) {
    if (splineNumber < 1 || splineNumber > 4)
        return std::nullopt;
    return kLobeSplines[static_cast<std::size_t>(splineNumber - 1)];
}

// Only the list texts are matched exactly, so the box text "#3.5" is not recognised; only "#3 1/2"
// is.
std::optional<int> LobeSplineNumberOfListText(const QString& text) {
    for (const LobeSplineRow& r : kLobeSplines)
        if (text == QLatin1String(r.listText))
            return r.number;
    return std::nullopt;
}

// The spline number itself is neither checked against the sizes nor changed; only the four size
// fields are written.
bool SetLobeSplineSize(BoreData& bore) {
    const std::optional<LobeSplineRow> row = LobeSplineOf(bore.SplineNumber);
    if (!row)
        return false;
    bore.MajorDiameter = row->major;
    bore.MinorDiameter = row->minor;
    bore.LobeDiameter = row->lobe;
    bore.NumLobes = static_cast<std::int16_t>(row->lobes);
    return true;
}

// The lobe counts in the windows differ, so the first window with the bore's count decides: 25
// lobes, major 6.0 and lobe 0.53 give 2, but major 6.25 sits on the open bound and gives nothing
// without looking at any other window.
std::optional<int> MatchLobeSplineNumber(BoreData& bore) {
    for (const LobeWindow& w : kLobeWindows) {
        if (bore.NumLobes != w.lobes)
            continue;
        if (bore.MajorDiameter > w.majorLow && bore.MajorDiameter < w.majorHigh &&
            bore.LobeDiameter > kLobeLow && bore.LobeDiameter < kLobeHigh) {
            bore.SplineNumber = static_cast<std::int16_t>(w.number);
            return w.number;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The minor diameter is limited first; the recognition then looks only at lobes, major and lobe
// diameter, so the minor never affects which number is found.
std::optional<int> SettleLobeDiameters(BoreData& bore) {
    LimitLobeMinorDiameter(bore);
    return MatchLobeSplineNumber(bore);
}

std::optional<InvoluteSplineRow> InvoluteSplineOf(int size) {
    if (size < 1 || size > 6)
        return std::nullopt;
    return kInvoluteSplines[static_cast<std::size_t>(size - 1)];
}

std::optional<int> InvoluteSizeOfText(const QString& text) {
    for (const InvoluteSplineRow& r : kInvoluteSplines)
        if (text == QLatin1String(r.text))
            return r.size;
    return std::nullopt;
}

double LimitInvoluteClearance(double clearance) {
    return Hold(clearance, kInvoluteClearanceMin, kInvoluteClearanceMax);
}

double LimitInvoluteFilletRadius(double radius) {
    return Hold(radius, 0, kInvoluteFilletMax);
}

// An unknown size returns the major unchanged; for size 3 (2R = 7.005) an entered 7.3 becomes
// 7.255.
double LimitInvoluteMajorDiameter(double major, int size) {
    const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(size);
    return row ? Hold(major, row->major, row->major + 0.25) : major;
}

bool SetInvoluteSplineSize(BoreData& bore) {
    const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(bore.InvoluteSize);
    if (!row)
        return false;
    bore.MajorDiameter = row->major;
    bore.MinorDiameter = row->minor;
    bore.InvoluteClearance = kInvoluteClearanceMin;
    bore.InvoluteFilletRadius = 0;
    bore.RoundedTop = kOff;
    bore.InvoluteToothThickness = row->thickness;
    return true;
}

// The minor uses a band of 2r .. 2r + 0.1: for size 2 (2r = 5.5), 5.65 becomes 5.6 and 5.4 becomes
// 5.5.
void LimitInvoluteSplineValues(BoreData& bore) {
    const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(bore.InvoluteSize);
    if (!row)
        return;
    bore.MajorDiameter = LimitInvoluteMajorDiameter(bore.MajorDiameter, bore.InvoluteSize);
    bore.MinorDiameter = Hold(bore.MinorDiameter, row->minor, row->minor + 0.1);
    bore.InvoluteClearance = LimitInvoluteClearance(bore.InvoluteClearance);
    bore.InvoluteFilletRadius = LimitInvoluteFilletRadius(bore.InvoluteFilletRadius);
}

} // namespace vantrel
