// Bounding boxes of entity lists: where a drawing lies, so that views and printouts can fit it.
#pragma once

#include "document/EntityList.h"

namespace vantrel {

// The box and centre of an entity list, in drawing inches (blade centre at the origin, y up).
// The field order is the record's order. In a top band MinY holds the band's upper edge and
// MaxY its lower edge (MinY = MaxY + 4): its users place their drawing from MinY downward.
struct ViewExtents {
    double MinY = 0;
    double MinX = 0;
    double MaxY = 0;
    double MaxX = 0;
    double CenterX = 0;
    double CenterY = 0;

    friend bool operator==(const ViewExtents&, const ViewExtents&) = default;
};

// Only LINE, ARC and CIRCLE entities count; elements 0 to Count are visited and a missing
// element or one of any other kind changes nothing. A bound that no entity moves keeps its
// start value (50 / -50 for the whole list, 30 / -30 for the bands), so an empty list gives
// a box turned inside out rather than infinities. Non-finite coordinates move no bound.

// The whole list: bounds and centre, each cut to six decimals.
void GetEntityExtents(const EntityList& list, ViewExtents& extents);
// A window 4 inches high over the top of the list (from 1 above its highest point to 3
// below), as wide as the list plus 0.05 on each side; cut to six decimals.
void GetTopBandExtents(const EntityList& list, ViewExtents& extents);
// A window 4 inches wide at the right of the list (from 3 left of its rightmost point to 1
// right of it), as high as the list plus 0.5 above and below; not rounded.
void GetRightBandExtents(const EntityList& list, ViewExtents& extents);

// Offsets from an arc's centre of its point at angle degrees; exact on the axes.
double ArcPointX(double radius, double angle);
double ArcPointY(double radius, double angle);

} // namespace vantrel
