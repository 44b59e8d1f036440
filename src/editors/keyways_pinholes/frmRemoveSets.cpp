// The set-removal dialogs of the keyway and pinhole editors.
#include "editors/keyways_pinholes/frmRemoveSets.h"

#include "document/CheckedNumbers.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace vantrel {

namespace {

// The mask is kept as text with a leading space, so mask 5 is " 5"; Mask reads it back.
QString MaskText(int mask) {
    return QStringLiteral(" ") + QString::number(mask);
}

} // namespace

frmRemoveSets::frmRemoveSets(QWidget* parent, const QString& objectName, const QString& kind, int sets)
    : QDialog(parent), Tag(MaskText(0)) {
    setObjectName(objectName);
    // A fixed border without a close button: OK and Cancel are the ways out.
    SetFixedDialogFrame(*this, CloseBox::None);
    setModal(true);
    QString title = kind;
    // The kind's first letter is raised, so "pinholes" gives the title "Pinholes to Remove "; the
    // kind must not be empty.
    title[0] = title[0].toUpper();
    setWindowTitle(title + QStringLiteral(" to Remove "));
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    const bool four = sets == 4;

    lblDisplay =
        new QLabel(QStringLiteral("Check the sets of %1 you wish to remove and click OK.").arg(kind), this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setWordWrap(true);
    lblDisplay->setGeometry(SetPanelPixels(150), SetPanelPixels(150), SetPanelPixels(3135), SetPanelPixels(495));

    const char* ordinals[] = {"First", "Second", "Third", "Fourth"};
    const char* names[] = {"chkFirstSet", "chkSecondSet", "chkThirdSet", "chkFourthSet"};
    const int tops[] = {720, 1050, 1410, 1740};
    QCheckBox** boxes[] = {&chkFirstSet, &chkSecondSet, &chkThirdSet, &chkFourthSet};
    // Only `sets` boxes are created, and cmdOK passes over any box that is null.
    for (int i = 0; i < sets; ++i) {
        auto* c = new QCheckBox(
            QStringLiteral("Remove %1 Set of %2").arg(QString::fromLatin1(ordinals[i]), title), this);
        c->setObjectName(QString::fromLatin1(names[i]));
        // The caption on the left, the box on the right.
        c->setLayoutDirection(Qt::RightToLeft);
        c->setGeometry(SetPanelPixels(150), SetPanelPixels(tops[i]), SetPanelPixels(3075), SetPanelPixels(345));
        *boxes[i] = c;
    }
    // The buttons sit lower for four sets; the height is the button top plus 495, so 2805 for four
    // sets and 2025 for two.
    const int buttonTop = four ? 2310 : 1530;
    auto button = [this, buttonTop](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(SetPanelPixels(left), SetPanelPixels(buttonTop), SetPanelPixels(1335), SetPanelPixels(345));
        // No button is default, so Return presses only the button that has the focus.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 150);
    cmdCancel = button("cmdCancel", "&Cancel", 1920);
    connect(cmdOK, &QPushButton::clicked, this, &frmRemoveSets::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRemoveSets::cmdCancel_Click);
    setFixedSize(SetPanelPixels(3420), SetPanelPixels(buttonTop + 345 + 150));

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

int frmRemoveSets::Mask() const {
    // A Tag outside 0..15 is held to that range.
    return ClampWhole(BoxNumber(Tag), 0, 15);
}

void frmRemoveSets::cmdOK_Click() {
    int mask = 0;
    const QCheckBox* boxes[] = {chkFirstSet, chkSecondSet, chkThirdSet, chkFourthSet};
    // Each checked box adds its bit: the first and third give 1 + 4 = 5.
    for (int i = 0; i < 4; ++i)
        if (boxes[i] != nullptr && boxes[i]->isChecked())
            mask += 1 << i;
    Tag = MaskText(mask);
    hide();
    done(QDialog::Accepted);
}

void frmRemoveSets::cmdCancel_Click() {
    Tag = MaskText(0);
    hide();
    done(QDialog::Rejected);
}

// Closing the dialog by any other way answers as Cancel does, with mask 0.
void frmRemoveSets::reject() {
    cmdCancel_Click();
}

void frmRemoveSets::keyPressEvent(QKeyEvent* event) {
    // Escape answers as Cancel does.
    if (!TakeEnterAndEscape(event, [this] { cmdCancel_Click(); }))
        QDialog::keyPressEvent(event);
}

frmRemoveKeyways::frmRemoveKeyways(QWidget* parent)
    : frmRemoveSets(parent, QStringLiteral("frmRemoveKeyways"), QStringLiteral("keyways"), 2) {}

int frmRemoveKeyways::Ask(QWidget* parent) {
    // The dialog lives on the stack and runs modally, and Mask is read after it closes, so Cancel
    // yields 0, which the editors take as nothing to remove.
    frmRemoveKeyways dialog(parent);
    dialog.exec();
    return dialog.Mask();
}

frmRemovePinholes::frmRemovePinholes(QWidget* parent)
    : frmRemoveSets(parent, QStringLiteral("frmRemovePinholes"), QStringLiteral("pinholes"), 4) {}

int frmRemovePinholes::Ask(QWidget* parent) {
    frmRemovePinholes dialog(parent);
    dialog.exec();
    return dialog.Mask();
}

} // namespace vantrel
