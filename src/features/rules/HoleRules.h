// Where the holes of a saw may lie and how many lobes a drawing can hold: the limits every window
// refuses a value by, naming the limit, and by which a saw file's holes are drawn or not. Each
// rule measures the parts it judges by HoleParts; the rules are kept by the parts they judge,
// from the bottom: SlotSetsApart.h, PinholeRules.h, SlotSetEntry.h and BorePinholeRules.h, all named
// here for the windows and the drawing above them.
#pragma once

#include "features/room/HoleRoom.h"
#include "features/rules/BorePinholeRules.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetsApart.h"
