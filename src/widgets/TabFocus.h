// Focus that is seen. A tab bar: while the bar has the keyboard focus, the caption of the
// current tab is drawn in the highlight colour, so the keyboard user sees where the arrow keys
// and Space will act. A window: its focused control draws its focus however it got it.
#pragma once

class QTabBar;
class QWidget;

namespace vantrel {

void ShowTabBarFocus(QTabBar* bar);

// The focused control of `window` draws its focus whether Tab, a click, a switch of the entry
// mode or the return from a message put it there: the style otherwise draws the focus of lists
// and buttons only after the keyboard moved it, and a list the user typed into would look idle.
void ShowFocusAlways(QWidget* window);

} // namespace vantrel
