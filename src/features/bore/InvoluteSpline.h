// The involute-spline bore of the six standard sizes: tooth spaces between flank arcs, copied
// round the bore.
#pragma once

#include "document/SawData.h"
#include "features/base/FeatureMath.h"

#include <vector>

namespace vantrel {

// One section of the spline: a tooth space and the land clockwise of it.
struct InvoluteTemplate {
    ToothArc LeftFlank{};          // centre right of the section axis; counter-clockwise side
    ToothArc RightFlank{};         // the mirror flank; clockwise side of the tooth space
    ToothArc MajorArc{};           // flat top of the tooth space on the major circle
    ToothArc MinorArc{};           // the land on the minor circle
    ToothArc RoundedTopArc{};      // rounded top, radius 0.135
    ToothArc MajorFilletLeft{};
    ToothArc MajorFilletRight{};
    ToothArc MinorFilletRight{};
    ToothArc MinorFilletLeft{};
    std::int16_t ToothCount = 0;
    std::int16_t RoundedTop = 0;
};

// Replaces the list by the outline when InvoluteFlag is 1 and InvoluteSize is 1..6; writes the
// drawn outside and inside diameters and tooth thickness back into the bore. Otherwise the list
// and the bore are left as they are.
void GenerateInvoluteSpline(BoreData& bore, EntityList& list);

// The size's one-section template (the four base arcs and the tooth count); false for a size
// outside 1..6.
bool LoadInvoluteTemplate(int size, InvoluteTemplate& tmpl);

// The thickness term of the flank rotation: the thickness beyond nominal, in thousandths,
// times the size's thickness factor.
double InvoluteThicknessAngle(const BoreData& bore);

// The flank turned by the clearance and thickness, the radii taken from the diameters and the
// arcs trimmed where they meet.
void AdjustInvolute(BoreData& bore, std::vector<InvoluteTemplate>& sections);
void TrimInvoluteArcs(InvoluteTemplate& tmpl);
void BuildRoundedTopAndFillets(InvoluteTemplate& tmpl, double filletRadius,
                               std::int16_t roundedTop);
void RoundInvoluteTemplate(InvoluteTemplate& tmpl);
void ReplicateInvoluteTeeth(std::vector<InvoluteTemplate>& sections);
void RotateArc(const ToothArc& source, ToothArc& destination, double angle);
void InvoluteToEntities(const std::vector<InvoluteTemplate>& sections, EntityList& list);

} // namespace vantrel
