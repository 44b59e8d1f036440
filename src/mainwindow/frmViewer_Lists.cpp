// The main window's saw and its entity lists: clearing, rebuilding after a change, the zoom
// base, and opening a saw file named on the command line.
#include "mainwindow/frmViewer.h"

#include "features/DrawnParts.h"
#include "features/FeatureLimits.h"
#include "features/FeatureSets.h"
#include "features/NotDrawn.h"
#include "features/SlotRules.h"
#include "mainwindow/Services.h"
#include "painting/SawPicture.h"

#include <QAction>
#include <QMenu>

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

// The bore's part, keyways or the bore, regenerated into `bore` and shown.
void JoinBorePart(SawPart part, SawData& saw, EntityList& bore, EntityList& display) {
    if (part == SawPart::Keyways)
        GenerateKeyways(saw.KeywaySet, bore, saw.Bore.BoreDiameter);
    else
        GenerateBore(saw.Bore, bore, true, ImportBoreEntities);
    AppendEntities(display, bore);
}

// The bore step of the bore rebuild: the bore's part (BorePart) regenerated and shown; a bore
// that is not drawn leaves no list. Without a part the list stays as it was.
void JoinRegeneratedBore(SawData& saw, EntityList& bore, EntityList& display) {
    if (!BoreNotDrawn(saw).isEmpty()) {
        bore = NewEntityList();
        return;
    }
    if (const std::optional<SawPart> part = BorePart(saw))
        JoinBorePart(*part, saw, bore, display);
}

} // namespace

// Every drawn part (BuildDrawnParts) regenerated and shown in its order: teeth that cannot be cut
// (a file's) are not drawn, nor the slots that hang from them.
void frmViewer::RebuildAllEntities() {
    ClearEntityList(DisplayEntities);
    ClearEntityList(ToothEntities);
    bool slotsBuilt = false;
    BuildDrawnParts(CurrentSaw, [&](SawPart part) {
        switch (part) {
        case SawPart::Teeth:
            GenerateTeeth(CurrentSaw, ToothEntities, true);
            AppendEntities(DisplayEntities, ToothEntities);
            break;
        case SawPart::Pinholes:
            GeneratePinholes(PinholeSetsToDraw(CurrentSaw), PinholeEntities);
            AppendEntities(DisplayEntities, PinholeEntities);
            break;
        case SawPart::Keyways:
        case SawPart::Bore:
            JoinBorePart(part, CurrentSaw, BoreEntities, DisplayEntities);
            break;
        case SawPart::Slots:
            GenerateSlots(CurrentSaw, SlotEntities);
            AppendEntities(DisplayEntities, SlotEntities);
            slotsBuilt = true;
            break;
        }
        return true;
    });
    // A bore that is not drawn leaves no list for the rebuilds that show the lists kept.
    if (!BoreNotDrawn(CurrentSaw).isEmpty())
        BoreEntities = NewEntityList();
    if (isOn(CurrentSaw.General.VariablePitch))
        RemoveSlotData();
    else if (isOn(CurrentSaw.HasSlots) && !slotsBuilt)
        ClearEntityList(SlotEntities);
}

void frmViewer::RebuildAfterToothChange() {
    ClearEntityList(DisplayEntities);
    ClearEntityList(ToothEntities);
    if (TeethDrawn(CurrentSaw)) {
        GenerateTeeth(CurrentSaw, ToothEntities, true);
        AppendEntities(DisplayEntities, ToothEntities);
    }
    if (isOn(CurrentSaw.HasPinholes))
        AppendEntities(DisplayEntities, PinholeEntities);
    if (isOn(CurrentSaw.HasBore))
        AppendEntities(DisplayEntities, BoreEntities);
    if (isOn(CurrentSaw.General.VariablePitch)) {
        RemoveSlotData();
    } else if (isOn(CurrentSaw.HasSlots)) {
        // Slots sit between the teeth, so they follow every tooth change.
        ClearEntityList(SlotEntities);
        if (TeethDrawn(CurrentSaw))
            GenerateSlots(CurrentSaw, SlotEntities);
        AppendEntities(DisplayEntities, SlotEntities);
    }
}

void frmViewer::RebuildAfterBoreChange() {
    ClearEntityList(DisplayEntities);
    if (isOn(CurrentSaw.HasTooth))
        AppendEntities(DisplayEntities, ToothEntities);
    if (isOn(CurrentSaw.HasPinholes))
        AppendEntities(DisplayEntities, PinholeEntities);
    JoinRegeneratedBore(CurrentSaw, BoreEntities, DisplayEntities);
    if (isOn(CurrentSaw.HasSlots))
        AppendEntities(DisplayEntities, SlotEntities);
}

void frmViewer::RebuildAfterPinholeChange() {
    ClearEntityList(DisplayEntities);
    if (isOn(CurrentSaw.HasTooth))
        AppendEntities(DisplayEntities, ToothEntities);
    if (isOn(CurrentSaw.HasPinholes)) {
        GeneratePinholes(PinholeSetsToDraw(CurrentSaw), PinholeEntities);
        AppendEntities(DisplayEntities, PinholeEntities);
    }
    if (isOn(CurrentSaw.HasBore))
        AppendEntities(DisplayEntities, BoreEntities);
    if (isOn(CurrentSaw.HasSlots))
        AppendEntities(DisplayEntities, SlotEntities);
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
