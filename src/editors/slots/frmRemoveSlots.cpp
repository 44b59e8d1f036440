// The dialog that picks the slot sets to remove.
#include "editors/slots/frmRemoveSlots.h"

#include "platform/Platform.h"
#include "platform/Units.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace vantrel {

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
    setFixedSize(TwipsToPixels(3420), TwipsToPixels(2100));

    lblDisplay = new QLabel(QStringLiteral("Check the sets of slots you wish to remove and click OK."), this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setWordWrap(true);
    lblDisplay->setGeometry(TwipsToPixels(150), TwipsToPixels(150), TwipsToPixels(3135), TwipsToPixels(495));

    auto check = [this](const char* name, const char* caption, int y, int h) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        // The text stands left of the box.
        c->setLayoutDirection(Qt::RightToLeft);
        c->setGeometry(TwipsToPixels(240), TwipsToPixels(y), TwipsToPixels(2925), TwipsToPixels(h));
        return c;
    };
    chkFirstSet = check("chkFirstSet", "Remove First Set of Slots", 720, 435);
    chkSecondSet = check("chkSecondSet", "Remove Second Set of Slots", 1050, 465);

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(1620), TwipsToPixels(1335), TwipsToPixels(345));
        // No button is the default, so Return alone never accepts the dialog; ReturnPressesButtons
        // below makes it press whichever button has the focus.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 150);
    cmdCancel = button("cmdCancel", "&Cancel", 1920);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Each ticked box adds its bit, so both ticked gives 1 + 2 = 3 and only the second gives
        // 2.
        mask_ = (chkFirstSet->isChecked() ? 1 : 0) + (chkSecondSet->isChecked() ? 2 : 0);
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Cancel answers 0, the same as OK with nothing ticked, so the caller cannot tell the two
        // apart.
        mask_ = 0;
        reject();
    });
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

void frmRemoveSlots::keyPressEvent(QKeyEvent* event) {
    // Keys that TakeEnterAndEscape claims stop here; every other key gets QDialog's usual
    // handling.
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

int frmRemoveSlots::Ask(QWidget* parent) {
    frmRemoveSlots dialog(parent);
    const QRect screen = platform().screen().availableGeometry(parent);
    // Centres on the parent's screen area, leaving out taskbars: a 1920-pixel-wide area at left 0
    // and a 274-pixel dialog give x = 823.
    dialog.move(screen.left() + (screen.width() - dialog.width()) / 2,
                screen.top() + (screen.height() - dialog.height()) / 2);
    // exec blocks until OK or Cancel calls accept or reject; the answer is read afterwards, while
    // the dialog on the stack still lives.
    dialog.exec();
    // Any close other than OK leaves mask_ at its initial 0, or at 0 as set by Cancel.
    return dialog.Mask();
}

} // namespace vantrel
