// The variable-pitch editor window.
#include "editors/tooth/frmVariable.h"

#include "document/Numbers.h"
#include "editors/EditorFrame.h"
#include "features/export/EntryOutline.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/Units.h"
#include "printing/EditorPrints.h"
#include "resources/FieldPictures.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"
#include "widgets/TabFocus.h"
#include "widgets/ValueBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vantrel {

namespace {

// Taken from the model so that the box, label and button arrays here always have as many rows as
// the model; the up and down buttons and their tops number one fewer, as the last row has none.
constexpr int kRows = VariablePitchModel::kRows;

// Turns twips into pixels at 15 twips a pixel, rounded: 9780 twips gives (9780 + 7) / 15 = 652,
// and 90 gives 97 / 15 = 6.
int VariablePx(int twips) {
    return (twips + 7) / 15;
}

// All four edges go through the same rounding, so a control's size is rounded on its own and not
// taken from its rounded edges.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(VariablePx(left), VariablePx(top), VariablePx(width), VariablePx(height));
}

// Row tops of the boxes, the row labels and the up and down buttons, in twips.
constexpr int kBoxTop[kRows] = {450, 870, 1290, 1710, 2130};
// The depth boxes have a row table of their own, read only for the Depth column.
constexpr int kDepthTop[kRows] = {450, 870, 1260, 1710, 2130};
constexpr int kLabelTop[kRows] = {510, 930, 1350, 1770, 2190};
constexpr int kDownTop[kRows - 1] = {600, 1020, 1440, 1860};
const char* const kRowCaptions[kRows] = {
    "First Tooth:", "Second Tooth:", "Third Tooth:", "Fourth Tooth:", "Fifth Tooth:"};

// Builds names such as "txtToothAngle(2)" from a base name and a row, so each control of a row can
// be found by its name.
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A locked box is both disabled and read-only, so it neither takes the focus nor lets its text be
// edited.
void Lock(QLineEdit* box, bool locked) {
    box->setEnabled(!locked);
    box->setReadOnly(locked);
}

} // namespace

// The value box group is made before BuildControls, since MakeBox hangs each row box's binder on
// it.
frmVariable::frmVariable(QWidget* parent) : QDialog(parent), boxes_(new ValueBoxGroup(this)) {
    setObjectName(QStringLiteral("frmVariable"));
    setWindowTitle(QStringLiteral("Variable Pitch "));
    SetFixedDialogFrame(*this);
    // The size set here is the first one; after the controls are placed it is set again with the
    // margin added below.
    setFixedSize(VariablePx(9780), VariablePx(3945));
    BuildControls();
    // The top row stood on the window's very edge: the controls left of the picture move down
    // by a margin, and the window grows by as much.
    const int margin = VariablePx(90);
    // Only direct children move, so the boxes inside the segment frame move with the frame and
    // keep their places in it.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != PicDisplay)
            w->move(w->x(), w->y() + margin);
    // The picture moves by half the margin only: with a 6 px margin it drops 3 px while everything
    // else drops 6.
    PicDisplay->move(PicDisplay->x(), PicDisplay->y() + margin / 2);
    setFixedSize(width(), height() + margin);
    ReturnPressesButtons(this);
    ShowFocusAlways(this);
    // Runs last, since it centres the window by its final size and gives the focus to a control
    // that must already exist.
    Form_Load();
}

// The binders go first: no focus change of the teardown runs an entry.
frmVariable::~frmVariable() {
    // Deleting the group here, before QObject tears down the child widgets, takes the binders away
    // while the boxes still exist.
    delete boxes_;
}

QLineEdit* frmVariable::MakeBox(QWidget* parent, Column column, int row, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // The binder is given no caption, only the box; its handlers below refer to the column and row
    // by value, so each box keeps its own place.
    auto* binder = new ValueBox(*boxes_, nullptr, box);
    binder->enter = [this, binder, column, row] { TakeBoxEntry(*binder, column, row); };
    // Leaving a box takes its entry just as Enter does; TakeBoxEntry does nothing for an untouched
    // box, so tabbing through leaves the model alone.
    binder->leave = binder->enter;
    binder->gotFocus = [this, column] {
        ShowPicture(column == Column::Angle   ? QStringLiteral("Angle")
                    : column == Column::Space ? QStringLiteral("Pitch")
                                              : QStringLiteral("GuDepth"));
    };
    // The binder reads its value from the model at the time it is asked, through StoredValue, not
    // from a copy taken here.
    binder->stored = [this, column, row] { return std::optional<double>(StoredValue(column, row)); };
    return box;
}

// Angles and depths are read from the model's arrays, while the space is asked of the model for
// the row.
double frmVariable::StoredValue(Column column, int row) const {
    switch (column) {
    case Column::Angle:
        return model_.ToothAngle[static_cast<std::size_t>(row)];
    case Column::Space:
        return model_.ToothSpace(row);
    case Column::Depth:
        break;
    }
    // The Depth case breaks out of the switch to reach this return, so any column the switch does
    // not name also reads a depth.
    return model_.ToothDepth[static_cast<std::size_t>(row)];
}

void frmVariable::BuildControls() {
    // The captions were measured for a narrow sans serif; the first of these that is
    // installed keeps them inside their places.
    QFont bold = font();
    bold.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"), bold.family()});
    // A fixed point size keeps the captions the same size whatever the window's font is.
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    auto label = [&](QWidget* parent, const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        l->setFont(bold);
        return l;
    };
    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(bold);
        // Enter never presses a button of this window.
        b->setAutoDefault(false);
        // Both flags are cleared: an auto-default button would otherwise become the default while
        // it has the focus.
        b->setDefault(false);
        return b;
    };

    lblPattern = label(this, QStringLiteral("lblPattern"), QStringLiteral("Number of Teeth in Segment:"));
    PlaceTwips(lblPattern, 60, 90, 2745, 285);
    cboPattern = new QComboBox(this);
    cboPattern->setObjectName(QStringLiteral("cboPattern"));
    PlaceTwips(cboPattern, 2640, 60, 1395, 315);
    chkVarDepth = new QCheckBox(QStringLiteral("Variable Depth"), this);
    chkVarDepth->setObjectName(QStringLiteral("chkVarDepth"));
    chkVarDepth->setFont(bold);
    PlaceTwips(chkVarDepth, 4140, 30, 1635, 375);

    fraToothSegments = new QFrame(this);
    fraToothSegments->setObjectName(QStringLiteral("fraToothSegments"));
    fraToothSegments->setFrameShape(QFrame::Box);
    fraToothSegments->setFrameShadow(QFrame::Sunken);
    PlaceTwips(fraToothSegments, 60, 360, 5745, 3045);
    QFrame* fra = fraToothSegments;
    lblAngle = label(fra, QStringLiteral("lblAngle"), QStringLiteral("Angle"));
    PlaceTwips(lblAngle, 1500, 210, 915, 225);
    Label1 = label(fra, QStringLiteral("Label1"), QStringLiteral("Space"));
    PlaceTwips(Label1, 3030, 210, 1035, 255);
    Label2 = label(fra, QStringLiteral("Label2"), QStringLiteral("Depth"));
    PlaceTwips(Label2, 4380, 210, 1065, 255);
    for (QLabel* heading : {lblAngle, Label1, Label2})
        heading->setAlignment(Qt::AlignCenter);

    // Created row by row, so the Tab key goes along a row and then down.
    for (int i = 0; i < kRows; ++i) {
        lblToothAngle[i] = label(fra, Indexed("lblToothAngle", i), QString::fromLatin1(kRowCaptions[i]));
        PlaceTwips(lblToothAngle[i], 120, kLabelTop[i], 1485, 195);
        txtToothAngle[i] = MakeBox(fra, Column::Angle, i, Indexed("txtToothAngle", i));
        PlaceTwips(txtToothAngle[i], 1470, kBoxTop[i], 1200, 285);
        if (i < kRows - 1) {
            cmdAngleUp[i] = new QToolButton(fra);
            cmdAngleUp[i]->setObjectName(Indexed("cmdAngleUp", i));
            cmdAngleUp[i]->setArrowType(Qt::UpArrow);
            PlaceTwips(cmdAngleUp[i], 2670, kBoxTop[i], 255, 165);
            cmdAngleDown[i] = new QToolButton(fra);
            cmdAngleDown[i]->setObjectName(Indexed("cmdAngleDown", i));
            cmdAngleDown[i]->setArrowType(Qt::DownArrow);
            PlaceTwips(cmdAngleDown[i], 2670, kDownTop[i], 255, 165);
            // A click takes the focus, so a box being typed in takes its entry first; the
            // Tab key passes them by.
            for (QToolButton* b : {cmdAngleUp[i], cmdAngleDown[i]}) {
                b->setFocusPolicy(Qt::ClickFocus);
                // The arrow fills the button less 4 px, leaving room for its frame.
                b->setIconSize(QSize(VariablePx(255) - 4, VariablePx(165) - 4));
            }
            connect(cmdAngleUp[i], &QToolButton::clicked, this, [this, i] { cmdAngleUp_Click(i); });
            connect(cmdAngleDown[i], &QToolButton::clicked, this, [this, i] { cmdAngleDown_Click(i); });
        }
        txtToothSpace[i] = MakeBox(fra, Column::Space, i, Indexed("txtToothSpace", i));
        PlaceTwips(txtToothSpace[i], 3060, kBoxTop[i], 1200, 285);
        txtToothDepth[i] = MakeBox(fra, Column::Depth, i, Indexed("txtToothDepth", i));
        PlaceTwips(txtToothDepth[i], 4410, kDepthTop[i], 1200, 285);
    }
    // The average boxes are plain line edits with no binder, so WriteBox never reaches them;
    // GetVariableData sets their text directly.
    lblAverage = label(fra, QStringLiteral("lblAverage"), QStringLiteral("Average:"));
    PlaceTwips(lblAverage, 120, 2580, 1335, 285);
    auto average = [&](const QString& name, int left) {
        auto* box = new QLineEdit(fra);
        box->setObjectName(name);
        box->setEnabled(false);
        PlaceTwips(box, left, 2550, 1200, 285);
        return box;
    };
    txtAverageAngle = average(QStringLiteral("txtAverageAngle"), 1470);
    txtAverageSpace = average(QStringLiteral("txtAverageSpace"), 3060);
    txtAverageDepth = average(QStringLiteral("txtAverageDepth"), 4410);

    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("Print Segment"));
    PlaceTwips(cmdPrint, 60, 3480, 1485, 375);
    cmdReset = button(QStringLiteral("cmdReset"), QStringLiteral("Reset Values"));
    PlaceTwips(cmdReset, 1650, 3480, 1485, 375);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    PlaceTwips(cmdOK, 3720, 3480, 1005, 375);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    PlaceTwips(cmdCancel, 4800, 3480, 1005, 375);

    PicDisplay = new QLabel(this);
    PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
    PicDisplay->setAutoFillBackground(true);
    PicDisplay->setStyleSheet(QStringLiteral("background: white"));
    PicDisplay->setAlignment(Qt::AlignCenter);
    // A square picture area, filled with white so that pictures with transparent parts show on a
    // known background.
    PlaceTwips(PicDisplay, 5880, 60, 3810, 3810);

    // The combo's activated signal fires only on a user's choice, so setting the list and index in
    // GetVariableData runs no cboPattern_Click.
    connect(cboPattern, &QComboBox::activated, this, &frmVariable::cboPattern_Click);
    connect(chkVarDepth, &QCheckBox::clicked, this, [this] { chkVarDepth_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmVariable::Form_Load() {
    // Centres on the available area of the screen the window is on, which leaves out taskbars and
    // docks.
    const QRect screen = platform().screen().availableGeometry(this);
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    ShowPicture(QStringLiteral("Angle"));
    cboPattern->setFocus();
}

void frmVariable::GetVariableData() {
    // Keeps the saw as handed over, so cmdOK_Click can judge the result against the saw as it was
    // before any editing.
    taken_ = TransferSaw;
    model_.Load(TransferSaw);
    const VariablePitchModel& m = model_;
    txtAverageAngle->setText(FormatDisplay(m.AverageAngle));
    txtAverageSpace->setText(FormatDisplay(m.AverageSpace));
    txtAverageDepth->setText(FormatDisplay(m.AverageDepth));
    // Setting the tick from here runs no click.
    chkVarDepth->setChecked(isOn(m.UseVariableDepth));
    for (int i = 0; i < kRows; ++i) {
        ShowToothAngle(i);
        ShowToothSpace(i);
        ShowToothDepth(i);
    }
    // Clears the change marks the load left, since every row was just written; the next
    // ShowChangedRows then shows only later changes.
    model_.TakeAngleRows();
    model_.TakeDepthRows();
    // Cleared first, so loading again does not add the pattern entries a second time.
    cboPattern->clear();
    for (const QString& item : m.PatternList)
        cboPattern->addItem(item);
    cboPattern->setCurrentIndex(m.PatternIndex);
    // Run last, once the model and the pattern index are in place, since row visibility and
    // locking follow from both.
    ShowSegmentRows();
}

// Boxes without a binder are passed over.
void frmVariable::WriteBox(QLineEdit* box, double value) {
    if (ValueBox* b = boxes_->binderOf(box))
        b->writeValue(value);
}

void frmVariable::ShowToothAngle(int row) {
    WriteBox(txtToothAngle[row], StoredValue(Column::Angle, row));
}

void frmVariable::ShowToothSpace(int row) {
    WriteBox(txtToothSpace[row], StoredValue(Column::Space, row));
}

void frmVariable::ShowToothDepth(int row) {
    WriteBox(txtToothDepth[row], StoredValue(Column::Depth, row));
}

// Each mask has bit i set for a changed row i: angles = 0b00101 rewrites the angle and space boxes
// of rows 0 and 2. Taking the masks clears them.
void frmVariable::ShowChangedRows() {
    const unsigned angles = model_.TakeAngleRows();
    const unsigned depths = model_.TakeDepthRows();
    for (int i = 0; i < kRows; ++i) {
        // A changed angle also rewrites the space box of the same row, since both columns are
        // written together when a row's angle changes.
        if (angles & (1u << i)) {
            ShowToothAngle(i);
            ShowToothSpace(i);
        }
        if (depths & (1u << i))
            ShowToothDepth(i);
    }
}

// Rows the model marks Hidden disappear entirely; shown rows that are not Editable stay visible
// but locked.
void frmVariable::ShowSegmentRows() {
    using Row = VariablePitchModel::RowState;
    const bool variableDepth = isOn(model_.UseVariableDepth);
    for (int i = 0; i < kRows; ++i) {
        const Row state = model_.RowStateOf(i);
        const bool shown = state != Row::Hidden;
        const bool editable = state == Row::Editable;
        lblToothAngle[i]->setVisible(shown);
        for (QLineEdit* box : {txtToothAngle[i], txtToothSpace[i]}) {
            box->setVisible(shown);
            Lock(box, !editable);
        }
        // Depths can be typed only while Variable Depth is ticked, the last tooth's too.
        txtToothDepth[i]->setVisible(shown);
        Lock(txtToothDepth[i], !(shown && variableDepth));
        if (i < kRows - 1) {
            // The up and down buttons appear only on editable rows, so no hidden or locked angle
            // can be stepped.
            cmdAngleUp[i]->setVisible(editable);
            cmdAngleDown[i]->setVisible(editable);
        }
    }
}

void frmVariable::ShowPicture(const QString& key) {
    // The key is recorded along with the pixmap, and the devicePixelRatioF call keeps the picture
    // sharp on high-density screens.
    pictureKey_ = key;
    PicDisplay->setPixmap(FieldPicturePixmap(key, kFieldPictureSize, devicePixelRatioF()));
}

void frmVariable::TakeBoxEntry(ValueBox& box, Column column, int row) {
    // An untouched box leaves the model alone, so moving the focus through boxes changes nothing.
    if (box.untouched())
        return;
    const std::optional<double> value = box.typedValue();
    if (!value) {
        // Told once; the box shows what the row holds, so leaving it tells nothing again.
        box.restore();
        return;
    }
    switch (column) {
    case Column::Angle:
        // The model decides which rows a change touches; ShowChangedRows then rewrites only those.
        model_.EnterToothAngle(row, *value);
        break;
    case Column::Space:
        model_.EnterToothSpace(row, *value);
        break;
    case Column::Depth:
        model_.EnterToothDepth(row, *value);
        break;
    }
    ShowChangedRows();
}

void frmVariable::keyPressEvent(QKeyEvent* event) {
    // Enter acts in the boxes on its release, and Escape does not close this window.
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

void frmVariable::cboPattern_Click(int index) {
    model_.ChoosePattern(index);
    // Visibility and locks are set before values are written, since a pattern change can show rows
    // that were hidden.
    ShowSegmentRows();
    ShowChangedRows();
}

void frmVariable::chkVarDepth_Click() {
    model_.SetVariableDepth(chkVarDepth->isChecked());
    // The depth boxes lock or unlock at once, as the lock depends on the tick.
    ShowSegmentRows();
    ShowChangedRows();
}

void frmVariable::cmdAngleUp_Click(int row) {
    model_.StepToothAngle(row, true);
    ShowChangedRows();
}

void frmVariable::cmdAngleDown_Click(int row) {
    model_.StepToothAngle(row, false);
    ShowChangedRows();
}

void frmVariable::cmdReset_Click() {
    // Only rows the reset changed are rewritten, going by the marks the model leaves.
    model_.ResetToothAngles();
    ShowChangedRows();
}

void frmVariable::cmdPrint_Click() {
    // The segment prints with the working values stored and balanced; the record is put back
    // afterwards on every path, and only OK hands anything back.
    struct Restore {
        VariablePitchModel& model;
        const SawData saved;
        // The destructor puts the saved copy back both after a normal print and after a caught
        // error, so printing leaves the working record as it was.
        ~Restore() { model.RestoreSaw(saved); }
    } restore{model_, model_.Saw()};
    try {
        model_.StoreVariableData();
        PrintSegmentCommand(this, model_.Saw());
    } catch (const std::exception& error) {
        // Only std::exception and its subclasses are reported here; the message names the button
        // and the task.
        EditorFrame::ShowCommandError(error, QStringLiteral("cmdPrint"), QStringLiteral("Printing"));
    }
}

void frmVariable::cmdOK_Click() {
    model_.StoreVariableData();
    // Handed to the main window, the teeth are judged as the tooth editor's Send judges them: a
    // segment whose teeth cannot be cut, or that leaves out or runs into the other parts, is
    // refused and the editor stays open. The tooth editor judges what it is handed at its Send.
    if (Tag != kVariableTagToothShape)
        if (const QString refusal = JudgeTeethEntry(taken_, model_.Saw()); !refusal.isEmpty()) {
            ShowMessage(refusal, ProgramTitle());
            // A refusal shows its text and returns, so the stored values stay in the model and the
            // window stays open.
            return;
        }
    TransferVariableBack(model_.Saw(), Tag);
    // The values go back before accept, so by the time the caller's exec returns Accepted, the saw
    // has been handed back.
    accept();
}

void frmVariable::cmdCancel_Click() {
    // Closes with a Rejected result and no TransferVariableBack, so the edits made here go
    // nowhere.
    reject();
}

} // namespace vantrel
