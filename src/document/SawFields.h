// The saw record's fields as one list, in the order the saw file holds them, each with the name
// and role the user knows it by. The saw file's codec walks the list to write and read the record;
// the opening message walks it to name the values the drawing changed. A field added to the
// record is added here once and reaches both.
#pragma once

#include "document/SawData.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace vantrel {

// What a field is to the user.
enum class FieldRole : std::uint8_t {
    Value,    // a length, an angle or another real entered: shown with the display places
    Plain,    // a count or a code, or a real the information panel shows as it stands
    Flag,     // on or off
    Text,     // a text
    Computed, // worked out by the drawing or by the program (areas, bite, the save marker)
    Reserved, // bytes kept for later
};

// A field as the user knows it. In the name of an array of values "%1" stands for the ordinal
// of the element ("Variable Pitch %1 Tooth Angle": 1st, 2nd ...); a reserved field has none.
struct FieldName {
    const char* name;
    FieldRole role;
};

template <typename R, typename T>
concept FieldRecordOf = std::same_as<std::remove_const_t<R>, T>;

// SawFields(v, record) visits the fields of a record (const or not) in file order; the visitor
// takes
//   v.field(member, FieldName)        a number, a text, or an array of numbers or bytes
//   v.records(array, const char* set) an array of sub-records, the fields of element i named
//                                     after "<set> <i + 1> "
//   v.record(sub, const char* prefix) a sub-record, its fields named after `prefix`
template <typename V, FieldRecordOf<PinholeSet> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.Sets, {"Sets", FieldRole::Plain});
    v.field(r.Number, {"Number", FieldRole::Plain});
    v.field(r.Diameter, {"Diameter", FieldRole::Value});
    v.field(r.BoltCircle, {"Bolt Circle", FieldRole::Value});
    v.field(r.StartAngle, {"Start Angle", FieldRole::Value});
    v.field(r.Reserved, {nullptr, FieldRole::Reserved});
}

template <typename V, FieldRecordOf<SlotSet> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.Style, {"Style", FieldRole::Plain});
    v.field(r.Sets, {"Sets", FieldRole::Plain});
    v.field(r.Number, {"Number", FieldRole::Plain});
    v.field(r.Reserved1, {nullptr, FieldRole::Reserved});
    v.field(r.HookAngle, {"Hook Angle", FieldRole::Value});
    v.field(r.HoleDiameter, {"Hole Diameter", FieldRole::Value});
    v.field(r.BoltCircle, {"Bolt Circle", FieldRole::Value});
    v.field(r.StartAngle, {"Start Angle", FieldRole::Value});
    v.field(r.Width, {"Width", FieldRole::Value});
    v.field(r.TotalLength, {"Total Length", FieldRole::Value});
    v.field(r.FaceLength, {"Face Length", FieldRole::Value});
    v.field(r.HoleCentered, {"Hole Centered", FieldRole::Flag});
    v.field(r.Reserved2, {nullptr, FieldRole::Reserved});
    v.field(r.Reserved2Text, {nullptr, FieldRole::Reserved});
}

template <typename V, FieldRecordOf<KeywaySet> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.Reserved1, {nullptr, FieldRole::Reserved});
    v.field(r.Sets, {"Sets", FieldRole::Plain});
    v.field(r.Number, {"Number", FieldRole::Plain});
    v.field(r.Width, {"Width", FieldRole::Value});
    v.field(r.Depth, {"Depth", FieldRole::Value});
    v.field(r.FilletRadius, {"Fillet Radius", FieldRole::Value});
    v.field(r.StartAngle, {"Start Angle", FieldRole::Value});
    v.field(r.Reserved2, {nullptr, FieldRole::Reserved});
    v.field(r.Reserved2Text, {nullptr, FieldRole::Reserved});
}

template <typename V, FieldRecordOf<BoreData> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.BoreStyle, {"Style", FieldRole::Plain});
    v.field(r.BoreDiameter, {"Diameter", FieldRole::Value});
    v.field(r.BoreFile, {"File", FieldRole::Text});
    v.field(r.SplineNumber, {"Spline Number", FieldRole::Plain});
    v.field(r.MajorDiameter, {"Major Diameter", FieldRole::Value});
    v.field(r.MinorDiameter, {"Minor Diameter", FieldRole::Value});
    v.field(r.LobeDiameter, {"Lobe Diameter", FieldRole::Value});
    v.field(r.NumLobes, {"Number of Lobes", FieldRole::Plain});
    v.field(r.InvoluteSize, {"Involute Size", FieldRole::Plain});
    v.field(r.InvoluteFilletRadius, {"Fillet Radius", FieldRole::Value});
    v.field(r.InvoluteClearance, {"Clearance", FieldRole::Value});
    v.field(r.InvoluteFlag, {"Involute", FieldRole::Plain});
    v.field(r.RoundedTop, {"Rounded Top", FieldRole::Flag});
    v.field(r.Reserved1, {nullptr, FieldRole::Reserved});
    v.field(r.InvoluteToothThickness, {"Tooth Thickness", FieldRole::Value});
    v.field(r.Manufacturer, {"Manufacturer", FieldRole::Text});
    v.field(r.Reserved2, {nullptr, FieldRole::Reserved});
}

template <typename V, FieldRecordOf<SawGeneralData> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.TipSize, {"Tip Size", FieldRole::Value});
    v.field(r.TipType, {"Type of Tip", FieldRole::Plain});
    v.field(r.PlateThickness, {"Plate Thickness", FieldRole::Value});
    v.field(r.TipKerf, {"Tip Kerf", FieldRole::Value});
    v.field(r.FaceBevel, {"Face Bevel", FieldRole::Plain});
    v.field(r.TopBevel, {"Top Bevel", FieldRole::Plain});
    v.field(r.Tension, {"Tension", FieldRole::Plain});
    v.field(r.FaceAlternating, {"Face Alternating", FieldRole::Text});
    v.field(r.TopAlternating, {"Top Alternating", FieldRole::Text});
    v.field(r.TypeOfSaw, {"Type of Saw", FieldRole::Text});
    v.field(r.NumberOfSaws, {"Number of Saws", FieldRole::Plain});
    v.field(r.RPM, {"RPM's", FieldRole::Plain});
    v.field(r.MaxDepthOfCut, {"Depth of Cut", FieldRole::Plain});
    v.field(r.FeedRate, {"Feed Rate", FieldRole::Plain});
    v.field(r.WoodType, {"Type of Wood", FieldRole::Text});
    v.field(r.HorsePower, {"Horsepower", FieldRole::Value});
    v.field(r.SaveMarker, {"Save Marker", FieldRole::Computed});
    v.field(r.VariablePitch, {"Variable Pitch", FieldRole::Flag});
    v.field(r.TeethPerSegment, {"Teeth per Segment", FieldRole::Plain});
    v.field(r.SegmentAngle, {"Variable Pitch %1 Tooth Angle", FieldRole::Value});
    v.field(r.VariableDepth, {"Variable Depth", FieldRole::Flag});
    v.field(r.SegmentDepth, {"Variable Pitch %1 Tooth Depth", FieldRole::Value});
    v.field(r.GeneralReserved, {nullptr, FieldRole::Reserved});
    v.field(r.GeneralText, {"General Text", FieldRole::Text});
    v.field(r.OtherBoreText, {"Other Bore", FieldRole::Text});
}

template <typename V, FieldRecordOf<SawData> R> constexpr void SawFields(V& v, R& r) {
    v.field(r.HasTooth, {"Teeth", FieldRole::Flag});
    v.field(r.HasBore, {"Bore", FieldRole::Flag});
    v.field(r.HasPinholes, {"Pinholes", FieldRole::Flag});
    v.field(r.HasSlots, {"Slots", FieldRole::Flag});
    v.field(r.HasKeyways, {"Keyways", FieldRole::Flag});
    v.field(r.HasGeneral, {"General Info", FieldRole::Flag});
    v.field(r.HasPower, {"Power Requirements", FieldRole::Flag});
    v.field(r.ReservedFlags, {nullptr, FieldRole::Reserved});
    v.field(r.ToothStyle, {"Tooth Style", FieldRole::Plain});
    v.field(r.Diameter, {"Diameter", FieldRole::Value});
    v.field(r.NumTeeth, {"Number of Teeth", FieldRole::Plain});
    v.field(r.TipClearance, {"Tip Clearance", FieldRole::Value});
    v.field(r.HookAngle, {"Hook Angle", FieldRole::Value});
    v.field(r.ClearanceAngle, {"Clearance Angle", FieldRole::Value});
    v.field(r.Seat, {"Seat", FieldRole::Flag});
    v.field(r.SeatWidth, {"Seat Width", FieldRole::Value});
    v.field(r.SeatHeight, {"Seat Height", FieldRole::Value});
    v.field(r.GulletRadius, {"Gullet Radius", FieldRole::Value});
    v.field(r.GulletDepth, {"Gullet Depth", FieldRole::Value});
    v.field(r.MinimumDepth, {"Minimum Depth", FieldRole::Computed});
    v.field(r.TotalGulletArea, {"Gullet Area", FieldRole::Computed});
    v.field(r.GulletBackAngle, {"Gullet Back Angle", FieldRole::Value});
    v.field(r.GulletBackRadius, {"Gullet Back Radius", FieldRole::Value});
    v.field(r.Gullet1stRadius, {"1st Gullet Radius", FieldRole::Value});
    v.field(r.Gullet2ndRadius, {"2nd Gullet Radius", FieldRole::Value});
    v.field(r.Gullet3rdRadius, {"3rd Gullet Radius", FieldRole::Value});
    v.field(r.GulletWidth, {"Gullet Width", FieldRole::Value});
    v.field(r.Bite, {"Bite", FieldRole::Computed});
    v.field(r.AreaBelowTipRequired, {"Area Below Tip (Required)", FieldRole::Computed});
    v.field(r.AreaBelowTipActual, {"Area Below Tip", FieldRole::Computed});
    v.field(r.GulletBottomAngle, {"Gullet Bottom Angle", FieldRole::Value});
    v.field(r.ToothFaceLength, {"Tooth Face Length", FieldRole::Computed});
    v.field(r.ToothReserved, {nullptr, FieldRole::Reserved});
    v.records(r.PinholeSet, "Pinhole set");
    v.records(r.SlotSet, "Slot set");
    v.records(r.KeywaySet, "Keyway set");
    v.record(r.Bore, "Bore ");
    v.record(r.General, "");
}

} // namespace vantrel
