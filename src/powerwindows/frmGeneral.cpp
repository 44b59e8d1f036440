// The General Information editor.
#include "powerwindows/frmGeneral.h"

#include "document/CheckedNumbers.h"
#include "document/ChoiceNames.h"
#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "platform/ProgramTitle.h"
#include "platform/Units.h"
#include "resources/FieldPictures.h"
#include "widgets/ControlEvents.h"
#include "widgets/FieldTextGuard.h"
#include "widgets/Placement.h"
#include "widgets/TabFocus.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include <cmath>

namespace vantrel {

namespace {

// Seven entries, shared by the face and top alternation lists.
const char* const kAlternations[] = {"1 Left, 1 Right", "2 Left, 1 Right", "1 Left, 2 Right",
                                     "3 Left, 1 Right", "1 Left, 3 Right", "4 Left, 1 Right",
                                     "1 Left, 4 Right"};
const char* const kSawTypes[] = {"Edger Saw", "Plates Only", "Slot Saw", "Trim Saw", "Slabber", "Eased Edge"};

// A fixed field's text as shown: zero bytes read as blanks, outer blanks removed.
QString FieldText(const std::string& bytes) {
    // Latin-1 maps each byte to one character, so the text keeps the field's length. Blanks are
    // replaced but not trimmed here; showText trims.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .replace(QChar(0), QChar(u' '));
}

} // namespace

// BuildControls must come before WireEvents, which gives each row of numberBoxes_ its binder. The
// main window's state is read here so changeEvent can restore it after a shared minimise.
frmGeneral::frmGeneral(QWidget* parent) : QDialog(parent), boxes_(new ValueBoxGroup(this)) {
    SetUpFixedDialog(*this, "frmGeneral", "General Information", 7830, 4470);
    BuildControls();
    WireEvents();
    ReturnPressesButtons(this);
    ShowFocusAlways(this);
    // Load: remember the main window's state, centre on the screen.
    if (parentWidget() != nullptr)
        viewerState_ = parentWidget()->window()->windowState();
    CentreOnScreen(*this);
}

// The binders go first: no focus change of the teardown runs an entry.
frmGeneral::~frmGeneral() {
    delete boxes_;
}

// Controls are placed in twips inside fraGeneral. This also builds the tab chain and the
// numberBoxes_ table that the rest of the window drives.
void frmGeneral::BuildControls() {
    fraGeneral = new QGroupBox(this);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    PlaceTwips(fraGeneral, 60, 30, 3795, 3915);

    // Each label sits 30 twips below its control's top: a box at 180 gets its label at 210.
    auto label = [this](const char* name, const char* caption, int controlTop) {
        auto* l = new QLabel(QString::fromLatin1(caption), fraGeneral);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(Bold(l->font()));
        PlaceTwips(l, 90, controlTop + 30, 2055, 285);
    };
    auto text = [this, &label](const char* labelName, const char* caption, const char* name, int top) {
        label(labelName, caption, top);
        auto* b = new QLineEdit(fraGeneral);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, 1980, top, 1695, 285);
        return b;
    };
    // A positive typedWidth makes the list editable without adding typed text as an entry, and
    // passes each typed text to TextFieldRefusal with that width and description. A width of 0
    // leaves the list pick-only.
    auto list = [this, &label](const char* labelName, const char* caption, const char* name, int top,
                               std::span<const char* const> entries, int typedWidth, const char* what = "") {
        label(labelName, caption, top);
        auto* c = new QComboBox(fraGeneral);
        c->setObjectName(QString::fromLatin1(name));
        for (const char* e : entries)
            c->addItem(QString::fromLatin1(e));
        if (typedWidth > 0) {
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            GuardFieldText(c->lineEdit(),
                           [typedWidth, what = QString::fromLatin1(what)](const QString& text) {
                               return TextFieldRefusal(text, typedWidth, what);
                           });
        }
        // Starts with no entry chosen; DisplayGeneralData picks one only when the saw's value
        // matches.
        c->setCurrentIndex(-1);
        PlaceTwips(c, 1980, top, 1695, 315);
        return c;
    };

    txtNumberOfSaws = text("lblNumOfSaws", "Number of Saws:", "txtNumberOfSaws", 180);
    cboType = list("lblTypeOfSaw", "Type of Saw:", "cboType", 510, kSawTypes, 25, "type of saw");
    cboTipSize = list("lblTipSize", "Tip Size:", "cboTipSize", 840, kTipSizeNames, 0);
    cboTipType = list("lblTipType", "Type of Tips:", "cboTipType", 1170, kTipTypeNames, 0);
    txtPlateThick = text("lblPlateThick", "Plate Thickness:", "txtPlateThick", 1530);
    txtKerf = text("lblKerf", "Tip Kerf (Width):", "txtKerf", 1860);
    txtFaceBevel = text("lblFaceBevel", "Face Bevel:", "txtFaceBevel", 2190);
    cboFaceAlt =
        list("lblFaceAlt", "Face Alternating:", "cboFaceAlt", 2520, kAlternations, 15, "face alternation");
    txtTopBevel = text("lblTopBevel", "Top Bevel:", "txtTopBevel", 2850);
    cboTopAlt =
        list("lblTopAlt", "Top Alternating:", "cboTopAlt", 3180, kAlternations, 15, "top alternation");
    txtTension = text("lblTension", "Tension:", "txtTension", 3510);

    PicDisplay = new QLabel(this);
    PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
    FillWhite(PicDisplay);
    PicDisplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicDisplay->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(PicDisplay, 3930, 120, 3810, 3810);

    auto button = [this](const char* name, const char* caption, int left) {
        QPushButton* b = CommandButton(this, name, caption);
        PlaceTwips(b, left, 4020, 1005, 375);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 5580);
    cmdCancel = button("cmdCancel", "&Cancel", 6750);

    // Tab runs top to bottom through the entries, then OK, then Cancel.
    const QList<QWidget*> order{txtNumberOfSaws, cboType,      cboTipSize, cboTipType,  txtPlateThick,
                                txtKerf,         txtFaceBevel, cboFaceAlt, txtTopBevel, cboTopAlt,
                                txtTension,      cmdOK,        cmdCancel};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    using G = SawGeneralData;
    // Each row's last member is where Enter moves, and Tension wraps back to the saw count. The
    // count row has no member because it stores NumberOfSaws as a whole number. Face and top
    // bevels show plain after Enter and display form after leaving.
    numberBoxes_ = {
        {txtNumberOfSaws, Store::Count, nullptr, Form::Plain, Form::Plain, "", cboType},
        {txtPlateThick, Store::Value, &G::PlateThickness, Form::Display, Form::Display, "PlateTh", txtKerf},
        {txtKerf, Store::Value, &G::TipKerf, Form::Display, Form::Display, "TipKerf", txtFaceBevel},
        {txtFaceBevel, Store::Value, &G::FaceBevel, Form::Plain, Form::Display, "FacBevel", cboFaceAlt},
        {txtTopBevel, Store::Value, &G::TopBevel, Form::Plain, Form::Display, "TopBevel", cboTopAlt},
        {txtTension, Store::WholeOnEnter, &G::Tension, Form::Plain, Form::Plain, "Tension", txtNumberOfSaws},
    };
}

// Each handler captures the box pointer and looks its row up on every call instead of keeping a
// reference into the vector.
void frmGeneral::WireEvents() {
    for (NumberBox& nb : numberBoxes_) {
        QLineEdit* box = nb.box;
        nb.binder = new ValueBox(*boxes_, nullptr, box);
        // The binder's form follows the after-leaving form.
        nb.binder->form = nb.afterLeaving == Form::Plain ? ValueBox::Form::Plain : ValueBox::Form::Display;
        // A text that is no valid expression stays as typed; the limit may still empty the box.
        nb.binder->afterBad = ValueBox::AfterBad::Kept;
        nb.binder->gotFocus = [this, box] { ShowPicture(QString::fromLatin1(numberBox(box).picture)); };
        // Stores before moving focus. The focus move then triggers leave, which finds the box
        // untouched and only rewrites it.
        nb.binder->enter = [this, box] {
            NumberBox& b = numberBox(box);
            StoreNumberBox(b, true);
            b.next->setFocus(Qt::TabFocusReason);
        };
        nb.binder->leave = [this, box] { StoreNumberBox(numberBox(box), false); };
        // An empty box stands for 0: the window shows a value of 0 or less so.
        nb.binder->stored = [this, box] { return std::optional<double>(StoredValue(numberBox(box))); };
    }

    struct ListSpec {
        QComboBox* list;
        const char* picture;
        QWidget* next;
        bool storesOnEnter;
        bool storesOnLeaving;
    };
    // cboType stores on Enter and on leaving. Tip size and tip type store only through a pick
    // (ListClick). The alternations store on leaving, which Enter's focus move triggers. An empty
    // picture key clears the picture.
    const ListSpec lists[] = {
        {cboType, "", cboTipSize, true, true},
        {cboTipSize, "TipSize", cboTipType, false, false},
        {cboTipType, "TipCarb", txtPlateThick, false, false},
        {cboFaceAlt, "FaceAlt", txtTopBevel, false, true},
        {cboTopAlt, "TopAlt", txtTension, false, true},
    };
    for (const ListSpec& l : lists) {
        QComboBox* list = l.list;
        const QString picture = QString::fromLatin1(l.picture);
        ControlEvents& e = ControlEvents::of(list);
        e.gotFocus = [this, picture] { ShowPicture(picture); };
        e.enter = [this, list, next = l.next, stores = l.storesOnEnter] {
            if (stores)
                StoreListText(list);
            next->setFocus(Qt::TabFocusReason);
        };
        if (l.storesOnLeaving)
            e.lostFocus = [this, list] { StoreListText(list); };
        // activated fires only for a user's pick, not for setCurrentIndex; SelectEntry calls
        // ListClick itself for program picks.
        connect(list, &QComboBox::activated, this, [this, list] { ListClick(list); });
    }

    connect(cmdOK, &QPushButton::clicked, this, &frmGeneral::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGeneral::cmdCancel_Click);
}

// A box not in the table falls back to the first row, the saw count.
frmGeneral::NumberBox& frmGeneral::numberBox(QLineEdit* box) {
    for (NumberBox& nb : numberBoxes_)
        if (nb.box == box)
            return nb;
    return numberBoxes_.front();
}

void frmGeneral::keyPressEvent(QKeyEvent* event) {
    if (!TakeEnterAndEscape(event, cmdCancel))
        QDialog::keyPressEvent(event);
}

// Minimising this window minimises the main window too. On any later state change after that, the
// main window first gets back the state remembered at construction, then is minimised again only
// if this window still is.
void frmGeneral::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || parentWidget() == nullptr)
        return;
    QWidget* viewer = parentWidget()->window();
    if (minimised_)
        viewer->setWindowState(viewerState_);
    if (isMinimized()) {
        viewer->setWindowState(viewer->windowState() | Qt::WindowMinimized);
        minimised_ = true;
    } else {
        minimised_ = false;
    }
}

// Runs once: later shows keep whatever focus and picture the user left.
void frmGeneral::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    // The window opens in its first box, as if the user had moved there.
    shownOnce_ = true;
    txtNumberOfSaws->setFocus(Qt::OtherFocusReason);
    ShowPicture(QString());
    txtNumberOfSaws->selectAll();
}

// The key is kept even when empty, so pictureKey() reports what is shown.
void frmGeneral::ShowPicture(const QString& key) {
    pictureKey_ = key;
    if (key.isEmpty())
        PicDisplay->clear();
    else
        PicDisplay->setPixmap(FieldPicturePixmap(key, kFieldPictureSize, devicePixelRatioF()));
}

// Works on a copy, so Cancel leaves TransferSaw unchanged.
void frmGeneral::GetSawGeneralData() {
    saw_ = TransferSaw;
    DisplayGeneralData();
}

// Setting the index alone does not emit activated, so the pick handling is run directly to keep
// the saw and the picture in step.
void frmGeneral::SelectEntry(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    ListClick(list);
}

// The first tip size equal to the saw's wins. With no match the list stays unselected and TipSize
// is kept.
void frmGeneral::DisplayGeneralData() {
    SawGeneralData& g = saw_.General;

    // Tip size: "None" for 0, an entry for a listed size, nothing for any other value.
    for (std::size_t i = 0; i < kTipSizes.size(); ++i) {
        if (g.TipSize == kTipSizes[i].size) {
            SelectEntry(cboTipSize, static_cast<int>(i));
            break;
        }
    }

    // A typed text that is not an entry goes, trimmed, into the list's edit field.
    auto showText = [this](QComboBox* list, const QString& full, bool wholeWidth) {
        const QString trimmed = full.trimmed();
        if (trimmed.isEmpty())
            return;
        const int at = list->findText(wholeWidth ? full : trimmed, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0)
            SelectEntry(list, at);
        else
            list->setEditText(trimmed);
    };
    showText(cboType, FieldText(g.TypeOfSaw.str()), false);

    // Only values 0 to 2 have entries; any other TipType leaves the list unselected and the value
    // unchanged.
    if (g.TipType >= 0 && g.TipType <= 2)
        SelectEntry(cboTipType, g.TipType);

    showText(cboTopAlt, FieldText(g.TopAlternating.str()), true);
    showText(cboFaceAlt, FieldText(g.FaceAlternating.str()), true);

    // The count is skipped here and written last, after being raised to at least 1. A value of 0
    // or less shows as an empty box.
    for (NumberBox& nb : numberBoxes_) {
        if (nb.store == Store::Count)
            continue;
        if (g.*nb.member > 0)
            Write(nb, Form::Plain);
        else
            WriteEmpty(nb);
    }

    // A missing or negative count becomes 1 in the saw itself, not only in the box.
    if (g.NumberOfSaws < 1)
        g.NumberOfSaws = 1;
    Write(numberBox(txtNumberOfSaws), Form::Plain);
}

// Tip size and tip type map the index to a value. An index of -1 or one out of range changes
// nothing. The other lists store their current text.
void frmGeneral::ListClick(QComboBox* list) {
    SawGeneralData& g = saw_.General;
    const int index = list->currentIndex();
    if (list == cboTipSize) {
        if (index >= 0 && index < static_cast<int>(kTipSizes.size()))
            g.TipSize = kTipSizes[static_cast<std::size_t>(index)].size;
    } else if (list == cboTipType) {
        if (index >= 0 && index <= 2) {
            g.TipType = static_cast<std::int16_t>(index);
            // Picking "None" (index 0) clears the picture, so no tip picture stays on screen.
            ShowPicture(index == 0   ? QString()
                        : index == 1 ? QStringLiteral("TipCarb")
                                     : QStringLiteral("TipStell"));
        }
    } else {
        StoreListText(list);
    }
}

// Converts to Latin-1; characters outside it do not survive. Lists other than the three text lists
// are ignored.
void frmGeneral::StoreListText(QComboBox* list) {
    const std::string text = list->currentText().toLatin1().toStdString();
    SawGeneralData& g = saw_.General;
    if (list == cboType)
        g.TypeOfSaw = text;
    else if (list == cboFaceAlt)
        g.FaceAlternating = text;
    else if (list == cboTopAlt)
        g.TopAlternating = text;
}

double frmGeneral::StoredValue(const NumberBox& nb) const {
    const SawGeneralData& g = saw_.General;
    return nb.store == Store::Count ? double(g.NumberOfSaws) : g.*nb.member;
}

// Display form is FormatDisplay applied to the plain text. The binder gets the text and the value,
// so it can tell later whether the user changed it.
void frmGeneral::Write(NumberBox& nb, Form form) {
    const double v = StoredValue(nb);
    nb.binder->writeNumber(form == Form::Plain ? PlainNumberText(v) : FormatDisplay(PlainNumberText(v)), v);
}

void frmGeneral::WriteEmpty(NumberBox& nb) {
    nb.binder->writeNumber(QString(), StoredValue(nb));
}

// There are three paths: untouched (rewrite only), valid text (store, then write) and invalid text
// (left as typed). Every path ends with the limit. Typing -3 stores -3, which the limit then
// raises to 1 for the count or to 0 (an empty box) for a value.
void frmGeneral::StoreNumberBox(NumberBox& nb, bool enter) {
    SawGeneralData& g = saw_.General;
    ValueBox& b = *nb.binder;

    if (b.untouched()) {
        // Nothing typed since the program wrote the box: the stored value stands as it is.
        if (!b.text().isEmpty())
            Write(nb, enter ? nb.afterEnter : nb.afterLeaving);
    } else if (const std::optional<double> result = b.typedValue()) {
        if (nb.store == Store::Count) {
            // A count beyond the field is refused; the box shows the count held before.
            if (const auto whole = CheckedInt32(*result, WholeRounding::Down))
                g.NumberOfSaws = *whole;
            else
                ShowMessage(WholeRangeRefusal<std::int32_t>(), ProgramTitle());
        } else if (nb.store == Store::WholeOnEnter && enter) {
            // Only Enter floors: 12.6 in Tension stores 12 on Enter but 12.6 when leaving.
            g.*nb.member = std::floor(*result);
        } else {
            g.*nb.member = *result;
        }
        Write(nb, enter ? nb.afterEnter : nb.afterLeaving);
    }
    // A text that is no valid expression was told once (typedValue) and stays as typed.

    // The limit, whether or not the text was valid.
    if (nb.store == Store::Count) {
        if (g.NumberOfSaws <= 0) {
            g.NumberOfSaws = 1;
            Write(nb, Form::Plain);
        }
    } else if (!(g.*nb.member > 0)) {
        g.*nb.member = 0;
        WriteEmpty(nb);
    }
}

void frmGeneral::cmdOK_Click() {
    // Only OK marks the general data present and hands the saw back; Cancel and the close box drop
    // the copy.
    saw_.HasGeneral = kOn;
    TransferGeneralToViewer(saw_);
    accept();
}

void frmGeneral::cmdCancel_Click() {
    reject();
}

} // namespace vantrel
