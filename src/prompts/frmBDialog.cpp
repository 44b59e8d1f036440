// The yes/no dialog.
#include "prompts/frmBDialog.h"

#include "document/Settings.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "platform/Units.h"
#include "widgets/DialogFrame.h"
#include "widgets/PromptDialogParts.h"
#include "widgets/frmHelp.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vantrel {

namespace {
// The dialog's client area in twips.
constexpr int kBWidth = 6405;
constexpr int kBHeight = 4785;
} // namespace

frmBDialog::frmBDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBDialog"));
    SetFixedDialogFrame(*this, CloseBox::None);
    setFixedSize(TwipsToPixels(kBWidth), TwipsToPixels(kBHeight));
    const QFont bold = DialogFont(8.25, true);
    setFont(bold);

    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblDisplay, 120, 0, 6195, 525);

    optYes = new QRadioButton(QStringLiteral("Yes."), this);
    optYes->setObjectName(QStringLiteral("optYes"));
    PlaceTwips(optYes, 210, 570, 1095, 495);
    optNo = new QRadioButton(QStringLiteral("No."), this);
    optNo->setObjectName(QStringLiteral("optNo"));
    PlaceTwips(optNo, 210, 1410, 975, 495);
    optYes->setChecked(true);

    cmdOK = PlainButton(QStringLiteral("&OK"), "cmdOK", this);
    cmdCancel = PlainButton(QStringLiteral("&Cancel"), "cmdCancel", this);
    cmdHelp = PlainButton(QStringLiteral("&Help"), "cmdHelp", this);
    PlaceTwips(cmdOK, 1440, 600, 1005, 375);
    PlaceTwips(cmdCancel, 1440, 1110, 1005, 375);
    PlaceTwips(cmdHelp, 1470, 4020, 1005, 375);

    picDisplay = new FieldPictureBox(this);
    picDisplay->setObjectName(QStringLiteral("picDisplay"));
    PlaceTwips(picDisplay, 2520, 600, 3810, 3810);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblStatus->setIndent(3);
    PlaceTwips(lblStatus, 30, 4440, 6300, 300);

    setTabOrder(optYes, optNo);
    setTabOrder(optNo, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    auto* status = new StatusOnHover(lblStatus, this);
    status->watch(this, QString());
    status->watch(picDisplay, QString());
    status->watch(cmdOK, QStringLiteral("Click to accept value."));
    status->watch(cmdCancel, QStringLiteral("Click to cancel."));
    status->watch(optYes, QStringLiteral("Click to select Yes."));
    status->watch(optNo, QStringLiteral("Click to select No."));
    for (QWidget* w : std::initializer_list<QWidget*>{lblDisplay, cmdHelp, lblStatus})
        status->watch(w, std::nullopt);
    // Filtering the question label lets a mouse press on it clear the status line (see
    // eventFilter); the other widgets get their status text through StatusOnHover instead.
    lblDisplay->installEventFilter(this);

    // The dialog sees every key first: Enter released anywhere in it accepts.
    auto* enter = new EnterOnRelease([this] { cmdOK_Click(); }, this);
    enter->watch(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDisplay, optYes, optNo, cmdOK, cmdCancel, cmdHelp,
                                                      picDisplay, lblStatus})
        enter->watch(w);

    connect(cmdOK, &QPushButton::clicked, this, &frmBDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBDialog::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmBDialog::cmdHelp_Click);
    // toggled fires for the option turned off as well as the one turned on; the `on` test runs
    // each handler only for the newly chosen option. The setChecked above comes before these
    // connections, so it does not switch the picture.
    connect(optYes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optYes_Click();
    });
    connect(optNo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optNo_Click();
    });

    optYes->setFocus(Qt::OtherFocusReason);
    // The position is computed after the fixed size is set, because PromptPosition is given size()
    // to fit the dialog on the parent's screen.
    move(PromptPosition(platform().screen().availableGeometry(parent), Settings().EditorRatio, size(),
                        PromptKind::YesNo));
}

void frmBDialog::SetupYesNoDialog(const QString& question, const QString& caption,
                                  const QString& pictureKey) {
    // The caption is also what optYes_Click and optNo_Click pass to YesNoOptionPicture, so it
    // should be set before the user changes the option.
    setWindowTitle(caption);
    lblDisplay->setText(question);
    picDisplay->setKey(pictureKey);
}

QString frmBDialog::PictureKey() const {
    return picDisplay->key();
}

void frmBDialog::cmdOK_Click() {
    // The answer is taken from the Yes option's state when OK is pressed; Enter released anywhere
    // in the dialog reaches this too, through the EnterOnRelease set up in the constructor.
    tag_ = YesNoAnswerText(optYes->isChecked());
    accept();
}

void frmBDialog::cmdCancel_Click() {
    // An empty tag is how callers tell a cancel from either answer.
    tag_.clear();
    // The base reject is called directly: this class's reject() calls cmdCancel_Click, so calling
    // it here would recurse without end.
    QDialog::reject();
}

// Escape and the window's close come here, so they clear the tag exactly like the Cancel button.
void frmBDialog::reject() {
    cmdCancel_Click();
}

void frmBDialog::cmdHelp_Click() {
    ShowHelpContents(this);
}

void frmBDialog::optYes_Click() {
    picDisplay->switchTo(YesNoOptionPicture(windowTitle(), true));
}

void frmBDialog::optNo_Click() {
    picDisplay->switchTo(YesNoOptionPicture(windowTitle(), false));
}

bool frmBDialog::eventFilter(QObject* watched, QEvent* event) {
    // The press is only observed here, not consumed.
    if (watched == lblDisplay && event->type() == QEvent::MouseButtonPress)
        lblStatus->clear();
    // Passing every event on to the base filter leaves the label's own handling of the press
    // unchanged.
    return QDialog::eventFilter(watched, event);
}

} // namespace vantrel
