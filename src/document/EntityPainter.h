// The one place where an entity list is drawn: a walk over the list that hands each line, arc
// and circle to a small painter-like interface, so that the screen, the printer and the pictures
// draw the same lists the same way.
#pragma once

#include "document/EntityList.h"

namespace vantrel {

// Receives the drawn kinds in drawing inches (saw centre at the origin, y up, angles in
// degrees counter-clockwise, an arc running counter-clockwise from start to end).
class EntityPainter {
public:
    virtual ~EntityPainter() = default;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) = 0;
    virtual void circle(double centerX, double centerY, double radius) = 0;
};

// Hands every LINE, ARC and CIRCLE of elements 0 to Count - 1 to the painter in list order;
// solids, texts and blank elements draw nothing.
void PaintEntities(const EntityList& list, EntityPainter& painter);

} // namespace vantrel
