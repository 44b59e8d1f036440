// The keyway editor: window, set fields, set commands and send.
#include "editors/keyways_pinholes/frmKeywayEd.h"

#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "editors/PreviewPainter.h"
#include "editors/keyways_pinholes/frmRemoveSets.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Keyways.h"
#include "features/export/EntryOutline.h"
#include "features/rules/BoreEntryRules.h"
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

namespace vantrel {

namespace {

constexpr int kKeywayFields = 5;

const std::vector<HubSetEditor::FieldRow>& KeywayRows() {
    static const std::vector<HubSetEditor::FieldRow> rows = {
        {"lblNumber", "Number of Keyways", "txtNumber", "Click to enter number of keyways.",
         "Enter the number of keyways."},
        {"lblWidth", "Width:", "txtWidth", "Click to enter the width of the keyways.",
         "Enter the width of the keyways."},
        {"lblDepth", "Depth:", "txtDepth", "Click to enter the depth of the keyways.",
         "Enter the depth of the keyways."},
        {"lblRadius", "Fillet Radius:", "txtRadius", "Click to enter the radius of the fillet.",
         "Enter the radius of the fillet."},
        {"lblStartAngle", "Start Angle:", "txtStartAngle", "Click to enter the start angle of the keyways.",
         "Enter the start angle of the keyways."},
    };
    return rows;
}

void ShowTooMany() {
    ShowMessage(QString::fromLatin1(kTooManyKeyways), ProgramTitle(), MsgIcon::Information);
}

void ShowKeywayTooWide() {
    ShowMessage(QString::fromLatin1(kKeywayTooWide), ProgramTitle());
}

KeywayValue ValueOfField(int field) {
    switch (field) {
    case frmKeywayEd::Number:
        return KeywayValue::Number;
    case frmKeywayEd::Width:
        return KeywayValue::Width;
    case frmKeywayEd::Depth:
        return KeywayValue::Depth;
    case frmKeywayEd::Radius:
        return KeywayValue::FilletRadius;
    default:
        return KeywayValue::StartAngle;
    }
}

} // namespace

frmKeywayEd::frmKeywayEd(QWidget* parent)
    : HubSetEditor(parent,
                   EditorFrameSetup{QStringLiteral("frmKeywayEd"), QStringLiteral("Keyway Editor"),
                                    QStringLiteral("picViewer"), &AppSettings::KeywayDialog, 3,
                                    QStringLiteral(" Keyway Editor\n\nSaw blade design for the workshop."), 2,
                                    &EditorGeometry,
                                    HubSetMenus({"&Edit", "mnuItemAddSet", "&Add Set of Keyways"},
                                                {"&Edit", "mnuItemRemoveSet", "&Remove Set of Keyways"})},
                   KeywayRows(), {QStringLiteral("First Set"), QStringLiteral("Second Set")}, {210, 2070},
                   1755, 565) {
    for (int s = 0; s < SetCount(); ++s)
        SetFrame(s)->setObjectName(QStringLiteral("fraKeywayInfo_%1").arg(s));
    connect(action(QStringLiteral("mnuItemAddSet")), &QAction::triggered, this, &frmKeywayEd::AddKeywaySet);
    connect(action(QStringLiteral("mnuItemRemoveSet")), &QAction::triggered, this,
            &frmKeywayEd::RemoveKeywaySetCommand);

    BindValueBoxes([this](int s, int f) {
        return f == Number ? WorkKeyways.at(static_cast<std::size_t>(s)).Number : ValueOf(s, f);
    });

    // The load step.
    LockKeywayBoxes();
    RedrawKeyways();
}

// ---------------------------------------------------------------------------------------------
// Public members

void frmKeywayEd::GetKeywayData() {
    EditorSaw = TransferSaw;
    // A count from the file is held to the two sets shown before anything reads it.
    const int sets = ShownKeywaySets(EditorSaw.KeywaySet[0].Sets);
    EditorSaw.KeywaySet[0].Sets = static_cast<std::uint8_t>(sets);
    SetFrame(0)->setVisible(true);
    SetFrame(1)->setVisible(sets == 2);
    WorkKeyways = {};
    std::copy_n(EditorSaw.KeywaySet.begin(), 3, WorkKeyways.begin());
    WorkPinholes = {};
    std::copy_n(EditorSaw.PinholeSet.begin(), 4, WorkPinholes.begin());
    WorkBore = EditorSaw.Bore;
    importBore_ = ImportBoreEntities;
    DisplayKeywayInfo();
    RedrawKeywayPreview();
}

void frmKeywayEd::RedrawKeyways() {
    EditorFrame::RedrawEditor();
}

void frmKeywayEd::DisplayKeywayInfo() {
    for (int s : FilledKeywaySets(WorkKeyways))
        for (int f = 0; f < kKeywayFields; ++f)
            WriteBox(s, f);
}

// ---------------------------------------------------------------------------------------------
// Picture and set routines

void frmKeywayEd::RedrawKeywayPreview() {
    try {
        // The drawing fits the second set's count to the first's and corrects both start
        // angles, as the main window will when it takes the sets: the working sets take what
        // was drawn, and the boxes show it.
        std::array<KeywaySet, 4> drawn = WorkKeyways;
        EntityList list;
        BuildKeywayPreview(drawn, WorkPinholes, WorkBore, importBore_, list);
        for (std::size_t s : {0u, 1u}) {
            WorkKeyways[s].Number = drawn[s].Number;
            WorkKeyways[s].StartAngle = drawn[s].StartAngle;
        }
        Boxes().showStored();
        DrawKeywayEntities(list, *this);
        SaveFeatureAnimationBackground(*this);
    } catch (const std::exception&) {
        // A picture that cannot be drawn leaves the editor usable.
    }
    CountPreviewRedraw();
}

double& frmKeywayEd::ValueOf(int set, int field) {
    KeywaySet& k = WorkKeyways.at(static_cast<std::size_t>(set));
    switch (field) {
    case Width:
        return k.Width;
    case Depth:
        return k.Depth;
    case Radius:
        return k.FilletRadius;
    default:
        return k.StartAngle;
    }
}

bool frmKeywayEd::RefusedEntry(int set, int field, const KeywaySet& entered) const {
    // Judged on the saw as it was before the entry, its pinholes as the main window draws them.
    SawData was = EditorSaw;
    std::copy_n(WorkKeyways.begin(), 3, was.KeywaySet.begin());
    was.Bore = WorkBore;
    const QString refusal = JudgeKeywayEntry(was, set, entered, ValueOfField(field));
    if (refusal.isEmpty())
        return false;
    ShowMessage(refusal, ProgramTitle());
    return true;
}

void frmKeywayEd::WriteBox(int set, int field) {
    if (field == Number)
        Binder(set, field)->writeCount(WorkKeyways.at(static_cast<std::size_t>(set)).Number);
    else
        Binder(set, field)->writeValue(ValueOf(set, field));
}

void frmKeywayEd::LimitKeywayFilletRadius(int set) {
    // The limit is kept as the boxes show it.
    LimitKeywayFillet(WorkKeyways.at(static_cast<std::size_t>(set)), Settings().DecimalPlaces);
    WriteBox(set, Radius);
}

void frmKeywayEd::ClearKeywaySet(int set) {
    EmptyKeywaySet(WorkKeyways.at(static_cast<std::size_t>(set)));
    for (int f = 0; f < kKeywayFields; ++f)
        Binder(set, f)->write(QString());
}

void frmKeywayEd::MoveKeywaySet(int source, int target) {
    const KeywaySet& from = WorkKeyways.at(static_cast<std::size_t>(source));
    KeywaySet& to = WorkKeyways.at(static_cast<std::size_t>(target));
    to.Sets = from.Sets;
    to.Number = from.Number;
    to.Width = from.Width;
    to.Depth = from.Depth;
    to.FilletRadius = from.FilletRadius;
    to.StartAngle = from.StartAngle;
    for (int f = 0; f < kKeywayFields; ++f) {
        // The text goes as it stands; a box that still shows what was written keeps its value.
        ValueBox* b = Binder(source, f);
        if (b->untouched())
            WriteBox(target, f);
        else
            Binder(target, f)->write(b->text());
    }
    ClearKeywaySet(source);
}

void frmKeywayEd::RemoveKeywaySets(int mask) {
    if (mask < 1 || mask > 3)
        return;
    const int left = SetsAfterRemoving(ShownKeywaySets(WorkKeyways[0].Sets), mask);
    switch (mask) {
    case 1:
        ClearKeywaySet(0);
        MoveKeywaySet(1, 0);
        break;
    case 2:
        ClearKeywaySet(1);
        break;
    default:
        ClearKeywaySet(0);
        ClearKeywaySet(1);
        break;
    }
    WorkKeyways[0].Sets = static_cast<std::uint8_t>(left);
    SetFrame(1)->setVisible(WorkKeyways[0].Sets >= 2);
}

void frmKeywayEd::AddKeywaySet() {
    const SetsAdded added = KeywaySetsAfterAdding(WorkKeyways);
    if (added.refused)
        ShowMessage(QStringLiteral("You must enter all data for previous keyways"), ProgramTitle());
    WorkKeyways[0].Sets = static_cast<std::uint8_t>(added.count);
    SetFrame(added.count - 1)->setVisible(true);
}

void frmKeywayEd::RemoveKeywaySetCommand() {
    const int mask = frmRemoveKeyways::Ask(this);
    RemoveKeywaySets(mask);
    RedrawKeywayPreview();
}

void frmKeywayEd::NewKeyways() {
    RemoveKeywaySets(3);
    RedrawKeywayPreview();
}

// ---------------------------------------------------------------------------------------------
// Fields

void frmKeywayEd::DialogEntry(int set, int field) {
    KeywaySet& k = WorkKeyways.at(static_cast<std::size_t>(set));
    const int places = Settings().DecimalPlaces;
    switch (field) {
    case Number: {
        std::uint8_t n = k.Number;
        bool refused = false;
        if (!EnterKeywayNumber(n, refused))
            break;
        if (refused) {
            ShowNotValid();
            break;
        }
        const bool tooMany = n > kMaxKeywaysPerSet;
        if (tooMany)
            n = kMaxKeywaysPerSet;
        // Keyways that would not fit, or would cut into the pinholes, are refused with that limit
        // alone: the count the set had stays.
        KeywaySet entered = k;
        entered.Number = n;
        if (RefusedEntry(set, Number, entered))
            break;
        if (tooMany)
            ShowTooMany();
        k.Number = n;
        WriteBox(set, Number);
        if (n == 0)
            ClearKeywaySet(set);
        break;
    }
    case Width:
    case Depth:
    case Radius: {
        double& v = ValueOf(set, field);
        const double before = v;
        const bool answered = field == Width   ? EnterKeywayWidth(v)
                              : field == Depth ? EnterKeywayDepth(v)
                                               : EnterKeywayRadius(v);
        if (!answered)
            break;
        if (field == Width && !KeywayWidthFits(v, WorkBore.BoreDiameter)) {
            // Refused: the width the set had stays.
            ShowKeywayTooWide();
            v = before;
            break;
        }
        {
            // Judged as the box will show it, on the set as it was; refused, the value the set had
            // stays.
            KeywaySet entered = k;
            (field == Width   ? entered.Width
             : field == Depth ? entered.Depth
                              : entered.FilletRadius) = RoundDecimals(v, places);
            const double answer = v;
            v = before;
            if (RefusedEntry(set, field, entered))
                break;
            v = answer;
        }
        LimitKeywayFilletRadius(set);
        if (field != Radius)
            RedrawKeywayPreview();
        v = RoundDecimals(v, places);
        WriteBox(set, field);
        break;
    }
    default: {
        double angle = k.StartAngle;
        if (!EnterKeywayStartAngle(angle))
            break;
        NormalizeAngle(angle);
        // Judged as the box will show it; refused, the angle the set had stays.
        KeywaySet entered = k;
        entered.StartAngle = RoundDecimals(angle, places);
        if (RefusedEntry(set, StartAngle, entered))
            break;
        k.StartAngle = angle;
        RedrawKeywayPreview();
        k.StartAngle = RoundDecimals(k.StartAngle, places);
        WriteBox(set, StartAngle);
        break;
    }
    }
    RedrawKeywayPreview();
}

void frmKeywayEd::TypedEntry(int set, int field) {
    const int next = (field + 1) % kKeywayFields;
    if (KeepsStoredValue(set, field)) {
        // Nothing was typed over what the box shows: the stored value stays as it is.
        FocusBox(set, next);
        RedrawKeywayPreview();
        return;
    }
    KeywaySet& k = WorkKeyways.at(static_cast<std::size_t>(set));
    double v = field == Number ? 0.0 : ValueOf(set, field);
    if (!EvaluateBox(set, field, v)) {
        if (field == Width || field == Depth)
            LimitKeywayFilletRadius(set);
        FocusBox(set, field);
        RedrawKeywayPreview();
        return;
    }
    switch (field) {
    case Number: {
        const SetCountAnswer n = TypedKeywayCount(v);
        if (n.refused) {
            // Beyond the count: the set keeps its number, shown again, and the box the focus.
            ShowMessage(n.told, ProgramTitle(), MsgIcon::Information);
            WriteBox(set, Number);
            FocusBox(set, Number);
            break;
        }
        KeywaySet entered = k;
        entered.Number = static_cast<std::uint8_t>(n.count);
        if (RefusedEntry(set, Number, entered)) {
            // Refused with that limit alone: the count the set had stays, shown again, and the
            // box keeps the focus.
            WriteBox(set, Number);
            FocusBox(set, Number);
            break;
        }
        if (!n.told.isEmpty())
            ShowMessage(n.told, ProgramTitle(), MsgIcon::Information);
        k.Number = static_cast<std::uint8_t>(n.count);
        WriteBox(set, Number);
        if (k.Number == 0) {
            ClearKeywaySet(set);
            FocusBox(set, Number);
        } else {
            FocusBox(set, next);
        }
        break;
    }
    case Width:
    case Depth:
    case Radius:
        if (field == Width && !KeywayWidthFits(v, WorkBore.BoreDiameter)) {
            // Refused: the width the set had stays, shown again, and the box keeps the focus.
            ShowKeywayTooWide();
            WriteBox(set, Width);
            FocusBox(set, Width);
            break;
        }
        {
            KeywaySet entered = k;
            (field == Width ? entered.Width : field == Depth ? entered.Depth : entered.FilletRadius) = v;
            if (RefusedEntry(set, field, entered)) {
                // As a width too wide: the value the set had stays, shown, the box focused.
                WriteBox(set, field);
                FocusBox(set, field);
                break;
            }
        }
        ValueOf(set, field) = v;
        LimitKeywayFilletRadius(set);
        if (field != Radius)
            RedrawKeywayPreview();
        WriteBox(set, field);
        FocusBox(set, next);
        break;
    default: {
        // A typed start angle stays exactly as typed; refused, the angle the set had stays,
        // shown, the box focused.
        KeywaySet entered = k;
        entered.StartAngle = v;
        if (RefusedEntry(set, StartAngle, entered)) {
            WriteBox(set, StartAngle);
            FocusBox(set, StartAngle);
            break;
        }
        k.StartAngle = v;
        RedrawKeywayPreview();
        WriteBox(set, StartAngle);
        FocusBox(set, next);
        break;
    }
    }
    RedrawKeywayPreview();
}

void frmKeywayEd::RewriteBox(int set, int field) {
    WriteBox(set, field);
}

void frmKeywayEd::KeyReleased(int, int) {
    RedrawKeywayPreview();
}

void frmKeywayEd::TypingClick(int, int, bool) {
    RedrawKeywayPreview();
}

// ---------------------------------------------------------------------------------------------
// Send

bool frmKeywayEd::SawToSend(SawData& saw) const {
    saw = EditorSaw;
    std::copy_n(WorkKeyways.begin(), 3, saw.KeywaySet.begin());
    saw.Bore = WorkBore;
    saw.HasKeyways = KeywaySetComplete(saw.KeywaySet[0]) ? kOn : kOff;
    return true;
}

bool frmKeywayEd::HandOver() {
    std::copy_n(WorkKeyways.begin(), 3, EditorSaw.KeywaySet.begin());
    EditorSaw.Bore = WorkBore;
    RedrawKeywayPreview();
    TransferKeywayToViewer(EditorSaw);
    return true;
}

} // namespace vantrel
