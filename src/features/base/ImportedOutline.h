// Which imported bore outline a saw is drawn from, as the answers kept of its drawing know it.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "document/SawFile.h"

#include <cstdint>

namespace vantrel {

// The imported bore outline a drawing of `saw` is drawn from, by its digest (an outline replaced
// in place keeps its address and its size); 0 for a saw whose bore is not imported.
inline std::uint64_t ImportedOutlineDigest(const SawData& saw) {
    return saw.Bore.BoreStyle == ImportBore ? EntityListDigest(ImportBoreEntities) : 0;
}

} // namespace vantrel
