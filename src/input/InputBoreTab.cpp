// The Bore tab of the tabbed input dialog: the bore style, the round diameter, the standard lobe
// and involute splines, the imported DXF outline and the description of any other bore.
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreFields.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/export/EntryOutline.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "input/InputLayout.h"
#include "input/InputOk.h"
#include "input/frmInputData.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/DescriptionBox.h"
#include "widgets/ManufacturerList.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantrel {

using namespace input;

namespace {

constexpr int kBore = 3;

const char* const kYesNo[] = {"Yes", "No"};

// What a style's choice shows: the picture shown first, and whether the choice runs when the
// style is already stored (Other Bore empties the bore every time).
struct StyleChoice {
    std::uint8_t style;
    const char* picture;
    bool always;
};
const StyleChoice kStyleChoices[] = {
    {RoundBore, "RounBore", false},  {LobeSpline, "SplLobe", false}, {InvoluteSpline, "InvSpl", false},
    {ImportBore, "BoreStyl", false}, {OtherBore, "BoreStyl", true},
};

template <auto Member> constexpr Field BoreField() {
    return SetMember<&SawData::Bore, -1, Member>();
}

// Whether the bore `candidate` is refused on `saw`, the saw as OK takes it (JudgeBoreEntry:
// beyond the blade, more lobes than a drawing holds, lobes that overlap, a round bore the keyways
// entered no longer fit round, a bore over the pinholes or the slots entered, or an outline that
// cannot be cut), told when it is.
bool BoreRefused(const SawData& saw, const BoreData& candidate) {
    const QString fault = JudgeBoreEntry(AsOkTakesIt(saw), candidate);
    if (fault.isEmpty())
        return false;
    ShowMessage(fault, ProgramTitle());
    return true;
}

// A value that leaves a bore BoreRefused refuses is refused with the limit; the bore keeps its
// value.
template <auto Member> constexpr Field BoreFieldInsideTheBlade() {
    Field f = BoreField<Member>();
    f.set = [](SawData& saw, double v) {
        BoreData candidate = saw.Bore;
        if (!StoreChecked(candidate.*Member, v) || BoreRefused(saw, candidate))
            return false;
        saw.Bore = candidate;
        return true;
    };
    return f;
}

QString Formatted(double v) {
    return FormatDisplay(PlainNumberText(v));
}
double Rounded(double v) {
    return RoundDecimals(v, Settings().DecimalPlaces);
}

void SetKeywayFrames(frmInputData& d, bool enabled) {
    for (const char* name : {"fraKeywayInfo(0)", "fraKeywayInfo(1)"})
        if (QWidget* f = d.control(QString::fromLatin1(name)))
            f->setEnabled(enabled);
}

void ChooseBoreStyle(frmInputData& d, QComboBox& list) {
    SawData& s = d.record();
    for (const StyleChoice& c : kStyleChoices) {
        if (list.currentText() != BoreStyleName(c.style) || (!c.always && s.Bore.BoreStyle == c.style))
            continue;
        d.ShowPicture(c.picture);
        // The tab empties every bore value (and its boxes) whatever the style.
        d.ClearBoreData();
        if (c.style == InvoluteSpline)
            d.FillManufacturerList();
        SetBoreStyle(s.Bore, c.style, BoreStyleResets::Everything);
        // Keyways are cut only into a round bore: any other style closes and empties them.
        SetKeywayFrames(d, c.style == RoundBore);
        if (c.style != RoundBore) {
            d.ClearKeywaySet(0);
            d.ClearKeywaySet(1);
        }
        break;
    }
    d.ShowBoreStyleFields(s.Bore.BoreStyle);
}

void EnterBoreStyle(frmInputData& d, QComboBox& list) {
    if (list.currentText() == BoreStyleName(RoundBore))
        d.MoveFocusTo(QStringLiteral("txtBoreDia"));
    else if (list.currentText() == BoreStyleName(LobeSpline))
        d.MoveFocusTo(QStringLiteral("cboSplineNum"));
}

void ChooseSplineNumber(frmInputData& d, QComboBox& list) {
    if (const std::optional<int> n = LobeSplineNumberOfListText(list.currentText())) {
        d.record().Bore.SplineNumber = static_cast<std::int16_t>(*n);
        d.SetLobeSplineSize();
    }
}

// A manufacturer typed or picked: stored (the list takes no more than the field holds), and the
// involute boxes shown again once a size is chosen. An empty text keeps the last name.
void StoreManufacturer(frmInputData& d, const QString& text) {
    if (text.isEmpty())
        return;
    BoreData& b = d.record().Bore;
    b.Manufacturer = text.toLatin1().toStdString();
    d.fields().write("txtManufacturer", QString::fromLatin1(b.Manufacturer.str()));
    if (b.InvoluteSize > 0)
        d.RefreshInvoluteBoxes();
}

void ClickManufacturer(frmInputData& d, QComboBox& list) {
    StoreManufacturer(d, list.currentText());
}

// Enter in the manufacturer list: a new name joins the configured names (once, whatever its
// case and blanks) and the list is filled again in order.
void EnterManufacturer(frmInputData& d, QComboBox& list) {
    const QString text = list.currentText();
    if (text.isEmpty())
        return;
    StoreManufacturer(d, text);
    const QString name = QString::fromLatin1(d.saw().Bore.Manufacturer.trimmed()).trimmed();
    AddInvoluteManufacturer(name);
    SortStringArray(Settings().InvManufacturer);
    d.FillManufacturerList();
    {
        const QSignalBlocker quiet(&list);
        list.setEditText(name);
    }
    if (d.saw().Bore.InvoluteSize > 0)
        d.RefreshInvoluteBoxes();
}

// A size or a rounded top chosen from its list: a bore BoreEntryFault refuses is told, and the
// bore and the list stay as they were. True when the bore takes `candidate`.
bool TakeInvoluteChoice(frmInputData& d, QComboBox& list, const BoreData& candidate, int shownBefore) {
    BoreData& b = d.record().Bore;
    if (candidate == b)
        return true;
    if (BoreRefused(d.saw(), candidate)) {
        const QSignalBlocker quiet(&list);
        list.setCurrentIndex(shownBefore);
        return false;
    }
    b = candidate;
    return true;
}

void ChooseSizeStyle(frmInputData& d, QComboBox& list) {
    const BoreData& b = d.saw().Bore;
    if (const std::optional<int> k = InvoluteSizeOfText(list.currentText())) {
        BoreData candidate = b;
        candidate.InvoluteSize = static_cast<std::int16_t>(*k);
        SetInvoluteSplineSize(candidate);
        const std::optional<InvoluteSplineRow> was = InvoluteSplineOf(b.InvoluteSize);
        TakeInvoluteChoice(d, list, candidate, was ? was->size - 1 : -1);
    }
    d.RefreshInvoluteBoxes();
}

void ChooseRoundedTop(frmInputData& d, QComboBox& list) {
    BoreData candidate = d.saw().Bore;
    const int shownBefore = isOn(candidate.RoundedTop) ? 0 : 1;
    if (list.currentText() == QLatin1String("Yes"))
        candidate.RoundedTop = kOn;
    else if (list.currentText() == QLatin1String("No"))
        candidate.RoundedTop = kOff;
    TakeInvoluteChoice(d, list, candidate, shownBefore);
}

// The lobe boxes: the major diameter is rounded after it is shown, and a major diameter above 0
// holds the minor one below it and recognises a standard spline.
void LobeMajor(frmInputData& d, Path) {
    BoreData& b = d.record().Bore;
    b.MajorDiameter = Rounded(b.MajorDiameter);
    if (b.MajorDiameter > 0)
        d.SettleLobeDiameters();
    d.fields().write("txtSplineID", Formatted(b.MinorDiameter));
    b.MinorDiameter = Rounded(b.MinorDiameter);
}
void LobeMinor(frmInputData& d, Path) {
    BoreData& b = d.record().Bore;
    if (b.MajorDiameter > 0)
        d.SettleLobeDiameters();
    d.fields().write("txtSplineID", Formatted(b.MinorDiameter));
    b.MinorDiameter = Rounded(b.MinorDiameter);
}
void LobeDiameter(frmInputData& d, Path) {
    BoreData& b = d.record().Bore;
    b.LobeDiameter = Rounded(b.LobeDiameter);
}

// The involute boxes: Enter rounds the value, holds all four values within the limits of the
// size and shows the box's value; leaving only shows the record's value again.
template <double BoreData::*Member> void Involute(frmInputData& d, Path path, const char* box) {
    BoreData& b = d.record().Bore;
    if (path == Path::Enter) {
        b.*Member = Rounded(b.*Member);
        LimitInvoluteSplineValues(b);
    }
    d.fields().write(box, Formatted(b.*Member));
}
void GearOD(frmInputData& d, Path p) {
    Involute<&BoreData::MajorDiameter>(d, p, "txtGearOD");
}
void GearID(frmInputData& d, Path p) {
    Involute<&BoreData::MinorDiameter>(d, p, "txtGearID");
}
void Clearance(frmInputData& d, Path p) {
    Involute<&BoreData::InvoluteClearance>(d, p, "txtClearance");
}
void FilletRadius(frmInputData& d, Path p) {
    Involute<&BoreData::InvoluteFilletRadius>(d, p, "txtFilletRadius");
}

constexpr PathRule kRewrittenFormatted{.bad = Bad::Rewritten};
constexpr PathRule kNotNegative{.bad = Bad::Rewritten,
                                .limits = {{{.test = Test::Below, .value = 0, .show = Show::Rewrite}}}};

const BoxRow kBoreBoxes[] = {
    {.control = "txtBoreDia",
     .tab = kBore,
     .field = BoreFieldInsideTheBlade<&BoreData::BoreDiameter>(),
     .enter = kNotNegative,
     .leave = kNotNegative,
     .next = "cboBoreStyle",
     .picture = "BoreDia"},
    {.control = "txtSplineOD",
     .tab = kBore,
     .field = BoreField<&BoreData::MajorDiameter>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtSplineID",
     .picture = "SplMajDi",
     .also = LobeMajor},
    {.control = "txtSplineID",
     .tab = kBore,
     .field = BoreField<&BoreData::MinorDiameter>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtLobeDia",
     .picture = "SplMinDi",
     .also = LobeMinor},
    {.control = "txtLobeDia",
     .tab = kBore,
     .field = BoreFieldInsideTheBlade<&BoreData::LobeDiameter>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtNumLobes",
     .picture = "LobeDia",
     .also = LobeDiameter},
    {.control = "txtNumLobes",
     .tab = kBore,
     .field = BoreFieldInsideTheBlade<&BoreData::NumLobes>(),
     .entry = Entry::Whole,
     .enter = {.text = Text::Plain},
     .leave = {.text = Text::Plain},
     .next = "cboBoreStyle",
     .picture = "SpNumLob"},
    {.control = "txtGearOD",
     .tab = kBore,
     .field = BoreField<&BoreData::MajorDiameter>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtGearID",
     .picture = "InvOD",
     .also = GearOD},
    {.control = "txtGearID",
     .tab = kBore,
     .field = BoreField<&BoreData::MinorDiameter>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtClearance",
     .picture = "InvID",
     .also = GearID},
    {.control = "txtClearance",
     .tab = kBore,
     .field = BoreField<&BoreData::InvoluteClearance>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "txtFilletRadius",
     .picture = "Clearanc",
     .also = Clearance},
    {.control = "txtFilletRadius",
     .tab = kBore,
     .field = BoreField<&BoreData::InvoluteFilletRadius>(),
     .enter = kRewrittenFormatted,
     .leave = kRewrittenFormatted,
     .next = "cboBoreStyle",
     .picture = "FilletRa",
     .also = FilletRadius},
};

const ListRow kBoreLists[] = {
    {.control = "cboBoreStyle",
     .tab = kBore,
     .picture = "BoreStyl",
     .click = ChooseBoreStyle,
     .onEnter = EnterBoreStyle},
    {.control = "cboSplineNum",
     .tab = kBore,
     .picture = "SplSize",
     .next = "txtSplineOD",
     .click = ChooseSplineNumber,
     .onEnter = ChooseSplineNumber},
    // The manufacturer and size lists have no focus handling: the tab and picture stay.
    {.control = "cboManufacturer",
     .tab = kBore,
     .next = "cboSizeStyle",
     .click = ClickManufacturer,
     .onEnter = EnterManufacturer,
     .flags = NoTabSwitch},
    {.control = "cboSizeStyle",
     .tab = kBore,
     .next = "txtGearOD",
     .click = ChooseSizeStyle,
     .flags = NoTabSwitch},
    {.control = "cboTopRounded",
     .tab = kBore,
     .picture = "RoundTop",
     .click = ChooseRoundedTop,
     .flags = NoTabSwitch},
};

// The controls each style shows; the style list is always shown.
const char* const kRoundControls[] = {"txtBoreDia"};
const char* const kImportControls[] = {"txtFileName", "cmdImportBore"};
const char* const kLobeControls[] = {"cboSplineNum", "txtSplineOD", "txtSplineID", "txtLobeDia",
                                     "txtNumLobes"};
const char* const kOtherControls[] = {"txtOther"};
const char* const kInvoluteControls[] = {"cboManufacturer", "cboSizeStyle", "cboTopRounded",  "txtGearOD",
                                         "txtGearID",       "txtClearance", "txtFilletRadius"};
struct StyleGroup {
    std::uint8_t style;
    std::span<const char* const> controls;
};
const StyleGroup kGroups[] = {{RoundBore, kRoundControls},
                              {ImportBore, kImportControls},
                              {LobeSpline, kLobeControls},
                              {OtherBore, kOtherControls},
                              {InvoluteSpline, kInvoluteControls}};

} // namespace

void frmInputData::BuildBoreTab(QWidget* page) {
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("fraBoreInfo"));
    PlaceOnTab(frame, 210, 600, 3645, 5565);

    enum class Kind { Box, Locked, List, Editable, Button, Text };
    struct Row {
        int top;
        const char* label;
        const char* caption;
        int labelWidth;
        const char* control;
        Kind kind;
        std::span<const char* const> entries = {};
    };
    const Row rows[] = {
        {210, "lblBoreStyle", "Bore Style:", 1695, "cboBoreStyle", Kind::List, kBoreStyleListNames},
        {510, "lblBoreDia", "Diameter:", 1275, "txtBoreDia", Kind::Box},
        {510, "lblFileName", "File Name:", 2565, "txtFileName", Kind::Locked},
        {840, nullptr, nullptr, 0, "cmdImportBore", Kind::Button},
        {510, "lblSplineNum", "Spline Number:", 1665, "cboSplineNum", Kind::List, kLobeSplineListTexts},
        {810, "lblSplineOD", "Major Diameter:", 1665, "txtSplineOD", Kind::Locked},
        {1110, "lblSplineID", "Minor Diameter:", 1665, "txtSplineID", Kind::Locked},
        {1410, "lblLobeDia", "Lobe Diameter:", 1665, "txtLobeDia", Kind::Locked},
        {1710, "lblNumLobes", "Number of Lobes:", 1665, "txtNumLobes", Kind::Locked},
        {510, "lblManufacturer", "Manufacturer:", 1665, "cboManufacturer", Kind::Editable},
        {510, nullptr, nullptr, 0, "txtManufacturer", Kind::Box},
        {810, "lblSizeStyle", "Size and Style:", 1665, "cboSizeStyle", Kind::List, kInvoluteSizeTexts},
        {1110, "lblTopRounded", "Rounded Top:", 1665, "cboTopRounded", Kind::List, kYesNo},
        {1410, "lblGearOD", "Major Diameter:", 1665, "txtGearOD", Kind::Locked},
        {1710, "lblGearID", "Minor Diameter:", 1665, "txtGearID", Kind::Locked},
        {2010, "lblClearance", "Clearance:", 1665, "txtClearance", Kind::Locked},
        {2310, "lblFilletRadius", "Fillet Radius:", 1665, "txtFilletRadius", Kind::Locked},
        {810, "lblDescription", "Description:", 1845, "txtOther", Kind::Text},
    };
    for (const Row& r : rows) {
        QLabel* label = nullptr;
        if (r.label != nullptr) {
            label = MakeLabel(frame, r.label, r.caption);
            // The description's label stands above its box.
            Place(label, 150, r.kind == Kind::Text ? 540 : r.top + 30, r.labelWidth, 255);
        }
        QWidget* c = nullptr;
        switch (r.kind) {
        case Kind::Box:
        case Kind::Locked:
            c = MakeBox(frame, r.control, r.kind == Kind::Locked);
            Place(c, 1950, r.top, 1545, 285);
            break;
        case Kind::List:
        case Kind::Editable:
            c = MakeList(frame, r.control, r.entries,
                         r.kind == Kind::Editable ? TextRefusal([](const QString& text) {
                             return ManufacturerRefusal(text, RefusalOrder::CharacterFirst);
                         })
                                                  : TextRefusal());
            Place(c, 1950, r.top, 1545, 315);
            break;
        case Kind::Button: {
            auto* b = new QPushButton(QStringLiteral("Select File"), frame);
            b->setObjectName(QString::fromLatin1(r.control));
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            b->setAutoDefault(false);
            b->setDefault(false);
            Place(b, 1950, r.top, 1545, 315);
            connect(b, &QPushButton::clicked, this, &frmInputData::cmdImportBore_Click);
            c = b;
            break;
        }
        case Kind::Text:
            txtOther = new QPlainTextEdit(frame);
            txtOther->setObjectName(QString::fromLatin1(r.control));
            txtOther->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtOther->setTabChangesFocus(true);
            Place(txtOther, 150, r.top, 3345, 4635);
            connect(txtOther, &QPlainTextEdit::textChanged, this, &frmInputData::TakeOtherBoreText);
            c = txtOther;
            break;
        }
        Register(c, label);
    }
    static_cast<QLineEdit*>(control(QStringLiteral("txtManufacturer")))->setMaxLength(20);
    // The manufacturer's text is stored as it changes.
    QComboBox* manufacturer = list(QStringLiteral("cboManufacturer"));
    connect(manufacturer, &QComboBox::editTextChanged, this,
            [this](const QString& text) { StoreManufacturer(*this, text); });
    // As the form starts, with no style chosen: the style list alone. ("Select File" waits for
    // the Import Bore style, which is what keeps the file it chooses.)
    for (const StyleGroup& g : kGroups)
        for (const char* name : g.controls) {
            const QString n = QString::fromLatin1(name);
            control(n)->hide();
            if (QLabel* l = labelOf(n))
                l->hide();
        }
    control(QStringLiteral("txtManufacturer"))->hide();
    engine_->addBoxes(kBoreBoxes);
    engine_->addLists(kBoreLists);
}

void frmInputData::ShowBoreStyleFields(int style) {
    Pause();
    if (style < 0 || style > InvoluteSpline)
        return;
    control(QStringLiteral("cboBoreStyle"))->show();
    for (const StyleGroup& g : kGroups)
        for (const char* name : g.controls) {
            const QString n = QString::fromLatin1(name);
            control(n)->setVisible(g.style == style);
            if (QLabel* l = labelOf(n))
                l->setVisible(g.style == style);
        }
    control(QStringLiteral("txtManufacturer"))->hide();
}

void frmInputData::ClearBoreData() {
    saw_.HasBore = kOff;
    ClearBore(saw_.Bore, BoreClearing::Whole);
    for (const char* name :
         {"txtBoreDia", "txtFileName", "txtSplineOD", "txtSplineID", "txtLobeDia", "txtNumLobes", "txtGearOD",
          "txtGearID", "txtManufacturer", "txtFilletRadius", "txtClearance"})
        engine_->write(name, QString());
    // Taking the choice away is no choice: nothing is stored again.
    for (const char* name : {"cboSizeStyle", "cboSplineNum", "cboManufacturer"}) {
        QComboBox* l = list(QString::fromLatin1(name));
        const QSignalBlocker quiet(l);
        l->setCurrentIndex(-1);
        if (l->isEditable())
            l->setEditText(QString());
    }
}

void frmInputData::SetLobeSplineSize() {
    const BoreData& b = saw_.Bore;
    if (!vantrel::SetLobeSplineSize(saw_.Bore))
        return;
    engine_->write("txtSplineOD", Formatted(b.MajorDiameter));
    engine_->write("txtSplineID", Formatted(b.MinorDiameter));
    engine_->write("txtLobeDia", Formatted(b.LobeDiameter));
    engine_->write("txtNumLobes", BoxText(Text::Bare, b.NumLobes));
}

void frmInputData::SettleLobeDiameters() {
    if (const std::optional<int> n = vantrel::SettleLobeDiameters(saw_.Bore))
        SelectEntry(list(QStringLiteral("cboSplineNum")), *n - 1);
}

void frmInputData::FillManufacturerList() {
    FillInvoluteManufacturerList(*list(QStringLiteral("cboManufacturer")));
}

void frmInputData::RefreshInvoluteBoxes() {
    const BoreData& b = saw_.Bore;
    const std::pair<const char*, double> values[] = {{"txtGearOD", b.MajorDiameter},
                                                     {"txtGearID", b.MinorDiameter},
                                                     {"txtClearance", b.InvoluteClearance},
                                                     {"txtFilletRadius", b.InvoluteFilletRadius}};
    for (const auto& [name, value] : values) {
        const QString text = Formatted(value);
        if (box(QString::fromLatin1(name))->text() != text)
            engine_->write(name, text);
    }
    SelectEntry(list(QStringLiteral("cboTopRounded")), isOn(b.RoundedTop) ? 0 : 1);
}

// The file is only named here; the main window reads it when it builds the bore. A path the
// saw file cannot hold is refused, never cut.
void frmInputData::cmdImportBore_Click() {
    // Only an imported bore keeps a chosen file.
    if (saw_.Bore.BoreStyle != ImportBore)
        return;
    if (const std::optional<QString> chosen =
            ChooseBoreFile(saw_.Bore, box(QStringLiteral("txtFileName"))->text()))
        engine_->write("txtFileName", QFileInfo(*chosen).fileName());
}

// The description goes into the saw as it is typed, when the saw file can hold it.
void frmInputData::TakeOtherBoreText() {
    TakeBoreDescription(*txtOther, acceptedOtherText_, saw_.General);
}

} // namespace vantrel
