// The screen service on Qt: the usable area of the screen a window is on.
#pragma once

#include "platform/Screen.h"

namespace vantrel {

class QtScreenService final : public ScreenService {
public:
    QRect availableGeometry(const QWidget* window) const override;
};

} // namespace vantrel
