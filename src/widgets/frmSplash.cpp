// The splash window.
#include "widgets/frmSplash.h"

#include "platform/ProgramTitle.h"
#include "resources/Artwork.h"
#include "widgets/DialogFrame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProgramTitle());
    SetFixedDialogFrame(*this, CloseBox::None);
    StartProgram = true;
    picSplash = new QLabel(this);
    picSplash->setObjectName(QStringLiteral("picSplash"));
    picSplash->setPixmap(QPixmap::fromImage(LogoBlac(devicePixelRatioF())));
    // The filter sends presses and keys on the logo to eventFilter, so they close the splash as
    // the dialog's own events do.
    picSplash->installEventFilter(this);
    cmd1 = new QPushButton(QStringLiteral("OK"), this);
    cmd1->setObjectName(QStringLiteral("cmd1"));
    cmd1->setEnabled(true);
    connect(cmd1, &QPushButton::clicked, this, &frmSplash::CloseSplash);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picSplash, 0, Qt::AlignHCenter);
    layout->addWidget(cmd1, 0, Qt::AlignRight);
    // The size is fixed only after both widgets are in the layout, so the centring below uses the
    // final size.
    setFixedSize(sizeHint());
    // With no primary screen the window is not moved, and Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        // Centred on the whole screen: a 1920×1080 screen at (0, 0) and a 400×300 window give
        // (760, 390).
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

// At start the splash would hand over to the main window; from the Help menu it only closes.
void frmSplash::CloseSplash() {
    // While StartProgram is true, the button, clicks and keys do nothing here.
    if (!StartProgram)
        accept();
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    CloseSplash();
}
void frmSplash::keyPressEvent(QKeyEvent*) {
    CloseSplash();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picSplash &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        CloseSplash();
        // Consuming the event keeps the label from handling it after the splash has acted on it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vantrel
