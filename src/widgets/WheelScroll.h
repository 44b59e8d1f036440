// The mouse wheel over a scrolled area scrolls it through its scroll bar, as in any scrolled
// view, wherever in the area the pointer is.
#pragma once

class QAbstractSlider;
class QWidget;

namespace vantrel {

// Wheel turns over `area` or any widget in it when this is called go to `bar`. The bar moves as
// it would under the wheel, and an area whose bar is disabled does not scroll.
void ScrollWithWheel(QWidget& area, QAbstractSlider& bar);

} // namespace vantrel
