// The Power Requirements tab of the tabbed input dialog: the cutting conditions, what follows
// from them, and the suggested tooth designed from the area below the tip they require.
#include "document/Numbers.h"
#include "features/drawing/DrawingFit.h"
#include "geometry/ToothDesign.h"
#include "geometry/ToothFromArea.h"
#include "input/InputLayout.h"
#include "input/frmInputData.h"
#include "power/PowerFormulas.h"
#include "power/Species.h"
#include "widgets/ListFit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

#include <initializer_list>

namespace vantrel {

using namespace input;

namespace {

// The tab index that each box and list row of this tab carries as its .tab.
constexpr int kPower = 1;
using G = SawGeneralData;

// The derived values RunSteps can refresh. Each entry row names only the steps its value reaches,
// in the order they must run.
enum class Step { Refresh, Bite, RimSpeed, ToothPitch, SideClearance, RequiredArea, HorsePower };

// A result box shows its text, or nothing where the text says 0.
void ShowResult(frmInputData& d, const char* box, const QString& text) {
    // Only a text that is exactly "0" after trimming is blanked; for example " 0 " shows an empty
    // box, while any other text is shown untouched.
    d.fields().write(box, text.trimmed() == QLatin1String("0") ? QString() : text);
}

// Horse power is stored in the record before it is shown, so OK's HasPower (HorsePower > 0)
// follows the latest computation; a result of 0 leaves the box empty.
void ShowHorsePower(frmInputData& d) {
    SawData& s = d.record();
    G& g = s.General;
    g.HorsePower = HorsePower(g.WoodType.str(), g.TipKerf, s.AreaBelowTipRequired / 0.3, s.NumTeeth,
                              g.FeedRate, g.MaxDepthOfCut, g.RPM);
    d.fields().write("txtHorsePower",
                     g.HorsePower == 0 ? QString() : FormatDisplay(PlainNumberText(g.HorsePower)));
}

// The required area; while no tooth style has been chosen it also designs a suggested Square
// Back tooth from it. A tooth style chosen or entered on the Tooth Shape tab is never replaced.
void ShowRequiredArea(frmInputData& d) {
    SawData& s = d.record();
    // The area depends only on the bite and the maximum depth of cut, so Step::Bite must run
    // before this in any step list that changes the bite.
    s.AreaBelowTipRequired = RequiredAreaBelowTip(s.Bite, s.General.MaxDepthOfCut);
    // A zero area empties its box and returns before any tooth is designed, so no suggestion is
    // made from an empty cut.
    if (s.AreaBelowTipRequired == 0) {
        d.fields().write("txtAreaBelow", QString());
        return;
    }
    d.fields().write("txtAreaBelow", PlainNumberText(s.AreaBelowTipRequired));
    if (s.ToothStyle != NoToothStyle)
        return;
    // The design runs on a copy. A design that ends in any style other than Square Back leaves the
    // record exactly as it was.
    SawData suggested = s;
    DesignToothFromArea(suggested);
    if (suggested.ToothStyle != SquareBack)
        return; // nothing designed: the Tooth Shape tab stays as it is
    // The whole record is replaced by the designed copy, not only its tooth fields, and only then
    // are DesignTooth and ShowSuggestedTooth called.
    s = suggested;
    d.DesignTooth();
    d.ShowSuggestedTooth();
}

// The results are worked out from the record, never from the rounded texts of the boxes.
void RunSteps(frmInputData& d, std::initializer_list<Step> steps) {
    // Steps run strictly in the order listed, because later steps read what earlier ones stored.
    // For example, after a new RPM, Bite stores s.Bite, RequiredArea uses that bite, and
    // HorsePower uses the new area.
    SawData& s = d.record();
    for (Step step : steps) {
        switch (step) {
        case Step::Refresh:
            d.RefreshToothBoxes();
            break;
        case Step::Bite:
            // The bite goes into the record rather than only the box, since RequiredArea and OK
            // work from the stored value.
            s.Bite = BitePerTooth(s.General.FeedRate, s.General.RPM, s.NumTeeth);
            d.fields().write("txtBite", s.Bite == 0 ? QString() : PlainNumberText(s.Bite));
            break;
        case Step::RimSpeed:
            ShowResult(d, "txtRimSpeed", PlainNumberText(RimSpeed(s.Diameter, s.General.RPM)));
            break;
        case Step::ToothPitch: {
            // The pitch in the user's own number form.
            const double pitch = ToothPitch(s.Diameter, s.NumTeeth);
            // The box follows the current locale. For example, a pitch of 0.5 shows as "0,5" where
            // the locale uses a decimal comma.
            ShowResult(d, "txtToothPitch", QLocale().toString(pitch, 'g', QLocale::FloatingPointShortest));
            break;
        }
        case Step::SideClearance:
            ShowResult(d, "txtSideClearance",
                       PlainNumberText(SideClearance(s.General.PlateThickness, s.General.TipKerf)));
            break;
        case Step::RequiredArea:
            ShowRequiredArea(d);
            break;
        case Step::HorsePower:
            ShowHorsePower(d);
            break;
        }
    }
}

void ChooseWood(frmInputData& d, QComboBox& list) {
    // The list text is stored as Latin-1 in WoodType. Only horse power depends on the wood, so it
    // is the only result recomputed.
    d.record().General.WoodType = list.currentText().toLatin1().toStdString();
    ShowHorsePower(d);
}

// Every box takes its value on leaving; Enter only moves the focus.
constexpr unsigned kEntry = LeaveOnly | 0u;
// Result boxes have an empty field, so leaving them stores nothing and Enter only passes the focus
// on.
constexpr unsigned kResult = LeaveOnly | FocusOnly;

// The .next names form one loop in row order: the saw diameter through the feed rate, the wood
// list, then the results, and from Area Below back to the saw diameter. The first four rows also
// name a .mirror box for the same record field.
const BoxRow kPowerBoxes[] = {
    {.control = "txtHPSawOD",
     .tab = kPower,
     .field = {.value = &SawData::Diameter},
     .leave = {.limits = {{{.test = Test::Below, .value = 1, .show = Show::Rewrite}}}},
     .mirror = "txtDiameter",
     .next = "txtHPNumTeeth",
     .also =
         [](frmInputData& d, Path) {
             // The required area itself does not use the diameter. It is re-run so that a
             // suggested tooth, while no tooth style is set, is redesigned for the new diameter.
             RunSteps(d, {Step::RimSpeed, Step::RequiredArea, Step::ToothPitch});
         },
     .flags = kEntry},
    {.control = "txtHPNumTeeth",
     .tab = kPower,
     .field = {.whole16 = &SawData::NumTeeth},
     .entry = Entry::Whole,
     .leave = {.text = Text::Plain, .limits = {kTeethAtLeast, kTeethAtMost}},
     .mirror = "txtNumTeeth",
     .next = "txtHPPlateThick",
     .also =
         [](frmInputData& d, Path) {
             // The tooth boxes are refreshed first. Then the bite, which divides by the tooth
             // count, is updated before the area and horse power that use it.
             RunSteps(d, {Step::Refresh, Step::Bite, Step::ToothPitch, Step::RequiredArea, Step::HorsePower});
         },
     .flags = kEntry,
     .beyond = TeethBeyondTheirField},
    {.control = "txtHPPlateThick",
     .tab = kPower,
     .field = {.general = &G::PlateThickness},
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .mirror = "txtPlateThick",
     .next = "txtHPToothWidth",
     .also =
         [](frmInputData& d, Path) {
             // The plate thickness changes the area step only through the suggested tooth design;
             // the side clearance compares it with the kerf.
             RunSteps(d, {Step::RequiredArea, Step::SideClearance});
         },
     .flags = kEntry},
    {.control = "txtHPToothWidth",
     .tab = kPower,
     .field = {.general = &G::TipKerf},
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Empty}}}},
     .mirror = "txtKerf",
     .next = "txtRPMs",
     .also =
         [](frmInputData& d, Path) {
             // The kerf enters horse power directly and the side clearance together with the plate
             // thickness.
             RunSteps(d, {Step::RequiredArea, Step::HorsePower, Step::SideClearance});
         },
     .flags = kEntry},
    {.control = "txtRPMs",
     .tab = kPower,
     .field = {.whole32 = &G::RPM},
     .entry = Entry::Read,
     .leave = {.text = Text::Typed, .limits = {{{.test = Test::IsZero, .show = Show::Empty}}}},
     .next = "txtRimSpeed",
     .also =
         [](frmInputData& d, Path) {
             // A zero RPM empties the box rather than being kept. The bite, the rim speed and
             // everything that uses the bite follow the new speed.
             RunSteps(d, {Step::Bite, Step::RimSpeed, Step::RequiredArea, Step::HorsePower});
         },
     .flags = kEntry},
    {.control = "txtMaxDepth",
     .tab = kPower,
     .field = {.general = &G::MaxDepthOfCut},
     .entry = Entry::Read,
     .leave = {.text = Text::Typed, .limits = {{{.test = Test::IsZero, .show = Show::Empty}}}},
     .next = "txtFeedRate",
     .also =
         [](frmInputData& d, Path) {
             // The depth of cut enters both the required area and horse power, after the bite is
             // refreshed.
             RunSteps(d, {Step::Bite, Step::RequiredArea, Step::HorsePower});
         },
     .flags = kEntry},
    {.control = "txtFeedRate",
     .tab = kPower,
     .field = {.general = &G::FeedRate},
     .entry = Entry::Read,
     .leave = {.text = Text::Plain, .limits = {{{.test = Test::IsZero, .show = Show::Empty}}}},
     .next = "cboSpecificEnergy",
     .also =
         [](frmInputData& d, Path) {
             RunSteps(d, {Step::Bite, Step::RequiredArea, Step::HorsePower});
         },
     .flags = kEntry},
    {.control = "txtRimSpeed", .tab = kPower, .field = {}, .next = "txtMaxDepth", .flags = kResult},
    {.control = "txtBite", .tab = kPower, .field = {}, .next = "txtHorsePower", .flags = kResult},
    {.control = "txtHorsePower", .tab = kPower, .field = {}, .next = "txtToothPitch", .flags = kResult},
    {.control = "txtToothPitch", .tab = kPower, .field = {}, .next = "txtSideClearance", .flags = kResult},
    {.control = "txtSideClearance", .tab = kPower, .field = {}, .next = "txtAreaBelow", .flags = kResult},
    {.control = "txtAreaBelow", .tab = kPower, .field = {}, .next = "txtHPSawOD", .flags = kResult},
};

// The wood list has no focus handling of its own.
const ListRow kPowerLists[] = {
    {.control = "cboSpecificEnergy",
     .tab = kPower,
     .next = "txtBite",
     .click = ChooseWood,
     .flags = NoTabSwitch},
};

} // namespace

// Builds the note label, then one frame holding fourteen label-and-control rows, each 300 twips
// below the last. The rows are handed to the engine only after every control they name exists.
void frmInputData::BuildPowerTab(QWidget* page) {
    QLabel* lblFeedValues = MakeLabel(page, "lblFeedValues", "All values in (inches) unless specified:");
    lblFeedValues->setAlignment(Qt::AlignCenter);
    lblFeedValues->setFrameShape(QFrame::Box);
    lblFeedValues->setAutoFillBackground(true);
    QPalette white = lblFeedValues->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblFeedValues->setPalette(white);
    PlaceOnTab(lblFeedValues, 210, 630, 3915, 285);
    // The note label is recorded by object name so it can be found like the other controls.
    controls_[lblFeedValues->objectName()] = lblFeedValues;

    auto* frame = new QGroupBox(QStringLiteral("Power Requirements:"), page);
    frame->setObjectName(QStringLiteral("fraFeedSpeed"));
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    PlaceOnTab(frame, 210, 1020, 3915, 4575);

    struct Row {
        const char* label;
        const char* caption;
        const char* control;
        bool locked;
    };
    const Row rows[] = {
        {"lblHPSawOD", "Saw Diameter:", "txtHPSawOD", false},
        {"lblHPNumTeeth", "Number of Teeth:", "txtHPNumTeeth", false},
        {"lblHPPlateThick", "Plate Thickness:", "txtHPPlateThick", false},
        {"lblHPToothWidth", "Kerf (Tooth Width):", "txtHPToothWidth", false},
        {"lblRPMs", "Shaft Speed (RPM's):", "txtRPMs", false},
        {"lblRimSpeed", "Rim Speed (FPM):", "txtRimSpeed", true},
        {"lblMaxDepth", "Depth of Cut (Max):", "txtMaxDepth", false},
        {"lblFeedRate", "Feed Rate (FPM): ", "txtFeedRate", false},
        {"lblSpecificEnergy", "Type of Wood:", "cboSpecificEnergy", false},
        {"lblBite", "Bite (per tooth):", "txtBite", true},
        {"lblHorsePower", "Horse Power:", "txtHorsePower", true},
        {"lblToothPitch", "Tooth Pitch:", "txtToothPitch", true},
        {"lblSideClearance", "Side Clearance:", "txtSideClearance", true},
        {"lblAreaBelow", "Area Below Tip (Required):", "txtAreaBelow", true},
    };
    // Row tops run 210, 510, and so on, so the fourteenth row sits at 210 + 13 × 300 = 4110, where
    // the wrapped Area Below label is placed by hand.
    int top = 210;
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        QLabel* label = MakeLabel(frame, r.label, r.caption);
        if (QLatin1String(r.label) == QLatin1String("lblAreaBelow")) {
            label->setWordWrap(true);
            Place(label, 240, 4110, 1905, 405);
        } else {
            Place(label, 210, top + 60, QLatin1String(r.label) == QLatin1String("lblMaxDepth") ? 2385 : 2295,
                  225);
        }
        QWidget* c = nullptr;
        if (QLatin1String(r.control) == QLatin1String("cboSpecificEnergy")) {
            auto* wood = new QComboBox(frame);
            wood->setObjectName(QStringLiteral("cboSpecificEnergy"));
            for (std::string_view name : WoodSpeciesList())
                wood->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            // No wood is chosen at first; WoodType changes only when the list is clicked.
            wood->setCurrentIndex(-1);
            Place(wood, 2070, top, 1725, 315);
            c = wood;
        } else {
            c = MakeBox(frame, r.control, r.locked);
            Place(c, 2070, top, 1725, 285);
        }
        // Each control is registered with its label, and the tab order follows the rows from top
        // to bottom.
        Register(c, label);
        if (previous != nullptr)
            setTabOrder(previous, c);
        previous = c;
        top += 300;
    }
    // The species names read whole: the list's column grows as far as its longest name needs.
    GrowListColumn(*frame, *list(QStringLiteral("cboSpecificEnergy")));
    // Boxes and the wood list are registered only here, after GrowListColumn has set the final
    // widths.
    engine_->addBoxes(kPowerBoxes);
    engine_->addLists(kPowerLists);
}

} // namespace vantrel
