// The whole design of one saw blade as one plain record, copied whole by value.
#pragma once

#include "document/FixedText.h"

#include <array>
#include <cstdint>

namespace vantrel {

// Flags are 16-bit: -1 on, 0 off; anything other than 0 reads as on.
using Flag16 = std::int16_t;
// Stored as a 16-bit -1, so every bit is set; isOn takes 32 bits, and a Flag16 of -1 widens to -1
// and still reads as on.
constexpr Flag16 kOn = -1;
constexpr Flag16 kOff = 0;
// Any nonzero value counts as on, so a file holding 1 rather than -1 still turns a flag on; the
// 32-bit parameter takes both Flag16 fields and wider ones without narrowing.
inline bool isOn(std::int32_t flag) { return flag != 0; }

// Raw byte blocks for reserved space; each packs as exactly N bytes and its contents are kept as
// read.
template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

// The underlying type matches SawData::ToothStyle, which is held as a plain int16, so a file may
// carry a code outside this list.
enum ToothStyleCode : std::int16_t {
    NoToothStyle = 0,
    SquareBack = 1,
    RoundBack = 2,
    ControlStyle = 3,
    DoubleRadius = 4,
    TripleRadius = 5,
    FlatBottom = 6,
};

// One byte, to match BoreData::BoreStyle; ImportBore is the value that makes the saw file carry an
// outline after the record.
enum BoreStyleCode : std::uint8_t {
    NoBoreStyle = 0,
    RoundBore = 1,
    ImportBore = 2,
    LobeSpline = 3,
    OtherBore = 4,
    InvoluteSpline = 5,
};

// Matches SlotSet::Style, which is held as a plain int16.
enum SlotStyleCode : std::int16_t {
    NoSlotStyle = 0,
    SimpleSlot = 1,
    QuietSlot = 2,
    OutsideSlot = 3,
    InsideSlot = 4,
};

// 49 bytes packed.
struct PinholeSet {
    // Packed size: two int16 (4) + three reals (24) + 21 reserved bytes = 49.
    std::int16_t Sets = 0;
    std::int16_t Number = 0;
    double Diameter = 0;
    double BoltCircle = 0;
    double StartAngle = 0;
    Bytes<21> Reserved{};

    friend bool operator==(const PinholeSet&, const PinholeSet&) = default;
};

// 172 bytes packed.
struct SlotSet {
    // Packed size: three int16 (6) + 8 reserved + seven reals (56) + one flag (2) + 20 reserved +
    // 80 text = 172.
    std::int16_t Style = 0;
    std::int16_t Sets = 0;
    std::int16_t Number = 0;
    Bytes<8> Reserved1{};
    double HookAngle = 0;
    double HoleDiameter = 0;
    double BoltCircle = 0;
    double StartAngle = 0;
    double Width = 0;
    double TotalLength = 0;
    double FaceLength = 0;
    Flag16 HoleCentered = 0;
    Bytes<20> Reserved2{};
    FixedText<80> Reserved2Text{};

    friend bool operator==(const SlotSet&, const SlotSet&) = default;
};

// 105 bytes packed.
struct KeywaySet {
    // Packed size: three single bytes (3) + four reals (32) + 20 reserved + 50 text = 105.
    std::uint8_t Reserved1 = 0;
    std::uint8_t Sets = 0;
    std::uint8_t Number = 0;
    double Width = 0;
    double Depth = 0;
    double FilletRadius = 0;
    double StartAngle = 0;
    Bytes<20> Reserved2{};
    FixedText<50> Reserved2Text{};

    friend bool operator==(const KeywaySet&, const KeywaySet&) = default;
};

// 351 bytes packed; also the bore editor's working copy.
struct BoreData {
    // Packed size 351: 1 + 8 + 200 + 2 + three reals 24 + 2 + 2 + two reals 16 + 2 + 2 + 4 + 8 +
    // 20 + 60.
    std::uint8_t BoreStyle = 0;
    double BoreDiameter = 0;
    FixedText<200> BoreFile{};
    std::int16_t SplineNumber = 0;
    double MajorDiameter = 0;
    double MinorDiameter = 0;
    double LobeDiameter = 0;
    std::int16_t NumLobes = 0;
    std::int16_t InvoluteSize = 0;
    double InvoluteFilletRadius = 0;
    double InvoluteClearance = 0;
    std::int16_t InvoluteFlag = 0;
    Flag16 RoundedTop = 0;
    std::array<std::int16_t, 2> Reserved1{};
    double InvoluteToothThickness = 0;
    FixedText<20> Manufacturer{};
    FixedText<60> Reserved2{};

    friend bool operator==(const BoreData&, const BoreData&) = default;
};

// 1,104 bytes packed.
struct SawGeneralData {
    // Packed size 1,104: the two arrays of seven reals take 56 bytes each and the three longest
    // texts take 255 + 512 + 50.
    double TipSize = 0;
    std::int16_t TipType = 0;
    double PlateThickness = 0;
    double TipKerf = 0;
    double FaceBevel = 0;
    double TopBevel = 0;
    double Tension = 0;
    FixedText<15> FaceAlternating{};
    FixedText<15> TopAlternating{};
    FixedText<25> TypeOfSaw{};
    std::int32_t NumberOfSaws = 0;
    std::int32_t RPM = 0;
    double MaxDepthOfCut = 0;
    double FeedRate = 0;
    FixedText<30> WoodType{};
    double HorsePower = 0;
    // SaveSawFile sets this to 2 before every save.
    std::int16_t SaveMarker = 0;
    Flag16 VariablePitch = 0;
    std::int16_t TeethPerSegment = 0;
    std::array<double, 7> SegmentAngle{};
    Flag16 VariableDepth = 0;
    std::array<double, 7> SegmentDepth{};
    FixedText<50> GeneralReserved{};
    FixedText<255> GeneralText{};
    FixedText<512> OtherBoreText{};

    friend bool operator==(const SawGeneralData&, const SawGeneralData&) = default;
};

// All elements are stored in the record whether or not they are used, so these counts fix the
// packed size, e.g. 5 × 49 bytes of pinhole sets.
constexpr int kPinholeSetCount = 5;
constexpr int kSlotSetCount = 4;
constexpr int kKeywaySetCount = 4;
// Sets the program actually uses of each array.
constexpr int kPinholeSetsUsed = 4;
constexpr int kSlotSetsUsed = 2;
constexpr int kKeywaySetsUsed = 2;

// 3,055 bytes packed: the body of a saw file.
struct SawData {
    // Packed size 3,055: 247 bytes of flags and tooth values, then 245 + 688 + 420 of the arrays,
    // 351 of the bore and 1,104 of the general data.
    Flag16 HasTooth = 0;
    Flag16 HasBore = 0;
    Flag16 HasPinholes = 0;
    Flag16 HasSlots = 0;
    Flag16 HasKeyways = 0;
    Flag16 HasGeneral = 0;
    Flag16 HasPower = 0;
    Bytes<6> ReservedFlags{};

    std::int16_t ToothStyle = 0;
    double Diameter = 0;
    std::int16_t NumTeeth = 0;
    double TipClearance = 0;
    double HookAngle = 0;
    double ClearanceAngle = 0;

    Flag16 Seat = 0;
    double SeatWidth = 0;
    double SeatHeight = 0;

    double GulletRadius = 0;
    double GulletDepth = 0;
    double MinimumDepth = 0;
    double TotalGulletArea = 0;
    double GulletBackAngle = 0;
    double GulletBackRadius = 0;
    double Gullet1stRadius = 0;
    double Gullet2ndRadius = 0;
    double Gullet3rdRadius = 0;
    double GulletWidth = 0;
    double Bite = 0;
    double AreaBelowTipRequired = 0;
    double AreaBelowTipActual = 0;
    double GulletBottomAngle = 0;
    double ToothFaceLength = 0;
    FixedText<53> ToothReserved{};

    // The member has the same name as its element type, so the type is written with vantrel:: to
    // mean the type rather than the member.
    std::array<vantrel::PinholeSet, kPinholeSetCount> PinholeSet{};
    std::array<vantrel::SlotSet, kSlotSetCount> SlotSet{};
    std::array<vantrel::KeywaySet, kKeywaySetCount> KeywaySet{};
    // When its BoreStyle is ImportBore, the saw file follows this record with the imported
    // outline.
    BoreData Bore{};
    SawGeneralData General{};

    // Compares member by member, reserved bytes included; reals read by UnpackSawData are always
    // finite, so two records read from files compare equal when their bytes match.
    friend bool operator==(const SawData&, const SawData&) = default;
};

} // namespace vantrel
