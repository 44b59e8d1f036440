// What the main window uses of the document core, the geometry and the feature generators,
// gathered in one place.
#pragma once

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/SawData.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "mainwindow/StandIns.h"

namespace vantrel {
using standin::ArcLengthAtDiameter;
using standin::GenerateBore;
using standin::GenerateKeyways;
using standin::GeneratePinholes;
using standin::GenerateSlots;
using standin::GenerateTeeth;
using standin::GetEntityExtents;
using standin::GetTopBandExtents;
using standin::ViewExtents;
} // namespace vantrel
