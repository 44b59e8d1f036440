// The tooth shape editor: window, box grid, record routines and send.
#include "editors/tooth/frmToothEd.h"

#include "editors/tooth/frmToothEd_Print.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "editors/PreviewPainter.h"
#include "features/export/EntryOutline.h"
#include "features/teeth/ToothCut.h"
#include "painting/SawPicture.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "widgets/BusyAnimation.h"
#include "widgets/ListFit.h"
#include "widgets/Units.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Rows are 300 twips apart from 240; labels stand 30 twips lower than their boxes.
int RowTop(int row) {
    // Each row stands 300 twips below the one before, so row 1 is at 240 and row 3 at 240 + 300 ×
    // 2 = 840; a caption in row 3 stands at 870, the 30 twips lower that cell gives it.
    return 240 + 300 * (row - 1);
}

// The left edges, in twips, of the captions of columns 0 to 2; cell uses them unless it is given
// its own x, as the last two captions of column 2 are (6390).
constexpr int kLabelX[3] = {120, 3240, 6360};

// The captions were laid out for a narrow font: the frame's font is made small enough (in
// quarter points, not below 7 pt) that the longest caption ends before the box beside it
// (1650 twips from the caption's left edge).
void FitCaptions(QFrame* frame) {
    // Only labels are measured, so the buttons and boxes have no say in the font size.
    const QList<QLabel*> labels = frame->findChildren<QLabel*>();
    QFont font = frame->font();
    auto widest = [&labels](const QFont& f) {
        const QFontMetrics m(f);
        int w = 0;
        for (const QLabel* l : labels)
            w = std::max(w, m.horizontalAdvance(l->text()));
        return w;
    };
    // The font shrinks in quarter-point steps: at 8.25 pt with a caption too wide, it tries 8.0,
    // then 7.75, and so on. It stops at 7 pt even if a caption is still too wide. A font sized in
    // pixels reports a point size of -1, and then it is not changed at all.
    while (font.pointSizeF() > 7 && widest(font) > TwipsToPixels(1650))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    frame->setFont(font);
}
// The left edges, in twips, of the value boxes of columns 0 to 2; each is 1680 twips right of its
// column's caption, more than the 1650 the captions are fitted to.
constexpr int kBoxX[3] = {1800, 4950, 8040};

} // namespace

// The constructor builds the controls, then runs the load step: size, layout, centring and
// colours, a blank picture, and the Square Back layout. Last, it registers the window as the tooth
// editor and wires the shape print.
frmToothEd::frmToothEd(QWidget* parent)
    : EditorFrame(parent,
                  EditorFrameSetup{QStringLiteral("frmToothEd"), QStringLiteral("Tooth Shape Editor"),
                                   QStringLiteral("PicEditor"), &AppSettings::ToothShapeDialog, 0,
                                   QStringLiteral(" Toothshape Editor for Windows"), 2, &EditorGeometry,
                                   EditingPatternMenus(
                                       {{"&File", "mnuItemPrintShape", "&Print Tooth Shape", "", true}})}) {
    // This must come first: the load step's ShowToothControls looks up the binders that
    // BuildControls files by their box names.
    BuildControls();
    WireValueEntry();
    // The load step.
    ApplySizeRule();
    Arrange();
    CentreOnScreen();
    ApplyColours();
    ClearPicture();
    // With no saw taken yet, the layout is that of a Square Back tooth.
    ShowToothControls(SquareBack);
    RegisterToothEditor(this);
    WireToothShapePrint(*this);
}

frmToothEd::~frmToothEd() {
    // The registration is cleared when the window goes, as it is in done().
    RegisterToothEditor(nullptr);
}

void frmToothEd::showEvent(QShowEvent* event) {
    // done() clears the registration when the dialog closes, so each showing registers the window
    // again.
    RegisterToothEditor(this);
    EditorFrame::showEvent(event);
}

void frmToothEd::done(int result) {
    RegisterToothEditor(nullptr);
    EditorFrame::done(result);
}

// ---------------------------------------------------------------------------------------------
// Controls

void frmToothEd::BuildControls() {
    QFrame* frame = inputFrame();
    // The input frame is 9480 × 2490 twips. The buttons' row at 2070 plus their height of 315 ends
    // at 2385, inside it.
    frame->resize(TwipsToPixels(9480), TwipsToPixels(2490));

    // Every caption is 1935 twips wide, wider than the 1650 to its box, so a long caption runs
    // under the box beside it.
    auto label = [frame](const char* name, const char* caption, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(caption), frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(1935), TwipsToPixels(315));
        return l;
    };
    auto box = [frame](const char* name, int x, int y) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(1305), TwipsToPixels(285));
        return b;
    };
    // No entry is selected at first. A list shows a choice only once a saw's style or seat is
    // written.
    auto combo = [frame](const char* name, int x, int y, const QStringList& items) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(1305), TwipsToPixels(315));
        c->addItems(items);
        c->setCurrentIndex(-1);
        return c;
    };
    // Every button stands on the same row at y = 2070. With neither default nor auto-default set,
    // Enter pressed in a value box does not click OK or Cancel as the dialog's default button.
    auto button = [frame](const char* name, const char* caption, int x, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(2070), TwipsToPixels(w), TwipsToPixels(315));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    // A labelled value in column c (0..2), row r; the label may stand at its own height.
    auto cell = [&](const char* labelName, const char* caption, const char* boxName, int c, int r,
                    int labelY = -1, int labelX = -1) {
        QLabel* l =
            label(labelName, caption, labelX < 0 ? kLabelX[c] : labelX, labelY < 0 ? RowTop(r) + 30 : labelY);
        QLineEdit* b = box(boxName, kBoxX[c], RowTop(r));
        return std::pair{l, b};
    };

    // Labels first, so that the boxes stand over their long captions.
    std::tie(lblToothStyle, txtToothStyle) = cell("lblToothStyle", "Tooth Style:", "txtToothStyle", 0, 1);
    // The style list lies on the same spot as txtToothStyle; Bind and setChoice pair the two
    // further down.
    cboToothStyle = combo("cboToothStyle", kBoxX[0], RowTop(1), ToothStyleNames());
    std::tie(lblDiameter, txtDiameter) = cell("lblDiameter", "Diameter (Finished):", "txtDiameter", 0, 2);
    std::tie(lblNumTeeth, txtNumTeeth) = cell("lblNumTeeth", "Number of  Teeth:", "txtNumTeeth", 0, 3);
    std::tie(lblHook, txtHook) = cell("lblHook", "Hook Angle:", "txtHook", 0, 4);
    std::tie(lblClear, txtClear) = cell("lblClear", "Clearance Angle:", "txtClear", 0, 5);
    std::tie(lblGulletWidth, txtGulletWidth) =
        cell("lblGulletWidth", "Gullet Width:", "txtGulletWidth", 0, 6, 1740);
    std::tie(lblToothFaceLength, txtToothFaceLength) =
        cell("lblToothFaceLength", "Tooth Face Length:", "txtToothFaceLength", 0, 7, 2040);

    // Gullet Radius and 1st Gullet Radius share column 1, row 1, and 3rd Gullet Radius and Gullet
    // Bottom Angle share row 3. The second of each pair starts hidden, and ShowToothControls shows
    // each one by the style's values.
    std::tie(lblGulletRadius, txtGulletRadius) =
        cell("lblGulletRadius", "Gullet Radius:", "txtGulletRadius", 1, 1);
    std::tie(lbl1stGulletRad, txt1stGulletRad) =
        cell("lbl1stGulletRad", "1st Gullet Radius:", "txt1stGulletRad", 1, 1);
    std::tie(lbl2ndGulletRad, txt2ndGulletRad) =
        cell("lbl2ndGulletRad", "2nd Gullet Radius:", "txt2ndGulletRad", 1, 2);
    std::tie(lbl3rdGulletRad, txt3rdGulletRad) =
        cell("lbl3rdGulletRad", "3rd Gullet Radius:", "txt3rdGulletRad", 1, 3);
    std::tie(lblGulletBottomAngle, txtGulletBottomAngle) =
        cell("lblGulletBottomAngle", "Gullet Bottom Angle:", "txtGulletBottomAngle", 1, 3);
    std::tie(lblGulletBackAngle, txtGulletBackAngle) =
        cell("lblGulletBackAngle", "Gullet Back Angle:", "txtGulletBackAngle", 1, 4);
    std::tie(lblGulletDepth, txtGulletDepth) =
        cell("lblGulletDepth", "Gullet Depth:", "txtGulletDepth", 1, 5);
    std::tie(lblGulletBackRadius, txtGulletBackRadius) =
        cell("lblGulletBackRadius", "Gullet Back Radius:", "txtGulletBackRadius", 1, 6);

    std::tie(lblSeat, txtSeat) = cell("lblSeat", "Seat:", "txtSeat", 2, 1);
    // The Yes entry is 0 and No is 1, the indices ShowSeat selects by.
    cboSeat = combo("cboSeat", kBoxX[2], RowTop(1), {QStringLiteral("Yes"), QStringLiteral("No")});
    std::tie(lblSeatWidth, txtSeatWidth) = cell("lblSeatWidth", "Seat Width:", "txtSeatWidth", 2, 2);
    std::tie(lblSeatHeight, txtSeatHeight) = cell("lblSeatHeight", "Seat Height:", "txtSeatHeight", 2, 3);
    std::tie(lblTipClearance, txtTipClearance) =
        cell("lblTipClearance", "Tip Clearance (Dia):", "txtTipClearance", 2, 4);
    // These two captions stand at 6390 rather than the column's 6360.
    std::tie(lblGulletBite, txtGulletBite) =
        cell("lblGulletBite", "Gullet Area (Total):", "txtGulletBite", 2, 5, -1, 6390);
    std::tie(lblAreaBelowTip, txtAreaBelowTip) =
        cell("lblAreaBelowTip", "Area Below Tip:", "txtAreaBelowTip", 2, 6, -1, 6390);

    // This runs after every caption exists, since the labels made later would not be measured.
    FitCaptions(frame);

    cmdVariable = button("cmdVariable", "Variable Pitch", 3240, 1605);
    cmdOK = button("cmdOK", "&OK", 6480, 1305);
    cmdCancel = button("cmdCancel", "&Cancel", 8040, 1305);
    // The lists were laid out for a narrower font too: they grow, the columns right of them move.
    for (QComboBox* list : {cboToothStyle, cboSeat})
        GrowListColumn(*frame, *list);
    // OK sends, Cancel leaves, and Variable Pitch opens its own window.
    connect(cmdOK, &QPushButton::clicked, this, &frmToothEd::SendToViewer);
    connect(cmdCancel, &QPushButton::clicked, this, &frmToothEd::ExitEditor);
    connect(cmdVariable, &QPushButton::clicked, this, &frmToothEd::OpenVariablePitch);
    // The Step by Step menu item is found by its object name.
    QAction* stepByStep = action(QStringLiteral("mnuItemStepByStep"));
    connect(stepByStep, &QAction::triggered, this, &frmToothEd::NewStepByStep);

    // The computed values are shown only; they take the focus by a click, not by Tab.
    for (QLineEdit* shown : {txtToothFaceLength, txtGulletBite, txtAreaBelowTip}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::ClickFocus);
    }

    // As designed: the 1st, 2nd and 3rd radius and the bottom angle hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{lbl1stGulletRad, txt1stGulletRad, lbl2ndGulletRad,
                                                      txt2ndGulletRad, lbl3rdGulletRad, txt3rdGulletRad,
                                                      lblGulletBottomAngle, txtGulletBottomAngle})
        w->hide();

    // Keyboard order, down the columns.
    const std::initializer_list<QWidget*> order = {cboToothStyle,
                                                   txtToothStyle,
                                                   txtDiameter,
                                                   txtNumTeeth,
                                                   txtHook,
                                                   txtClear,
                                                   txtGulletWidth,
                                                   txtGulletRadius,
                                                   txt1stGulletRad,
                                                   txt2ndGulletRad,
                                                   txtGulletBottomAngle,
                                                   txt3rdGulletRad,
                                                   txtGulletBackAngle,
                                                   txtGulletDepth,
                                                   txtGulletBackRadius,
                                                   cmdVariable,
                                                   txtSeat,
                                                   cboSeat,
                                                   txtSeatWidth,
                                                   txtSeatHeight,
                                                   txtTipClearance,
                                                   txtGulletBite,
                                                   txtAreaBelowTip,
                                                   cmdOK,
                                                   cmdCancel,
                                                   txtToothFaceLength};
    // Consecutive widgets of the list are chained pair by pair, so the keyboard runs down column
    // 0, then column 1, the Variable Pitch button, and column 2. txtToothFaceLength, last after
    // Cancel, takes no Tab focus because its policy is click only.
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous != nullptr)
            setTabOrder(previous, w);
        previous = w;
    }

    // The binders and their status and hint texts.
    using T = ValueBox::Texts;
    // The diameter binder gets an empty hint. Most of the others get std::nullopt, and a few get a
    // real hint.
    const QString noHint;
    // The style binder gets no status texts; it is paired only with its list.
    ValueBox* style = Bind(lblToothStyle, txtToothStyle);
    style->setChoice(cboToothStyle);
    Bind(lblDiameter, txtDiameter)
        ->setCaptionTexts(T{QStringLiteral("Click to activate saw diameter input box"),
                            QStringLiteral("Enter saw diameter value"), noHint});
    // The diameter's box texts are set through the name the binder was just filed under. They
    // differ from its caption texts only by a closing full stop.
    Binder(QStringLiteral("txtDiameter"))
        ->setBoxTexts(T{QStringLiteral("Click to activate saw diameter input box."),
                        QStringLiteral("Enter saw diameter value."), noHint});
    Bind(lblNumTeeth, txtNumTeeth)
        ->setTexts(T{QStringLiteral("Click to activate number of teeth input box."),
                     QStringLiteral("Enter number of teeth."), noHint});
    Bind(lblHook, txtHook)
        ->setTexts(T{QStringLiteral("Click to activate hook angle input box."),
                     QStringLiteral("Enter saw hook angle."),
                     QStringLiteral("Hint: Add one degree to hook if saw has a seat!")});
    Bind(lblClear, txtClear)
        ->setTexts(T{QStringLiteral("Click to activate clearance angle input box."),
                     QStringLiteral("Enter saw clearance angle."), std::nullopt});
    Bind(lblTipClearance, txtTipClearance)
        ->setTexts(T{QStringLiteral("Click to activate tip clearance input box."),
                     QStringLiteral("Enter saw tip clearance."), std::nullopt});
    ValueBox* seat = Bind(lblSeat, txtSeat);
    seat->setChoice(cboSeat);
    seat->setTexts(T{QStringLiteral("Click to activate seat input box."),
                     QStringLiteral("Choose whether or not the saw has a seat."), std::nullopt});
    Bind(lblSeatWidth, txtSeatWidth)
        ->setTexts(T{QStringLiteral("Click to activate seat width input box."),
                     QStringLiteral("Enter saw seat width."), std::nullopt});
    Bind(lblSeatHeight, txtSeatHeight)
        ->setTexts(T{QStringLiteral("Click to activate seat height input box."),
                     QStringLiteral("Enter saw seat height."), std::nullopt});
    Bind(lblGulletRadius, txtGulletRadius)
        ->setTexts(T{QStringLiteral("Click to activate gullet radius input box."),
                     QStringLiteral("Enter saw gullet radius."), std::nullopt});
    Bind(lbl1stGulletRad, txt1stGulletRad)
        ->setBoxTexts(T{QStringLiteral("Click to activate 1st gullet radius  input box."),
                        QStringLiteral("Enter saw 1st gullet radius."), std::nullopt});
    Bind(lbl2ndGulletRad, txt2ndGulletRad)
        ->setBoxTexts(T{QStringLiteral("Click to activate 2nd gullet radius input box."),
                        QStringLiteral("Enter saw 2nd gullet radius."), std::nullopt});
    Bind(lbl3rdGulletRad, txt3rdGulletRad)
        ->setBoxTexts(T{QStringLiteral("Click to activate 3rd gullet radius input box."),
                        QStringLiteral("Enter saw 3rd gullet radius."), std::nullopt});
    // A click on the Gullet Width caption does nothing; its box keeps its own texts.
    ValueBox* width = Bind(lblGulletWidth, txtGulletWidth);
    width->setBoxTexts(T{QStringLiteral("Click to activate gullet width input box."),
                         QStringLiteral("Enter saw gullet width."), std::nullopt});
    width->captionClicks = false;
    // The bottom angle binder gets no texts; it only skips the reselection on a mode switch.
    Bind(lblGulletBottomAngle, txtGulletBottomAngle)->reselectOnModeSwitch = false;
    Bind(lblGulletDepth, txtGulletDepth)
        ->setTexts(T{QStringLiteral("Click to activate gullet depth input box."),
                     QStringLiteral("Enter saw gullet depth."), std::nullopt});
    Bind(lblGulletBackAngle, txtGulletBackAngle)
        ->setTexts(T{QStringLiteral("Click to activate gullet back angle input box."),
                     QStringLiteral("Enter saw gullet back angle."), std::nullopt});
    // The back radius box carries the hint about an extra-large entry; its caption carries none.
    ValueBox* backRadius = Bind(lblGulletBackRadius, txtGulletBackRadius);
    backRadius->setCaptionTexts(T{QStringLiteral("Click to activate gullet back radius input box."),
                                  QStringLiteral("Enter saw gullet back radius."), std::nullopt});
    backRadius->setBoxTexts(
        T{QStringLiteral("Click to activate gullet back radius input box."),
          QStringLiteral("Enter saw gullet back radius."),
          QStringLiteral("Hint: To get the largest possible radius enter a extra large value.")});
    // The three computed boxes neither answer a caption click nor are reselected on a mode switch.
    // They match the read-only, click-focus boxes set up above.
    for (auto [l, b] :
         {std::pair{lblToothFaceLength, txtToothFaceLength}, std::pair{lblGulletBite, txtGulletBite},
          std::pair{lblAreaBelowTip, txtAreaBelowTip}}) {
        ValueBox* shown = Bind(l, b);
        shown->captionClicks = false;
        shown->reselectOnModeSwitch = false;
    }
}

// Each binder is filed under its box's object name, the name Binder looks it up by everywhere in
// this file. Binding the same box twice would replace the earlier entry.
ValueBox* frmToothEd::Bind(QLabel* label, QLineEdit* box) {
    auto* binder = new ValueBox(Boxes(), label, box);
    binders_.insert(box->objectName(), binder);
    return binder;
}

// ---------------------------------------------------------------------------------------------
// Layout by style and mode

void frmToothEd::ShowToothControls(int style) {
    Pause();
    // A style outside NoToothStyle..FlatBottom changes nothing, though Pause has already run.
    if (style < NoToothStyle || style > FlatBottom)
        return;
    const bool dialog = DialogMode();
    // The style and seat binders are switched to the current entry mode before any box is shown or
    // locked.
    Binder(QStringLiteral("txtToothStyle"))->applyMode();
    Binder(QStringLiteral("txtSeat"))->applyMode();

    // Each box shows when the style uses its value (ToothStyleUses; no style yet as Square Back).
    const struct {
        const char* box;
        ToothValue value;
    } styleBoxes[] = {
        {"txtGulletBackRadius", ToothValue::GulletBackRadius},
        {"txtClear", ToothValue::ClearanceAngle},
        {"txtGulletRadius", ToothValue::GulletRadius},
        {"txt1stGulletRad", ToothValue::Gullet1stRadius},
        {"txt2ndGulletRad", ToothValue::Gullet2ndRadius},
        {"txt3rdGulletRad", ToothValue::Gullet3rdRadius},
        {"txtGulletWidth", ToothValue::GulletWidth},
        {"txtGulletBottomAngle", ToothValue::GulletBottomAngle},
    };
    // For example, the 1st, 2nd and 3rd radius boxes show only for a style that ToothStyleUses
    // says takes them.
    for (const auto& row : styleBoxes)
        Binder(QString::fromLatin1(row.box))->setShown(ToothStyleUses(style, row.value));

    // Every visible value box is locked exactly in dialog mode.
    for (const char* name :
         {"txtToothStyle", "txtDiameter", "txtNumTeeth", "txtHook", "txtSeat", "txtSeatWidth",
          "txtSeatHeight", "txtGulletRadius", "txtGulletBackRadius", "txtGulletBackAngle", "txtGulletDepth",
          "txtTipClearance", "txtClear", "txtGulletBottomAngle"})
        Binder(QString::fromLatin1(name))->setLocked(dialog);
    // These four boxes are locked only for a multi-radius style. For other styles they keep
    // whatever lock they last had.
    if (MultiRadiusStyle(style)) {
        for (const char* name : {"txt1stGulletRad", "txt2ndGulletRad", "txt3rdGulletRad", "txtGulletWidth"})
            Binder(QString::fromLatin1(name))->setLocked(dialog);
    }
}

void frmToothEd::ModeChanged() {
    // A mode switch lays the boxes out again for the style the saw holds.
    ShowToothControls(ToothSaw.ToothStyle);
}

// ---------------------------------------------------------------------------------------------
// Record routines

void frmToothEd::ShowStyle() {
    const int style = ToothSaw.ToothStyle;
    // Only a real style is written, into the list entry numbered one below the style. A saw with
    // no style leaves both the list and the layout as they are.
    if (style < SquareBack || style > FlatBottom)
        return;
    Binder(QStringLiteral("txtToothStyle"))->showEntry(style - 1, ToothStyleName(style));
    ShowToothControls(style);
}

void frmToothEd::WriteSeatSizes() {
    // With the seat off, both seat sizes show kNA rather than their stored numbers.
    if (isOn(ToothSaw.Seat)) {
        Binder(QStringLiteral("txtSeatWidth"))->writeValue(ToothSaw.SeatWidth);
        Binder(QStringLiteral("txtSeatHeight"))->writeValue(ToothSaw.SeatHeight);
    } else {
        Binder(QStringLiteral("txtSeatWidth"))->write(kNA);
        Binder(QStringLiteral("txtSeatHeight"))->write(kNA);
    }
}

void frmToothEd::ShowSeat() {
    const bool seat = isOn(ToothSaw.Seat);
    Binder(QStringLiteral("txtSeat"))
        ->showEntry(seat ? 0 : 1, seat ? QStringLiteral("Yes") : QStringLiteral("No"));
    WriteSeatSizes();
}

// Diameter, teeth, tip clearance, hook, clearance, the gullet radii, [bottom angle,] back angle,
// back radius and width: the order every record routine writes them in.
void frmToothEd::WriteValueBoxes(bool withBottomAngle) {
    // When withBottomAngle is false, the bottom angle box keeps whatever it showed;
    // DisplayToothData relies on that.
    const SawData& s = ToothSaw;
    Binder(QStringLiteral("txtDiameter"))->writeValue(s.Diameter);
    Binder(QStringLiteral("txtNumTeeth"))->writeCount(s.NumTeeth);
    Binder(QStringLiteral("txtTipClearance"))->writeValue(s.TipClearance);
    Binder(QStringLiteral("txtHook"))->writeValue(s.HookAngle);
    Binder(QStringLiteral("txtClear"))->writeValue(s.ClearanceAngle);
    Binder(QStringLiteral("txtGulletRadius"))->writeValue(s.GulletRadius);
    Binder(QStringLiteral("txt1stGulletRad"))->writeValue(s.Gullet1stRadius);
    Binder(QStringLiteral("txt2ndGulletRad"))->writeValue(s.Gullet2ndRadius);
    Binder(QStringLiteral("txt3rdGulletRad"))->writeValue(s.Gullet3rdRadius);
    if (withBottomAngle)
        Binder(QStringLiteral("txtGulletBottomAngle"))->writeValue(s.GulletBottomAngle);
    Binder(QStringLiteral("txtGulletBackAngle"))->writeValue(s.GulletBackAngle);
    Binder(QStringLiteral("txtGulletBackRadius"))->writeValue(s.GulletBackRadius);
    Binder(QStringLiteral("txtGulletWidth"))->writeValue(s.GulletWidth);
}

void frmToothEd::GetTeethData() {
    // TakenSaw keeps the saw as it came. SendRefusal judges the teeth sent against it.
    ToothSaw = TransferSaw;
    TakenSaw = TransferSaw;
    const SawData& s = ToothSaw;
    // A saw is taken as blank only when its diameter, tooth count and gullet radius are all 0.
    if (s.Diameter == 0 && s.NumTeeth == 0 && s.GulletRadius == 0) {
        // Blank boxes, then the saw back whole: a style, the radii of a multi-radius tooth or the
        // angles it already holds are kept and shown, so Send hands none of them on as 0.
        EmptyData();
        // The reference s is ToothSaw, which EmptyData has just zeroed. It must be restored before
        // the held values are read from it.
        ToothSaw = TransferSaw;
        ShowStyle();
        const std::pair<const char*, double> held[] = {
            {"txtTipClearance", s.TipClearance},
            {"txtHook", s.HookAngle},
            {"txtClear", s.ClearanceAngle},
            {"txt1stGulletRad", s.Gullet1stRadius},
            {"txt2ndGulletRad", s.Gullet2ndRadius},
            {"txt3rdGulletRad", s.Gullet3rdRadius},
            {"txtGulletBottomAngle", s.GulletBottomAngle},
            {"txtGulletBackAngle", s.GulletBackAngle},
            {"txtGulletBackRadius", s.GulletBackRadius},
            {"txtGulletDepth", s.GulletDepth},
            {"txtGulletWidth", s.GulletWidth},
            {"txtToothFaceLength", s.ToothFaceLength},
        };
        // A value of 0 leaves its box blank, as EmptyData left it.
        for (const auto& [name, value] : held)
            if (value != 0)
                Binder(QString::fromLatin1(name))->writeValue(value);
        // The seat list stays blank unless the saw's seat is on. The blank saw is not drawn.
        if (isOn(s.Seat))
            ShowSeat();
        return;
    }
    ShowStyle();
    WriteValueBoxes(true);
    ShowSeat();
    // Gullet depth and the two areas are not part of WriteValueBoxes. A tooth face length of 0 or
    // less leaves its box as it was.
    Binder(QStringLiteral("txtGulletDepth"))->writeValue(s.GulletDepth);
    Binder(QStringLiteral("txtGulletBite"))->writeValue(s.TotalGulletArea);
    Binder(QStringLiteral("txtAreaBelowTip"))->writeValue(s.AreaBelowTipActual);
    if (s.ToothFaceLength > 0)
        Binder(QStringLiteral("txtToothFaceLength"))->writeValue(s.ToothFaceLength);
    RedrawToothPreview();
}

// This rewrites style, values, seat, depth and total gullet area. It leaves the bottom angle, area
// below tip and face length as they were, and draws nothing.
void frmToothEd::DisplayToothData() {
    ShowStyle();
    WriteValueBoxes(false);
    ShowSeat();
    Binder(QStringLiteral("txtGulletDepth"))->writeValue(ToothSaw.GulletDepth);
    Binder(QStringLiteral("txtGulletBite"))->writeValue(ToothSaw.TotalGulletArea);
}

// Unlike GetTeethData, this leaves the style and seat lists as they are and writes only the seat
// sizes.
void frmToothEd::UpdateSawData() {
    const SawData& s = ToothSaw;
    WriteValueBoxes(true);
    if (s.ToothFaceLength > 0)
        Binder(QStringLiteral("txtToothFaceLength"))->writeValue(s.ToothFaceLength);
    WriteSeatSizes();
    Binder(QStringLiteral("txtGulletDepth"))->writeValue(s.GulletDepth);
    Binder(QStringLiteral("txtGulletBite"))->writeValue(s.TotalGulletArea);
    Binder(QStringLiteral("txtAreaBelowTip"))->writeValue(s.AreaBelowTipActual);
}

bool frmToothEd::ToothAreasShown(const SawData& s) {
    // For example, a 10-unit saw with 24 teeth, no gullet radius and a 2nd radius of 0.5 shows its
    // areas. The same saw with 7 teeth, or under 1 unit across, shows kNA.
    return s.Diameter >= 1 && s.NumTeeth >= 8 && (s.GulletRadius > 0 || s.Gullet2ndRadius > 0);
}

void frmToothEd::UpdateToothInfoBoxes() {
    const SawData& s = ToothSaw;
    const std::pair<const char*, double> designed[] = {
        {"txtGulletBackRadius", s.GulletBackRadius},
        {"txtGulletRadius", s.GulletRadius},
        {"txt1stGulletRad", s.Gullet1stRadius},
        {"txt2ndGulletRad", s.Gullet2ndRadius},
        {"txt3rdGulletRad", s.Gullet3rdRadius},
        {"txtGulletBackAngle", s.GulletBackAngle},
        {"txtGulletBottomAngle", s.GulletBottomAngle},
        {"txtClear", s.ClearanceAngle},
        {"txtGulletDepth", s.GulletDepth},
        {"txtGulletWidth", s.GulletWidth},
    };
    // A box whose binder says it already shows the value is not rewritten.
    for (const auto& [name, value] : designed) {
        ValueBox* b = Binder(QString::fromLatin1(name));
        if (!b->shows(value))
            b->writeValue(value);
    }
    if (s.ToothFaceLength > 0)
        Binder(QStringLiteral("txtToothFaceLength"))->writeValue(s.ToothFaceLength);
    if (ToothAreasShown(s)) {
        Binder(QStringLiteral("txtGulletBite"))->writeValue(s.TotalGulletArea);
        Binder(QStringLiteral("txtAreaBelowTip"))->writeValue(s.AreaBelowTipActual);
    } else {
        Binder(QStringLiteral("txtGulletBite"))->write(kNA);
        Binder(QStringLiteral("txtAreaBelowTip"))->write(kNA);
    }
}

void frmToothEd::EmptyData() {
    // The style list is deselected, and ClearToothValues also deselects the seat list.
    ToothSaw.ToothStyle = NoToothStyle;
    Binder(QStringLiteral("txtToothStyle"))->showEntry(-1, QString());
    ClearToothValues(true);
}

// Gullet width, total gullet area, tooth face length and minimum depth are not cleared here;
// NewTooth clears them. Bite and the required area below tip are zeroed, though they have no box.
void frmToothEd::ClearToothValues(bool clearSeatList) {
    SawData& s = ToothSaw;
    s.Diameter = 0;
    s.NumTeeth = 0;
    s.TipClearance = 0;
    for (const char* name : {"txtDiameter", "txtNumTeeth", "txtTipClearance"})
        Binder(QString::fromLatin1(name))->write(QString());
    s.Seat = kOff;
    // With clearSeatList set, the seat list loses its selection; otherwise only the seat box's
    // text is emptied.
    if (clearSeatList)
        Binder(QStringLiteral("txtSeat"))->showEntry(-1, QString());
    else
        Binder(QStringLiteral("txtSeat"))->write(QString());
    s.SeatWidth = s.SeatHeight = s.HookAngle = s.ClearanceAngle = 0;
    s.GulletRadius = s.Gullet1stRadius = s.Gullet2ndRadius = s.Gullet3rdRadius = 0;
    s.GulletDepth = s.GulletBackAngle = s.GulletBackRadius = s.GulletBottomAngle = 0;
    for (const char* name : {"txtSeatWidth", "txtSeatHeight", "txtHook", "txtClear", "txtGulletRadius",
                             "txt1stGulletRad", "txt2ndGulletRad", "txt3rdGulletRad", "txtGulletDepth",
                             "txtGulletBackAngle", "txtGulletBackRadius", "txtGulletBottomAngle"})
        Binder(QString::fromLatin1(name))->write(QString());
    s.Bite = 0;
    s.AreaBelowTipRequired = 0;
    Binder(QStringLiteral("txtGulletBite"))->write(QString());
    s.AreaBelowTipActual = 0;
    Binder(QStringLiteral("txtAreaBelowTip"))->write(QString());
    // Clearing the values also ends variable pitch, so a later tooth starts with plain pitch.
    ResetVariablePitch();
}

void frmToothEd::RemoveData() {
    ClearToothValues(false);
    ToothSaw.ToothStyle = NoToothStyle;
    // In dialog mode only the style box's text is emptied. Otherwise the list is deselected with
    // its signals blocked, so its change handler does not run for the emptying. Either way the
    // style control takes the focus.
    if (DialogMode()) {
        Binder(QStringLiteral("txtToothStyle"))->write(QString());
        txtToothStyle->setFocus();
    } else {
        const QSignalBlocker quiet(cboToothStyle);
        cboToothStyle->setCurrentIndex(-1);
        cboToothStyle->setFocus();
    }
}

// A new tooth clears everything EmptyData does plus the gullet width, areas, face length and depth
// floor. It also marks the saw as having no tooth and blanks the picture.
void frmToothEd::NewTooth() {
    EmptyData();
    SawData& s = ToothSaw;
    s.GulletWidth = 0;
    s.TotalGulletArea = 0;
    s.ToothFaceLength = 0;
    s.MinimumDepth = 0;
    s.HasTooth = kOff;
    Binder(QStringLiteral("txtGulletWidth"))->write(QString());
    Binder(QStringLiteral("txtToothFaceLength"))->write(QString());
    ClearPicture();
}

void frmToothEd::ResetVariablePitch() {
    SawGeneralData& g = ToothSaw.General;
    g.VariablePitch = kOff;
    g.TeethPerSegment = 0;
    g.VariableDepth = kOff;
    g.SegmentAngle.fill(0);
    g.SegmentDepth.fill(0);
}

void frmToothEd::SetVariableInfo() {
    // The variable pitch window's result replaces the whole saw, not just its pitch values. The
    // boxes are not rewritten here.
    ToothSaw = TransferSaw;
    RedrawToothPreview();
}

// ---------------------------------------------------------------------------------------------
// Drawing and sending

bool frmToothEd::RedrawToothPreview() {
    // The namespace qualifier is needed: unqualified, the name would find this member itself, not
    // the free drawing function.
    return vantrel::RedrawToothPreview(ToothSaw, *this);
}

void frmToothEd::ClearPicture() {
    // A default-constructed saw is drawn in place of ToothSaw, which is left untouched.
    SawData blank;
    vantrel::RedrawToothPreview(blank, *this);
}

void frmToothEd::RedrawTooth() {
    // Colours, size and layout are applied first. The info boxes are rewritten only when the
    // drawing reports success.
    ApplyColours();
    ApplySizeRule();
    Arrange();
    CentreOnScreen();
    if (RedrawToothPreview())
        UpdateToothInfoBoxes();
}

bool frmToothEd::HandOver() {
    return TransferToothToViewer(ToothSaw);
}

bool frmToothEd::SawToSend(SawData& saw) const {
    // Only the copy sent is marked as having a tooth; ToothSaw itself keeps its HasTooth. The copy
    // is always made, so this never returns false.
    saw = ToothSaw;
    saw.HasTooth = kOn;
    return true;
}

QString frmToothEd::SendRefusal() const {
    // The teeth as sent: a tooth that cannot be cut, one that leaves out a hole part the saw drew,
    // or one whose outline with the other parts cannot be cut.
    SawData sent;
    SawToSend(sent);
    // A tooth that cannot be cut is reported before the comparison with the saw as taken. An empty
    // result from both lets the saw be sent.
    if (QString fault = ToothCutFault(sent); !fault.isEmpty())
        return fault;
    return JudgeTeethEntry(TakenSaw, sent);
}

} // namespace vantrel
