// The two printer dialogs.
#include "printing/frmPrinter.h"

#include "document/Settings.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"
#include "widgets/TabFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vantrel {

namespace {

QRect Twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect at) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter never closes the dialog by itself.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(at);
    return b;
}

// Widens a control to what its caption needs in the font in use, moving it left where it would
// pass `right` (its parent's usable right edge).
void FitCaption(QWidget* w, int right) {
    QRect r = w->geometry();
    r.setWidth(std::max(r.width(), w->sizeHint().width()));
    if (r.right() > right)
        r.moveRight(right);
    w->setGeometry(r);
}

} // namespace

frmPrinter::frmPrinter(QWidget* parent)
    : frmPrinter(parent, QStringLiteral("Choose Printer"), 4485, 1740, 120, 330, 690, 1230) {}

frmPrinter::frmPrinter(QWidget* parent, const QString& caption, int widthTwips, int heightTwips, int labelTop,
                       int listTop, int checkTop, int buttonsTop)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinter"));
    setWindowTitle(caption);
    SetFixedDialogFrame(*this);
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));

    Label1 = new QLabel(QStringLiteral("Printer:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips(450, labelTop, 1425, 225));
    cboPrinters = new QComboBox(this);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setEditable(false);
    cboPrinters->setGeometry(Twips(450, listTop, 3555, 315));
    chkSavePrinter = new QCheckBox(QStringLiteral("Save as default printer"), this);
    chkSavePrinter->setObjectName(QStringLiteral("chkSavePrinter"));
    chkSavePrinter->setGeometry(Twips(2160, checkTop, 2205, 255));
    FitCaption(chkSavePrinter, width() - 8);
    cmdOK = Button(this, "cmdOK", "&OK", Twips(780, buttonsTop, 1125, 435));
    cmdCancel = Button(this, "cmdCancel", "&Cancel", Twips(2490, buttonsTop, 1125, 435));

    connect(cboPrinters, &QComboBox::activated, this, [this] { cboPrinters_Click(); });
    connect(cboPrinters, &QComboBox::currentIndexChanged, this, [this] { cboPrinters_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
    // The printer list has the focus at the opening, and shows it, as every control after it.
    ShowFocusAlways(this);
    CentreOnScreen();
}

void frmPrinter::CentreOnScreen() {
    const QRect area = platform().screen().availableGeometry(this);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void frmPrinter::SelectPrinterEntry(int index) {
    cboPrinters->setCurrentIndex(index);
    cboPrinters_Click();
}

void frmPrinter::cboPrinters_Click() {
    SelectedPrinter = cboPrinters->currentText();
}

void frmPrinter::cmdOK_Click() {
    if (chkSavePrinter->isChecked() && cboPrinters->currentIndex() >= 0) {
        Settings().DefaultPrinter = static_cast<std::int16_t>(cboPrinters->currentIndex());
        Settings().DefaultPrinterName = cboPrinters->currentText();
    }
    Tag = OkTag();
    accept();
}

void frmPrinter::cmdCancel_Click() {
    Tag = QStringLiteral("CANCEL");
    reject();
}

frmPrinterPage::frmPrinterPage(QWidget* parent)
    : frmPrinter(parent, QStringLiteral("Choose Printer and Pages"), 4485, 2790, 60, 270, 630, 2280) {
    setObjectName(QStringLiteral("frmPrinterPage"));
    Frame1 = new QGroupBox(QStringLiteral("Pages:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips(450, 1260, 3555, 915));
    optBoth = new QRadioButton(QStringLiteral("Both Pages"), Frame1);
    optBoth->setObjectName(QStringLiteral("optBoth"));
    optBoth->setGeometry(Twips(180, 240, 2595, 285));
    optSawInfo = new QRadioButton(QStringLiteral("Saw Information"), Frame1);
    optSawInfo->setObjectName(QStringLiteral("optSawInfo"));
    optSawInfo->setGeometry(Twips(180, 540, 1785, 285));
    optSawDrawing = new QRadioButton(QStringLiteral("Saw Drawing"), Frame1);
    optSawDrawing->setObjectName(QStringLiteral("optSawDrawing"));
    // Beside "Saw Information", on its line.
    optSawDrawing->setGeometry(Twips(2070, 540, 1455, 285));
    for (QRadioButton* option : {optBoth, optSawInfo, optSawDrawing})
        FitCaption(option, Frame1->width() - 6);
    // In a wider font the two options of the second row would meet: the frame, and the dialog
    // with it, grow by what they lack.
    const int lack = optSawInfo->geometry().right() + 8 - optSawDrawing->x();
    if (lack > 0) {
        Frame1->resize(Frame1->width() + lack, Frame1->height());
        optSawDrawing->move(optSawDrawing->x() + lack, optSawDrawing->y());
        setFixedSize(std::max(width(), Frame1->geometry().right() + 30), height());
        CentreOnScreen();
    }
    optBoth->setChecked(true);
    // Tab as the controls stand on the screen: the Pages choice (its chosen option, one stop)
    // comes between the default-printer box and the buttons below it.
    setTabOrder(chkSavePrinter, optBoth);
    setTabOrder(optBoth, optSawInfo);
    setTabOrder(optSawInfo, optSawDrawing);
    setTabOrder(optSawDrawing, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    const auto choose = [this](QRadioButton* button, const char* pages) {
        connect(button, &QRadioButton::toggled, this, [this, pages](bool on) {
            if (on)
                Pages = QString::fromLatin1(pages);
        });
    };
    choose(optBoth, "BOTH");
    choose(optSawInfo, "SAWINFO");
    choose(optSawDrawing, "SAWDRAWING");
}

} // namespace vantrel
