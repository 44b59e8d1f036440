// What the main window uses of the document core, the geometry and the feature generators,
// gathered in one place.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "mainwindow/StandIns.h"

namespace vantrel {
using standin::AppSettings;
using standin::ArcLengthAtDiameter;
using standin::FileExists;
using standin::FileNameOf;
using standin::FolderOf;
using standin::FormatDisplay;
using standin::GenerateBore;
using standin::GenerateKeyways;
using standin::GeneratePinholes;
using standin::GenerateSlots;
using standin::GenerateTeeth;
using standin::GetEntityExtents;
using standin::GetTopBandExtents;
using standin::LoadConfig;
using standin::OpenSawFile;
using standin::PlainNumberText;
using standin::RoundDecimals;
using standin::SaveConfig;
using standin::Settings;
using standin::ViewExtents;
} // namespace vantrel
