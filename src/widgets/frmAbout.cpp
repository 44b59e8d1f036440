// The About box.
#include "widgets/frmAbout.h"

#include "platform/ProgramTitle.h"
#include "resources/Artwork.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

// The dialog is built with its logo, a centred text line and OK; its text is set later through
// setDisplayText.
frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + ProgramTitle());
    SetFixedDialogFrame(*this, CloseBox::None);
    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    // The logo image is asked for at the dialog's device pixel ratio.
    picLogo->setPixmap(QPixmap::fromImage(LogoBlac(devicePixelRatioF())));
    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    QFont f = lblDisplay->font();
    f.setPointSizeF(9.75);
    lblDisplay->setFont(f);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Not a default button: Return presses it when it has the focus, as in every window.
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picLogo, 0, Qt::AlignHCenter);
    layout->addWidget(lblDisplay);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

// After the text changes, the dialog is sized to fit it, fixed at that size, then centred on the
// primary screen: for a screen 1920 wide at x 0, a dialog 400 wide goes to x 760. Without a
// primary screen it stays where it is.
void frmAbout::setDisplayText(const QString& text) {
    lblDisplay->setText(text);
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

QString frmAbout::NoticeLine() {
    return QStringLiteral("Circular saw blade design. Copyright the Vantrel developers.");
}

} // namespace vantrel
