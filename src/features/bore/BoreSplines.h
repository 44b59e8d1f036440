// The standard lobe and involute splines of a bore: the sizes a spline number or an involute
// size stands for, the recognition of a standard lobe spline from entered sizes, and the limits
// of the involute values. Shared by the bore editor, the tabbed saw dialog and the step-by-step
// input, so every window offers the same standards.
#pragma once

#include "document/ChoiceNames.h"
#include "document/SawData.h"

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

// ---- Lobe splines ----
// The spline numbers 1 to 4 as the spline-number lists show them.
inline constexpr std::array<const char*, 4> kLobeSplineListTexts = {"#2", "#3", "#3 1/2", "#4"};

struct LobeSplineRow {
    int number;           // BoreData.SplineNumber
    const char* listText; // the spline-number lists ("#3 1/2")
    const char* boxText;  // the spline-number box when set from the number ("#3.5")
    double major;
    double minor;
    double lobe;
    int lobes;
};
// The row of a spline number 1 to 4; nothing for any other number.
std::optional<LobeSplineRow> LobeSplineOf(int splineNumber);
// The spline number a list text stands for ("#2", "#3", "#3 1/2", "#4"); nothing for others.
std::optional<int> LobeSplineNumberOfListText(const QString& text);

// The standard sizes of bore.SplineNumber 1 to 4 (major, minor, lobe diameter, lobes), stored
// exactly as listed; true when a row was applied. Any other number changes nothing.
bool SetLobeSplineSize(BoreData& bore);

// Recognises a standard lobe spline: the number of lobes (20, 25, 30, 34) picks the row, and the
// major and lobe diameters must lie strictly inside its windows (major 4.75-5.25, 5.75-6.25,
// 6.75-7.35, 7.75-8.25; lobe 0.45-0.6). Sets bore.SplineNumber and returns it; nothing, and no
// change, otherwise (a number already stored stays). No size is changed.
std::optional<int> MatchLobeSplineNumber(BoreData& bore);

// After a new major or minor diameter: the minor diameter held within its band below the major
// one (LimitLobeMinorDiameter), then a standard spline recognised (MatchLobeSplineNumber). The
// number recognised, if any.
std::optional<int> SettleLobeDiameters(BoreData& bore);

// ---- Involute splines ----
// The sizes 1 to 6 as the size lists show them are kInvoluteSizeTexts (document/ChoiceNames).
struct InvoluteSplineRow {
    int size;         // BoreData.InvoluteSize
    const char* text; // "6 In. 30 Deg" ...
    double major;     // the nominal major diameter 2R
    double minor;     // the nominal minor diameter 2r
    double thickness; // the tooth thickness
};
// The row of an involute size 1 to 6; nothing for any other size.
std::optional<InvoluteSplineRow> InvoluteSplineOf(int size);
// The size a list text stands for (exact text); nothing for others.
std::optional<int> InvoluteSizeOfText(const QString& text);

// The clearance and fillet radius limits of every involute size.
constexpr double kInvoluteClearanceMin = 0.003;
constexpr double kInvoluteClearanceMax = 0.05;
constexpr double kInvoluteFilletMax = 0.125;
double LimitInvoluteClearance(double clearance);
double LimitInvoluteFilletRadius(double radius);
// The major diameter of a size 1 to 6 held within 2R .. 2R + 0.25 (a value on a bound stays);
// unchanged for any other size.
double LimitInvoluteMajorDiameter(double major, int size);

// The standard values of bore.InvoluteSize 1 to 6: major and minor diameter, clearance 0.003,
// fillet radius 0, no rounded top and the size's tooth thickness. True when a row was applied;
// any other size changes nothing. The manufacturer and the involute flag stay.
bool SetInvoluteSplineSize(BoreData& bore);

// For bore.InvoluteSize 1 to 6 only: the major diameter held within 2R .. 2R + 0.25, the minor
// within 2r .. 2r + 0.1, the clearance within 0.003 .. 0.05 and the fillet radius within
// 0 .. 0.125 (a value on a bound stays). Any other size changes nothing.
void LimitInvoluteSplineValues(BoreData& bore);

} // namespace vantrel
