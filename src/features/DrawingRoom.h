// The room the drawing has for the saw. Options > File Size gives one drawing MemorySize / 8
// lines, arcs and circles, which the teeth, the pinholes, the bore (with its keyways) and the
// slots share. One rule for every window that adds to the drawing, for the main window's drawing
// and for the export: the parts are drawn in their order while the room left holds them, what
// is left out is said with the numbers, and an entry that would not fit is refused with them.
#pragma once

#include "document/SawData.h"
#include "features/DrawnParts.h"

#include <QString>

#include <vector>

namespace vantrel {

// The lines, arcs and circles the drawing holds at the current File Size: MemorySize / 8, whole.
int DrawingRoom();

// A part of the drawn saw and the lines, arcs and circles it is drawn with.
struct PartLoad {
    SawPart Part = SawPart::Teeth;
    int Entities = 0;
    friend bool operator==(const PartLoad&, const PartLoad&) = default;
};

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

// What a count of teeth above `most` is refused with: "Only up to <most> teeth allowed: each
// <style> tooth is drawn with <pieces> lines and arcs, and the drawing holds <room> (Options,
// File Size)", and where other parts take some of the room, ", <n> of them taken by <the parts>".
QString TeethLimitText(int most, const SawData& saw, int pieces, const std::vector<PartLoad>& beside = {});

// "the teeth", "the pinholes", "the bore and keyways", "the bore", "the slots".
QString DrawnPartName(SawPart part);

} // namespace vantrel
