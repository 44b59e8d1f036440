// The bore editor: window, input panel, style choice and layout, record routines and send.
#include "editors/bore/frmBoreEd.h"
#include "editors/bore/frmBoreEd_Print.h"

#include "document/DxfReader.h"
#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "editors/PreviewPainter.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreFields.h"
#include "features/bore/BoreSplines.h"
#include "features/views/EditorPreviews.h"
#include "painting/SawPicture.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/Screen.h"
#include "prompts/PromptRoutines.h"
#include "widgets/ListFit.h"
#include "widgets/Units.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace vantrel {

namespace {

// The panel as designed, and the rows of its fields (twips).
constexpr int kBorePanelWidth = 3105;
constexpr int kBorePanelHeight = 7785;
// The rows stand 300 twips apart, and the fields of different styles share them: the diameter,
// file name, description, spline number and manufacturer all sit on kRows[1]. They can share
// because ShowBoreControls shows only the current style's fields.
constexpr int kRows[] = {210, 510, 810, 1110, 1410, 1710, 2010, 2310};
constexpr int kCaptionX = 150;
// Captions start at kCaptionX and must end before the entry column. The font fitting in
// BuildControls therefore gives them kEntryX - kCaptionX - 30 = 1440 twips of room.
constexpr int kEntryX = 1620;
constexpr int kEntryWidth = 1365;
// Picture and panel stand 0.02 in apart; the picture ends 0.025 in short of the window.
constexpr double kGap = 0.02 * kPixelsPerInch;
constexpr double kPictureShort = 0.025 * kPixelsPerInch;

// Works on a copy, so the window's own font is left alone. The 8.25 pt bold size is only a
// starting point, because BuildControls may shrink the captions further.
QFont CaptionFont(const QFont& base) {
    QFont f = base;
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// File with the bore print between two separators; the other menus as every feature editor's,
// Help > Contents answering F1.
MenuTable BoreMenus() {
    return FeatureEditorMenus({{"&File", "mnuItemNew", "&New", "", true},
                               {"&File", "mnuItemStepByStep", "Ne&w Step by Step"},
                               {"&File", "mnuItemSend", "&Send to Viewer", "", true},
                               {"&File", nullptr, "-"},
                               {"&File", "mnuItemPrintBore", "Print Bore"},
                               {"&File", nullptr, "-"},
                               {"&File", "mnuItemExit", "E&xit"}},
                              true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Style codes and list positions

int frmBoreEd::StyleListPosition(int style) {
    // The three static lookups hand over to the bore feature's own mapping and keep no table of
    // their own.
    return BoreStyleListPosition(style);
}

int frmBoreEd::StyleOfListPosition(int position) {
    return BoreStyleOfListPosition(position);
}

QString frmBoreEd::StyleName(int style) {
    return BoreStyleName(style);
}

// ---------------------------------------------------------------------------------------------
// Window

frmBoreEd::frmBoreEd(QWidget* parent)
    : EditorFrame(parent, EditorFrameSetup{QStringLiteral("frmBoreEd"), QStringLiteral("Bore Editor"),
                                           QStringLiteral("picViewer"), &AppSettings::BoreDialog, 1,
                                           QStringLiteral(" Bore Editor\n\nDesign of the saw's centre hole."),
                                           2, &BoreEditorGeometry, BoreMenus()}) {
    // The hint line is hidden here and again in each Arrange.
    hintLine()->hide();
    // The controls must exist before WireFields binds them, and ShowBoreControls looks them up
    // through Binder. A name that was never bound yields a null binder.
    BuildControls();
    WireFields();
    QAction* step = action(QStringLiteral("mnuItemStepByStep"));
    connect(step, &QAction::triggered, this, [this] { NewStepByStep(); });
    WireBorePrint(*this);
    // A non-zero mode setting counts as dialog mode.
    Settings().BoreDialog = Settings().BoreDialog != 0;
    // WorkBore is still default-initialised at this point, so the first layout shows the controls
    // for whatever style code that default holds.
    ShowBoreControls(WorkBore);
    RedrawBore();
}

frmBoreEd::~frmBoreEd() = default;

void frmBoreEd::BuildControls() {
    // Every control is parented to this frame, so each one moves and hides with the panel that
    // Arrange places.
    QFrame* frame = inputFrame();
    frame->setObjectName(QStringLiteral("fraBoreInfo"));
    frame->setFont(CaptionFont(font()));
    // This is the designed size in twips. GrowListColumn may widen it later in this method, and
    // Arrange keeps whatever width results.
    frame->resize(TwipsToPixels(kBorePanelWidth), TwipsToPixels(kBorePanelHeight));

    // A caption sits 30 twips below its row so its text lines up with the box beside it. It is
    // 1665 x 255 twips unless the caller passes its own size.
    auto caption = [frame](const char* name, const char* text, int row, int width = 1665, int height = 255) {
        auto* l = new QLabel(QString::fromLatin1(text), frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(TwipsToPixels(kCaptionX), TwipsToPixels(row + 30), TwipsToPixels(width), TwipsToPixels(height));
        // A move over a caption shows its hint; passed on to the panel it would empty it again.
        l->setAttribute(Qt::WA_NoMousePropagation);
        return l;
    };
    auto box = [frame](const char* name, int row) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(kEntryX), TwipsToPixels(row), TwipsToPixels(kEntryWidth), TwipsToPixels(285));
        return b;
    };
    // A list starts with no current entry (index -1), so nothing counts as chosen until the record
    // or the user picks one. An editable list accepts typed text without adding it to its entries.
    auto list = [frame](const char* name, int row, const QStringList& items, bool editable = false) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(TwipsToPixels(kEntryX), TwipsToPixels(row), TwipsToPixels(kEntryWidth), TwipsToPixels(315));
        c->setEditable(editable);
        if (editable)
            c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->setCurrentIndex(-1);
        return c;
    };

    lblBoreStyle = caption("lblBoreStyle", "Bore Style:", kRows[0], 1695);
    QStringList styles;
    for (const char* s : kBoreStyleListNames)
        styles << QString::fromLatin1(s);
    // The style box and the style list take the same rectangle; the raise() loop at the end of
    // this method puts the list on top.
    txtBoreStyle = box("txtBoreStyle", kRows[0]);
    cboBoreStyle = list("cboBoreStyle", kRows[0], styles);

    lblDiameter = caption("lblDiameter", "Diameter:", kRows[1], 1275);
    txtDiameter = box("txtDiameter", kRows[1]);

    lblFileName = caption("lblFileName", "File Name:", kRows[1], 2565, 315);
    txtFileName = box("txtFileName", kRows[1]);
    // The button sits one row below the file-name box, in the same column.
    cmdImportBore = new QPushButton(QStringLiteral("Select File"), frame);
    cmdImportBore->setObjectName(QStringLiteral("cmdImportBore"));
    cmdImportBore->setGeometry(TwipsToPixels(kEntryX), TwipsToPixels(kRows[2]), TwipsToPixels(kEntryWidth), TwipsToPixels(315));
    cmdImportBore->setAutoDefault(false);

    lblDescription = caption("lblDescription", "Description:", kRows[1], 1845, 285);
    txtOther = new QPlainTextEdit(frame);
    // Tab leaves the description, so the keyboard alone gets out of it.
    txtOther->setTabChangesFocus(true);
    txtOther->setObjectName(QStringLiteral("txtOther"));
    // The description spans from kRows[2] down to about 7200 twips, just above the OK and Cancel
    // buttons at 7290.
    txtOther->setGeometry(TwipsToPixels(120), TwipsToPixels(kRows[2]), TwipsToPixels(2865), TwipsToPixels(4785));
    txtOther->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse tracking on both the editor and its viewport lets eventFilter see moves with no button
    // held. Mouse events over the text arrive at the viewport, which is why it carries its own
    // filter.
    txtOther->setMouseTracking(true);
    txtOther->viewport()->setMouseTracking(true);
    txtOther->installEventFilter(this);
    txtOther->viewport()->installEventFilter(this);

    lblSplineNum = caption("lblSplineNum", "Spline Number:", kRows[1]);
    txtSplineNum = box("txtSplineNum", kRows[1]);
    QStringList numbers;
    for (const char* n : kLobeSplineListTexts)
        numbers << QString::fromLatin1(n);
    cboSplineNum = list("cboSplineNum", kRows[1], numbers);
    lblSplineOD = caption("lblSplineOD", "Major Diameter:", kRows[2]);
    txtSplineOD = box("txtSplineOD", kRows[2]);
    lblSplineID = caption("lblSplineID", "Minor Diameter:", kRows[3]);
    txtSplineID = box("txtSplineID", kRows[3]);
    lblLobeDia = caption("lblLobeDia", "Lobe Diameter:", kRows[4]);
    txtLobeDia = box("txtLobeDia", kRows[4]);
    lblNumLobes = caption("lblNumLobes", "Number of Lobes:", kRows[5]);
    txtNumLobes = box("txtNumLobes", kRows[5]);

    lblManufacturer = caption("lblManufacturer", "Manufacturer:", kRows[1]);
    txtManufacturer = box("txtManufacturer", kRows[1]);
    // The manufacturer list is editable and starts empty; FillManufacturerList supplies its
    // entries.
    cboManufacturer = list("cboManufacturer", kRows[1], {}, true);
    lblSizeStyle = caption("lblSizeStyle", "Size and Style:", kRows[2]);
    txtSizeStyle = box("txtSizeStyle", kRows[2]);
    QStringList sizes;
    for (const char* k : kInvoluteSizeTexts)
        sizes << QString::fromLatin1(k);
    cboSizeStyle = list("cboSizeStyle", kRows[2], sizes);
    lblTopRounded = caption("lblTopRounded", "Rounded Top:", kRows[3]);
    txtTopRounded = box("txtTopRounded", kRows[3]);
    // Entry 0 is Yes and entry 1 is No.
    cboTopRounded = list("cboTopRounded", kRows[3], {QStringLiteral("Yes"), QStringLiteral("No")});
    lblGearOD = caption("lblGearOD", "Major Diameter:", kRows[4]);
    txtGearOD = box("txtGearOD", kRows[4]);
    lblGearID = caption("lblGearID", "Minor Diameter:", kRows[5]);
    txtGearID = box("txtGearID", kRows[5]);
    lblClearance = caption("lblClearance", "Clearance:", kRows[6]);
    txtClearance = box("txtClearance", kRows[6]);
    lblFilletRadius = caption("lblFilletRadius", "Fillet Radius:", kRows[7]);
    txtFilletRadius = box("txtFilletRadius", kRows[7]);

    // Both buttons are built at 7290 twips as designed; Arrange then moves them to 565 twips above
    // the panel's bottom and keeps their x. Neither is made a default button, so Return is not
    // taken as a click on OK.
    auto button = [frame](const char* name, const char* text, int x) {
        auto* b = new QPushButton(QString::fromLatin1(text), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(7290), TwipsToPixels(1335), TwipsToPixels(345));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 120);
    cmdCancel = button("cmdCancel", "&Cancel", 1650);
    // OK sends the bore and Cancel leaves the editor; the frame's Send and exit routines do the
    // work.
    connect(cmdOK, &QPushButton::clicked, this, &frmBoreEd::SendToViewer);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBoreEd::ExitEditor);
    connect(cmdImportBore, &QPushButton::clicked, this, &frmBoreEd::SelectBoreFile);

    // The captions were laid out for a narrower font: theirs is made small enough (in quarter
    // points, not below 7 pt) that each ends before the box beside it.
    const QList<QLabel*> captions = frame->findChildren<QLabel*>();
    QFont captionFont = frame->font();
    auto widest = [&captions](const QFont& f) {
        const QFontMetrics m(f);
        int w = 0;
        for (const QLabel* l : captions)
            w = std::max(w, m.horizontalAdvance(l->text()));
        return w;
    };
    // The font steps down in quarter points until the widest caption fits or 7 pt is reached. From
    // 8.25 pt the tries are 8.0, 7.75, 7.5, 7.25 and 7.0, and at 7.0 the loop stops whether or not
    // the text fits.
    while (captionFont.pointSizeF() > 7 && widest(captionFont) > TwipsToPixels(kEntryX - kCaptionX - 30))
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.25);
    for (QLabel* l : captions)
        l->setFont(captionFont);

    // The lists were laid out for a narrower font too: the entry column grows until each shows
    // its entries whole, and the panel with it. (The manufacturer names are free text, cut to the
    // box like the name box beside them.)
    for (QComboBox* c : {cboBoreStyle, cboSplineNum, cboSizeStyle, cboTopRounded})
        GrowListColumn(*frame, *c);

    // The combos stand where their boxes stand; the boxes come first in the keyboard order.
    for (QComboBox* c : {cboBoreStyle, cboSplineNum, cboManufacturer, cboSizeStyle, cboTopRounded})
        c->raise();
}

// The binder is registered under the box's object name, which is how Binder() finds it later.
// Binding a second box with the same name replaces the earlier entry in the lookup.
ValueBox* frmBoreEd::Bind(QLabel* label, QLineEdit* box) {
    auto* binder = new ValueBox(Boxes(), label, box);
    binders_.insert(box->objectName(), binder);
    return binder;
}

// This window becomes the label's event filter. eventFilter runs the stored handler on a
// left-button release, only in dialog mode and only while unlocked. Registering the same label
// again replaces its handler.
void frmBoreEd::OnCaptionClick(QLabel* label, std::function<void()> handler) {
    label->installEventFilter(this);
    captionClicks_.insert(label, std::move(handler));
}

void frmBoreEd::Arrange() {
    const int w = body()->width();
    const int h = body()->height();
    QFrame* frame = inputFrame();
    // The panel as built: its designed width, or wider for its lists.
    const int frameWidth = frame->width();
    // The panel fills the body's height. std::max(1, ...) keeps every size positive when the body
    // has collapsed to zero.
    frame->resize(frameWidth, std::max(1, h));
    // The picture takes the width the panel leaves, less kPictureShort. For example, with a body
    // 800 px wide, a panel 300 px wide and 96 px per inch, 800 - 300 - 2.4 = 497.6 rounds to 498.
    const int pictureWidth = std::max(1, RoundPixels(w - frameWidth - kPictureShort));
    const bool right = Settings().RightPicViewer;
    // With RightPicViewer set, the panel stands at the left and the picture starts kGap past it.
    // Otherwise the picture is at the left and the panel follows it.
    if (right) {
        frame->move(0, 0);
        picture()->setGeometry(RoundPixels(frameWidth + kGap), 0, pictureWidth, std::max(1, h));
    } else {
        picture()->setGeometry(0, 0, pictureWidth, std::max(1, h));
        frame->move(RoundPixels(pictureWidth + kGap), 0);
    }
    // The status line is 0.1 inch narrower than the picture. Its text hugs the left edge when the
    // picture is on the right, and the right edge otherwise.
    const int statusWidth = std::max(1, RoundPixels(pictureWidth - 0.1 * kPixelsPerInch));
    statusLine()->setGeometry(TwipsToPixels(60), 0, statusWidth, TwipsToPixels(315));
    statusLine()->setAlignment((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    hintLine()->hide();
    // The buttons move with the panel's bottom edge but are never placed above its top: on a very
    // short panel they sit at 0.
    const int buttonsTop = std::max(0, frame->height() - TwipsToPixels(565));
    cmdOK->move(cmdOK->x(), buttonsTop);
    cmdCancel->move(cmdCancel->x(), buttonsTop);
    // Raising the panel keeps it above the picture should the two overlap.
    frame->raise();
}

void frmBoreEd::RedrawBore() {
    // Colours and the size rule come first. Then the window is placed and its contents arranged,
    // and the preview is drawn last into the picture at its final size.
    ApplyColours();
    ApplySizeRule();
    // Wide screens centre the editor; on a small one it takes the top left corner.
    const QRect screen = platform().screen().availableGeometry(this);
    move(BoreEditorGeometry(screen, Settings().EditorRatio).topLeft());
    Arrange();
    RedrawBorePreview();
}

// ---------------------------------------------------------------------------------------------
// Layout by style and mode

bool frmBoreEd::SizeChosen() const {
    // True only when InvoluteSize maps to a known involute row; any other value, 0 included,
    // counts as not chosen.
    return InvoluteSplineOf(WorkBore.InvoluteSize).has_value();
}

void frmBoreEd::ShowBoreControls(const BoreData& bore) {
    Pause();
    const int style = bore.BoreStyle;
    const bool dialog = DialogMode();
    // The manufacturer list can replace the box only while the InvManufacturer setting is
    // non-empty.
    const bool names = !Settings().InvManufacturer.isEmpty();

    // The style row is shown for every style, including a bore with no style yet.
    Binder(QStringLiteral("txtBoreStyle"))->setShown(true);
    Binder(QStringLiteral("txtDiameter"))->setShown(style == RoundBore);
    Binder(QStringLiteral("txtFileName"))->setShown(style == ImportBore);
    cmdImportBore->setVisible(style == ImportBore);
    lblDescription->setVisible(style == OtherBore);
    txtOther->setVisible(style == OtherBore);
    for (const char* name : {"txtSplineNum", "txtSplineOD", "txtSplineID", "txtLobeDia", "txtNumLobes"})
        Binder(QString::fromLatin1(name))->setShown(style == LobeSpline);
    for (const char* name :
         {"txtSizeStyle", "txtTopRounded", "txtGearOD", "txtGearID", "txtClearance", "txtFilletRadius"})
        Binder(QString::fromLatin1(name))->setShown(style == InvoluteSpline);
    // The manufacturer: the box in dialog mode, and in typing mode the list of configured names,
    // or the box while none is configured.
    lblManufacturer->setVisible(style == InvoluteSpline);
    Binder(QStringLiteral("txtManufacturer"))->setShown(style == InvoluteSpline);
    txtManufacturer->setVisible(style == InvoluteSpline && (dialog || !names));
    cboManufacturer->setVisible(style == InvoluteSpline && !dialog && names);
    const QString typeIn = QStringLiteral("Type in the name of the involute spline manufacturer.");
    // With no involute presets configured, both texts ask the user to type the name; with presets
    // they ask for a click or a selection. No third text is given either way.
    Binder(QStringLiteral("txtManufacturer"))
        ->setBoxTexts(
            Settings().InvolutePresets.empty()
                ? ValueBox::Texts{typeIn, typeIn, std::nullopt}
                : ValueBox::Texts{
                      QStringLiteral("Click to enter the name of the involute spline manufacturer."),
                      QStringLiteral("Select the name of the involute spline manufacturer."), std::nullopt});

    // In dialog mode these boxes are locked, and their values come through the caption clicks
    // registered by OnCaptionClick. In typing mode they take typed input.
    for (const char* name :
         {"txtBoreStyle", "txtDiameter", "txtFileName", "txtSplineOD", "txtSplineID", "txtLobeDia",
          "txtNumLobes", "txtGearOD", "txtGearID", "txtClearance", "txtFilletRadius", "txtManufacturer"})
        Binder(QString::fromLatin1(name))->setLocked(dialog);
    // These three boxes stay locked in both modes. Their lists stand over the same rectangles (see
    // BuildControls).
    for (const char* name : {"txtSplineNum", "txtSizeStyle", "txtTopRounded"})
        Binder(QString::fromLatin1(name))->setLocked(true);
}

// ---------------------------------------------------------------------------------------------
// Style choice

void frmBoreEd::WriteStyleRow(int style) {
    // The row is given both the list position and the style's name, so the list and the box agree.
    // A code with no position gets -1, which means no list entry.
    Binder(QStringLiteral("txtBoreStyle"))->showEntry(StyleListPosition(style), StyleName(style));
}

void frmBoreEd::WriteFileNameBox() {
    // Only the file's name is shown, not its folder.
    Binder(QStringLiteral("txtFileName"))->write(FileNameOf(BoreFilePath(WorkBore)));
}

// A choice made in the style box resets the imported file as well. A choice from the list or a
// caption keeps it, so switching styles and back does not lose the chosen file.
void frmBoreEd::ApplyStyleResets(int style, StyleRoute route) {
    // The style box starts every style afresh; the list and the caption keep an imported file.
    const BoreStyleResets resets = route == StyleRoute::StyleBox
                                       ? BoreStyleResets::OtherStyles
                                       : BoreStyleResets::OtherStylesKeepingImportFile;
    // When SetBoreStyle refuses, the boxes, the outline and the file name are left as they were.
    if (!SetBoreStyle(WorkBore, style, resets))
        return;
    // An outline whose file the bore no longer names is not shown.
    if (BoreStyleEmptiesFile(style, resets))
        ImportOutline = NewEntityList();
    // Leaving the round style clears its diameter box, and leaving the lobe style clears its five
    // boxes. The involute boxes are rewritten from the record by ChooseStyle instead.
    if (style != RoundBore)
        Binder(QStringLiteral("txtDiameter"))->write(QString());
    if (style != LobeSpline)
        for (const char* n : {"txtSplineNum", "txtSplineOD", "txtSplineID", "txtLobeDia", "txtNumLobes"})
            Binder(QString::fromLatin1(n))->write(QString());
    // A caption click does not refill the manufacturer list; the list and the style box do.
    if (style == InvoluteSpline && route != StyleRoute::Caption)
        FillManufacturerList();
    // The file-name box always names the file the bore holds.
    WriteFileNameBox();
}

void frmBoreEd::ChooseStyle(int style, StyleRoute route) {
    // Codes below RoundBore or above InvoluteSpline are ignored, so the record and the boxes stay
    // unchanged. This covers -1, the code for no list entry.
    if (style < RoundBore || style > InvoluteSpline)
        return;
    // The record holds the style as a byte; the check above keeps out-of-range codes from reaching
    // it.
    WorkBore.BoreStyle = static_cast<std::uint8_t>(style);
    WriteStyleRow(style);
    ApplyStyleResets(style, route);
    // The preview is redrawn before the involute boxes are filled, because drawing can change the
    // involute diameters.
    RedrawBorePreview();
    // What the involute boxes show is what the record holds after the resets and the redraw.
    if (style == InvoluteSpline)
        ShowInvoluteRecord();
}

// ---------------------------------------------------------------------------------------------
// Record routines

void frmBoreEd::ShowSplineNumberText() {
    // An unknown spline number empties the box rather than leaving a stale entry shown.
    const std::optional<LobeSplineRow> row = LobeSplineOf(WorkBore.SplineNumber);
    Binder(QStringLiteral("txtSplineNum"))->write(row ? QString::fromLatin1(row->boxText) : QString());
}

void frmBoreEd::WriteLobeBoxes() {
    // The diameters go through writeValue as numbers; the lobe count is written as plain text
    // because it is a whole number.
    Binder(QStringLiteral("txtSplineOD"))->writeValue(WorkBore.MajorDiameter);
    Binder(QStringLiteral("txtSplineID"))->writeValue(WorkBore.MinorDiameter);
    Binder(QStringLiteral("txtLobeDia"))->writeValue(WorkBore.LobeDiameter);
    // The plain whole number, no leading blank.
    Binder(QStringLiteral("txtNumLobes"))->write(QString::number(WorkBore.NumLobes));
}

void frmBoreEd::GetBoreData() {
    // Loading stays true while the boxes are filled, so the lists' choice handlers ignore these
    // programmatic changes.
    Loading = true;
    // The editor works on a copy: TransferSaw is copied into EditorSaw, and nothing reaches the
    // document until HandOver.
    EditorSaw = TransferSaw;
    WorkBore = EditorSaw.Bore;
    // The arrays are reset before set 0 is copied in, so the other sets are default rather than
    // left over from an earlier saw.
    WorkKeyways = {};
    WorkKeyways[0] = EditorSaw.KeywaySet[0];
    WorkPinholes = {};
    WorkPinholes[0] = EditorSaw.PinholeSet[0];
    // Only set 0 is loaded and shown here, whatever number of sets the saw claims.
    WorkPinholes[0].Sets = 1;
    // The outline comes from the document's import entities as they stand; the file is not read
    // again here.
    ImportOutline = ImportBoreEntities;

    const int style = WorkBore.BoreStyle;
    WriteStyleRow(style);
    switch (style) {
    case RoundBore:
        Binder(QStringLiteral("txtDiameter"))->writeValue(WorkBore.BoreDiameter);
        break;
    case LobeSpline: {
        // MatchLobeSplineNumber can change SplineNumber, so the row is looked up only after it has
        // run.
        MatchLobeSplineNumber();
        const std::optional<LobeSplineRow> row = LobeSplineOf(WorkBore.SplineNumber);
        // The list position is the spline number minus one: spline 1 is list entry 0.
        if (row)
            Binder(QStringLiteral("txtSplineNum"))
                ->showEntry(row->number - 1, QString::fromLatin1(row->boxText));
        else
            Binder(QStringLiteral("txtSplineNum"))->write(QString());
        WriteLobeBoxes();
        break;
    }
    case ImportBore:
        WriteFileNameBox();
        break;
    case InvoluteSpline:
        ShowInvoluteRecord();
        break;
    default:
        break;
    }
    // The description goes back with the saw whatever the style: the box shows it from the start.
    SetDescription(QString::fromLatin1(EditorSaw.General.OtherBoreText.trimmed()).trimmed());
    // Loading is cleared only after every box and the description are written. The layout and the
    // preview then follow the record just loaded.
    Loading = false;
    ShowBoreControls(WorkBore);
    RedrawBorePreview();
}

// Unlike GetBoreData, this copies no saw, leaves the file-name box alone and neither lays out nor
// redraws. It only brings the boxes of the current style back in line with WorkBore.
void frmBoreEd::UpdateBoreInfoBoxes() {
    Loading = true;
    const int style = WorkBore.BoreStyle;
    switch (style) {
    case RoundBore:
        WriteStyleRow(style);
        Binder(QStringLiteral("txtDiameter"))->writeValue(WorkBore.BoreDiameter);
        break;
    case LobeSpline:
        WriteStyleRow(style);
        ShowSplineNumberText();
        WriteLobeBoxes();
        break;
    case ImportBore:
        WriteStyleRow(style);
        break;
    case OtherBore:
        WriteStyleRow(style);
        // Rewriting the description from EditorSaw replaces any text in txtOther that
        // SetDescription has not yet stored.
        SetDescription(QString::fromLatin1(EditorSaw.General.OtherBoreText.trimmed()).trimmed());
        break;
    case InvoluteSpline:
        WriteStyleRow(style);
        ShowInvoluteRecord();
        break;
    default:
        break;
    }
    Loading = false;
}

void frmBoreEd::ClearBoreData() {
    // Only the shape part of the bore is cleared (BoreClearing::Shape).
    ClearBore(WorkBore, BoreClearing::Shape);
    // A fresh empty outline means the preview shows no imported shape until a file is read again.
    ImportOutline = NewEntityList();
    SetDescription(QString());
    // Position -1 with empty text leaves the style row blank.
    Binder(QStringLiteral("txtBoreStyle"))->showEntry(-1, QString());
    for (const char* name : {"txtDiameter", "txtFileName", "txtSplineNum", "txtSplineOD", "txtSplineID",
                             "txtLobeDia", "txtNumLobes"})
        Binder(QString::fromLatin1(name))->write(QString());
}

void frmBoreEd::NewBore() {
    // The order matters: clear first, then lay out the controls for the now-empty style, then
    // redraw.
    ClearBoreData();
    ShowBoreControls(WorkBore);
    RedrawBorePreview();
}

void frmBoreEd::SetDescription(const QString& text) {
    {
        // The blocker stops setPlainText from firing txtOther's change signals. It ends at the
        // closing brace, so edits made later by the user still signal.
        const QSignalBlocker quiet(txtOther);
        txtOther->setPlainText(text);
    }
    // acceptedDescription_ keeps the text last stored, and EditorSaw receives it as Latin-1 bytes.
    // Characters outside Latin-1 do not survive that conversion.
    acceptedDescription_ = text;
    EditorSaw.General.OtherBoreText = text.toLatin1().toStdString();
}

// ---------------------------------------------------------------------------------------------
// Preview and send

std::optional<EntityList> frmBoreEd::ReadOutline(const QString& path, bool tell) {
    // An empty path yields nothing, and no message is shown even when tell is set.
    if (path.isEmpty())
        return std::nullopt;
    // The settings' memory size is passed to the reader.
    const DxfReadResult read = ReadDxfEntities(path, Settings().MemorySize);
    if (read.status == DxfReadStatus::Read) {
        EntityList fresh = NewEntityList();
        if (AppendEntities(fresh, read.entities))
            return fresh;
        return std::nullopt; // the join has told why
    }
    // A read failure is reported only when tell is set. A failed append yields nothing whatever
    // tell says.
    if (tell)
        ShowMessage(DxfReadMessage(read, path), ProgramTitle());
    return std::nullopt;
}

void frmBoreEd::ReadImportOutline(bool tell) {
    // The outline shown so far stays when the file cannot be read.
    if (std::optional<EntityList> fresh = ReadOutline(BoreFilePath(WorkBore), tell))
        ImportOutline = std::move(*fresh);
}

void frmBoreEd::RedrawBorePreview() {
    // The counter rises once per call, which PreviewRedraws() reports.
    ++previewRedraws_;
    // The diameters are captured before the build, because drawing the involute outline can change
    // them. Only a value that actually changed is rewritten into its box.
    const double major = WorkBore.MajorDiameter;
    const double minor = WorkBore.MinorDiameter;
    EntityList list;
    // An imported outline is the one read when its file was chosen (or the saw opened).
    BuildBorePreview(WorkPinholes, WorkKeyways, WorkBore, false, ImportOutline, list);
    // The list is filled afresh on each call from the pinholes, the keyways, the bore and the
    // current outline.
    DrawHubEntities(list, *this, WorkBore);
    SaveFeatureAnimationBackground(*this);
    // The involute outline holds its diameters (and a rounded top sets the major one): the boxes
    // show what the drawing kept.
    if (WorkBore.BoreStyle == InvoluteSpline) {
        if (WorkBore.MajorDiameter != major)
            Binder(QStringLiteral("txtGearOD"))->writeValue(WorkBore.MajorDiameter);
        if (WorkBore.MinorDiameter != minor)
            Binder(QStringLiteral("txtGearID"))->writeValue(WorkBore.MinorDiameter);
    }
}

// The saw to send is built from the copies without changing them. HasBore is on only for a
// complete bore. Keyways are switched off when the bore takes none, and otherwise keep the saw's
// setting. The result is true in every case.
bool frmBoreEd::SawToSend(SawData& saw) const {
    saw = EditorSaw;
    saw.Bore = WorkBore;
    saw.KeywaySet[0] = WorkKeyways[0];
    saw.HasBore = BoreIsComplete(WorkBore) ? kOn : kOff;
    if (!BoreTakesKeyways(WorkBore))
        saw.HasKeyways = kOff;
    return true;
}

bool frmBoreEd::HandOver() {
    // Unlike SawToSend, this writes the working bore and keyway set 0 into EditorSaw itself.
    EditorSaw.Bore = WorkBore;
    EditorSaw.KeywaySet[0] = WorkKeyways[0];
    // The outline the editor showed becomes the document's with the bore it belongs to.
    const bool toViewer = RegisteredViewer() != nullptr;
    const EntityList saved = ImportBoreEntities;
    // The document's import entities are replaced only when a viewer is registered and the bore is
    // an imported one.
    if (toViewer && WorkBore.BoreStyle == ImportBore)
        ImportBoreEntities = ImportOutline;
    try {
        TransferBoreToViewer(EditorSaw);
    } catch (...) {
        ImportBoreEntities = saved;
        throw;
    }
    return true;
}

void frmBoreEd::ShowNotValid() {
    ShowMessage(QStringLiteral("Not a valid value"), ProgramTitle());
}

void frmBoreEd::MoveOnUnlessRefused(bool refused, QWidget* box, QWidget* next) {
    // A null target leaves the focus where it is. For example, an accepted value with a null next
    // box moves nothing.
    if (QWidget* to = refused ? box : next)
        to->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Events

bool frmBoreEd::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts, and none while the frame is locked.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !IsLocked()) {
        if (DialogMode()) {
            // In dialog mode a registered caption runs its handler, and the event is consumed so
            // the label does nothing else. In typing mode, registered widgets redraw the preview
            // and the event carries on.
            const auto it = captionClicks_.constFind(watched);
            if (it != captionClicks_.constEnd()) {
                it.value()();
                return true;
            }
        } else if (typingClickRedraws_.contains(watched)) {
            RedrawBorePreview();
        }
    }
    // Return or Enter in the manufacturer list's line edit is acted on at key release, only in
    // typing mode and only while unlocked.
    if (event->type() == QEvent::KeyRelease && watched == cboManufacturer->lineEdit() && !DialogMode() &&
        !IsLocked()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            ManufacturerEnter();
    }
    // Any move over the description, on the editor or its viewport, puts its hint in the status
    // line.
    if (event->type() == QEvent::MouseMove && (watched == txtOther || watched == txtOther->viewport()))
        SetStatus(QStringLiteral("Enter a description of the bore your saw requires."));
    // Every event that the caption branch did not consume goes on to the frame's own filter.
    return EditorFrame::eventFilter(watched, event);
}

} // namespace vantrel
