// The window size rules that depend on the screen.
#include "platform/Screen.h"

#include "platform/Units.h"

#include <algorithm>

namespace vantrel {

namespace {
constexpr int kNarrowScreen = 640; // 9600 twips
constexpr QSize kMinViewer(800, 600);

// Places the size so its centre is the screen's, offset from the screen's own corner; a size
// larger than the screen gives a negative offset. Example: a 1920-wide screen at x 0 with a
// 1536-wide size gives left 192.
QRect Centred(const QRect& screen, const QSize& size) {
    const int left = screen.left() + RoundPixels((screen.width() - size.width()) / 2.0);
    const int top = screen.top() + RoundPixels((screen.height() - size.height()) / 2.0);
    return QRect(QPoint(left, top), size);
}

// Each side is scaled separately, e.g. a 1920 x 1080 screen at ratio 0.8 gives 1536 x 864.
QSize Share(const QRect& screen, double ratio) {
    return QSize(RoundPixels(screen.width() * ratio), RoundPixels(screen.height() * ratio));
}
} // namespace

QRect EditorGeometry(const QRect& screen, double editorRatio) {
    // Strictly wider, so a screen exactly 640 pixels wide gets the whole screen.
    if (screen.width() > kNarrowScreen)
        return Centred(screen, Share(screen, editorRatio));
    return screen;
}

QSize MinViewerSize(const QRect& screen) {
    // Only the height is clamped: on a 1024 x 576 screen the result is 800 x 576, and the width
    // stays 800 even on a narrower screen.
    return QSize(kMinViewer.width(), std::min(kMinViewer.height(), screen.height()));
}

QRect BoreEditorGeometry(const QRect& screen, double editorRatio) {
    // Strictly wider again: a screen exactly 800 wide falls back to the minimum size at its top
    // left.
    if (screen.width() > kMinViewer.width())
        return Centred(screen, Share(screen, editorRatio));
    return QRect(screen.topLeft(), MinViewerSize(screen));
}

QPoint PromptPosition(const QRect& screen, double editorRatio, const QSize& dialog, PromptKind kind) {
    // The tooth editor's top is the reference; on a narrow screen it is the screen's own top.
    const QRect editor = EditorGeometry(screen, editorRatio);
    const double below = kind == PromptKind::Value ? 350 : 500;
    // The dialog is centred across the whole screen, not across the editor.
    const int left = screen.left() + RoundPixels((screen.width() - dialog.width()) / 2.0);
    return QPoint(left, editor.top() + TwipsToPixels(below));
}

} // namespace vantrel
