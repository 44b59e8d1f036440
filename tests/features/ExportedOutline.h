// The outline check of the saw tests, made on the saw as the export builds it: first that the
// export built the saw and drew its teeth and slots with pieces of their own, so that a check of
// the outline can never pass on a saw that drew nothing, then the outline itself.
#pragma once

#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "platform/Platform.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace vantrel::testing {

// The pieces of the export list that belong to parts of `kinds`.
inline int PiecesOf(const OutlineParts& parts, std::initializer_list<OutlinePartKind> kinds) {
    int pieces = 0;
    for (const OutlinePart& p : parts)
        for (OutlinePartKind k : kinds)
            if (p.Kind == k)
                pieces += p.Count;
    return pieces;
}

// What is wrong with the saw's outline as exported, in words; empty when the export built the
// saw, drew every tooth and every slot of the first set (each with two pieces at least) and the
// outline can be cut. `limit` problems of the outline at most are told.
inline std::string ExportedOutlineFault(const SawData& saw, std::size_t limit = 4) {
    EntityList list;
    OutlineParts parts;
    if (!GenerateSawForExportQuietly(saw, list, parts))
        return "the export did not build the saw";
    if (TeethDrawn(saw)) {
        const int pieces = PiecesOf(parts, {OutlinePartKind::Teeth});
        if (pieces < 2 * saw.NumTeeth)
            return "the teeth hold " + std::to_string(pieces) + " pieces for " +
                   std::to_string(saw.NumTeeth) + " teeth";
    }
    if (isOn(saw.HasSlots) && !isOn(saw.General.VariablePitch) && SlotsNotDrawn(saw).isEmpty()) {
        const int pieces = PiecesOf(parts, {OutlinePartKind::Slots, OutlinePartKind::SlotSet});
        if (pieces < 2 * saw.SlotSet[0].Number)
            return "the slots hold " + std::to_string(pieces) + " pieces for " +
                   std::to_string(saw.SlotSet[0].Number) + " slots in the first set";
    }
    const std::vector<OutlineProblem> problems =
        CheckExportOutline(list, parts, OutlineTolerance(), limit, &saw);
    return problems.empty() ? std::string() : OutlineProblemText(problems).toStdString();
}

} // namespace vantrel::testing
