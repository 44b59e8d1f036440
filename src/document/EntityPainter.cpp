// Walking an entity list for a painter.
#include "document/EntityPainter.h"

#include "platform/VectorState.h"

namespace vantrel {

// Each line goes to the painter with X1,Y1 and X4,Y4 as its ends. ForEachEntity has already
// skipped blank and unknown elements, so only solids and texts reach the default branch.
void PaintEntities(const EntityList& list, EntityPainter& painter) {
    ClearVectorUpperState();
    ForEachEntity(list, [&](const DrawEntity& e) {
        switch (KindOf(e)) {
        case EntityKind::Line:
            painter.line(e.X1, e.Y1, e.X4, e.Y4);
            break;
        case EntityKind::Arc:
            painter.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
            break;
        case EntityKind::Circle:
            painter.circle(e.CenterX, e.CenterY, e.Radius);
            break;
        default:
            break;
        }
    });
}

} // namespace vantrel
