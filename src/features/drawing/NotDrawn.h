// What of a saw the drawing leaves out, and why: a saw file may hold values no window accepts
// (more teeth than can be drawn, a keyway wider than its bore, a tooth that cannot be cut). The
// main window, the export and the information panel all ask here, so what is drawn is what is
// listed, and what is not drawn is said.
#pragma once

#include "document/SawData.h"
#include "features/room/HoleRoom.h"
#include "features/teeth/TeethDrawn.h"

#include <QString>
#include <QStringList>

namespace vantrel {

// Why the keyways of a round bore are not drawn, the bore then drawn whole: they cannot be cut
// (KeywayFault), they do not fit round the bore (KeywaySetsFit: "The keyways do not fit round the
// bore. They are not drawn.", as a saw file may hold them and no window accepts), or the drawing
// has no room for them (PartNotDrawnForRoom).
QString KeywaysNotDrawn(const SawData& saw);
inline bool KeywaysDrawn(const SawData& saw) {
    return isOn(saw.HasKeyways) && KeywaysNotDrawn(saw).isEmpty();
}

// Why the slots are not drawn: but for Inside slots, which need no teeth, they hang from the
// teeth ("Saw must have teeth to have slots!").
QString SlotsNotDrawn(const SawData& saw);

// Why slot set `index` is not drawn: the teeth it hangs from are not (an Inside set hangs from
// none), else the set's own fault or the set before it that it gives way to
// (SlotSetDrawingFault), else the drawing's want of room; empty when it is drawn, and for a set
// beyond the saw's count of sets.
QString SlotSetNotDrawn(const SawData& saw, int index);

// Whether slot set `index` is drawn: SlotSetNotDrawn is empty. Asked without the reason's words,
// so without the limit a refused set's reason searches for.
bool SlotSetDrawn(const SawData& saw, int index);

// Why pinhole set `index` is not drawn (PinholeSetDrawingFault, or the drawing's want of room), or
// empty.
QString PinholeSetNotDrawn(const SawData& saw, int index);

// The reasons of everything not drawn, one line each, as the user is told once when a saw file
// opens; the parts the drawing has no room for are named together, with the numbers
// (PartsNotDrawnForRoom). Empty when everything is drawn as held.
QStringList NotDrawnReasons(const SawData& saw);

} // namespace vantrel
