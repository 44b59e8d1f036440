// The General tab of the tabbed input dialog: the shop data of the saw.
#include "document/ChoiceNames.h"
#include "document/EntryRules.h"
#include "input/InputLayout.h"
#include "input/frmInputData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace vantrel {

using namespace input;

namespace {

// Entries of the cboType list. The rows table makes that list take typing, held to a 25-character
// field, and StoreSawType puts the chosen or typed text into the record's TypeOfSaw.
const char* const kSawTypes[] = {"Edger Saw", "Plates Only", "Slot Saw", "Trim Saw", "Slabber", "Eased Edge"};
// Fills both cboFaceAlt and cboTopAlt. Each of those lists also takes typing, held to a
// 15-character field.
const char* const kAlternations[] = {"1 Left, 1 Right", "2 Left, 1 Right", "1 Left, 2 Right",
                                     "3 Left, 1 Right", "1 Left, 3 Right", "4 Left, 1 Right",
                                     "1 Left, 4 Right"};

// The tab index given to every row of both tables below.
constexpr int kGeneral = 0;
using G = SawGeneralData;

// The list's text, as a fixed field takes it (the list takes no more than the field holds).
std::string ListText(const QComboBox& list) {
    // Latin-1 matches the fixed field the text goes into. Typed text reaches this only after the
    // field's refusal in BuildGeneralTab has let it through.
    return list.currentText().toLatin1().toStdString();
}

// Hooked to click, Enter and leaving alike, so a typed saw type reaches the record on any of the
// three.
void StoreSawType(frmInputData& d, QComboBox& list) {
    d.record().General.TypeOfSaw = ListText(list);
}
// Hooked to click and leaving only. Pressing Enter in the list does not store the text until the
// list is left.
void StoreFaceAlternating(frmInputData& d, QComboBox& list) {
    d.record().General.FaceAlternating = ListText(list);
}
// Same as StoreFaceAlternating, but for the top alternation list.
void StoreTopAlternating(frmInputData& d, QComboBox& list) {
    d.record().General.TopAlternating = ListText(list);
}
// Takes the entry's position in the list as an index into kTipSizes. Text that matches no entry
// gives -1, and an index past the table's end is skipped, so TipSize stays as it was in both
// cases.
void ChooseTipSize(frmInputData& d, QComboBox& list) {
    // The position is looked up from the shown text rather than taken as the current index.
    const int i = list.findText(list.currentText());
    if (i >= 0 && i < static_cast<int>(kTipSizes.size()))
        d.record().General.TipSize = kTipSizes[static_cast<std::size_t>(i)].size;
}
// The entry's position, 0 to 2, is stored as the tip type and picks the picture. For example, the
// third entry stores 2 and shows "TipStell", while the first stores 0 and shows the empty picture
// name.
void ChooseTipType(frmInputData& d, QComboBox& list) {
    const int i = list.findText(list.currentText());
    // Any other position, including -1 for text that matches no entry, changes neither the record
    // nor the picture.
    if (i < 0 || i > 2)
        return;
    d.record().General.TipType = static_cast<std::int16_t>(i);
    d.ShowPicture(i == 0 ? "" : i == 1 ? "TipCarb" : "TipStell");
}

// Whole numbers of saws; Enter holds a negative count at 0, leaving at 1.
const BoxRow kGeneralBoxes[] = {
    {.control = "txtNumberOfSaws",
     .tab = kGeneral,
     .field = {.whole32 = &G::NumberOfSaws},
     .entry = Entry::Whole,
     .enter = {.text = Text::Plain, .limits = {{{.test = Test::Below, .value = 0, .show = Show::Rewrite}}}},
     .leave = {.text = Text::Plain, .limits = {{{.test = Test::Below, .value = 1, .show = Show::Rewrite}}}},
     .next = "cboType",
     .picture = ""},
    {.control = "txtPlateThick",
     .tab = kGeneral,
     .field = {.general = &G::PlateThickness},
     .enter = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .mirror = "txtHPPlateThick",
     .next = "txtKerf",
     .picture = "PlateTh"},
    {.control = "txtKerf",
     .tab = kGeneral,
     .field = {.general = &G::TipKerf},
     .enter = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .mirror = "txtHPToothWidth",
     .next = "txtFaceBevel",
     .picture = "TipKerf"},
    {.control = "txtFaceBevel",
     .tab = kGeneral,
     .field = {.general = &G::FaceBevel},
     .enter = {.limits = {{{.test = Test::NotAbove, .value = 0, .show = Show::Empty}}}},
     .leave = {.limits = {{{.test = Test::NotAbove, .value = 0, .show = Show::Empty}}}},
     .next = "cboFaceAlt",
     .picture = "FacBevel"},
    {.control = "txtTopBevel",
     .tab = kGeneral,
     .field = {.general = &G::TopBevel},
     .enter = {.text = Text::Bare, .limits = {{{.test = Test::NotAbove, .value = 0, .show = Show::Empty}}}},
     .leave = {.limits = {{{.test = Test::NotAbove, .value = 0, .show = Show::Empty}}}},
     .next = "cboTopAlt",
     .picture = "TopBevel"},
    // The whole part on Enter, the value as typed on leaving.
    {.control = "txtTension",
     .tab = kGeneral,
     .field = {.general = &G::Tension},
     .entry = Entry::WholeOnEnter,
     .enter = {.text = Text::Bare, .limits = {{{.test = Test::Below, .value = 0, .show = Show::Rewrite}}}},
     .leave = {.text = Text::Bare, .limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .next = "txtNumberOfSaws",
     .picture = "Tension"},
};

// The next names in both tables form one loop: txtNumberOfSaws, cboType, cboTipSize, cboTipType,
// txtPlateThick, txtKerf, txtFaceBevel, cboFaceAlt, txtTopBevel, cboTopAlt, txtTension, then back
// to txtNumberOfSaws. The tip type row's fixed picture "TipCarb" is later replaced by whatever
// ChooseTipType shows.
const ListRow kGeneralLists[] = {
    {.control = "cboType",
     .tab = kGeneral,
     .picture = "",
     .next = "cboTipSize",
     .click = StoreSawType,
     .onEnter = StoreSawType,
     .onLeave = StoreSawType},
    {.control = "cboTipSize",
     .tab = kGeneral,
     .picture = "TipSize",
     .next = "cboTipType",
     .click = ChooseTipSize},
    {.control = "cboTipType",
     .tab = kGeneral,
     .picture = "TipCarb",
     .next = "txtPlateThick",
     .click = ChooseTipType},
    {.control = "cboFaceAlt",
     .tab = kGeneral,
     .picture = "FaceAlt",
     .next = "txtTopBevel",
     .click = StoreFaceAlternating,
     .onLeave = StoreFaceAlternating},
    {.control = "cboTopAlt",
     .tab = kGeneral,
     .picture = "TopAlt",
     .next = "txtTension",
     .click = StoreTopAlternating,
     .onLeave = StoreTopAlternating},
};

} // namespace

// Makes the frame and the eleven label and control pairs, chains their tab order, and only then
// hands both tables to engine_.
void frmInputData::BuildGeneralTab(QWidget* page) {
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The position is in twips relative to the tab control. PlaceOnTab shifts it onto the page.
    PlaceOnTab(frame, 210, 1170, 3795, 3615);

    // A row with no entries becomes a text box. A row with entries becomes a list, and a
    // typedWidth above 0 also makes that list take typing.
    struct Row {
        const char* label;
        const char* caption;
        const char* control;
        std::span<const char* const> entries; // a list's entries; empty for a text box
        int typedWidth;                       // a list that takes typing: its field's width
        const char* what = nullptr;           // and what the field holds
    };
    // The order of these rows sets both their top-to-bottom order and the tab order.
    const Row rows[] = {
        {"lblNumOfSaws", "Number of Saws:", "txtNumberOfSaws", {}, 0},
        {"lblTypeOfSaw", "Type of Saw:", "cboType", kSawTypes, 25, "type of saw"},
        {"lblTipSize", "Tip Size:", "cboTipSize", kTipSizeNames, 0},
        {"lblTipType", "Type of Tips:", "cboTipType", kTipTypeNames, 0},
        {"lblPlateThick", "Plate Thickness:", "txtPlateThick", {}, 0},
        {"lblKerf", "Tip Kerf:", "txtKerf", {}, 0},
        {"lblFaceBevel", "Face Bevel:", "txtFaceBevel", {}, 0},
        {"lblFaceAlt", "Face Alternating:", "cboFaceAlt", kAlternations, 15, "face alternation"},
        {"lblTopBevel", "Top Bevel:", "txtTopBevel", {}, 0},
        {"lblTopAlt", "Top Alternating:", "cboTopAlt", kAlternations, 15, "top alternation"},
        {"lblTension", "Tension:", "txtTension", {}, 0},
    };
    // Each row sits 300 twips below the one before it, and its label sits 30 twips lower than its
    // control. For example, the third row (Tip Size) gets its list at 810 and its label at 840.
    int top = 210;
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        QLabel* label = MakeLabel(frame, r.label, r.caption);
        Place(label, 90, top + 30, 2055, 285);
        QWidget* c = nullptr;
        if (r.entries.empty()) {
            c = MakeBox(frame, r.control);
            Place(c, 1980, top, 1695, 285);
        } else {
            // Lists with a typedWidth of 0 keep an empty refusal, so MakeList leaves them closed
            // to typing.
            TextRefusal refusal;
            if (r.typedWidth > 0)
                refusal = [width = r.typedWidth, what = QString::fromLatin1(r.what)](const QString& text) {
                    return TextFieldRefusal(text, width, what);
                };
            c = MakeList(frame, r.control, r.entries, std::move(refusal));
            // Lists are made 315 twips high, against 285 for text boxes.
            Place(c, 1980, top, 1695, 315);
        }
        Register(c, label);
        // The first control has no predecessor, so the chain starts from it.
        if (previous != nullptr)
            setTabOrder(previous, c);
        previous = c;
        top += 300;
    }
    // Adding the tables is done after every control exists on the page.
    engine_->addBoxes(kGeneralBoxes);
    engine_->addLists(kGeneralLists);
}

} // namespace vantrel
