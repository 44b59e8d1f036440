// The main window's saw and its entity lists: clearing, rebuilding after a change, the zoom
// base, and opening a saw file named on the command line.
#include "mainwindow/frmViewer.h"

#include "features/base/FeatureSets.h"
#include "features/drawing/DrawnParts.h"
#include "features/drawing/NotDrawn.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotSetOwnRules.h"
#include "mainwindow/Services.h"
#include "painting/SawPicture.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vantrel {

void frmViewer::ClearEntityLists() {
    ClearEntityList(DisplayEntities);
    BoreEntities = NewEntityList();
    FileBoreEntities = NewEntityList();
    ImportBoreEntities = NewEntityList();
    // The tooth, pinhole and slot lists keep their contents: they are joined only while their
    // section flag is set, and whatever sets the flag regenerates them.
}

void frmViewer::ClearSawData() {
    CurrentSaw = SawData{};
    SetSawChanged(false);
}

namespace {

// The bore's part, keyways or the bore, regenerated into `bore`.
void GenerateBorePart(SawPart part, SawData& saw, EntityList& bore) {
    if (part == SawPart::Keyways)
        GenerateKeyways(saw.KeywaySet, bore, saw.Bore.BoreDiameter);
    else
        GenerateBore(saw.Bore, bore, true, ImportBoreEntities);
}

} // namespace

void frmViewer::RebuildEntities(Rebuild rebuild) {
    // Slots and variable pitch never appear together.
    if (rebuild != Rebuild::Other && isOn(CurrentSaw.General.VariablePitch))
        RemoveSlotData();
    // The teeth and slots kept from the last rebuild are joined again while the saw draws them
    // from the same source; anything else may have moved them (the slot rules reach to the bore
    // and the holes) and they are regenerated with the rest.
    const bool keep = rebuild != Rebuild::All && teethAndSlotsDrawnFrom_ &&
                      *teethAndSlotsDrawnFrom_ == SourceOfTeethAndSlots(CurrentSaw, DrawnParts(CurrentSaw));
    ClearEntityList(DisplayEntities);
    std::vector<SawPart> drawn;
    BuildDrawnParts(CurrentSaw, [&](SawPart part) {
        drawn.push_back(part);
        switch (part) {
        case SawPart::Teeth:
            if (!keep)
                GenerateTeeth(CurrentSaw, ToothEntities, true);
            AppendEntities(DisplayEntities, ToothEntities);
            break;
        case SawPart::Pinholes:
            GeneratePinholes(PinholeSetsToDraw(CurrentSaw), PinholeEntities);
            AppendEntities(DisplayEntities, PinholeEntities);
            break;
        case SawPart::Keyways:
        case SawPart::Bore:
            GenerateBorePart(part, CurrentSaw, BoreEntities);
            AppendEntities(DisplayEntities, BoreEntities);
            break;
        case SawPart::Slots:
        case SawPart::InsideSlots:
            if (!keep)
                GenerateSlots(CurrentSaw, SlotEntities, nullptr,
                              part == SawPart::Slots ? SlotSetsBuilt::All : SlotSetsBuilt::Inside);
            AppendEntities(DisplayEntities, SlotEntities);
            break;
        }
        return true;
    });
    // A part that is not drawn leaves no list behind that a later rebuild could show.
    const auto has = [&drawn](SawPart part) {
        return std::find(drawn.begin(), drawn.end(), part) != drawn.end();
    };
    if (!has(SawPart::Teeth))
        ClearEntityList(ToothEntities);
    if (!has(SawPart::Keyways) && !has(SawPart::Bore))
        BoreEntities = NewEntityList();
    if (!has(SawPart::Pinholes))
        ClearEntityList(PinholeEntities);
    if (!has(SawPart::Slots) && !has(SawPart::InsideSlots))
        ClearEntityList(SlotEntities);
    teethAndSlotsDrawnFrom_ = SourceOfTeethAndSlots(CurrentSaw, std::move(drawn));
}

void frmViewer::RebuildAllEntities() {
    RebuildEntities(Rebuild::All);
}

void frmViewer::RebuildAfterToothChange() {
    RebuildEntities(Rebuild::Tooth);
}

void frmViewer::RebuildAfterBoreChange() {
    RebuildEntities(Rebuild::Other);
}

void frmViewer::RebuildAfterPinholeChange() {
    RebuildEntities(Rebuild::Other);
}

double frmViewer::ComputeZoomBase() const {
    ViewExtents e;
    GetEntityExtents(DisplayEntities, e);
    return ComputeZoomBase(e);
}

double frmViewer::ComputeZoomBase(const ViewExtents& e) const {
    constexpr double kSmallest = 0.3334;
    const double width = std::fabs(e.MinX - e.MaxX);
    const double height = std::fabs(e.MaxY - e.MinY);
    const double larger = height > width ? height : width;
    // An outline without extent (one point) gives no base of its own.
    if (!(larger > 0))
        return kSmallest;
    double base = 50 / larger;
    if (CurrentSaw.ToothStyle == ControlStyle)
        base = RoundDecimals(base * 0.6, Settings().DecimalPlaces);
    if (base < kSmallest)
        base = kSmallest;
    return base;
}

void frmViewer::RemoveSlotData() {
    SetSawChanged(true);
    CurrentSaw.HasSlots = kOff;
    for (int i = 0; i < 2; ++i) {
        SlotSet& s = CurrentSaw.SlotSet[static_cast<std::size_t>(i)];
        ClearSlotSetValues(s);
        s.Sets = 0;
        s.HoleCentered = 0;
    }
}

void frmViewer::UpdateRemoveMenus() {
    action(QStringLiteral("mnuItemClearTeeth"))->setEnabled(isOn(CurrentSaw.HasTooth));
    action(QStringLiteral("mnuItemClearBore"))->setEnabled(isOn(CurrentSaw.HasBore));
    action(QStringLiteral("mnuItemClearPinholes"))->setEnabled(isOn(CurrentSaw.HasPinholes));
    action(QStringLiteral("mnuItemClearKeyways"))->setEnabled(isOn(CurrentSaw.HasKeyways));
    action(QStringLiteral("mnuItemClearSlots"))->setEnabled(isOn(CurrentSaw.HasSlots));
}

void frmViewer::UpdateAllRemoveMenus() {
    UpdateRemoveMenus();
    action(QStringLiteral("mnuItemClearGeneral"))->setEnabled(isOn(CurrentSaw.HasGeneral));
}

bool frmViewer::OpenSawFileByPath(const QString& fileName, const QString& folder) {
    return OpenSawPath(fileName, folder);
}

} // namespace vantrel
