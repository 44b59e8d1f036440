// A tab bar whose focus is seen: while the bar has the keyboard focus, the caption of the
// current tab is drawn in the highlight colour, so the keyboard user sees where the arrow keys
// and Space will act.
#pragma once

class QTabBar;

namespace vantrel {

void ShowTabBarFocus(QTabBar* bar);

} // namespace vantrel
