// The Power Requirements window.
#include "powerwindows/frmPower.h"

#include "document/CheckedNumbers.h"
#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/Units.h"
#include "power/PowerFormulas.h"
#include "power/PowerTable.h"
#include "power/Species.h"
#include "powerwindows/frmPowerEst.h"
#include "printing/EditorPrints.h"
#include "widgets/ControlEvents.h"
#include "widgets/ListFit.h"
#include "widgets/Placement.h"
#include "widgets/TabFocus.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vantrel {

namespace {

// Writes a number through PlainNumberText alone; the entry boxes, the bite, the rim speed and the
// side clearance use this form.
QString Plain(double v) {
    return PlainNumberText(v);
}
// Passes the plain text on through FormatDisplay; the gullet area, the area boxes, the tooth pitch
// and the horse power use this form.
QString Formatted(double v) {
    return FormatDisplay(PlainNumberText(v));
}
// A result box shows its value, or nothing for 0.
QString OrEmpty(double v, QString (*format)(double)) {
    return v == 0.0 ? QString() : format(v);
}

// The shaft speed as the window stores it: the nearest whole RPM, halves to even.
std::optional<std::int32_t> RpmOf(const QString& text) {
    // An empty result means the rounded number does not fit an int32: LeaveEntryBox refuses it for
    // the shaft speed and counts it as 0 for the bite.
    return CheckedInt32(BoxNumber(text));
}

} // namespace

// BuildControls must run before WireEvents, because WireEvents binds the box pointers that
// BuildControls fills in. Centring comes last because BuildControls can widen the fixed size that
// SetUpFixedDialog set.
frmPower::frmPower(QWidget* parent) : QDialog(parent), boxes_(new ValueBoxGroup(this)) {
    SetUpFixedDialog(*this, "frmPower", "Power Requirements", 7650, 5130);
    BuildControls();
    WireEvents();
    ReturnPressesButtons(this);
    ShowFocusAlways(this);
    CentreOnScreen(*this);
}

// The binders go first: no focus change of the teardown runs an entry.
frmPower::~frmPower() {
    delete boxes_;
}

// Creates a binder in the window's group for one line edit. With plain set it uses the Plain form,
// otherwise the Display form, to match the Plain or Formatted text the window writes there. The
// member getter is wrapped so the binder can read the saw's current value later, as
// GetSawPowerData does.
ValueBox* frmPower::Bind(QLineEdit* box, std::optional<double> (frmPower::*stored)() const, bool plain) {
    auto* b = new ValueBox(*boxes_, nullptr, box);
    b->form = plain ? ValueBox::Form::Plain : ValueBox::Form::Display;
    // An empty box stands for 0, as the window shows it.
    b->stored = [this, stored] { return (this->*stored)(); };
    return b;
}

// Places every control in twips inside the window or its frames. It builds the left frame's rows,
// widens the layout for the species names, and sets the keyboard order. Focus starts on the saw
// diameter box.
void frmPower::BuildControls() {
    lblFeedValues = new QLabel(QStringLiteral("All values in (inches) unless specified:"), this);
    lblFeedValues->setObjectName(QStringLiteral("lblFeedValues"));
    lblFeedValues->setAlignment(Qt::AlignCenter);
    lblFeedValues->setFrameShape(QFrame::Box);
    FillWhite(lblFeedValues);
    lblFeedValues->setFont(Bold(lblFeedValues->font()));
    PlaceTwips(lblFeedValues, 90, 150, 4065, 285);

    // The four frames are bold; the left frame holds the feed and speed rows, and the three frames
    // at x 4260 stack down the right-hand column.
    auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        auto* f = new QGroupBox(QString::fromLatin1(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFont(Bold(f->font()));
        PlaceTwips(f, l, t, w, h);
        return f;
    };
    fraFeedSpeed = frame("fraFeedSpeed", "Power Requirements:", 90, 540, 4065, 4515);
    fraAreaBelow = frame("fraAreaBelow", "Area Below Tooth (Required):", 4260, 540, 3315, 735);
    fraAreaBelowTip = frame("fraAreaBelowTip", "Area Below Tooth (Actual):", 4260, 1320, 3315, 705);
    fraEstimate = frame("fraEstimate", "Estimated Feed Rates:", 4260, 2070, 3315, 1125);

    // Word wrap lets a long caption, such as the required-area one, fill its 465-twip-high label.
    auto label = [](QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
        auto* lbl = new QLabel(QString::fromLatin1(caption), parent);
        lbl->setObjectName(QString::fromLatin1(name));
        lbl->setFont(Bold(lbl->font()));
        lbl->setWordWrap(true);
        PlaceTwips(lbl, l, t, w, h);
        return lbl;
    };
    // Qt widgets inherit their parent's font, and these frames are bold, so each box resets its
    // font to normal weight.
    auto box = [](QWidget* parent, const char* name, bool locked, int l, int t, int w, int h) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(locked); // locked boxes still take the focus and keys
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
        PlaceTwips(b, l, t, w, h);
        return b;
    };

    label(fraAreaBelow, "lblAreaBelow", "Area Below Tip Required to Remove Material. ", 120, 240, 2235, 465);
    txtAreaBelow = box(fraAreaBelow, "txtAreaBelow", true, 2340, 270, 855, 285);
    label(fraAreaBelowTip, "lblAreaBelowTip", "Area Below Tip (Actual). ", 120, 240, 2295, 315);
    txtAreaBelowTip = box(fraAreaBelowTip, "txtAreaBelowTip", true, 2340, 240, 855, 285);

    label(fraEstimate, "Label1", "Increase Feed Rate ", 120, 300, 1875, 285);
    // The percent list is editable but NoInsert keeps typed text out of its items. It offers 5 to
    // 50 in steps of 5, ten items in all.
    cboPercent = new QComboBox(fraEstimate);
    cboPercent->setObjectName(QStringLiteral("cboPercent"));
    cboPercent->setEditable(true);
    cboPercent->setInsertPolicy(QComboBox::NoInsert);
    for (int p = 5; p <= 50; p += 5)
        cboPercent->addItem(QString::number(p) + QStringLiteral(" Percent"));
    // The list starts with no choice and an empty text, so ChosenPercent refuses until a percent
    // is picked or typed.
    cboPercent->setCurrentIndex(-1);
    cboPercent->setEditText(QString());
    PlaceTwips(cboPercent, 1920, 240, 1275, 315);
    cmdView = CommandButton(fraEstimate, "cmdView", "View Results");
    PlaceTwips(cmdView, 120, 660, 1485, 345);
    cmdPrint = CommandButton(fraEstimate, "cmdPrint", "Print Results");
    PlaceTwips(cmdPrint, 1710, 660, 1485, 345);

    cmdOK = CommandButton(this, "cmdOK", "&OK");
    PlaceTwips(cmdOK, 4800, 4710, 1305, 345);
    cmdCancel = CommandButton(this, "cmdCancel", "&Cancel");
    PlaceTwips(cmdCancel, 6240, 4710, 1305, 345);

    // One row of the left frame: a label, then either a box (locked boxes are read-only results)
    // or, where box is null, the wood species list.
    struct Pair {
        const char* labelName;
        const char* caption;
        const char* boxName;
        bool locked;
        QLineEdit** box;
    };
    const Pair pairs[] = {
        {"lblHPSawOD", "Saw Diameter:", "txtHPSawOD", true, &txtHPSawOD},
        {"lblHPNumTeeth", "Number of Teeth:", "txtHPNumTeeth", true, &txtHPNumTeeth},
        {"lblHPPlateThick", "Plate Thickness:", "txtHPPlateThick", true, &txtHPPlateThick},
        {"lblHPToothWidth", "Kerf (Tooth Width):", "txtHPToothWidth", true, &txtHPToothWidth},
        {"lblHPGulletArea", "Total Gullet Area:", "txtHPGulletArea", true, &txtHPGulletArea},
        {"lblRPMs", "Shaft Speed (RPM's):", "txtRPMs", false, &txtRPMs},
        {"lblRimSpeed", "Rim Speed (FPM):", "txtRimSpeed", true, &txtRimSpeed},
        {"lblMaxDepth", "Depth of Cut (MAX):", "txtMaxDepth", false, &txtMaxDepth},
        {"lblFeedRate", "Feed Rate (FPM): ", "txtFeedRate", false, &txtFeedRate},
        {"lblBite", "Bite (Feed Per Tooth):", "txtBite", true, &txtBite},
        {"lblSpecificEnergy", "Type of Wood:", nullptr, false, nullptr},
        {"lblHorsePower", "Horse Power (per saw):", "txtHorsePower", true, &txtHorsePower},
        {"lblToothPitch", "Tooth Pitch:", "txtToothPitch", true, &txtToothPitch},
        {"lblSideClearance", "Side Clearance:", "txtSideClearance", true, &txtSideClearance},
    };
    // Each row sits 300 twips below the last, from top 210, with its label 60 twips lower than its
    // box. For example, the wood row, the eleventh, has its box at 210 + 10 × 300 = 3210 and its
    // label at 3270.
    QList<QWidget*> order;
    int top = 210;
    for (const Pair& p : pairs) {
        // The depth label is drawn 90 twips wider than the others.
        const bool depth = QLatin1String(p.labelName) == QLatin1String("lblMaxDepth");
        label(fraFeedSpeed, p.labelName, p.caption, 210, top + 60, depth ? 2385 : 2295, 225);
        if (p.box != nullptr) {
            *p.box = box(fraFeedSpeed, p.boxName, p.locked, 2220, top, 1725, 285);
            order << *p.box;
        } else {
            // The species list is filled from WoodSpeciesList as Latin-1 text and starts with no
            // species chosen.
            cboSpecificEnergy = new QComboBox(fraFeedSpeed);
            cboSpecificEnergy->setObjectName(QStringLiteral("cboSpecificEnergy"));
            for (std::string_view name : WoodSpeciesList())
                cboSpecificEnergy->addItem(
                    QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            cboSpecificEnergy->setCurrentIndex(-1);
            PlaceTwips(cboSpecificEnergy, 2220, top, 1725, 315);
            order << cboSpecificEnergy;
        }
        top += 300;
    }
    // The species names read whole: the list's column grows as far as its longest name needs;
    // the header over the frame widens with it, the frames beside it move over and the window
    // widens by as much.
    const int frameRight = fraFeedSpeed->geometry().right();
    if (const int grow = GrowListColumn(*fraFeedSpeed, *cboSpecificEnergy); grow > 0) {
        // Only direct children of the window are checked; the frame itself is skipped here, and
        // the right-hand frames and buttons lie past its edge, so they move.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = w->geometry();
            if (w != fraFeedSpeed && g.right() == frameRight)
                w->resize(g.width() + grow, g.height());
            else if (g.x() > frameRight)
                w->move(g.x() + grow, g.y());
        }
        // The window has a fixed size, so it is widened with setFixedSize by the same amount the
        // column grew.
        setFixedSize(width() + grow, height());
    }
    // The window's own keyboard order, which its users know: down the feed and speed frame,
    // then OK and Cancel, then the right-hand column with the percent last.
    order << cmdOK << cmdCancel << txtAreaBelow << txtAreaBelowTip << cmdView << cmdPrint << cboPercent;
    // Links each control to the next in the list, making one tab chain from the saw diameter to
    // the percent.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtHPSawOD->setFocus(Qt::OtherFocusReason);
}

// The three entry boxes pass focus along on Enter: RPM, then depth, then feed, then species, and
// species goes back to RPM. The stored getters line up with the entries by index. The bite, horse
// power and required area get binders but no Enter or leave handlers.
void frmPower::WireEvents() {
    // The three entry boxes: Enter moves on, leaving stores and recomputes.
    const std::pair<QLineEdit*, QWidget*> entries[] = {
        {txtRPMs, txtMaxDepth}, {txtMaxDepth, txtFeedRate}, {txtFeedRate, cboSpecificEnergy}};
    using Stored = std::optional<double> (frmPower::*)() const;
    const Stored stored[] = {&frmPower::Rpm, &frmPower::Depth, &frmPower::Feed};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        QLineEdit* box = entries[i].first;
        QWidget* target = entries[i].second;
        ValueBox* b = Bind(box, stored[i], true);
        b->enter = [target] { target->setFocus(Qt::TabFocusReason); };
        b->leave = [this, box] { LeaveEntryBox(box); };
    }
    Bind(txtBite, &frmPower::Bite, true);
    Bind(txtHorsePower, &frmPower::Power, false);
    Bind(txtAreaBelow, &frmPower::AreaRequired, false);
    ControlEvents::of(cboSpecificEnergy).enter = [this] { txtRPMs->setFocus(Qt::TabFocusReason); };
    // activated fires only for a user's pick, so GetSawPowerData calls SelectSpecies itself for
    // the stored species.
    connect(cboSpecificEnergy, &QComboBox::activated, this, &frmPower::SelectSpecies);

    ControlEvents& percent = ControlEvents::of(cboPercent);
    // NormalisePercent runs both on Enter and on losing focus, so a typed percent is shown in the
    // list's own form before View or Print reads it.
    percent.enter = [this] { NormalisePercent(); };
    percent.lostFocus = [this] { NormalisePercent(); };

    connect(cmdView, &QPushButton::clicked, this, &frmPower::cmdView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPower::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPower::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPower::cmdCancel_Click);
}

// Keys that TakeEnterAndEscape does not take, with cmdCancel given to it, go on to QDialog's own
// handling.
void frmPower::keyPressEvent(QKeyEvent* event) {
    if (!TakeEnterAndEscape(event, cmdCancel))
        QDialog::keyPressEvent(event);
}

// Only values above 0 are written, so a zero or negative value leaves its box's text as it was.
// The required area must be stored in saw_ before ShowHorsePower, which reads it.
void frmPower::GetSawPowerData() {
    saw_ = TransferSaw;
    const SawGeneralData& g = saw_.General;
    auto fill = [](QLineEdit* box, double value, QString (*format)(double)) {
        if (value > 0)
            box->setText(format(value));
    };
    fill(txtHPSawOD, saw_.Diameter, Plain);
    fill(txtHPNumTeeth, saw_.NumTeeth, Plain);
    fill(txtHPToothWidth, g.TipKerf, Plain);
    fill(txtHPPlateThick, g.PlateThickness, Plain);
    fill(txtHPGulletArea, saw_.TotalGulletArea, Formatted);
    fill(txtAreaBelowTip, saw_.AreaBelowTipActual, Formatted);
    fill(txtBite, saw_.Bite, Plain);
    fill(txtRPMs, g.RPM, Plain);
    fill(txtMaxDepth, g.MaxDepthOfCut, Plain);
    fill(txtFeedRate, g.FeedRate, Plain);
    // Records in each binder the text just shown along with the saw's exact value. LeaveEntryBox
    // can then see a box the user left unchanged and keep the stored value instead of the rounded
    // text.
    for (QLineEdit* entry : {txtRPMs, txtMaxDepth, txtFeedRate, txtBite})
        boxes_->binderOf(entry)->writeNumber(entry->text(), *boxes_->binderOf(entry)->stored());

    // The species: the first entry equal to the stored name, both without outer blanks.
    const QString wood = QString::fromLatin1(g.WoodType.trimmed()).trimmed();
    // If no species matches, the list stays without a choice and WoodType keeps its stored name.
    for (int i = 0; i < cboSpecificEnergy->count(); ++i) {
        if (cboSpecificEnergy->itemText(i).trimmed() == wood) {
            SelectSpecies(i);
            break;
        }
    }

    // The tooth pitch, rim speed and side clearance are only shown; an answer of 0 leaves its box
    // as it was.
    const double pitch = ToothPitch(saw_.Diameter, saw_.NumTeeth);
    if (pitch != 0)
        txtToothPitch->setText(Formatted(pitch));
    const std::int32_t rim = RimSpeed(saw_.Diameter, g.RPM);
    if (rim != 0)
        txtRimSpeed->setText(Plain(rim));
    const double side = SideClearance(g.PlateThickness, g.TipKerf);
    if (side != 0)
        txtSideClearance->setText(Plain(side));
    saw_.AreaBelowTipRequired = RequiredAreaBelowTip(saw_.Bite, g.MaxDepthOfCut);
    ShowRequiredArea();
    ShowHorsePower();
}

// An index outside the list, such as -1, changes nothing. Otherwise the name is stored as Latin-1
// in the saw and the horse power is worked out again, because the species feeds HorsePower.
void frmPower::SelectSpecies(int index) {
    if (index < 0 || index >= cboSpecificEnergy->count())
        return;
    cboSpecificEnergy->setCurrentIndex(index);
    saw_.General.WoodType = cboSpecificEnergy->itemText(index).toLatin1().toStdString();
    ShowHorsePower();
}

void frmPower::ShowRequiredArea() {
    boxes_->binderOf(txtAreaBelow)
        ->writeNumber(OrEmpty(saw_.AreaBelowTipRequired, Formatted), saw_.AreaBelowTipRequired);
}

// The result is stored in the saw before it is shown, so OK hands it back with the rest.
void frmPower::ShowHorsePower() {
    SawGeneralData& g = saw_.General;
    g.HorsePower = HorsePower(g.WoodType.str(), g.TipKerf, saw_.AreaBelowTipRequired / 0.3, saw_.NumTeeth,
                              g.FeedRate, g.MaxDepthOfCut, g.RPM);
    boxes_->binderOf(txtHorsePower)->writeNumber(OrEmpty(g.HorsePower, Formatted), g.HorsePower);
}

// Works out what to store for the box just left, then works out the bite again from the boxes'
// texts, and after it the required area and the horse power. The rim speed is worked out again
// only when the shaft speed box is left.
void frmPower::LeaveEntryBox(QLineEdit* box) {
    SawGeneralData& g = saw_.General;
    ValueBox* binder = boxes_->binderOf(box);
    const double number = BoxNumber(box->text());
    double stored = number;
    if (binder->untouched()) {
        // The box still shows what the window wrote there: the stored value stands, to its
        // last digit.
        stored = box == txtRPMs ? g.RPM : box == txtMaxDepth ? g.MaxDepthOfCut : g.FeedRate;
    } else if (box == txtRPMs) {
        // The typed speed is rounded to a whole RPM. For example, 3500.5 becomes 3500, halves
        // going to even, while the box keeps the text "3500.5".
        if (const auto rpm = RpmOf(box->text())) {
            g.RPM = *rpm;
        } else {
            // Beyond the field: refused, the speed stays as it was, and the box shows it.
            ShowMessage(WholeRangeRefusal<std::int32_t>(), ProgramTitle());
            binder->writeNumber(OrEmpty(g.RPM, Plain), g.RPM);
        }
        stored = g.RPM;
    } else if (box == txtMaxDepth) {
        g.MaxDepthOfCut = number;
    } else {
        g.FeedRate = number;
    }
    // A stored 0 empties the box. For example, a depth of "0" leaves the box blank while the saw
    // stores 0.
    binder->writeNumber(stored == 0 ? QString() : box->text(), stored);

    // The bite from the boxes as they now read; a value beyond its field counts as 0.
    const std::int32_t rpm = RpmOf(txtRPMs->text()).value_or(0);
    const std::int16_t teeth = CheckedInt16(BoxNumber(txtHPNumTeeth->text())).value_or(0);
    saw_.Bite = BitePerTooth(BoxNumber(txtFeedRate->text()), rpm, teeth);
    boxes_->binderOf(txtBite)->writeNumber(OrEmpty(saw_.Bite, Plain), saw_.Bite);
    if (box == txtRPMs) {
        const std::int32_t rim = RimSpeed(BoxNumber(txtHPSawOD->text()), rpm);
        txtRimSpeed->setText(OrEmpty(rim, Plain));
    }
    // The required area follows the new bite and the stored depth, and must be set before
    // ShowHorsePower, which reads it.
    saw_.AreaBelowTipRequired = RequiredAreaBelowTip(saw_.Bite, g.MaxDepthOfCut);
    ShowRequiredArea();
    ShowHorsePower();
}

// Turns a typed percent into the list's own form. For example, "12.7" becomes "12 Percent",
// because the number is floored first. An empty text is left alone.
void frmPower::NormalisePercent() {
    const QString text = cboPercent->currentText();
    if (text.isEmpty())
        return;
    const double whole = std::floor(BoxNumber(text));
    cboPercent->setEditText(PlainNumberText(whole).trimmed() + QStringLiteral(" Percent"));
}

// The check !(percent > 0) also refuses a result that is not a number. A percent that does not fit
// an int16 gets the same message as no choice at all.
std::optional<std::int16_t> frmPower::ChosenPercent() {
    const double percent = BoxNumber(cboPercent->currentText());
    const auto percent16 = CheckedInt16(percent);
    if (!(percent > 0) || !percent16) {
        ShowMessage(QStringLiteral("You must first select a percent from the above list."),
                    QStringLiteral("Select Percent"), MsgIcon::Information);
        return std::nullopt;
    }
    return percent16;
}

// Both the exact percent and its checked whole form are passed on to the print.
void frmPower::cmdPrint_Click() {
    if (const auto percent = ChosenPercent())
        PrintPowerResultsCommand(this, saw_, BoxNumber(cboPercent->currentText()), *percent);
}

// The exact percent builds the table and the checked one goes to the estimates window. If the
// table cannot be built, nothing is shown. The estimates window is filled before exec shows it
// modally.
void frmPower::cmdView_Click() {
    const double percent = BoxNumber(cboPercent->currentText());
    const auto percent16 = ChosenPercent();
    if (!percent16)
        return;
    PowerTable table;
    if (!BuildPowerTable(saw_, table, percent))
        return;
    frmPowerEst estimates(this);
    TransferPowerEstimates(table, *percent16, estimates);
    estimates.exec();
}

// The window's copy of the saw is handed back before the dialog closes.
void frmPower::cmdOK_Click() {
    TransferPowerToViewer(saw_);
    accept();
}

// The saw is not handed back, so the window's changes are dropped.
void frmPower::cmdCancel_Click() {
    Pause();
    hide();
    reject();
}

} // namespace vantrel
