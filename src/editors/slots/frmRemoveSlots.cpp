// The dialog that picks the slot sets to remove.
#include "editors/slots/frmRemoveSlots.h"

#include "platform/Platform.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace vantrel {

namespace {

int Px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

} // namespace

frmRemoveSlots::frmRemoveSlots(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRemoveSlots"));
    setWindowTitle(QStringLiteral("Slots to Remove "));
    // A fixed border with neither a close box nor minimise and maximise buttons.
    SetFixedDialogFrame(*this, CloseBox::None);
    setModal(true);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    setFixedSize(Px(3420), Px(2100));

    lblDisplay = new QLabel(QStringLiteral("Check the sets of slots you wish to remove and click OK."), this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setWordWrap(true);
    lblDisplay->setGeometry(Px(150), Px(150), Px(3135), Px(495));

    auto check = [this](const char* name, const char* caption, int y, int h) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        // The text stands left of the box.
        c->setLayoutDirection(Qt::RightToLeft);
        c->setGeometry(Px(240), Px(y), Px(2925), Px(h));
        return c;
    };
    chkFirstSet = check("chkFirstSet", "Remove First Set of Slots", 720, 435);
    chkSecondSet = check("chkSecondSet", "Remove Second Set of Slots", 1050, 465);

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Px(x), Px(1620), Px(1335), Px(345));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 150);
    cmdCancel = button("cmdCancel", "&Cancel", 1920);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        mask_ = (chkFirstSet->isChecked() ? 1 : 0) + (chkSecondSet->isChecked() ? 2 : 0);
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        mask_ = 0;
        reject();
    });
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

void frmRemoveSlots::keyPressEvent(QKeyEvent* event) {
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

int frmRemoveSlots::Ask(QWidget* parent) {
    frmRemoveSlots dialog(parent);
    const QRect screen = platform().screen().availableGeometry(parent);
    dialog.move(screen.left() + (screen.width() - dialog.width()) / 2,
                screen.top() + (screen.height() - dialog.height()) / 2);
    dialog.exec();
    return dialog.Mask();
}

} // namespace vantrel
