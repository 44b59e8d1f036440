// The screen a window is on, behind an interface, and the size rules that depend on it: the
// editors' window sizes and the prompts' placement, as pure functions of a screen area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The usable area (without task bars and docks), in pixels, of the screen the window is on;
    // the primary screen's when the window is null.
    virtual QRect availableGeometry(const QWidget* window) const = 0;
};

// Size rule of the tooth, keyway, pinhole and slot editors: on a screen wider than 640 pixels
// (9600 twips) the editor takes EditorRatio of the screen's width and height, centred on it;
// otherwise it takes the whole screen.
QRect EditorGeometry(const QRect& screen, double editorRatio);

// The bore editor's rule: on a screen wider than the main window's minimum size (800 x 600
// pixels, its height limited to the screen's) it takes EditorRatio of the screen, centred;
// otherwise it takes that minimum size at the screen's top left corner.
QRect BoreEditorGeometry(const QRect& screen, double editorRatio);

// The main window's minimum size on a screen: 800 x 600 pixels, the height no more than the
// screen's.
QSize MinViewerSize(const QRect& screen);

enum class PromptKind { Value, YesNo };

// Where a value or yes/no dialog of the given size opens: centred across the screen, and 350
// (value) or 500 (yes/no) twips below the top edge the tooth editor has on that screen.
QPoint PromptPosition(const QRect& screen, double editorRatio, const QSize& dialog, PromptKind kind);

} // namespace vantrel
