// The room the drawing has for the saw. Options > File Size gives one drawing MemorySize / 8
// lines, arcs and circles, which the teeth, the pinholes, the bore (with its keyways) and the
// slots share. One rule for every window that adds to the drawing, for the main window's drawing
// and for the export: the parts are drawn in their order while the room left holds them, what
// is left out is said with the numbers, and an entry that would not fit is refused with them.
#pragma once

#include "document/SawData.h"
#include "features/room/DrawingCapacity.h"
#include "features/room/HoleRoom.h"

#include <QString>

#include <functional>
#include <vector>

namespace vantrel {

// Hands the parts the saw draws when the drawing has room for every one to `build`, in the
// order they are drawn: the teeth when they are drawn (TeethDrawn), the pinholes, the bore's part
// (BorePart) when the bore is drawn, and the slots, never on a variable-pitch saw: all of them
// with drawn teeth, else the Inside sets when one is built. Each part is decided on the saw as
// the builds before it left it (a build may store derived values into the saw). Stops and
// returns false as soon as `build` does. BuildDrawnParts walks the same, leaving out what the
// drawing has no room for.
bool WalkPartsWithRoomForAll(SawData& saw, const std::function<bool(SawPart part)>& build);

// A walk over the parts of a saw, as WalkPartsWithRoomForAll and BuildDrawnParts are.
using PartWalk = bool (*)(SawData& saw, const std::function<bool(SawPart part)>& build);

// The parts `walk` hands over, in order, when it walks a copy of `saw` and nothing is built.
std::vector<SawPart> PartsWalked(const SawData& saw, PartWalk walk);

// The parts BuildDrawnParts would hand over if the drawing had room for all of them.
std::vector<SawPart> PartsWithRoomForAll(const SawData& saw);

// The parts the saw draws when the drawing has room for every one (the parts of BuildDrawnParts
// but for the room), each with its count: the teeth as drawn, opened by their Simple and Outside
// slots; one circle for each pinhole of the sets drawn; the bore's part; the slots' pieces.
std::vector<PartLoad> DrawingLoads(const SawData& saw);

// Which parts the drawing has room for. The parts are taken in their order, each while the room
// left holds it; a part left out leaves the room to the smaller ones after it. Slots that open
// the teeth are drawn with them or not at all: when they are left out, the teeth are drawn whole
// (`TeethWhole`), with the pieces a whole tooth has.
struct DrawingFit {
    std::vector<PartLoad> Loads;  // every part, as DrawingLoads gives it (the teeth as drawn)
    std::vector<SawPart> LeftOut; // the parts without room, in their order
    bool TeethWhole = false;      // the teeth are drawn without the slots that would open them
    int Room = 0;                 // DrawingRoom()
    int Needed = 0;               // what every part together needs
    bool Fits() const { return LeftOut.empty(); }
};
DrawingFit FitDrawing(const SawData& saw);

// Whether the drawing has room for the whole saw.
inline bool DrawingHoldsSaw(const SawData& saw) {
    return FitDrawing(saw).Fits();
}

// What an entry that would overflow the drawing is refused with: "The drawing holds <room> lines,
// arcs and circles (Options, File Size); the saw would need <needed>: the teeth <n>, the
// pinholes <n>, ..."; empty when the saw fits.
QString DrawingTooSmall(const SawData& saw);

// What a saw that holds more than the drawing (a saw file's, or one drawn at a smaller File
// Size) is told once when it opens, and the panel and the export say: the numbers as above and
// "Not drawn: <the parts left out>"; empty when everything fits.
QString PartsNotDrawnForRoom(const SawData& saw);

// What the panel says under a part left out for want of room (the slots stand for the Inside
// slots too): "No room in the drawing", the saw's need and what the drawing holds; empty when the
// part is drawn or not for want of room.
QString PartNotDrawnForRoom(const SawData& saw, SawPart part);

// The parts drawn beside the teeth when the teeth are drawn (the pinholes, the bore's part, the
// slots), each with what it takes; the slots with what their openings add to the teeth they
// open. `pieces` is what one whole tooth is drawn with.
std::vector<PartLoad> LoadsBesideTheTeeth(const SawData& saw, int pieces);

// The tooth-count limit with the room the other parts take: the most teeth, no more than
// `alone` (what a drawing of the teeth alone holds at `pieces` a tooth), that the drawing holds
// together with LoadsBesideTheTeeth, each count checked as its teeth are drawn (a tooth's pieces
// may change with the pitch); and what the user is told of a count above it, naming the
// pieces of a tooth at that count, or empty when it is `alone` (the teeth's own text applies).
int MostTeethBeside(const SawData& saw, int pieces, int alone);
QString TooManyTeethBeside(const SawData& saw, int pieces, int alone);

// The most teeth the saw's drawing can hold: MemorySize / 8 lines and arcs, each tooth drawn with
// as many as its style and values give (tooth 0 designed on a copy, tip loops as set; before the
// gullet is known, those the style always draws, with the seat and back radius it has), and never
// more than kMaxOutlineTeeth, with the room the other parts take (MostTeethBeside).
int MostTeethDrawn(const SawData& saw);

// What the user is told of a count above MostTeethDrawn: kTooManyTeeth when the count is the
// limit, else the most teeth, the pieces of each and what the drawing holds.
QString TooManyTeethText(const SawData& saw);

// What the user is told of a count of teeth beyond the whole number it is read as: the counts
// a box of teeth takes, from four to MostTeethDrawn (WholeRangeRefusal).
QString TeethBeyondTheirField(const SawData& saw);

} // namespace vantrel
