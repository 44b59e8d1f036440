// What the power and general windows share in building themselves: the fixed dialog frame and
// type, bold captions, white panels, command buttons, and where they open (centred on the
// usable area of the screen). Controls are placed in twips with the prompt dialogs' PlaceTwips;
// their keys go through TakeEnterAndEscape (widgets/ControlEvents.h).
#pragma once

#include "platform/Platform.h"
#include "platform/Units.h"
#include "widgets/DialogFrame.h"
#include "widgets/PromptDialogParts.h"

#include <QDialog>
#include <QPushButton>
#include <QWidget>

namespace vantrel {

// A fixed-size dialog of `width` x `height` twips with only a title bar and a close box, in the
// windows' 8.25 point type at 96 dots per inch.
inline void SetUpFixedDialog(QDialog& window, const char* name, const char* title, int width, int height) {
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(QString::fromLatin1(title));
    SetFixedDialogFrame(window);
    window.setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
    QFont type = window.font();
    type.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), type.family()});
    type.setPixelSize(11);
    window.setFont(type);
}

inline QFont Bold(QFont f) {
    f.setBold(true);
    return f;
}

inline void FillWhite(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette white = w->palette();
    white.setColor(QPalette::Window, Qt::white);
    w->setPalette(white);
}

// A command button in bold type that is never a default button, so Enter does not press it.
inline QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption) {
    QPushButton* b = PlainButton(QString::fromLatin1(caption), name, parent);
    b->setFont(Bold(b->font()));
    return b;
}

inline void CentreOnScreen(QWidget& window) {
    const QRect screen = platform().screen().availableGeometry(window.parentWidget());
    window.move(screen.x() + screen.width() / 2 - window.width() / 2,
                screen.y() + screen.height() / 2 - window.height() / 2);
}

} // namespace vantrel
