// The pinhole editor: window, set fields, set commands and send.
#include "editors/keyways_pinholes/frmPinholeEd.h"

#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "editors/PreviewPainter.h"
#include "editors/keyways_pinholes/frmRemoveSets.h"
#include "features/base/FeatureSets.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "features/views/EditorPreviews.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/PromptRoutines.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <bit>

namespace vantrel {

namespace {

// Each set has four rows, one per Field value from Number to StartAngle, so box loops run 0..3 and
// TypedEntry's Tab order wraps from StartAngle back to Number.
constexpr int kPinholeFields = 4;

// The rows are in the same order as the Field enum, so a row's index is the field number that the
// entry handlers receive.
const std::vector<HubSetEditor::FieldRow>& PinholeRows() {
    // The table is built once, on the first call, and returned by reference, so the constructor
    // can hold on to it.
    static const std::vector<HubSetEditor::FieldRow> rows = {
        {"lblNumber", "Number of Pinholes:", "txtNumber", "Click to enter number of pinholes.",
         "Enter the number of pinholes."},
        {"lblDiameter", "Diameter:", "txtDiameter", "Click to enter the pinhole diameter.",
         "Enter the pinhole diameter."},
        {"lblBoltCircle", "Bolt Circle:", "txtBoltCircle", "Click to enter the pinhole bolt circle.",
         "Enter the pinhole bolt circle."},
        {"lblStartAngle", "Start Angle:", "txtStartAngle", "Click to enter the pinhole start angle.",
         "Enter the pinhole start angle."},
    };
    return rows;
}

// Shows the fixed too-many text as information, for a count that JudgePinholeCount cut with that
// same text.
void ShowTooMany() {
    ShowMessage(QString::fromLatin1(kTooManyPinholes), ProgramTitle(), MsgIcon::Information);
}

// A set counts as empty only when all four values are zero; its Sets mark is not looked at.
bool SetEmpty(const PinholeSet& p) {
    return p.Number == 0 && p.Diameter == 0 && p.BoltCircle == 0 && p.StartAngle == 0;
}

} // namespace

frmPinholeEd::frmPinholeEd(QWidget* parent)
    : HubSetEditor(parent,
                   EditorFrameSetup{QStringLiteral("frmPinholeEd"), QStringLiteral("Pinhole Editor"),
                                    QStringLiteral("picViewer"), &AppSettings::PinholeDialog, 2,
                                    QStringLiteral(" Pinhole Editor\n\nSaw blade design for the workshop."),
                                    2, &EditorGeometry,
                                    HubSetMenus({"&Edit", "mnuItemAddSet", "&Add Set of Pinholes"},
                                                {"&Edit", "mnuItemRemoveSet", "&Remove Set of Pinholes"})},
                   PinholeRows(),
                   {QStringLiteral("First Set"), QStringLiteral("Second Set"), QStringLiteral("Third Set"),
                    QStringLiteral("Fourth Set")},
                   {150, 1650, 3150, 4650}, 1455, 435) {
    // Each frame is named by its index, so the third set's frame is fraPinholeInfo_2.
    for (int s = 0; s < SetCount(); ++s)
        SetFrame(s)->setObjectName(QStringLiteral("fraPinholeInfo_%1").arg(s));
    connect(action(QStringLiteral("mnuItemAddSet")), &QAction::triggered, this, &frmPinholeEd::AddPinholeSet);
    connect(action(QStringLiteral("mnuItemRemoveSet")), &QAction::triggered, this,
            &frmPinholeEd::RemovePinholeSetCommand);

    // The conditional has a double type, so the Number count is handed over as a double by value,
    // while every other field reads through ValueOf.
    BindValueBoxes([this](int s, int f) {
        return f == Number ? WorkPinholes.at(static_cast<std::size_t>(s)).Number : ValueOf(s, f);
    });

    // The load step.
    LockPinholeBoxes();
    // The boxes are locked for the mode before the first picture is drawn.
    RedrawPinholes();
}

// ---------------------------------------------------------------------------------------------
// Public members

void frmPinholeEd::GetPinholeData() {
    // The editor works on its own copy; TransferSaw is not touched until HandOver sends the
    // result.
    EditorSaw = TransferSaw;
    // A count from the file is held to the four sets shown before anything reads it.
    EditorSaw.PinholeSet[0].Sets = static_cast<std::int16_t>(ShownPinholeSets(EditorSaw.PinholeSet[0].Sets));
    // The arrays are cleared first because only four pinhole sets and three keyway sets are
    // copied, so the last entry of each stays empty.
    WorkPinholes = {};
    std::copy_n(EditorSaw.PinholeSet.begin(), 4, WorkPinholes.begin());
    WorkKeyways = {};
    std::copy_n(EditorSaw.KeywaySet.begin(), 3, WorkKeyways.begin());
    WorkBore = EditorSaw.Bore;
    importBore_ = ImportBoreEntities;
    // The editor opens with the sets in use, an incomplete one among them shown (empty) so it
    // can be completed or removed; every complete set is filled.
    const int inUse = std::max<int>(1, PinholeSetsInUse(WorkPinholes));
    // Frames from 0 up to the count are shown, and frames above it are left as they are; with no
    // set in use the count is 1, so only the first frame opens.
    for (int s = 0; s < inUse; ++s)
        SetFrame(s)->setVisible(true);
    for (int s : FilledPinholeSets(WorkPinholes))
        WriteSet(s);
    // The first set's Sets field holds the number of sets in use for the whole editor.
    WorkPinholes[0].Sets = static_cast<std::int16_t>(inUse);
    RedrawPinholePreview();
}

void frmPinholeEd::RedrawPinholes() {
    // The call names the base class, because the override RedrawEditor calls back into
    // RedrawPinholes and would recurse.
    EditorFrame::RedrawEditor();
}

void frmPinholeEd::UpdatePinholeData() {
    for (int s : FilledPinholeSets(WorkPinholes))
        WriteSet(s);
}

// ---------------------------------------------------------------------------------------------
// Picture and set routines

void frmPinholeEd::RedrawPinholePreview() {
    try {
        // The drawing may correct the keyway sets and the bore it is given; this editor hands
        // both back as it received them, so it draws copies.
        std::array<KeywaySet, 4> keyways = WorkKeyways;
        // The sets to draw are chosen from JudgedSaw, which has pinholes switched on, so the
        // working sets are drawn even when the saw arrived with pinholes off.
        BoreData bore = WorkBore;
        // A set the main window would not draw (a saw file's) is not drawn here either.
        std::array<PinholeSet, 5> drawn = PinholeSetsToDraw(JudgedSaw());
        EntityList list;
        BuildBorePreview(drawn, keyways, bore, true, importBore_, list);
        DrawHubEntities(list, *this, bore);
        SaveFeatureAnimationBackground(*this);
    } catch (const std::exception&) {
        // A picture that cannot be drawn leaves the editor usable.
    }
    // The redraw is counted even when the drawing threw.
    CountPreviewRedraw();
}

// Only Diameter and BoltCircle have their own case, and every other field yields StartAngle, so
// each caller handles Number through the set's Number itself.
double& frmPinholeEd::ValueOf(int set, int field) {
    PinholeSet& p = WorkPinholes.at(static_cast<std::size_t>(set));
    switch (field) {
    case Diameter:
        return p.Diameter;
    case BoltCircle:
        return p.BoltCircle;
    default:
        return p.StartAngle;
    }
}

// The count is written as a whole number and the other fields as values.
void frmPinholeEd::WriteBox(int set, int field) {
    if (field == Number)
        Binder(set, field)->writeCount(WorkPinholes.at(static_cast<std::size_t>(set)).Number);
    else
        Binder(set, field)->writeValue(ValueOf(set, field));
}

void frmPinholeEd::WriteSet(int set) {
    for (int f = 0; f < kPinholeFields; ++f)
        WriteBox(set, f);
}

// Later sets take their own place plus one as a mark, so the third set (index 2) gets 3; the first
// set's Sets is the count, so it is only raised from 0 to 1.
void frmPinholeEd::MarkPinholeSet(int set) {
    if (set >= 1)
        WorkPinholes.at(static_cast<std::size_t>(set)).Sets = static_cast<std::int16_t>(set + 1);
    else if (WorkPinholes[0].Sets == 0)
        WorkPinholes[0].Sets = 1;
}

// The set's values are emptied and its four boxes blanked; the frame's visibility is left alone.
void frmPinholeEd::ClearPinholeSet(int set) {
    EmptyPinholeSet(WorkPinholes.at(static_cast<std::size_t>(set)));
    for (int f = 0; f < kPinholeFields; ++f)
        Binder(set, f)->write(QString());
}

// Only the four values move; each set keeps its own Sets mark, which RemovePinholeSets sets again
// afterwards.
void frmPinholeEd::MovePinholeSet(int source, int target) {
    const PinholeSet& from = WorkPinholes.at(static_cast<std::size_t>(source));
    PinholeSet& to = WorkPinholes.at(static_cast<std::size_t>(target));
    to.Number = from.Number;
    to.Diameter = from.Diameter;
    to.BoltCircle = from.BoltCircle;
    to.StartAngle = from.StartAngle;
    for (int f = 0; f < kPinholeFields; ++f) {
        // The text goes as it stands; a box that still shows what was written keeps its value.
        ValueBox* b = Binder(source, f);
        // A box still showing the written value is written again from the copied number; an edited
        // or empty box passes its raw text, so a half-typed entry moves as it is.
        if (b->untouched() && !b->text().isEmpty())
            WriteBox(target, f);
        else
            Binder(target, f)->write(b->text());
    }
    // The source is cleared last, after the target has taken its values, so a move onto itself
    // would lose the set; the callers only move when the source and target differ.
    ClearPinholeSet(source);
}

void frmPinholeEd::RemovePinholeSets(int mask) {
    if (mask < 1 || mask > 15)
        return;
    // The new count is taken before anything is cleared, from the count held to the sets shown.
    const int count = SetsAfterRemoving(ShownPinholeSets(WorkPinholes[0].Sets), mask);
    const int removed = std::popcount(static_cast<unsigned>(mask));
    // With mask 5 (the first and third sets), sets 0 and 2 are cleared here.
    for (int s = SetCount() - 1; s >= 0; --s)
        if ((mask & (1 << s)) != 0)
            ClearPinholeSet(s);
    // The kept sets close up in order: with mask 5, set 1 moves to 0 and set 3 moves to 1, so the
    // former second and fourth sets become the first and second.
    int place = 0;
    for (int s = 0; s < SetCount(); ++s) {
        if ((mask & (1 << s)) != 0)
            continue;
        if (s != place)
            MovePinholeSet(s, place);
        ++place;
    }
    // The count, and the marks of the sets by their new places.
    WorkPinholes[0].Sets = static_cast<std::int16_t>(count);
    // A set below the count, or one still holding values, is marked with its place plus one; the
    // others are marked 0.
    for (int s = 1; s < SetCount(); ++s) {
        PinholeSet& p = WorkPinholes[static_cast<std::size_t>(s)];
        p.Sets = static_cast<std::int16_t>(s < count || !SetEmpty(p) ? s + 1 : 0);
    }
    // One frame is hidden per set removed, from the fourth downwards: mask 5 hides the fourth and
    // third frames, and mask 15 hides the fourth, third and second, but never the first.
    for (int k = 0; k < removed && SetCount() - 1 - k >= 1; ++k)
        SetFrame(SetCount() - 1 - k)->setVisible(false);
}

void frmPinholeEd::ClearPinholeSets() {
    for (int s = 0; s < SetCount(); ++s) {
        EmptyPinholeValues(WorkPinholes[static_cast<std::size_t>(s)]);
        for (int f = 0; f < kPinholeFields; ++f)
            Binder(s, f)->write(QString());
        if (s > 0)
            SetFrame(s)->setVisible(false);
    }
    WorkPinholes[0].Sets = 1;
}

void frmPinholeEd::NewCommand() {
    ClearPinholeSets();
    RedrawPinholePreview();
}

// The message is only a warning: the count that PinholeSetsAfterAdding returns is still applied,
// and its last frame shown, so that count must be at least 1.
void frmPinholeEd::AddPinholeSet() {
    const SetsAdded added = PinholeSetsAfterAdding(WorkPinholes);
    if (added.refused)
        ShowMessage(QStringLiteral("You must enter all data for previous pinholes"), ProgramTitle());
    WorkPinholes[0].Sets = static_cast<std::int16_t>(added.count);
    SetFrame(added.count - 1)->setVisible(true);
}

void frmPinholeEd::RemovePinholeSetCommand() {
    // A cancelled dialog gives mask 0, which RemovePinholeSets ignores, so only the picture is
    // redrawn.
    const int mask = frmRemovePinholes::Ask(this);
    RemovePinholeSets(mask);
    RedrawPinholePreview();
}

// ---------------------------------------------------------------------------------------------
// Fields

void frmPinholeEd::DialogEntry(int set, int field) {
    PinholeSet& p = WorkPinholes.at(static_cast<std::size_t>(set));
    const int places = Settings().DecimalPlaces;
    switch (field) {
    case Number: {
        std::int16_t n = p.Number;
        bool refused = false;
        // A false return means the prompt was cancelled, and the set keeps its count.
        if (!EnterPinholeNumber(n, refused))
            break;
        if (refused) {
            ShowNotValid();
            break;
        }
        // Held to 24, and to the most of the set's diameter that fit without overlapping, with
        // the one limit that holds it; a count that leaves the set on other holes is refused.
        const SetCountAnswer fits = JudgePinholeCount(n, JudgedSaw(), set);
        if (fits.refused) {
            ShowMessage(fits.told, ProgramTitle());
            break;
        }
        // A count cut to fit is reported and then lowered, so an entry of 30 cut to 24 stores 24.
        if (fits.count < n) {
            if (fits.told == QString::fromLatin1(kTooManyPinholes))
                ShowTooMany();
            else
                ShowMessage(fits.told, ProgramTitle(), MsgIcon::Information);
            n = static_cast<std::int16_t>(fits.count);
        }
        p.Number = n;
        WriteBox(set, Number);
        MarkPinholeSet(set);
        // A count of 0 empties the whole set and blanks its boxes.
        if (n == 0)
            ClearPinholeSet(set);
        break;
    }
    default: {
        // The prompt edits the stored value in place, so the old value is kept in `before` and put
        // back if the set is refused.
        double& v = ValueOf(set, field);
        const double before = v;
        const bool answered = field == Diameter     ? EnterPinholeDiameter(v)
                              : field == BoltCircle ? EnterPinholeBoltCircle(v)
                                                    : EnterPinholeStartAngle(v);
        if (!answered)
            break;
        if (RefusedOffTheBlade(set, field, before)) {
            v = before;
            break;
        }
        // An accepted start angle is normalized, and every accepted value is rounded to the set
        // number of decimal places, before it is shown.
        if (field == StartAngle)
            NormalizeAngle(v);
        v = RoundDecimals(v, places);
        WriteBox(set, field);
        MarkPinholeSet(set);
        break;
    }
    }
    // The picture is redrawn after every dialog entry, whether it was accepted, refused or
    // cancelled.
    RedrawPinholePreview();
}

void frmPinholeEd::TypedEntry(int set, int field) {
    // Tab order wraps, so StartAngle (3) moves the focus to Number (0).
    const int next = (field + 1) % kPinholeFields;
    if (KeepsStoredValue(set, field)) {
        // Nothing was typed over what the box shows: the stored value stays as it is.
        FocusBox(set, next);
        if (field == Number)
            RedrawPinholePreview();
        return;
    }
    PinholeSet& p = WorkPinholes.at(static_cast<std::size_t>(set));
    double v = field == Number ? 0.0 : ValueOf(set, field);
    // A box that cannot be evaluated keeps the focus, and the stored value is unchanged.
    if (!EvaluateBox(set, field, v)) {
        FocusBox(set, field);
        if (field == Number)
            RedrawPinholePreview();
        return;
    }
    if (field == Number) {
        const SetCountAnswer n = JudgePinholeCount(v, JudgedSaw(), set);
        // Any text is shown, including the note for a count that was cut but accepted.
        if (!n.told.isEmpty())
            ShowMessage(n.told, ProgramTitle(), MsgIcon::Information);
        if (n.refused) {
            // Beyond the count: the set keeps its number, shown again, and the box the focus.
            WriteBox(set, Number);
            FocusBox(set, Number);
            RedrawPinholePreview();
            return;
        }
        p.Number = static_cast<std::int16_t>(n.count);
        WriteBox(set, Number);
        MarkPinholeSet(set);
        // A zero count empties the set and keeps the focus on Number for a fresh entry.
        if (p.Number == 0) {
            ClearPinholeSet(set);
            FocusBox(set, Number);
        } else {
            FocusBox(set, next);
        }
        RedrawPinholePreview();
        return;
    }
    if (field == StartAngle)
        NormalizeAngle(v);
    const double before = ValueOf(set, field);
    // The new value is stored before it is judged, because RefusedOffTheBlade reads the entered
    // set from the working sets and gets the old value only through `before`.
    ValueOf(set, field) = v;
    if (RefusedOffTheBlade(set, field, before)) {
        // The value the set had stays, shown again, and the box keeps the focus.
        ValueOf(set, field) = before;
        WriteBox(set, field);
        FocusBox(set, field);
        // After a refusal there is no redraw, since the stored value is back to what was drawn.
        return;
    }
    WriteBox(set, field);
    RedrawPinholePreview();
    FocusBox(set, next);
    MarkPinholeSet(set);
}

// Four sets are copied, and pinholes are forced on, so the rules judge the working sets whatever
// the saw's own switch says.
SawData frmPinholeEd::JudgedSaw() const {
    SawData saw = EditorSaw;
    std::copy_n(WorkPinholes.begin(), 4, saw.PinholeSet.begin());
    saw.HasPinholes = kOn;
    return saw;
}

bool frmPinholeEd::RefusedOffTheBlade(int set, int field, double before) {
    // A start angle, or any other field, is judged as PinholeValue::Any.
    const PinholeValue entered = field == Diameter     ? PinholeValue::Diameter
                                 : field == BoltCircle ? PinholeValue::BoltCircle
                                                       : PinholeValue::Any;
    // Judged on the sets as they were before the entry.
    SawData was = JudgedSaw();
    // `entry` keeps the set as entered, and the copy's field gets `before` back; a diameter
    // changed from 10 to 12 is judged with 10 in the saw and 12 as the entry.
    PinholeSet& old = was.PinholeSet.at(static_cast<std::size_t>(set));
    const PinholeSet entry = old;
    (field == Diameter ? old.Diameter : field == BoltCircle ? old.BoltCircle : old.StartAngle) = before;
    // An empty text means the entry fits.
    const QString fault = JudgePinholeEntry(was, set, entry, entered);
    if (fault.isEmpty())
        return false;
    ShowMessage(fault, ProgramTitle());
    return true;
}

void frmPinholeEd::RewriteBox(int set, int field) {
    WriteBox(set, field);
}

void frmPinholeEd::KeyReleased(int set, int field) {
    (void)set;
    // The picture follows each key only while typing into a Number box.
    if (!DialogMode() && field == Number)
        RedrawPinholePreview();
}

void frmPinholeEd::TypingClick(int, int field, bool onCaption) {
    // Clicks redraw the picture, except a click on the Number caption.
    if (!(onCaption && field == Number))
        RedrawPinholePreview();
}

// ---------------------------------------------------------------------------------------------
// Send

bool frmPinholeEd::SawToSend(SawData& saw) const {
    // The count sent is worked out afresh from the sets, and pinholes are switched off when no set
    // would be drawn; EditorSaw itself is not changed.
    saw = EditorSaw;
    std::copy_n(WorkPinholes.begin(), 4, saw.PinholeSet.begin());
    saw.PinholeSet[0].Sets = PinholeSetsInUse(saw.PinholeSet);
    saw.HasPinholes = DrawnPinholeSets(saw.PinholeSet).empty() ? kOff : kOn;
    return true;
}

bool frmPinholeEd::HandOver() {
    // The keyways and bore go back as the editor received them, because the preview only ever drew
    // copies of them.
    std::copy_n(WorkPinholes.begin(), 4, EditorSaw.PinholeSet.begin());
    std::copy_n(WorkKeyways.begin(), 3, EditorSaw.KeywaySet.begin());
    EditorSaw.Bore = WorkBore;
    RedrawPinholePreview();
    TransferPinholeToViewer(EditorSaw);
    return true;
}

} // namespace vantrel
