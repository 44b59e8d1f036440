// What the drawing holds and how the parts that share it are named: the room at the current File
// Size, a part with what it takes of it, and the text a count of teeth beyond the room is refused
// with. Below the tooth rule and the drawing's room, which both speak of it.
#pragma once

#include "document/SawData.h"
#include "features/room/HoleRoom.h"

#include <QString>

#include <cstdint>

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

// What the parts of `loads` take together.
std::int64_t LoadSum(const std::vector<PartLoad>& loads);

// What a count of teeth above `most` is refused with: "Only up to <most> teeth allowed: each
// <style> tooth is drawn with <pieces> lines and arcs, and the drawing holds <room> (Options,
// File Size)", and where other parts take some of the room, ", <n> of them taken by <the parts>".
QString TeethLimitText(int most, const SawData& saw, int pieces, const std::vector<PartLoad>& beside = {});

// "the teeth", "the pinholes", "the bore and keyways", "the bore", "the slots".
QString DrawnPartName(SawPart part);

} // namespace vantrel
