// What the main window uses of the document core, the geometry and the feature generators,
// gathered in one place.
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/SawData.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "geometry/Extents.h"
