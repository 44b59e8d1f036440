// The value dialog.
#include "prompts/frmCDialog.h"

#include "document/Settings.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "platform/Units.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"
#include "widgets/PromptDialogParts.h"
#include "widgets/ValueBox.h"
#include "widgets/frmHelp.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
// The dialog's client area in twips.
constexpr int kCWidth = 6840;
constexpr int kCHeight = 5100;
} // namespace

// The text comes from NumberAnswerText; only a finite value whose text has an exponent is
// rewritten in plain digits, and any other text is returned unchanged.
QString BoxNumberText(double value) {
    const QString text = NumberAnswerText(value);
    if (!text.contains(QLatin1Char('e')) || !std::isfinite(value))
        return text;
    // Written out in full: as many decimals as 15 significant digits need, trailing zeros cut.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Continuing the example: 14 - (-7) gives 21 decimals, which is "0.000000150000000000000"
    // before trimming. For 1e20 the count is max(0, -6) = 0, which gives "100000000000000000000".
    QString plain = QString::number(value, 'f', std::max(0, 14 - exponent));
    // Zeros are trimmed only after a decimal point, so the zeros of a whole number such as 1e20
    // are kept.
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
    }
    return plain;
}

frmCDialog::frmCDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCDialog"));
    SetFixedDialogFrame(*this, CloseBox::None);
    setFixedSize(TwipsToPixels(kCWidth), TwipsToPixels(kCHeight));

    const QFont bold = DialogFont(8.25, true);
    const QFont plain = DialogFont(9.75, false);

    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setFont(bold);
    // The prompt runs across the top and the box sits under it. The list is in a left column, the
    // buttons are in a narrow column beside it, the picture is on the right and the status line is
    // at the bottom.
    PlaceTwips(lblDisplay, 0, 60, 6765, 405);

    txtValue = new QLineEdit(this);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    txtValue->setFont(plain);
    PlaceTwips(txtValue, 30, 480, 6765, 360);

    ListValues = new QListWidget(this);
    ListValues->setObjectName(QStringLiteral("ListValues"));
    ListValues->setFont(plain);
    ListValues->setSelectionMode(QAbstractItemView::SingleSelection);
    ListValues->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    PlaceTwips(ListValues, 30, 870, 1785, 3900);

    cmdOK = PlainButton(QStringLiteral("&OK"), "cmdOK", this);
    cmdCancel = PlainButton(QStringLiteral("&Cancel"), "cmdCancel", this);
    cmdHelp = PlainButton(QStringLiteral("&Help"), "cmdHelp", this);
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp})
        b->setFont(bold);
    PlaceTwips(cmdOK, 1890, 900, 1005, 375);
    PlaceTwips(cmdCancel, 1890, 1350, 1005, 375);
    PlaceTwips(cmdHelp, 1890, 4350, 1005, 375);

    PicDisplay = new FieldPictureBox(this);
    PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
    PlaceTwips(PicDisplay, 2970, 900, 3810, 3810);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblStatus->setFont(plain);
    lblStatus->setIndent(3);
    PlaceTwips(lblStatus, 30, 4770, 6795, 300);

    setTabOrder(txtValue, ListValues);
    setTabOrder(ListValues, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    auto* status = new StatusOnHover(lblStatus, this);
    status->watch(this, QString());
    status->watch(cmdOK, QStringLiteral("Click to accept value in text box."));
    status->watch(cmdCancel, QStringLiteral("Click to cancel."));
    status->watch(ListValues, QStringLiteral("Click to select value."));
    status->watch(ListValues->viewport(), QStringLiteral("Click to select value."));
    status->watch(txtValue, QStringLiteral("Enter value here. Press enter to calculate."));
    for (QWidget* w : std::initializer_list<QWidget*>{lblDisplay, cmdHelp, PicDisplay, lblStatus})
        status->watch(w, std::nullopt);

    boxes_ = new ValueBoxGroup(this);
    // The binder keeps the number the dialog wrote into the box, and BoxValue reads it back from
    // there. Enter in the box is routed to txtValue_EnterUp.
    value_ = new ValueBox(*boxes_, nullptr, txtValue);
    value_->selectOnFocus = false;
    value_->enter = [this] { txtValue_EnterUp(); };
    // Enter in the list is acted on when it is released, and it accepts as OK does.
    auto* listEnter = new EnterOnRelease([this] { ListValues_EnterUp(); }, this);
    listEnter->watch(ListValues);

    connect(cmdOK, &QPushButton::clicked, this, &frmCDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCDialog::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCDialog::cmdHelp_Click);
    // A selection change that leaves nothing selected does not run the choice handling.
    connect(ListValues, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListValues->selectedItems().isEmpty())
            ListValues_Click();
    });
    // A click on the line already chosen chooses it again (the box may have been typed over).
    ListValues->viewport()->installEventFilter(this);
    // A press on the viewport clears pickedSincePress_. If that press changed the selection,
    // ListValues_Click has already run and set the flag, so this click does not run it a second
    // time. A click on the line already selected changes nothing, so it runs here.
    connect(ListValues, &QListWidget::itemClicked, this, [this] {
        if (!pickedSincePress_)
            ListValues_Click();
    });
    connect(ListValues, &QListWidget::itemDoubleClicked, this, &frmCDialog::ListValues_DblClick);

    // Return presses OK, Cancel or Help when it has the focus; the box and the list keep their
    // own Enter.
    ReturnPressesButtons(this);

    // The dialog opens with the keyboard in the value box.
    txtValue->setFocus(Qt::OtherFocusReason);
    move(PromptPosition(platform().screen().availableGeometry(parent), Settings().EditorRatio, size(),
                        PromptKind::Value));
}

void frmCDialog::SetupValueDialog(const QString& prompt, const QStringList& list, int count,
                                  const QString& pictureKey, const QString& caption) {
    setWindowTitle(caption);
    lblDisplay->setText(prompt);
    // Clearing through the binder also drops the value it remembered from the last use of the
    // dialog.
    value_->write(QString());
    PicDisplay->setKey(pictureKey);
    // While signals are blocked, clearing and refilling the list cannot run ListValues_Click.
    const QSignalBlocker block(ListValues);
    ListValues->clear();
    // Example: a count of 10 with 4 lines in the list gives 4 lines, and a negative count gives
    // none.
    const int lines = std::clamp(count, 0, static_cast<int>(list.size()));
    for (int i = 0; i < lines; ++i)
        ListValues->addItem(list[i]);
    ListValues->setCurrentRow(-1);
}

QString frmCDialog::PictureKey() const {
    return PicDisplay->key();
}

bool frmCDialog::IsChoice() const {
    return IsChoiceCaption(windowTitle());
}

void frmCDialog::WriteBoxValue(double value) {
    value_->writeNumber(BoxNumberText(value), value);
}

std::optional<double> frmCDialog::BoxValue() {
    return value_->typedValue();
}

// With a choice caption the text is taken as typed. With any other caption, an empty box or an
// expression that does not evaluate leaves the dialog open with Tag() still empty.
void frmCDialog::cmdOK_Click() {
    const QString text = txtValue->text();
    if (IsChoice()) {
        if (text.isEmpty()) {
            txtValue->clear();
            return;
        }
        tag_ = text;
        accept();
        return;
    }
    if (text.isEmpty())
        return;
    const std::optional<double> value = BoxValue();
    if (!value)
        return;
    // The tag holds the formatted number rather than the typed text, so "2*3" answers "6".
    tag_ = NumberAnswerText(*value);
    accept();
}

// Cancel clears tag_ so that Tag() is empty. The call goes to QDialog::reject because the override
// of reject calls back into this handler.
void frmCDialog::cmdCancel_Click() {
    tag_.clear();
    QDialog::reject();
}

void frmCDialog::reject() {
    // Escape and the window's close take the same path as Cancel.
    cmdCancel_Click();
}

void frmCDialog::cmdHelp_Click() {
    ShowHelpContents(this);
}

void frmCDialog::txtValue_EnterUp() {
    // An empty box is not read as 0: Enter there does what OK does with an empty box.
    if (txtValue->text().isEmpty()) {
        cmdOK_Click();
        return;
    }
    // Example: for "2*3" the box is rewritten to "6" before OK, so OK takes the written value from
    // the binder. An invalid expression returns here, and the dialog stays open.
    const std::optional<double> value = BoxValue();
    if (!value)
        return;
    WriteBoxValue(*value);
    cmdOK_Click();
}

void frmCDialog::ListValues_EnterUp() {
    cmdOK_Click();
}

void frmCDialog::ListValues_Click() {
    // The flag is set first, so the itemClicked that follows the same press skips a second run.
    pickedSincePress_ = true;
    const QListWidgetItem* item = ListValues->currentItem();
    if (item == nullptr)
        return;
    const QString line = item->text();
    txtValue->setText(line);
    const QString caption = windowTitle();
    // For these three captions the picture follows the chosen line, and the line's text is kept as
    // it stands.
    if (caption == QLatin1String("Saw Tooth Style") || caption == QLatin1String("Saw Bore Style") ||
        caption == QLatin1String("Slot Style")) {
        PicDisplay->switchTo(ChoiceLinePicture(caption, line));
        return;
    }
    if (IsChoice())
        return;
    // A numeric line is evaluated and written back through the binder, so OK takes its number.
    // Focus then returns to the box so that Enter accepts.
    if (const std::optional<double> value = value_->typedValue())
        WriteBoxValue(*value);
    txtValue->setFocus(Qt::OtherFocusReason);
}

void frmCDialog::ListValues_DblClick() {
    cmdOK_Click();
}

void frmCDialog::SelectListLine(int row) {
    // A row outside the list is ignored.
    if (row < 0 || row >= ListValues->count())
        return;
    {
        // Signals are blocked so that the selection change does not run the handler;
        // ListValues_Click below then runs exactly once, even when the row was already current.
        const QSignalBlocker block(ListValues);
        ListValues->setCurrentRow(row);
    }
    ListValues->viewport()->update();
    ListValues_Click();
}

bool frmCDialog::eventFilter(QObject* watched, QEvent* event) {
    // Each press on the list area resets the flag. The event is still passed on, so the list
    // handles the press as usual.
    if (watched == ListValues->viewport() && event->type() == QEvent::MouseButtonPress)
        pickedSincePress_ = false;
    return QDialog::eventFilter(watched, event);
}

} // namespace vantrel
