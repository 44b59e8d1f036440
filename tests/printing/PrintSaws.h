// Saws for the printing tests, and the whole-saw list the main window would draw for them.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "geometry/TeethEntities.h"
#include "platform/Printer.h"

namespace vantrel::testing {

// Printable areas of common paper with quarter-inch margins, in twips: Letter as the fake
// printer has it, A4, Legal, A5 and Tabloid (metric paper in the whole points of its page).
inline constexpr PageArea kLetterPortrait{12240, 15840, 360, 360, 11520, 15120};
inline constexpr PageArea kA4Portrait{11900, 16840, 360, 360, 11180, 16120};
inline constexpr PageArea kLegalPortrait{12240, 20160, 360, 360, 11520, 19440};
inline constexpr PageArea kA5Portrait{8400, 11900, 360, 360, 7680, 11180};
inline constexpr PageArea kTabloidPortrait{15840, 24480, 360, 360, 15120, 23760};

// Teeth only: the smallest sheet that prints anything.
inline SawData ToothOnlySaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    return s;
}

// A carbide-tipped 24 in rip saw with every section a shop sheet shows: teeth with a seat, a
// round bore with two keyway sets, two pinhole sets, a slot set, general data and power.
inline SawData FullShopSaw() {
    SawData s = ToothOnlySaw();
    s.Diameter = 24;
    s.NumTeeth = 36;
    s.HookAngle = 18;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.375;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.Seat = kOn;
    s.SeatWidth = 0.04;
    s.SeatHeight = 0.25;

    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2.5;
    s.HasKeyways = kOn;
    s.KeywaySet[0] = {};
    s.KeywaySet[0].Sets = 2;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.5;
    s.KeywaySet[0].Depth = 0.25;
    s.KeywaySet[0].FilletRadius = 0.03;
    s.KeywaySet[1].Number = 2;
    s.KeywaySet[1].Width = 0.375;
    s.KeywaySet[1].Depth = 0.1875;
    s.KeywaySet[1].FilletRadius = 0.03;
    s.KeywaySet[1].StartAngle = 90;

    s.HasPinholes = kOn;
    s.PinholeSet[0].Sets = 2;
    s.PinholeSet[0].Number = 4;
    s.PinholeSet[0].Diameter = 0.5;
    s.PinholeSet[0].BoltCircle = 5;
    s.PinholeSet[1].Number = 2;
    s.PinholeSet[1].Diameter = 0.625;
    s.PinholeSet[1].BoltCircle = 7;
    s.PinholeSet[1].StartAngle = 45;

    s.HasSlots = kOn;
    s.SlotSet[0].Style = SimpleSlot;
    s.SlotSet[0].Sets = 1;
    s.SlotSet[0].Number = 6;
    s.SlotSet[0].HoleDiameter = 0.3125;
    s.SlotSet[0].TotalLength = 2.5;
    s.SlotSet[0].Width = 0.125;

    s.HasGeneral = kOn;
    s.General.NumberOfSaws = 12;
    s.General.TypeOfSaw = "Edger";
    s.General.TipSize = 0.375;
    s.General.TipType = 1;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.FaceBevel = 10;
    s.General.FaceAlternating = "Alternate";
    s.General.TopBevel = 15;
    s.General.Tension = 2.5;

    s.HasPower = kOn;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 4;
    s.General.FeedRate = 120;
    s.General.WoodType = "Douglas Fir";
    s.Bite = 0.0533;
    s.AreaBelowTipRequired = 0.42;
    s.General.HorsePower = 31.8;
    return s;
}

// A 48 in, 25-tooth variable-pitch saw with coarse teeth (a pitch of about 6 inches).
inline SawData CoarseVariableSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 48;
    s.NumTeeth = 25;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletRadius = 1.1;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.1;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 5;
    s.General.SegmentAngle = {13, 14, 15, 14.5, 15.5, 0, 0};
    return s;
}

// A 48 in, 25-tooth variable-pitch saw with deep gullets: its segment of 72 degrees is taller
// than the paper at print scale 1.5 on A4 and A5, and at 2 on every paper.
inline SawData DeepVariableSaw() {
    SawData s = CoarseVariableSaw();
    s.GulletRadius = 0.9;
    s.GulletDepth = 1.8;
    s.General.SegmentAngle = {12, 14, 16, 18, 12, 0, 0};
    return s;
}

// The whole saw as the main window draws it.
inline EntityList WholeSawList(SawData& saw) {
    EntityList display = NewEntityList();
    EntityList part = NewEntityList();
    if (isOn(saw.HasTooth)) {
        GenerateTeeth(saw, part, false);
        AppendEntities(display, part);
    }
    if (isOn(saw.HasPinholes)) {
        part = NewEntityList();
        GeneratePinholes(saw.PinholeSet, part);
        AppendEntities(display, part);
    }
    if (isOn(saw.HasKeyways) && saw.Bore.BoreStyle == RoundBore) {
        part = NewEntityList();
        GenerateKeyways(saw.KeywaySet, part, saw.Bore.BoreDiameter);
        AppendEntities(display, part);
    }
    if (isOn(saw.HasSlots)) {
        part = NewEntityList();
        GenerateSlots(saw, part);
        AppendEntities(display, part);
    }
    return display;
}

} // namespace vantrel::testing
