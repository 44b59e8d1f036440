// The working values of the variable-pitch editor: the segment pattern, each tooth's pitch
// angle and gullet depth, their limits, the balancing of the last tooth, and the block it
// writes back into the saw. No widgets: the window shows these values and turns its entries
// into the calls below.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel {

class VariablePitchModel {
public:
    // Rows of the segment that the window can show.
    static constexpr int kRows = 5;
    // Up and down steps of an editable tooth angle, in degrees.
    static constexpr double kAngleStep = 0.1;
    // Passes of BalanceSegment after which it stops whether or not the segment closes.
    static constexpr int kBalancePassCap = 100;

    // How a row shows for the segment size in force.
    enum class RowState { Editable, Last, Hidden };

    // Takes a whole copy of the saw and fills the working values: the limits, the rows from
    // the stored block (or the even values), the pattern list and its selection. A stored
    // angle or depth outside the limits (or not a number, or a depth of 0 or less) opens as
    // the even value, so that every segment the window stores adds up to its span. The tooth
    // is designed once with variable depth off, which may raise the record's gullet depth.
    // A saw without a positive number of teeth gives no usable values: Usable() is then false,
    // the pattern list holds only "None", no row is shown and StoreVariableData writes nothing.
    bool Load(const SawData& saw);
    bool Usable() const { return usable_; }

    // The editor's record: the copy taken by Load, with the block StoreVariableData wrote.
    const SawData& Saw() const { return saw_; }
    // Puts the record back as it was (after a print that stored the working values into it);
    // the working values stay as they are.
    void RestoreSaw(const SawData& saw) { saw_ = saw; }

    // ---- Working values ----
    std::array<double, 8> ToothAngle{};
    std::array<double, 8> ToothDepth{};
    double MaxAngle = 0, MinAngle = 0, AverageAngle = 0;
    double MaxSpace = 0, MinSpace = 0, AverageSpace = 0;
    double TipCircumference = 0;
    double MaxDepth = 0, MinDepth = 0, AverageDepth = 0;
    std::int16_t SegmentSize = 0;
    double SegmentSpan = 0;
    std::int16_t SegmentCount = 0;
    Flag16 UseVariableDepth = kOff;

    // "None", then " 3 Teeth", " 4 Teeth", " 5 Teeth" for the sizes that divide the teeth.
    std::vector<QString> PatternList;
    // The selected entry of PatternList, or -1 for none.
    int PatternIndex = -1;

    // The leading number of a pattern text: the segment size it names, 0 for "None".
    static int PatternSize(const QString& text);

    // ---- The procedures of the editor ----
    void FillPatternList();
    void ComputeSegmentAngle();
    RowState RowStateOf(int row) const;
    // Balances the segment, then brings the depths of the row and of the last row up to date.
    void ApplyToothChange(int row);
    // Makes the last tooth close the segment within the angle limits; returns the passes run
    // (at most kBalancePassCap + 2). Without a segment it does nothing and returns 0.
    int BalanceSegment();
    // Takes d degrees from the largest (adds d to the smallest) editable angle, the lower row
    // winning a tie, and holds it within the limits; returns the row changed.
    int TakeFromLargestAngle(double d);
    int AddToSmallestAngle(double d);
    // ToothAngle(row) for a tooth space s on the tip circle.
    void SpaceToAngle(double s, int row);
    // The tooth space of a row on the tip circle, for display.
    double ToothSpace(int row) const;
    // The depth that goes with angle a, within the depth limits.
    double DepthForAngle(double a) const;
    void ComputeDepthLimits();
    void UpdateToothDepth(int row);
    void UpdateAllToothDepths();
    void ResetToothAngles();
    void ResetToothDepths();
    // Writes the block into the editor's record, balancing the segment first.
    void StoreVariableData();

    // ---- What the window's entries do ----
    // A typed angle, space or depth (already read from the box) for a row: held within its
    // limits, then the segment balanced (angle and space) or the depth taken. A value that
    // is not finite, or a row that is not editable, changes nothing.
    void EnterToothAngle(int row, double angle);
    void EnterToothSpace(int row, double space);
    void EnterToothDepth(int row, double depth);
    // The up (+0.1) and down (-0.1) buttons of an editable row.
    void StepToothAngle(int row, bool up);
    // A choice in the pattern list; choosing the size in force does nothing.
    void ChoosePattern(int index);
    // The Variable Depth check box.
    void SetVariableDepth(bool on);

    // Rows whose angle and space (bit i: row i), or whose depth, were written since the last
    // call, so the window rewrites those boxes and no others. Reading clears them.
    unsigned TakeAngleRows();
    unsigned TakeDepthRows();

private:
    double R(double x) const;
    void markAngle(int row) { angleRows_ |= 1u << row; }
    void markDepth(int row) { depthRows_ |= 1u << row; }
    static double clamp(double v, double lo, double hi);

    SawData saw_{};
    double outlineMinDepth_ = 0; // the depth of the unmoved gullet, below which no tooth is drawn
    bool usable_ = false;
    unsigned angleRows_ = 0;
    unsigned depthRows_ = 0;
};

} // namespace vantrel
