// Temporary: a plain tooth 0 for the slot geometry until the tooth design is in place.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

namespace vantrel {

void DesignSlotTooth(SawData& saw, ToothGeometry& tooth);

} // namespace vantrel
