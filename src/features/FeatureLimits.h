// Where the holes of a saw may lie and how many lobes a drawing can hold: the limits every window
// refuses a value by, naming the limit, and by which a saw file's holes are drawn or not. Each
// rule measures the parts it judges by HoleParts; the rules are kept by the parts they judge,
// from the bottom: SlotSetRules.h, PinholeRules.h, SlotEntryRules.h and BoreRules.h, all named
// here for the windows and the drawing above them.
#pragma once

#include "features/BoreRules.h"
#include "features/HoleParts.h"
#include "features/HoleRoom.h"
#include "features/PinholeRules.h"
#include "features/SlotEntryRules.h"
#include "features/SlotSetRules.h"
