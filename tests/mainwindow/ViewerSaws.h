// A whole saw for the main window's command tests: teeth, a round bore with keyways, pinholes,
// slots and general data, every section drawable.
#pragma once

#include "document/Handover.h"
#include "document/SawData.h"
#include "mainwindow/frmViewer.h"

namespace vantrel::testing {

inline SawData WholeSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;

    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2;

    s.HasKeyways = kOn;
    s.KeywaySet[0].Sets = 1;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.25;
    s.KeywaySet[0].Depth = 0.125;

    s.HasPinholes = kOn;
    s.PinholeSet[0].Sets = 1;
    s.PinholeSet[0].Number = 4;
    s.PinholeSet[0].Diameter = 0.5;
    s.PinholeSet[0].BoltCircle = 4;

    s.HasSlots = kOn;
    s.SlotSet[0].Style = SimpleSlot;
    s.SlotSet[0].Sets = 1;
    s.SlotSet[0].Number = 4;
    s.SlotSet[0].HoleDiameter = 0.25;
    s.SlotSet[0].TotalLength = 2;
    s.SlotSet[0].Width = 0.125;

    s.HasGeneral = kOn;
    s.General.PlateThickness = 0.1;
    s.General.TipKerf = 0.14;
    s.General.NumberOfSaws = 2;
    s.General.TypeOfSaw = "Rip";
    return s;
}

// The whole saw in the window, marked changed, as if the user had just entered it.
inline void EnterWholeSaw(frmViewer& w) {
    TransferInputToViewer(WholeSaw());
    w.UpdateAllRemoveMenus();
}

} // namespace vantrel::testing
