// The bore editor's fields: the style row, the round bore, the imported file, the description,
// the lobe and involute spline values, and the step-by-step entry of a new bore.
#include "editors/bore/frmBoreEd.h"

#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreFields.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/bore/LobeSpline.h"
#include "features/export/EntryOutline.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/PromptRoutines.h"
#include "prompts/StepByStep.h"
#include "widgets/DescriptionBox.h"
#include "widgets/ManufacturerList.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace vantrel {

namespace {

using T = ValueBox::Texts;

// Builds the two prompts a value box shows: the first for dialog mode, the second for typing mode.
// For example, Hints("diameter of the bore.") gives "Click to enter the diameter of the bore." and
// "Enter the diameter of the bore.", with the third text left empty.
T Hints(const char* what) {
    return T{QStringLiteral("Click to enter the ") + QString::fromLatin1(what),
             QStringLiteral("Enter the ") + QString::fromLatin1(what), std::nullopt};
}

// Reads the decimal places from Settings on each call, so a change to that setting applies from
// the next entry on.
double Rounded(double value) {
    return RoundDecimals(value, Settings().DecimalPlaces);
}

// A typed diameter the bore can take: a finite number, not below zero (a negative one typed is
// taken as none first).
bool UsableSize(double value) {
    // std::isfinite turns away NaN and both infinities. Zero passes and stands for no bore.
    return std::isfinite(value) && value >= 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Wiring

void frmBoreEd::WireFields() {
    // The style row: a click on the box or on the caption asks the style (dialog mode), the list
    // picks it (typing mode).
    ValueBox* style = Bind(lblBoreStyle, txtBoreStyle);
    // The combo box is the style row's list, used in typing mode.
    style->setChoice(cboBoreStyle);
    // Both modes show the same click text, because the style can also be asked for by a dialog
    // from the box.
    style->setTexts(T{QStringLiteral("Click to enter the bore style."),
                      QStringLiteral("Click to enter the bore style."), std::nullopt});
    // The caption gets its own handler below, which passes StyleRoute::Caption instead of
    // StyleBox.
    style->captionClicks = false;
    // Acts only in dialog mode. A cancelled dialog (EnterBoreStyle returning false) leaves the
    // style and the controls as they are.
    auto askStyle = [this](StyleRoute route) {
        if (!DialogMode())
            return;
        if (!EnterBoreStyle(WorkBore.BoreStyle))
            return;
        // The style is chosen first, so that ShowBoreControls lays out the controls for the new
        // style.
        ChooseStyle(WorkBore.BoreStyle, route);
        ShowBoreControls(WorkBore);
    };
    style->prompt = [askStyle] { askStyle(StyleRoute::StyleBox); };
    OnCaptionClick(lblBoreStyle, [askStyle] { askStyle(StyleRoute::Caption); });
    // Ignored in dialog mode and while Loading, so that filling or selecting the list while a
    // record loads does not choose the style again.
    style->choose = [this](int index) {
        if (DialogMode() || Loading)
            return;
        ChooseStyle(StyleOfListPosition(index), StyleRoute::List);
        ShowBoreControls(WorkBore);
    };
    // Enter on the list moves the focus to the first value of the chosen style. Any other style,
    // such as an imported bore, keeps the focus on the list.
    style->enterOnList = [this] {
        switch (StyleOfListPosition(cboBoreStyle->currentIndex())) {
        case RoundBore:
            txtDiameter->setFocus();
            break;
        case LobeSpline:
            cboSplineNum->setFocus();
            break;
        case InvoluteSpline:
            // The manufacturer box takes the focus only while it is shown; otherwise the focus
            // stays on the list.
            if (txtManufacturer->isVisible())
                txtManufacturer->setFocus();
            break;
        default:
            break;
        }
    };

    // Round bore diameter.
    ValueBox* diameter = Bind(lblDiameter, txtDiameter);
    diameter->setTexts(Hints("diameter of the bore."));
    // Starts the dialog from the current diameter, so a cancelled dialog changes nothing, but the
    // preview is still redrawn.
    diameter->prompt = [this, diameter] {
        double value = WorkBore.BoreDiameter;
        // An answer is kept as it is given, rounded: a negative one too, which is then not drawn.
        if (EnterRoundBoreDiameter(value)) {
            if (!std::isfinite(value)) {
                ShowNotValid();
            } else if (!RefusedOffTheBlade(&BoreData::BoreDiameter, Rounded(value))) {
                WorkBore.BoreDiameter = Rounded(value);
                diameter->writeValue(WorkBore.BoreDiameter);
            }
        }
        RedrawBorePreview();
    };
    // An empty typedValue skips the checks, and the box is only rewritten with the stored
    // diameter.
    diameter->enter = [this, diameter] {
        bool refused = false;
        if (std::optional<double> typed = diameter->typedValue()) {
            // A negative diameter typed is taken as none.
            if (std::isfinite(*typed) && *typed < 0)
                typed = 0.0;
            if (!UsableSize(*typed)) {
                ShowNotValid();
                refused = true;
            } else if (RefusedOffTheBlade(&BoreData::BoreDiameter, *typed)) {
                refused = true;
            } else {
                WorkBore.BoreDiameter = *typed;
            }
        }
        // Rewritten in every case, so that after a refusal the box shows the diameter the bore
        // still holds.
        diameter->writeValue(WorkBore.BoreDiameter);
        RedrawBorePreview();
        // The refusal flag goes along with this box and the style list, so a refused entry is
        // handled apart from an accepted one.
        MoveOnUnlessRefused(refused, txtDiameter, cboBoreStyle);
    };
    // Leaving the box drops any text that was not entered and shows the stored diameter again.
    diameter->leave = [this, diameter] { diameter->writeValue(WorkBore.BoreDiameter); };

    // The imported file: chosen only through "Select File"; the box has no hint.
    ValueBox* file = Bind(lblFileName, txtFileName);
    file->setTexts(T{QString(), QString(), std::nullopt});
    file->captionClicks = false;

    // The description: every change goes into the editor's saw, when the saw file can hold it.
    connect(txtOther, &QPlainTextEdit::textChanged, this,
            [this] { TakeBoreDescription(*txtOther, acceptedDescription_, EditorSaw.General); });

    // These calls bind the lobe and involute boxes that the table below reaches by name through
    // Binder, so they run before it.
    WireLobeFields();
    WireInvoluteFields();

    // What each value box stands for while its style is chosen, so that after every entry it
    // shows what the bore holds (the involute outline holds its diameters, for one).
    const struct {
        const char* box;
        int style;
        double BoreData::*field;
    } stands[] = {
        {"txtDiameter", RoundBore, &BoreData::BoreDiameter},
        {"txtSplineOD", LobeSpline, &BoreData::MajorDiameter},
        {"txtSplineID", LobeSpline, &BoreData::MinorDiameter},
        {"txtLobeDia", LobeSpline, &BoreData::LobeDiameter},
        {"txtGearOD", InvoluteSpline, &BoreData::MajorDiameter},
        {"txtGearID", InvoluteSpline, &BoreData::MinorDiameter},
        {"txtClearance", InvoluteSpline, &BoreData::InvoluteClearance},
        {"txtFilletRadius", InvoluteSpline, &BoreData::InvoluteFilletRadius},
    };
    for (const auto& v : stands) {
        // A box gives no stored value while another style is chosen. For example, txtGearOD gives
        // none while a lobe spline is chosen, even though it shares MajorDiameter with
        // txtSplineOD.
        Binder(QString::fromLatin1(v.box))->stored = [this, style = v.style,
                                                      field = v.field]() -> std::optional<double> {
            if (WorkBore.BoreStyle != style)
                return std::nullopt;
            return WorkBore.*field;
        };
    }
    // The lobe count is an int16 and is not in the table above, so it gets its own stored
    // function, which hands the count back as a double.
    ValueBox* lobes = Binder(QStringLiteral("txtNumLobes"));
    lobes->form = ValueBox::Form::Bare;
    lobes->stored = [this]() -> std::optional<double> {
        if (WorkBore.BoreStyle != LobeSpline)
            return std::nullopt;
        return WorkBore.NumLobes;
    };

    // In typing mode a click on the round, lobe and involute values only redraws the preview (the
    // manufacturer and rounded-top captions and the manufacturer box have no click).
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblDiameter, txtDiameter,  lblSplineNum, lblSplineOD,     txtSplineOD,
             lblSplineID, txtSplineID,  lblLobeDia,   txtLobeDia,      lblNumLobes,
             txtNumLobes, lblSizeStyle, lblGearOD,    txtGearOD,       lblGearID,
             txtGearID,   lblClearance, txtClearance, lblFilletRadius, txtFilletRadius}) {
        // Each widget is both filtered and recorded in typingClickRedraws_, so the filter can tell
        // these widgets apart from others it watches, such as the manufacturer list's line edit.
        w->installEventFilter(this);
        typingClickRedraws_.append(w);
    }
}

// ---------------------------------------------------------------------------------------------
// Import and description

void frmBoreEd::SelectBoreFile() {
    // A locked editor ignores the button.
    if (IsLocked())
        return;
    // The file and its outline go together: a file that cannot be read is told once and
    // changes nothing, so the name shown, the outline drawn and what Send hands on stay a pair.
    BoreData chosenBore = WorkBore;
    // The trimmed name in the box is handed to the file dialog as its starting point.
    const std::optional<QString> chosen = ChooseBoreFile(chosenBore, txtFileName->text().trimmed());
    if (!chosen)
        return;
    std::optional<EntityList> outline = ReadOutline(BoreFilePath(chosenBore), true);
    if (!outline)
        return;
    // The record and its outline are taken together, only after both the choice and the read have
    // succeeded.
    WorkBore = chosenBore;
    ImportOutline = std::move(*outline);
    WriteFileNameBox();
    {
        // The saw animation and one redraw run while the editor is locked. The preview is then
        // redrawn again once the lock is released.
        EditorLock lock(*this);
        SendSawAnimation();
        RedrawBorePreview();
    }
    RedrawBorePreview();
}

// ---------------------------------------------------------------------------------------------
// Step by step

void frmBoreEd::InputBoreData() {
    // The condition short-circuits: if the style step is cancelled, the by-style entry is never
    // asked. Either cancellation clears everything entered so far.
    if (!EnterBoreStyleStepByStep(WorkBore.BoreStyle) || !EnterBoreByStyle(WorkBore, &EditorSaw))
        ClearBoreData();
}

// Clears the editor and shows it empty before the prompts run. Afterwards it shows the controls
// for whatever style was entered.
void frmBoreEd::NewStepByStep() {
    ClearBoreData();
    ShowBoreControls(WorkBore);
    UpdateBoreInfoBoxes();
    RedrawBorePreview();
    InputBoreData();
    ShowBoreControls(WorkBore);
    // A lobe spline entered by steps gets the spline number that matches its sizes.
    if (WorkBore.BoreStyle == LobeSpline)
        MatchLobeSplineNumber();
    UpdateBoreInfoBoxes();
    // An imported bore shows its file name and reads its outline before the final redraw.
    if (WorkBore.BoreStyle == ImportBore) {
        WriteFileNameBox();
        ReadImportOutline(true);
    }
    RedrawBorePreview();
}

// ---------------------------------------------------------------------------------------------
// Lobe spline

void frmBoreEd::SetLobeSplineSize() {
    // The boxes are rewritten only when the library call reports that it set the sizes from the
    // spline number.
    if (!vantrel::SetLobeSplineSize(WorkBore))
        return;
    WriteLobeBoxes();
}

void frmBoreEd::MatchLobeSplineNumber() {
    // The spline number text is redrawn only when the library call reports a match.
    if (vantrel::MatchLobeSplineNumber(WorkBore))
        ShowSplineNumberText();
}

void frmBoreEd::SettleLobeDiameters() {
    if (vantrel::SettleLobeDiameters(WorkBore))
        ShowSplineNumberText();
}

// Tells whether the diameter paired with field already holds a positive value. For example,
// entering the major diameter while the minor one is 0 gives false, and the callers then settle
// nothing. Any field other than MajorDiameter falls to the check on MajorDiameter.
bool frmBoreEd::OtherLobeDiameterSet(double BoreData::*field) const {
    // After the major diameter the minor one, after the minor one the major one.
    return field == &BoreData::MajorDiameter ? WorkBore.MinorDiameter > 0 : WorkBore.MajorDiameter > 0;
}

void frmBoreEd::WireLobeFields() {
    ValueBox* number = Bind(lblSplineNum, txtSplineNum);
    number->setChoice(cboSplineNum);
    number->setTexts(Hints("spline number of the bore."));
    number->prompt = [this] { SplineNumberPrompt(); };
    // Ignored while Loading or in dialog mode. A list text that LobeSplineNumberOfListText does
    // not recognise leaves the number unchanged but still redraws.
    number->choose = [this, number](int index) {
        if (Loading || DialogMode())
            return;
        const QString text = cboSplineNum->itemText(index);
        if (const std::optional<int> n = LobeSplineNumberOfListText(text)) {
            // The number is stored and shown before SetLobeSplineSize, which reads it to set the
            // sizes.
            WorkBore.SplineNumber = static_cast<std::int16_t>(*n);
            number->write(text);
            SetLobeSplineSize();
        }
        RedrawBorePreview();
    };
    number->enterOnList = [this] { txtSplineOD->setFocus(); };

    // Each row holds the caption, the box, the BoreData member and the hint for one lobe spline
    // diameter.
    const struct {
        QLabel* label;
        QLineEdit* box;
        double BoreData::*field;
        const char* hint;
    } sizes[] = {
        {lblSplineOD, txtSplineOD, &BoreData::MajorDiameter, "spline outside diameter of the bore."},
        {lblSplineID, txtSplineID, &BoreData::MinorDiameter, "spline inside diameter of the bore."},
        {lblLobeDia, txtLobeDia, &BoreData::LobeDiameter, "spline lobe diameter of the bore."},
    };
    for (const auto& s : sizes) {
        ValueBox* b = Bind(s.label, s.box);
        b->setTexts(Hints(s.hint));
        // The caption has its own click below, which passes fromCaption as true.
        b->captionClicks = false;
        const auto field = s.field;
        b->prompt = [this, field] { LobeDiameterPrompt(field, false); };
        OnCaptionClick(s.label, [this, field] { LobeDiameterPrompt(field, true); });
        b->enter = [this, field] { LobeDiameterEnter(field); };
        // Leaving a box drops any text that was not entered and shows the stored value again.
        b->leave = [this, b, field] { b->writeValue(WorkBore.*field); };
    }
    ValueBox* lobes = Bind(lblNumLobes, txtNumLobes);
    lobes->setTexts(Hints("number of spline lobes of the bore."));
    // Works like the diameters: the caption click passes true and the box prompt passes false.
    lobes->captionClicks = false;
    lobes->prompt = [this] { NumLobesPrompt(false); };
    OnCaptionClick(lblNumLobes, [this] { NumLobesPrompt(true); });
    lobes->enter = [this] { NumLobesEnter(); };
    // The count is written as a whole number, not through writeValue.
    lobes->leave = [this, lobes] { lobes->write(QString::number(WorkBore.NumLobes)); };
}

// The box and the sizes follow only a number that LobeSplineOf finds in its table. Any other
// answer is kept in WorkBore.SplineNumber, but the box is not rewritten.
void frmBoreEd::SplineNumberPrompt() {
    if (EnterSplineNumber(WorkBore.SplineNumber)) {
        if (const std::optional<LobeSplineRow> row = LobeSplineOf(WorkBore.SplineNumber)) {
            Binder(QStringLiteral("txtSplineNum"))->write(QString::fromLatin1(row->boxText));
            SetLobeSplineSize();
        }
    }
    RedrawBorePreview();
}

// Picks the dialog by the field and starts it from the current value, so a cancelled dialog leaves
// the record as it is.
void frmBoreEd::LobeDiameterPrompt(double BoreData::*field, bool fromCaption) {
    double value = WorkBore.*field;
    bool answered = false;
    if (field == &BoreData::MajorDiameter)
        answered = EnterSplineMajorDiameter(value);
    else if (field == &BoreData::MinorDiameter)
        answered = EnterSplineMinorDiameter(value);
    else
        answered = EnterLobeDiameter(value);
    // An answer is kept as it is given, rounded: a negative one too, which is then not drawn.
    if (answered && !std::isfinite(value)) {
        ShowNotValid();
        answered = false;
    }
    if (answered) {
        BoreData& b = WorkBore;
        // A full copy is taken, so a refusal below also undoes any change made by the matching or
        // settling.
        const BoreData before = b;
        b.*field = Rounded(value);
        // A lobe diameter entered from the box looks up the matching spline number. A caption
        // click leaves the number as it is.
        if (field == &BoreData::LobeDiameter) {
            if (!fromCaption)
                MatchLobeSplineNumber();
        } else if (OtherLobeDiameterSet(field)) {
            // A caption click holds the minor diameter but recognises no standard spline.
            if (fromCaption)
                LimitLobeMinorDiameter(b);
            else
                SettleLobeDiameters();
            // Settling may change the minor diameter when the major one is entered, so the ID box
            // is rewritten too.
            if (field == &BoreData::MajorDiameter)
                Binder(QStringLiteral("txtSplineID"))->writeValue(b.MinorDiameter);
        }
        // A spline whose lobes would overlap (or that the saw cannot take) keeps its sizes.
        if (RefusedBore(b)) {
            b = before;
            WriteLobeBoxes();
            ShowSplineNumberText();
        }
        const char* box = field == &BoreData::MajorDiameter   ? "txtSplineOD"
                          : field == &BoreData::MinorDiameter ? "txtSplineID"
                                                              : "txtLobeDia";
        // The entered field's box is rewritten last, so it shows the value the record holds after
        // any refusal.
        Binder(QString::fromLatin1(box))->writeValue(b.*field);
    }
    RedrawBorePreview();
}

void frmBoreEd::LobeDiameterEnter(double BoreData::*field) {
    BoreData& b = WorkBore;
    // Picks the box that matches the field, the same way as the prompt above.
    const char* boxName = field == &BoreData::MajorDiameter   ? "txtSplineOD"
                          : field == &BoreData::MinorDiameter ? "txtSplineID"
                                                              : "txtLobeDia";
    ValueBox* box = Binder(QString::fromLatin1(boxName));
    const BoreData before = b;
    bool refused = false;
    // An empty typedValue changes nothing, but the boxes are still rewritten and the settling
    // still runs below.
    if (const std::optional<double> typed = box->typedValue()) {
        // A negative major or minor diameter typed is taken as none; a negative lobe diameter
        // is kept, and the spline is then not drawn. Neither is told.
        if (!std::isfinite(*typed)) {
            ShowNotValid();
            refused = true;
        } else if (*typed < 0 && field != &BoreData::LobeDiameter) {
            // For example, typing -3 as the outside diameter stores 0, while -3 typed as the lobe
            // diameter is stored as -3.
            b.*field = 0.0;
        } else {
            b.*field = *typed;
        }
    }
    if (field == &BoreData::LobeDiameter) {
        // The box shows the typed value before the record is rounded to the set decimal places.
        // Major and minor diameters are stored without rounding.
        box->writeValue(b.LobeDiameter);
        b.LobeDiameter = Rounded(b.LobeDiameter);
        MatchLobeSplineNumber();
    } else {
        if (OtherLobeDiameterSet(field)) {
            SettleLobeDiameters();
            if (field == &BoreData::MajorDiameter)
                Binder(QStringLiteral("txtSplineID"))->writeValue(b.MinorDiameter);
        }
        box->writeValue(b.*field);
    }
    // A spline whose lobes would overlap (or that the saw cannot take) keeps its sizes.
    if (RefusedBore(b)) {
        b = before;
        WriteLobeBoxes();
        ShowSplineNumberText();
        refused = true;
    }
    RedrawBorePreview();
    // When accepted, the focus goes from the outside diameter to the inside diameter, from the
    // inside diameter to the lobe diameter, and from the lobe diameter to the number of lobes.
    MoveOnUnlessRefused(refused, box->box(),
                        field == &BoreData::MajorDiameter   ? txtSplineID
                        : field == &BoreData::MinorDiameter ? txtLobeDia
                                                            : txtNumLobes);
}

// Judges a copy of WorkBore with one member replaced. WorkBore itself is never changed here; the
// caller stores the value only when this returns false.
template <typename T> bool frmBoreEd::RefusedOffTheBlade(T BoreData::*member, T value) {
    BoreData candidate = WorkBore;
    candidate.*member = value;
    return RefusedBore(candidate);
}

// An empty fault string from JudgeBoreEntry means the entry is accepted. Any other string is shown
// under the program title, and the entry is refused.
bool frmBoreEd::RefusedBore(const BoreData& candidate) {
    // The keyways the saw has must still fit round a round bore, its pinholes and slots stay
    // outside, and the saw it makes can be cut.
    const QString fault = JudgeBoreEntry(EditorSaw, candidate);
    if (fault.isEmpty())
        return false;
    ShowMessage(fault, ProgramTitle());
    return true;
}

void frmBoreEd::NumLobesPrompt(bool fromCaption) {
    // The prompt keeps the answer rounded, a negative one too (the spline is then not drawn); an
    // answer beyond the field is refused by it and leaves the number.
    std::int16_t lobes = WorkBore.NumLobes;
    // The refusal check runs only for an answered dialog, because && short-circuits. A cancelled
    // dialog or a refused count leaves NumLobes as it was.
    if (EnterNumLobes(lobes) && !RefusedOffTheBlade(&BoreData::NumLobes, lobes)) {
        WorkBore.NumLobes = lobes;
        Binder(QStringLiteral("txtNumLobes"))->write(QString::number(lobes));
        // As with the lobe diameter, only an answer from the box prompt looks up the matching
        // spline number.
        if (!fromCaption)
            MatchLobeSplineNumber();
    }
    RedrawBorePreview();
}

void frmBoreEd::NumLobesEnter() {
    ValueBox* box = Binder(QStringLiteral("txtNumLobes"));
    bool refused = false;
    if (const std::optional<double> typed = box->typedValue()) {
        // Rounds down to a whole int16; for example, 7.9 becomes 7. A value outside the int16
        // range gives none, so the count is left as it was.
        const std::optional<std::int16_t> whole = CheckedInt16(*typed, WholeRounding::Down);
        // A negative count is kept, and the spline is then not drawn. A count beyond the field
        // leaves the number as it was, without a word: the box shows it again.
        if (whole && RefusedOffTheBlade(&BoreData::NumLobes, *whole))
            refused = true;
        else if (whole)
            WorkBore.NumLobes = *whole;
        // Rewritten only when something was typed, so that the box then shows the count the record
        // holds.
        box->write(QString::number(WorkBore.NumLobes));
    }
    // After an expression that is not valid too: it was told, and the focus moves on.
    RedrawBorePreview();
    MoveOnUnlessRefused(refused, txtNumLobes, cboBoreStyle);
}

// ---------------------------------------------------------------------------------------------
// Involute spline

void frmBoreEd::SetInvoluteSplineSize() {
    // Sets the involute sizes from WorkBore.InvoluteSize.
    vantrel::SetInvoluteSplineSize(WorkBore);
}

// A box is rewritten only when it does not already show its value, so text that already matches is
// left as typed.
void frmBoreEd::RefreshInvoluteBoxes() {
    const BoreData& b = WorkBore;
    const std::pair<const char*, double> values[] = {{"txtGearOD", b.MajorDiameter},
                                                     {"txtGearID", b.MinorDiameter},
                                                     {"txtClearance", b.InvoluteClearance},
                                                     {"txtFilletRadius", b.InvoluteFilletRadius}};
    for (const auto& [name, value] : values) {
        ValueBox* box = Binder(QString::fromLatin1(name));
        if (!box->shows(value))
            box->writeValue(value);
    }
    // Index 0 of the rounded-top list is "Yes" and index 1 is "No", as in the handler for the
    // list.
    const bool rounded = isOn(b.RoundedTop);
    Binder(QStringLiteral("txtTopRounded"))
        ->showEntry(rounded ? 0 : 1, rounded ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void frmBoreEd::FillManufacturerList() {
    FillInvoluteManufacturerList(*cboManufacturer);
}

// Compares the trimmed names without regard to case. The loop stops at the shorter of the
// configured names and the list, and takes a configured name's position as the list's index.
void frmBoreEd::SelectManufacturerEntry() {
    const QString name = QString::fromLatin1(WorkBore.Manufacturer.trimmed()).trimmed().toUpper();
    const QStringList& names = Settings().InvManufacturer;
    // Signals are blocked so that selecting or editing the list here does not reach the handlers
    // connected to it.
    const QSignalBlocker quiet(cboManufacturer);
    for (int i = 0; i < names.size() && i < cboManufacturer->count(); ++i) {
        if (names[i].trimmed().toUpper() == name) {
            cboManufacturer->setCurrentIndex(i);
            return;
        }
    }
    // No listed name: the list shows the record's name as typed text.
    cboManufacturer->setEditText(QString::fromLatin1(WorkBore.Manufacturer.trimmed()));
}

// Loading is set for the whole update so that the list handlers ignore these changes. The earlier
// value is restored afterwards, rather than false, so a call made while a record loads keeps
// Loading set.
void frmBoreEd::ShowInvoluteRecord() {
    const bool loading = Loading;
    Loading = true;
    const BoreData& b = WorkBore;
    const QString manufacturer = QString::fromLatin1(b.Manufacturer.trimmed());
    Binder(QStringLiteral("txtManufacturer"))->write(manufacturer);
    // The shown name becomes the last accepted one, which the typing handler reverts to when a
    // name is refused.
    acceptedManufacturer_ = manufacturer;
    // The list is refilled only when names are configured. The selection is tried even when none
    // are, which then leaves the record's name as the list text.
    if (!Settings().InvManufacturer.isEmpty())
        FillManufacturerList();
    SelectManufacturerEntry();
    ShowInvoluteSizeEntry();
    Binder(QStringLiteral("txtGearOD"))->writeValue(b.MajorDiameter);
    Binder(QStringLiteral("txtGearID"))->writeValue(b.MinorDiameter);
    Binder(QStringLiteral("txtClearance"))->writeValue(b.InvoluteClearance);
    Binder(QStringLiteral("txtFilletRadius"))->writeValue(b.InvoluteFilletRadius);
    // The explicit writes above set every box. The refresh also shows the rounded-top choice.
    RefreshInvoluteBoxes();
    Loading = loading;
}

bool frmBoreEd::ManufacturerFits(const QString& name) {
    // An empty refusal string means the name fits. Any other string is shown as a warning under
    // "Involute Manufacturer".
    const QString refusal = ManufacturerRefusal(name, RefusalOrder::CharacterFirst);
    if (refusal.isEmpty())
        return true;
    ShowMessage(refusal, QStringLiteral("Involute Manufacturer"), MsgIcon::Warning);
    return false;
}

// Keeps the record, the last accepted name and the box in step. The name is stored as Latin-1.
void frmBoreEd::StoreManufacturer(const QString& name) {
    WorkBore.Manufacturer = name.toLatin1().toStdString();
    acceptedManufacturer_ = name;
    Binder(QStringLiteral("txtManufacturer"))->write(name);
}

void frmBoreEd::WireInvoluteFields() {
    // Manufacturer: the box (prompt in dialog mode, typed while no names are configured) and
    // the list of configured names.
    ValueBox* manufacturer = Bind(lblManufacturer, txtManufacturer);
    manufacturer->captionClicks = false;
    manufacturer->prompt = [this] { ManufacturerPrompt(); };
    // textEdited fires only on typing by the user, so the writes made by the code do not come back
    // here. A refused name puts the last accepted name back in the box.
    connect(txtManufacturer, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (DialogMode())
            return;
        if (!ManufacturerFits(text)) {
            Binder(QStringLiteral("txtManufacturer"))->write(acceptedManufacturer_);
            return;
        }
        WorkBore.Manufacturer = text.toLatin1().toStdString();
        acceptedManufacturer_ = text;
    });
    // An empty text is ignored, as is a refused name, which shows its warning. The other boxes are
    // refreshed only while a size is chosen.
    connect(cboManufacturer, &QComboBox::activated, this, [this](int) {
        const QString text = cboManufacturer->currentText().trimmed();
        if (Loading || DialogMode() || text.isEmpty() || !ManufacturerFits(text))
            return;
        StoreManufacturer(text);
        if (SizeChosen()) {
            RefreshInvoluteBoxes();
            RedrawBorePreview();
        }
    });
    // Enter in the list's text: the name is taken and joins the configured names.
    cboManufacturer->lineEdit()->installEventFilter(this);

    ValueBox* size = Bind(lblSizeStyle, txtSizeStyle);
    size->setChoice(cboSizeStyle);
    size->setBoxTexts(T{QStringLiteral("Click to select the involute spline size and style."),
                        QStringLiteral("Select the involute spline size and style."), std::nullopt});
    size->prompt = [this] { SizeStylePrompt(); };
    // In dialog mode a choice from the list only redraws the preview, and the size does not
    // change.
    size->choose = [this](int index) {
        if (Loading)
            return;
        if (DialogMode()) {
            RedrawBorePreview();
            return;
        }
        const QString text = cboSizeStyle->itemText(index);
        if (const std::optional<int> k = InvoluteSizeOfText(text)) {
            // The copy lets RefusedInvolute undo both the new size and the sizes set from it. On a
            // refusal the box text is not written.
            const BoreData before = WorkBore;
            WorkBore.InvoluteSize = static_cast<std::int16_t>(*k);
            SetInvoluteSplineSize();
            if (!RefusedInvolute(before))
                Binder(QStringLiteral("txtSizeStyle"))->write(text);
        }
        // Runs whether the text was recognised or not, so the boxes show what the record holds.
        RefreshInvoluteBoxes();
        RedrawBorePreview();
    };
    size->enterOnList = [this] {
        RedrawBorePreview();
        cboTopRounded->setFocus();
    };

    // The rounded-top row works like the size row: the box asks for it in dialog mode, and the
    // list picks it in typing mode.
    ValueBox* top = Bind(lblTopRounded, txtTopRounded);
    top->setChoice(cboTopRounded);
    top->captionClicks = false;
    top->prompt = [this] { RoundedTopPrompt(); };
    // The rounded top can be picked only once a size is chosen. Index 0 means yes.
    top->choose = [this](int index) {
        if (Loading || DialogMode() || !SizeChosen())
            return;
        const bool yes = index == 0;
        const BoreData before = WorkBore;
        // On a refusal RefusedInvolute restores the old flag and reshows the boxes, so the box
        // keeps its old text.
        WorkBore.RoundedTop = yes ? kOn : kOff;
        if (!RefusedInvolute(before))
            Binder(QStringLiteral("txtTopRounded"))
                ->write(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        RedrawBorePreview();
        RefreshInvoluteBoxes();
    };
    top->enterOnList = [this] {
        RedrawBorePreview();
        txtGearOD->setFocus();
    };

    // Each row holds the caption, the box, the BoreData member, and the dialog-mode and
    // typing-mode hints for one involute value.
    const struct {
        QLabel* label;
        QLineEdit* box;
        double BoreData::*field;
        const char* dialog;
        const char* typing;
    } values[] = {
        {lblGearOD, txtGearOD, &BoreData::MajorDiameter, "Click to enter the major diameter of the involute.",
         "Enter the major diameter of the involute."},
        {lblGearID, txtGearID, &BoreData::MinorDiameter, "Click to enter the minor diameter of the involute.",
         "Enter the minor diameter of the involute."},
        {lblClearance, txtClearance, &BoreData::InvoluteClearance,
         "Click to enter the clearance of the saw eye.", "Enter the clearance of the saw eye."},
        {lblFilletRadius, txtFilletRadius, &BoreData::InvoluteFilletRadius,
         "Click to enter the radius off the inside and outside corners.",
         "Enter the radius off the inside and outside corners."},
    };
    for (const auto& v : values) {
        ValueBox* b = Bind(v.label, v.box);
        b->setBoxTexts(T{QString::fromLatin1(v.dialog), QString::fromLatin1(v.typing), std::nullopt});
        const auto field = v.field;
        // The prompt and the Enter handler reach the box by its member, through InvoluteBoxName.
        b->prompt = [this, field] { InvolutePrompt(field); };
        b->enter = [this, field] { InvoluteEnter(field); };
        b->leave = [this, b, field] { b->writeValue(WorkBore.*field); };
    }
}

// The list index is the size minus one; for example, size 3 selects entry 2. A size that is not in
// the table selects -1 with an empty text, which clears the choice.
void frmBoreEd::ShowInvoluteSizeEntry() {
    if (const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(WorkBore.InvoluteSize))
        Binder(QStringLiteral("txtSizeStyle"))->showEntry(row->size - 1, QString::fromLatin1(row->text));
    else
        Binder(QStringLiteral("txtSizeStyle"))->showEntry(-1, QString());
}

// The caller changes WorkBore first and passes the copy taken before the change. A refusal puts
// that copy back and reshows the size and every involute box.
bool frmBoreEd::RefusedInvolute(const BoreData& before) {
    if (!RefusedBore(WorkBore))
        return false;
    WorkBore = before;
    ShowInvoluteSizeEntry();
    RefreshInvoluteBoxes();
    return true;
}

void frmBoreEd::SizeStylePrompt() {
    const BoreData before = WorkBore;
    // A size that InvoluteSplineOf does not find is kept in the record but sets no sizes, and the
    // size entry is not reshown.
    if (EnterInvoluteSizeStyle(WorkBore.InvoluteSize)) {
        if (InvoluteSplineOf(WorkBore.InvoluteSize)) {
            SetInvoluteSplineSize();
            if (!RefusedInvolute(before))
                ShowInvoluteSizeEntry();
        }
        RefreshInvoluteBoxes();
    }
    RedrawBorePreview();
}

void frmBoreEd::RoundedTopPrompt() {
    // Without a chosen size the dialog is not shown, but the preview and the boxes are still
    // refreshed.
    if (SizeChosen()) {
        Flag16 rounded = WorkBore.RoundedTop;
        const BoreData before = WorkBore;
        if (EnterInvoluteRoundedTop(rounded)) {
            WorkBore.RoundedTop = rounded;
            const bool yes = isOn(rounded);
            if (!RefusedInvolute(before))
                Binder(QStringLiteral("txtTopRounded"))
                    ->showEntry(yes ? 0 : 1, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
    }
    RedrawBorePreview();
    RefreshInvoluteBoxes();
}

namespace {
// Any member other than the two diameters and the clearance maps to the fillet radius box.
const char* InvoluteBoxName(double BoreData::*field) {
    if (field == &BoreData::MajorDiameter)
        return "txtGearOD";
    if (field == &BoreData::MinorDiameter)
        return "txtGearID";
    if (field == &BoreData::InvoluteClearance)
        return "txtClearance";
    return "txtFilletRadius";
}
} // namespace

void frmBoreEd::InvolutePrompt(double BoreData::*field) {
    BoreData& b = WorkBore;
    ValueBox* box = Binder(QString::fromLatin1(InvoluteBoxName(field)));
    const bool diameter = field == &BoreData::MajorDiameter || field == &BoreData::MinorDiameter;
    // No dialog is shown until a size is chosen. The major diameter is also closed while the top
    // is rounded.
    const bool open = SizeChosen() && !(field == &BoreData::MajorDiameter && isOn(b.RoundedTop));
    if (open) {
        const std::int16_t size = b.InvoluteSize;
        const BoreData before = b;
        bool answered = false;
        // The dialogs write straight into WorkBore. The copy taken above lets a refusal undo the
        // answer.
        if (field == &BoreData::MajorDiameter)
            answered = EnterInvoluteOutsideDiameter(b.MajorDiameter, size);
        else if (field == &BoreData::MinorDiameter)
            answered = EnterInvoluteInsideDiameter(b.MinorDiameter, size);
        else if (field == &BoreData::InvoluteClearance)
            answered = EnterInvoluteClearance(b.InvoluteClearance);
        else
            answered = EnterInvoluteFilletRadius(b.InvoluteFilletRadius);
        if (answered) {
            b.*field = Rounded(b.*field);
            // The result is not needed: either way the box is rewritten with what the field holds
            // after the judgement.
            RefusedInvolute(before);
            box->writeValue(b.*field);
        }
    }
    RedrawBorePreview();
    // A diameter box that differs from the record is rewritten, even when no dialog was shown.
    if (diameter && !box->shows(b.*field))
        box->writeValue(b.*field);
}

void frmBoreEd::InvoluteEnter(double BoreData::*field) {
    BoreData& b = WorkBore;
    ValueBox* box = Binder(QString::fromLatin1(InvoluteBoxName(field)));
    const bool diameter = field == &BoreData::MajorDiameter || field == &BoreData::MinorDiameter;
    // A closed diameter ignores Enter entirely: nothing is judged, the box is not rewritten and
    // the focus does not move.
    if (diameter && (!SizeChosen() || (field == &BoreData::MajorDiameter && isOn(b.RoundedTop))))
        return;
    bool refused = false;
    if (const std::optional<double> typed = box->typedValue()) {
        double value = *typed;
        // A negative diameter is refused with a message here, unlike on a lobe spline, where it is
        // taken as none. A negative clearance or fillet radius goes on to its limit function.
        if (!std::isfinite(value) || (diameter && value < 0)) {
            ShowNotValid();
            refused = true;
        } else {
            // The clearance and the fillet radius are passed through their limit functions before
            // they are rounded and judged.
            if (field == &BoreData::InvoluteClearance)
                value = LimitInvoluteClearance(value);
            else if (field == &BoreData::InvoluteFilletRadius)
                value = LimitInvoluteFilletRadius(value);
            const BoreData before = b;
            b.*field = Rounded(value);
            // Judged as a round or lobe bore is: inside the blade and the pinholes.
            refused = RefusedInvolute(before);
        }
    }
    RedrawBorePreview();
    box->writeValue(b.*field);
    // The focus goes from the major diameter to the minor diameter, then to the clearance, then to
    // the fillet radius. The fillet radius is last and has no next box.
    QLineEdit* next = field == &BoreData::MajorDiameter       ? txtGearID
                      : field == &BoreData::MinorDiameter     ? txtClearance
                      : field == &BoreData::InvoluteClearance ? txtFilletRadius
                                                              : nullptr;
    // After an accepted fillet radius nothing is called, so the focus stays in that box.
    if (next != nullptr || refused)
        MoveOnUnlessRefused(refused, box->box(), next);
}

void frmBoreEd::ManufacturerPrompt() {
    // The dialog writes the name into WorkBore. A cancelled dialog leaves everything as it is.
    if (!EnterBoreManufacturer(WorkBore))
        return;
    const QString name = QString::fromLatin1(WorkBore.Manufacturer.trimmed());
    StoreManufacturer(name);
    // SelectManufacturerEntry takes a position in Settings().InvManufacturer as the list's index,
    // so the names are sorted before the list is refilled and selected.
    SortStringArray(Settings().InvManufacturer);
    if (!Settings().InvManufacturer.isEmpty()) {
        FillManufacturerList();
        SelectManufacturerEntry();
    }
    if (SizeChosen()) {
        RefreshInvoluteBoxes();
        RedrawBorePreview();
    }
}

void frmBoreEd::ManufacturerEnter() {
    const QString text = cboManufacturer->currentText().trimmed();
    // An empty text stores nothing but still moves the focus on. A refused name returns after its
    // warning, and the focus stays in the list.
    if (!text.isEmpty()) {
        if (!ManufacturerFits(text))
            return;
        StoreManufacturer(text);
        // The name joins the configured names, which are sorted before the list is refilled from
        // them.
        AddInvoluteManufacturer(text);
        SortStringArray(Settings().InvManufacturer);
        FillManufacturerList();
        {
            // Refilling the list replaces its text, so the typed name is put back with the signals
            // blocked.
            const QSignalBlocker quiet(cboManufacturer);
            cboManufacturer->setEditText(text);
        }
        if (SizeChosen()) {
            RefreshInvoluteBoxes();
            RedrawBorePreview();
        }
    }
    // The focus then moves on to the size and style list.
    cboSizeStyle->setFocus();
}

} // namespace vantrel
