// The frame of every window but the main one: a fixed dialog border with a title bar, a close
// box where the window has one, and never a minimise or maximise button. The window manager is
// told so explicitly, so that none of its default buttons are added.
#pragma once

#include <QWidget>

namespace vantrel {

enum class CloseBox { Shown, None };

inline Qt::WindowFlags FixedDialogFlags(CloseBox close = CloseBox::Shown) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (close == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

inline void SetFixedDialogFrame(QWidget& window, CloseBox close = CloseBox::Shown) {
    window.setWindowFlags(FixedDialogFlags(close));
}

} // namespace vantrel
