// The Options dialog.
#include "widgets/frmCfg.h"

#include "document/CheckedNumbers.h"
#include "document/Evaluator.h"
#include "document/Numbers.h"
#include "document/Paths.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"
#include "widgets/Units.h"
#include "widgets/frmHelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace vantrel {

namespace {


// The help topics of the five colour rows, by row.
constexpr int kColourHelp[] = {707, 708, 709, 710, 711};

// The box is created with a parent, so the page owns it even before a layout takes it.
QLineEdit* CentredBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The label and box have no parent until the grid puts them in its widget. maxLength stops typing
// past that many characters.
QLineEdit* AddressBox(QGridLayout* grid, int row, const char* caption, const char* name, int maxLength) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

// Positions 1 to 7 double from 8000: 1 gives 8000, 3 gives 32000, 7 gives 512000. Positions
// outside that range are clamped first, so 0 gives 8000 and 9 gives 512000. Form_Load maps the
// capacity back through MemorySize / 8000.
std::int32_t frmCfg::MemoryOfPosition(int position) {
    position = std::clamp(position, 1, 7);
    return 8000 * (1 << (position - 1));
}

frmCfg::frmCfg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCfg"));
    setWindowTitle(ProgramTitle() + QStringLiteral(" Options"));
    SetFixedDialogFrame(*this);
    // Closing only hides the dialog, so the object and its working values stay.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The default chooser; a cancelled colour dialog returns an invalid colour, which becomes
    // nullopt. The field can be replaced.
    ChooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, this);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    // Form_Load fills the controls, so they must already exist.
    BuildControls();
    Form_Load();
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

void frmCfg::BuildControls() {
    // The tab indices in the section comments below match the order of addTab.
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    // 0 General
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* fra = new QGroupBox(QStringLiteral("Address Information:"));
        auto* grid = new QGridLayout(fra);
        txtCustomerName = AddressBox(grid, 0, "Name:", "txtCustomerName", 50);
        grid->addWidget(new QLabel(QStringLiteral("Address:")), 1, 0, Qt::AlignTop);
        txtAddress = new QPlainTextEdit;
        txtAddress->setObjectName(QStringLiteral("txtAddress"));
        // Tab moves on to the next control instead of being typed into the address.
        txtAddress->setTabChangesFocus(true);
        txtAddress->setFixedHeight(60);
        grid->addWidget(txtAddress, 1, 1);
        txtCity = AddressBox(grid, 2, "City:", "txtCity", 20);
        txtProvince = AddressBox(grid, 3, "Prov/State:", "txtProvince", 15);
        txtCountry = AddressBox(grid, 4, "Country:", "txtCountry", 20);
        txtPostalCode = AddressBox(grid, 5, "Postal/Zip:", "txtPostalCode", 12);
        txtPhone = AddressBox(grid, 6, "Phone:", "txtPhone", 20);
        txtFax = AddressBox(grid, 7, "Fax:", "txtFax", 20);
        v->addWidget(fra);
        auto* side = new QGroupBox(QStringLiteral("Viewer Windows (Left or Right Side)"));
        auto* sv = new QVBoxLayout(side);
        optRightView = new QRadioButton(QStringLiteral("Viewer windows on the right hand side"));
        optRightView->setObjectName(QStringLiteral("optRightView"));
        optLeftView = new QRadioButton(QStringLiteral("Viewer windows on the left hand side"));
        optLeftView->setObjectName(QStringLiteral("optLeftView"));
        sv->addWidget(optRightView);
        sv->addWidget(optLeftView);
        v->addWidget(side);
        SSTab1->addTab(page, QStringLiteral("General"));
    }
    // 1 Startup
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* view = new QGroupBox;
        auto* vv = new QVBoxLayout(view);
        optShowScale = new QRadioButton(QStringLiteral("View 1/1 Scale When Opening File"));
        optShowScale->setObjectName(QStringLiteral("optShowScale"));
        optShowAllSaw = new QRadioButton(QStringLiteral("View All Scale When Opening File"));
        optShowAllSaw->setObjectName(QStringLiteral("optShowAllSaw"));
        vv->addWidget(optShowScale);
        vv->addWidget(optShowAllSaw);
        v->addWidget(view);
        auto* start = new QGroupBox;
        auto* sv = new QVBoxLayout(start);
        optNewFile = new QRadioButton(QStringLiteral("Open New Saw (Blank)"));
        optNewFile->setObjectName(QStringLiteral("optNewFile"));
        optLastFile = new QRadioButton(QStringLiteral("Open New Saw (Tabbed Dialog Box)"));
        optLastFile->setObjectName(QStringLiteral("optLastFile"));
        sv->addWidget(optNewFile);
        sv->addWidget(optLastFile);
        v->addWidget(start);
        // Kept for the value it carries; the user cannot reach it.
        auto* hidden = new QGroupBox;
        auto* hv = new QVBoxLayout(hidden);
        chkAppStartup = new QCheckBox(QStringLiteral("Maximize Viewer on Startup"));
        chkAppStartup->setObjectName(QStringLiteral("chkAppStartup"));
        hv->addWidget(chkAppStartup);
        // Hidden and disabled, so the check box still carries its value for Form_Load and
        // cmdApply.
        hidden->setVisible(false);
        hidden->setEnabled(false);
        v->addWidget(hidden);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("Startup"));
    }
    // 2 Display
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* places = new QGroupBox(QStringLiteral("Decimal Places:"));
        auto* pv = new QHBoxLayout(places);
        pv->addWidget(new QLabel(QStringLiteral("Number of Decimal Places Used For Displaying Values:")));
        txtDisplayPlaces = CentredBox(places, "txtDisplayPlaces");
        txtDisplayPlaces->setMaximumWidth(60);
        pv->addWidget(txtDisplayPlaces);
        v->addWidget(places);
        auto* scales = new QGroupBox(QStringLiteral("Scaling Factors"));
        auto* sg = new QGridLayout(scales);
        sg->addWidget(new QLabel(QStringLiteral("Change to Alter Scaling Factor of Graphics to be Displayed:")), 0, 0);
        txtDisplayScale = CentredBox(scales, "txtDisplayScale");
        txtDisplayScale->setMaximumWidth(60);
        sg->addWidget(txtDisplayScale, 0, 1);
        sg->addWidget(new QLabel(QStringLiteral("Change to Alter Scaling Factor of Grapics to be Printed:")), 1, 0);
        txtPrintScale = CentredBox(scales, "txtPrintScale");
        txtPrintScale->setMaximumWidth(60);
        sg->addWidget(txtPrintScale, 1, 1);
        v->addWidget(scales);
        auto* ratio = new QGroupBox(QStringLiteral("Editor Ratio:"));
        auto* rg = new QGridLayout(ratio);
        auto* ratioText = new QLabel(
            QStringLiteral("Sets the Size of the Editors in Relationship to The Desktop Area (Percent%)"));
        ratioText->setWordWrap(true);
        rg->addWidget(ratioText, 0, 0, 1, 2);
        txtEditorRatio = CentredBox(ratio, "txtEditorRatio");
        txtEditorRatio->setMaximumWidth(60);
        // The box only mirrors the scroll bar and cannot be typed into.
        txtEditorRatio->setReadOnly(true);
        rg->addWidget(txtEditorRatio, 1, 0);
        hscEditorRatio = new QScrollBar(Qt::Horizontal, ratio);
        hscEditorRatio->setObjectName(QStringLiteral("hscEditorRatio"));
        // The bar counts percent: 80 to 100 becomes an EditorRatio of 0.8 to 1.0, the range
        // cmdApply clamps to.
        hscEditorRatio->setRange(80, 100);
        hscEditorRatio->setSingleStep(1);
        // A click on the track moves the bar one step, as the arrows do.
        hscEditorRatio->setPageStep(1);
        rg->addWidget(hscEditorRatio, 1, 1);
        v->addWidget(ratio);
        SSTab1->addTab(page, QStringLiteral("Display"));
    }
    // 3 Units
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* acc = new QGroupBox(QStringLiteral("Accuracy:"));
        auto* av = new QHBoxLayout(acc);
        av->addWidget(new QLabel(QStringLiteral("Number of Decimal Places Used For Calculations:")));
        txtDecimalPlaces = CentredBox(acc, "txtDecimalPlaces");
        txtDecimalPlaces->setMaximumWidth(60);
        av->addWidget(txtDecimalPlaces);
        v->addWidget(acc);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("Units"));
    }
    // 4 Colors
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* fra = new QGroupBox(QStringLiteral("Colors"));
        auto* grid = new QGridLayout(fra);
        // Each row holds the addresses of the two label fields, so the loop can fill them in.
        const struct {
            QLabel** caption;
            QLabel** swatch;
            const char* captionName;
            const char* swatchName;
            const char* text;
        } rows[] = {
            {&lblBackground, &lblBackColor, "lblBackground", "lblBackColor", "Background Color of View Windows:"},
            {&lblSaw, &lblSawColor, "lblSaw", "lblSawColor", "Saw Outline Color in View Windows:"},
            {&lblText, &lblTextColor, "lblText", "lblTextColor", "Text Color in View Windows:"},
            {&lblCenter, &lblCenterColor, "lblCenter", "lblCenterColor", "Center Line Color in View Windows:"},
            {&lblZoom, &lblZoomColor, "lblZoom", "lblZoomColor", "Right Mouse Button Zoom Window Color:"},
        };
        int r = 0;
        for (const auto& row : rows) {
            auto* caption = new QLabel(QString::fromLatin1(row.text));
            caption->setObjectName(QString::fromLatin1(row.captionName));
            caption->setFrameShape(QFrame::Box);
            // ColourRow is how eventFilter recognises both the caption and the swatch of a row,
            // and which row they belong to.
            caption->setProperty("ColourRow", r);
            caption->installEventFilter(this);
            auto* swatch = new QLabel;
            swatch->setObjectName(QString::fromLatin1(row.swatchName));
            swatch->setFrameShape(QFrame::Box);
            swatch->setFixedSize(40, 20);
            // Without auto-fill the palette's Window colour, which ShowSwatch sets, would not be
            // painted.
            swatch->setAutoFillBackground(true);
            swatch->setProperty("ColourRow", r);
            swatch->installEventFilter(this);
            *row.caption = caption;
            *row.swatch = swatch;
            grid->addWidget(caption, r, 0);
            grid->addWidget(swatch, r, 1);
            ++r;
        }
        v->addWidget(fra);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("Colors"));
    }
    // 5 File
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* fra = new QGroupBox(QStringLiteral("File Size"));
        auto* g = new QGridLayout(fra);
        lblDxfNumber = new QLabel;
        lblDxfNumber->setObjectName(QStringLiteral("lblDxfNumber"));
        lblDxfNumber->setAlignment(Qt::AlignCenter);
        g->addWidget(lblDxfNumber, 0, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Small Files   (Faster)")), 1, 0);
        hscDxfMemory = new QScrollBar(Qt::Horizontal, fra);
        hscDxfMemory->setObjectName(QStringLiteral("hscDxfMemory"));
        // The same range MemoryOfPosition clamps to.
        hscDxfMemory->setRange(1, 7);
        hscDxfMemory->setSingleStep(1);
        hscDxfMemory->setPageStep(1);
        hscDxfMemory->setMinimumWidth(150);
        g->addWidget(hscDxfMemory, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Large Files    (Slower)")), 1, 2);
        v->addWidget(fra);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("File"));
    }
    // 6 Printer
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* fra = new QGroupBox(QStringLiteral("Power Requirements"));
        auto* fv = new QVBoxLayout(fra);
        chkPrintPowerReq = new QCheckBox(QStringLiteral("Include Power Requirements on Printout"));
        chkPrintPowerReq->setObjectName(QStringLiteral("chkPrintPowerReq"));
        fv->addWidget(chkPrintPowerReq);
        v->addWidget(fra);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("Printer"));
    }
    // 7 Programs
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* fra = new QGroupBox(QStringLiteral("Your Feeds and Speed Program Location:"));
        auto* h = new QHBoxLayout(fra);
        h->addWidget(new QLabel(QStringLiteral("Path:")));
        txtFeedSpeedPath = new QLineEdit;
        txtFeedSpeedPath->setObjectName(QStringLiteral("txtFeedSpeedPath"));
        h->addWidget(txtFeedSpeedPath);
        cmdFeedSpeedBrowse = new QPushButton(QStringLiteral("Browse"));
        cmdFeedSpeedBrowse->setObjectName(QStringLiteral("cmdFeedSpeedBrowse"));
        h->addWidget(cmdFeedSpeedBrowse);
        v->addWidget(fra);
        v->addStretch();
        SSTab1->addTab(page, QStringLiteral("Programs"));
    }

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdApply = new QPushButton(QStringLiteral("&Apply"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdApply, cmdCancel}) {
        // Enter in a box confirms that box; it must never press a button of the dialog.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    // Handlers.
    connect(optNewFile, &QRadioButton::clicked, this, [this] { StartLastFile = false; SetApply(true); });
    connect(optLastFile, &QRadioButton::clicked, this, [this] { StartLastFile = true; SetApply(true); });
    connect(optShowScale, &QRadioButton::clicked, this, [this] { OpenZoomAll = false; SetApply(true); });
    connect(optShowAllSaw, &QRadioButton::clicked, this, [this] { OpenZoomAll = true; SetApply(true); });
    connect(optLeftView, &QRadioButton::clicked, this, [this] { RightPicViewer = false; SetApply(true); });
    connect(optRightView, &QRadioButton::clicked, this, [this] { RightPicViewer = true; SetApply(true); });
    connect(chkAppStartup, &QCheckBox::clicked, this, [this](bool on) { StartUpMax = on; SetApply(true); });
    connect(chkPrintPowerReq, &QCheckBox::clicked, this, [this](bool on) { PrintPowerReq = on; SetApply(true); });
    // Text past 90 characters is cut off, so a paste of 100 keeps its first 90. Signals are
    // blocked while the text is replaced, so the replacement raises no second textChanged, and the
    // cursor is put back at the end.
    connect(txtAddress, &QPlainTextEdit::textChanged, this, [this] {
        // The address holds at most 90 characters.
        const QString t = txtAddress->toPlainText();
        if (t.size() > 90) {
            QSignalBlocker block(txtAddress);
            txtAddress->setPlainText(t.left(90));
            txtAddress->moveCursor(QTextCursor::End);
        }
        SetApply(true);
    });
    // These boxes keep no working copy; cmdApply_Click reads them directly.
    for (QLineEdit* box : {txtCustomerName, txtCity, txtProvince, txtCountry, txtPostalCode, txtPhone, txtFax})
        connect(box, &QLineEdit::textChanged, this, [this] { SetApply(true); });
    connect(txtFeedSpeedPath, &QLineEdit::textChanged, this, [this](const QString& t) {
        FeedSpeedLocation = t;
        SetApply(true);
    });
    connect(txtDecimalPlaces, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The box is read on every keystroke; its range of 4 to 10 is enforced only on Enter, on
        // focus out and in cmdApply_Click.
        DecimalPlaces = BoxNumber(t);
        SetApply(true);
    });
    connect(txtDisplayPlaces, &QLineEdit::textChanged, this, [this](const QString& t) {
        DisplayPlaces = BoxNumber(t);
        SetApply(true);
    });
    connect(txtDecimalPlaces, &QLineEdit::returnPressed, this, [this] {
        // A value out of range is written back as the bound, and the textChanged that follows
        // updates DecimalPlaces.
        LimitDecimalPlaces();
        SetApply(true);
    });
    connect(txtDisplayPlaces, &QLineEdit::returnPressed, this, [this] {
        LimitDisplayPlaces();
        SetApply(true);
    });
    // Enter evaluates the text as an expression, clamps it to 0.5 to 1.5 and selects the text
    // again.
    connect(txtDisplayScale, &QLineEdit::returnPressed, this,
            [this] { ScaleEntry(txtDisplayScale, DisplayScale, true); });
    connect(txtPrintScale, &QLineEdit::returnPressed, this, [this] { ScaleEntry(txtPrintScale, PrintScale, true); });
    // The event filter selects these boxes' text when they take the focus and checks their ranges
    // when they lose it.
    for (QLineEdit* box : {txtDecimalPlaces, txtDisplayPlaces, txtDisplayScale, txtPrintScale})
        box->installEventFilter(this);
    connect(hscEditorRatio, &QScrollBar::valueChanged, this, [this](int v) {
        txtEditorRatio->setText(QString::number(v));
        // A value of 95 becomes an EditorRatio of 0.95.
        EditorRatio = v / 100.0;
        SetApply(true);
    });
    connect(hscDxfMemory, &QScrollBar::valueChanged, this, [this](int v) {
        // Ignored until Form_Load has placed the slider, so placing it neither rewrites MemorySize
        // nor enables Apply.
        if (!dxfLoaded_)
            return;
        MemorySize = MemoryOfPosition(v);
        ShowDxfCount();
        SetApply(true);
    });
    connect(cmdFeedSpeedBrowse, &QPushButton::clicked, this, &frmCfg::cmdFeedSpeedBrowse_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmCfg::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCfg::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCfg::cmdCancel_Click);
}

void frmCfg::Form_Load() {
    // The saved settings are copied into the working values and shown in the controls; Apply is
    // disabled at the end, since many of the steps below raise signals that enable it.
    const AppSettings& s = Settings();
    // Wide enough for all eight tabs side by side.
    setFixedSize(sizeHint().expandedTo(QSize(680, 440)));
    const QRect area = platform().screen().availableGeometry(this);
    // The dialog is centred on the available area of its screen.
    move(area.center() - QPoint(width() / 2, height() / 2));

    BackColor = s.BackGroundColor;
    SawColor = s.SawLineColor;
    TextColour = s.TextColor;
    CenterColor = s.CenterLineColor;
    ZoomColor = s.ZoomWindowColor;
    ShowSwatch(lblBackColor, BackColor);
    ShowSwatch(lblSawColor, SawColor);
    ShowSwatch(lblTextColor, TextColour);
    ShowSwatch(lblCenterColor, CenterColor);
    ShowSwatch(lblZoomColor, ZoomColor);

    // Selecting an option sets its working flag as a click would.
    (s.StartLastFile ? optLastFile : optNewFile)->click();
    (s.OpenZoomAll ? optShowAllSaw : optShowScale)->click();
    (s.RightPicViewer ? optRightView : optLeftView)->click();

    // setText raises textChanged, which sets the working counts from the text; they are then
    // assigned from the settings directly.
    txtDecimalPlaces->setText(QString::number(s.DecimalPlaces));
    txtDisplayPlaces->setText(QString::number(s.DisplayPlaces));
    txtDisplayScale->setText(ShortNumberText(s.DisplayScale));
    txtPrintScale->setText(ShortNumberText(s.PrintScale));
    DecimalPlaces = s.DecimalPlaces;
    DisplayPlaces = s.DisplayPlaces;
    // Assigned from the settings, not from the shortened text the box shows, so the working scale
    // keeps every digit.
    DisplayScale = s.DisplayScale;
    PrintScale = s.PrintScale;

    // setChecked raises no `clicked`, so the working flag is set by hand.
    chkAppStartup->setChecked(s.StartUpMax);
    StartUpMax = s.StartUpMax;

    MemorySize = s.MemorySize;
    // The capacity is turned back into a position: 32000 / 8000 = 4 gives position 3. nearbyint
    // covers a quotient slightly off a whole number, as 15999 / 8000 = 1.999 gives 2.
    switch (static_cast<int>(std::nearbyint(MemorySize / 8000.0))) {
    case 1: hscDxfMemory->setValue(1); break;
    case 2: hscDxfMemory->setValue(2); break;
    case 4: hscDxfMemory->setValue(3); break;
    case 8: hscDxfMemory->setValue(4); break;
    case 16: hscDxfMemory->setValue(5); break;
    case 32: hscDxfMemory->setValue(6); break;
    case 64: hscDxfMemory->setValue(7); break;
    default: break; // the slider stays where it is; the stored capacity is kept
    }
    ShowDxfCount();
    // From here on, moving the slider changes the capacity.
    dxfLoaded_ = true;

    EditorRatio = s.EditorRatio;
    // Multiplying by 100 and rounding turns 0.9 into 90 rather than 89. A value out of range is
    // clamped by the bar: 0.755 becomes 76, shown as 80.
    const int ratio = static_cast<int>(std::nearbyint(s.EditorRatio * 100));
    hscEditorRatio->setValue(ratio);
    txtEditorRatio->setText(QString::number(hscEditorRatio->value()));
    // Assigned again because the valueChanged raised by setValue set EditorRatio to the bar's
    // value / 100; this keeps the stored ratio, such as 0.755, exactly.
    EditorRatio = s.EditorRatio;

    txtFeedSpeedPath->setText(s.FeedSpeedLocation);
    FeedSpeedLocation = s.FeedSpeedLocation;
    chkPrintPowerReq->setChecked(s.PrintPowerReq);
    PrintPowerReq = s.PrintPowerReq;

    txtCustomerName->setText(s.Customer.CustomerName);
    txtAddress->setPlainText(s.Customer.Address);
    txtCity->setText(s.Customer.City);
    txtProvince->setText(s.Customer.Province);
    txtCountry->setText(s.Customer.Country);
    txtPostalCode->setText(s.Customer.PostalCode);
    txtPhone->setText(s.Customer.Phone);
    txtFax->setText(s.Customer.Fax);

    // All the signals raised by loading have enabled Apply, so it is disabled again here.
    SetApply(false);
}

void frmCfg::showEvent(QShowEvent* event) {
    // Each time it is shown, the dialog opens on the General tab.
    SSTab1->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void frmCfg::SetApply(bool on) { cmdApply->setEnabled(on); }

void frmCfg::ShowSwatch(QLabel* swatch, Colour c) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ToQColor(c));
    swatch->setPalette(p);
    // The colour is also kept as an int property; ColourRow_MouseDown compares a new choice with
    // it.
    swatch->setProperty("Colour", static_cast<int>(c));
}

void frmCfg::ShowDxfCount() {
    // The count is an eighth of MemorySize: 8000 gives 1000.
    lblDxfNumber->setText(QStringLiteral("Number of lines, arcs and circles\n") + QString::number(MemorySize / 8));
}

void frmCfg::LimitDecimalPlaces() {
    // Only the box is written; the textChanged that follows updates DecimalPlaces. Values from 4
    // to 10 are left as they are.
    if (DecimalPlaces < 4)
        txtDecimalPlaces->setText(QStringLiteral("4"));
    else if (DecimalPlaces > 10)
        txtDecimalPlaces->setText(QStringLiteral("10"));
}

void frmCfg::LimitDisplayPlaces() {
    // Same as above for the display places, with a range of 2 to 5.
    if (DisplayPlaces < 2)
        txtDisplayPlaces->setText(QStringLiteral("2"));
    else if (DisplayPlaces > 5)
        txtDisplayPlaces->setText(QStringLiteral("5"));
}

void frmCfg::ScaleEntry(QLineEdit* box, double& working, bool onEnter) {
    QString text = box->text();
    double value = 0;
    // Text that is no valid expression leaves the box and the working value as they are, without
    // any message.
    if (!EvaluateEquation(text, value))
        return;
    // Values are clamped, so "2" becomes 1.5 and "1/4" becomes 0.5, and the box is rewritten in
    // the short form of the value.
    value = std::clamp(value, 0.5, 1.5);
    working = value;
    box->setText(ShortNumberText(value));
    SetApply(true);
    // On Enter the text is selected again, so the next typing replaces it.
    if (onEnter)
        box->selectAll();
}

bool frmCfg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant row = watched->property("ColourRow");
        // Only the ten colour labels carry ColourRow; a press on one is consumed here.
        if (row.isValid()) {
            ColourRow_MouseDown(row.toInt(), static_cast<QMouseEvent*>(event)->button());
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    // Skipped while the dialog is hidden, so the focus lost as it closes changes nothing.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        if (watched == txtDecimalPlaces) {
            // No SetApply is needed: a bound written into the box enables Apply through
            // textChanged.
            LimitDecimalPlaces();
        } else if (watched == txtDisplayPlaces) {
            LimitDisplayPlaces();
            SetApply(true);
        } else if (watched == txtDisplayScale) {
            ScaleEntry(txtDisplayScale, DisplayScale, false);
        } else if (watched == txtPrintScale) {
            ScaleEntry(txtPrintScale, PrintScale, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCfg::ColourRow_MouseDown(int row, Qt::MouseButton button) {
    // Rows 0 to 4 follow the order of the colour table, the kColourHelp topics and the two arrays
    // below.
    if (row < 0 || row > 4)
        return;
    if (button == Qt::RightButton) {
        // A right click opens the row's help topic instead of the colour dialog.
        ShowHelpTopic(kColourHelp[row], this);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    Colour* working[] = {&BackColor, &SawColor, &TextColour, &CenterColor, &ZoomColor};
    QLabel* swatches[] = {lblBackColor, lblSawColor, lblTextColor, lblCenterColor, lblZoomColor};
    // The chooser opens at the working colour. A missing chooser, or a cancelled or invalid
    // choice, changes nothing.
    const std::optional<QColor> chosen = ChooseColour ? ChooseColour(ToQColor(*working[row])) : std::nullopt;
    if (!chosen || !chosen->isValid())
        return;
    const Colour c = FromQColor(*chosen);
    // Choosing the colour the swatch already shows leaves Apply as it is.
    if (c == swatches[row]->property("Colour").toInt())
        return;
    ShowSwatch(swatches[row], c);
    *working[row] = c;
    SetApply(true);
}

void frmCfg::cmdFeedSpeedBrowse_Click() {
    FileChoice choice;
    choice.title = QStringLiteral("Feeds and Speeds Program");
    // The file chooser opens at the folder and name of the current location.
    choice.folder = FolderOf(FeedSpeedLocation);
    choice.fileName = FileNameOf(FeedSpeedLocation);
    // Programs here carry no name ending of their own, so any file may be chosen.
    choice.filter = QStringLiteral("All Files (*)");
    choice.overwritePrompt = false;
    const std::optional<QString> path = platform().files().chooseOpen(choice);
    if (!path)
        return;
    FeedSpeedLocation = path->trimmed();
    txtFeedSpeedPath->setText(FeedSpeedLocation);
    SetApply(true);
}

void frmCfg::cmdApply_Click() {
    // The working values go into the settings in two groups, with the redraw of the open windows
    // between them: the colours, viewer side, editor ratio, display scale and display places come
    // before it, the rest after.
    AppSettings& s = Settings();
    s.BackGroundColor = BackColor;
    s.SawLineColor = SawColor;
    // A saw outline in the background colour would not be seen, so the pair becomes cyan on black.
    if (s.SawLineColor == s.BackGroundColor) {
        s.SawLineColor = kCyan;
        s.BackGroundColor = kBlack;
    }
    // Derived only after the same-colour pair has been replaced.
    s.SawEdgeColor = DerivedColor(s.SawLineColor, s.BackGroundColor);
    s.CenterLineColor = CenterColor;
    s.TextColor = TextColour;
    s.ZoomWindowColor = ZoomColor;
    s.RightPicViewer = RightPicViewer;
    // The ratio is clamped to 0.8 to 1.0, the range of the bar.
    s.EditorRatio = std::clamp(EditorRatio, 0.8, 1.0);
    s.DisplayScale = DisplayScale;
    // The places are held to their ranges here too: a box left without Enter or focus change
    // (Ok pressed straight from it) must not put an unusable count into the settings.
    s.DisplayPlaces = static_cast<std::int16_t>(ClampWhole(DisplayPlaces, 2, 5));

    if (RedrawMainWindow) {
        // A failing main-window redraw is swallowed, so the remaining settings are still written.
        try {
            RedrawMainWindow();
        } catch (const std::exception&) {
        }
    }
    RedrawOpenWindowsForSettings();

    s.StartLastFile = StartLastFile;
    SetApply(false);
    s.OpenZoomAll = OpenZoomAll;
    s.StartUpMax = StartUpMax;
    s.MemorySize = MemorySize;
    s.DecimalPlaces = static_cast<std::int16_t>(ClampWhole(DecimalPlaces, 4, 10));
    s.PrintScale = PrintScale;
    s.PrintPowerReq = PrintPowerReq;
    s.FeedSpeedLocation = FeedSpeedLocation;
    // The feeds and speeds command runs only when a path that is not blank was set.
    if (!s.FeedSpeedLocation.trimmed().isEmpty() && ShowFeedsSpeedsCommand)
        ShowFeedsSpeedsCommand();

    // The address fields are read straight from the boxes.
    s.Customer.CustomerName = txtCustomerName->text();
    s.Customer.Address = txtAddress->toPlainText();
    s.Customer.City = txtCity->text();
    s.Customer.Province = txtProvince->text();
    s.Customer.Country = txtCountry->text();
    s.Customer.PostalCode = txtPostalCode->text();
    s.Customer.Phone = txtPhone->text();
    s.Customer.Fax = txtFax->text();
}

void frmCfg::cmdOK_Click() {
    // The settings are applied only when something changed since they were loaded or last applied.
    if (cmdApply->isEnabled())
        cmdApply_Click();
    accept();
}

void frmCfg::cmdCancel_Click() { reject(); }

void RedrawOpenWindowsForSettings() {
    // Visible top-level windows that can redraw are gathered first and then redrawn in ascending
    // rank. The stable sort keeps windows of equal rank in the order topLevelWidgets gives them.
    std::vector<SettingsRedrawTarget*> targets;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* t = dynamic_cast<SettingsRedrawTarget*>(w))
            targets.push_back(t);
    }
    std::stable_sort(targets.begin(), targets.end(), [](SettingsRedrawTarget* a, SettingsRedrawTarget* b) {
        return a->SettingsRedrawRank() < b->SettingsRedrawRank();
    });
    for (SettingsRedrawTarget* t : targets) {
        try {
            // A window whose redraw throws a std::exception is skipped, so the others still
            // redraw.
            t->RedrawForSettings();
        } catch (const std::exception&) {
        }
    }
}

} // namespace vantrel
