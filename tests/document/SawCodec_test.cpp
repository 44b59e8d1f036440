// Packed forms of the saw record and the drawing entity: offsets, widths and exact round trips.
#include "document/SawCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// Little-endian bytes worked out independently of the codec.
template <typename T> QByteArray LE(T value) {
    // The value's bits are taken as an unsigned 64-bit word: integers go through int64, so
    // negative values are sign-extended (int16 -1 becomes all 0xFF), and reals go through their
    // double bit pattern; the loop then emits the low sizeof(T) bytes, least significant first.
    std::uint64_t bits;
    if constexpr (std::is_floating_point_v<T>)
        bits = std::bit_cast<std::uint64_t>(static_cast<double>(value));
    else
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    QByteArray out;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return out;
}

// Copies exactly s.size() bytes, so strings with embedded zero bytes, such as the expected
// ReservedFlags bytes, keep them.
QByteArray Text(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A byte pattern in which nearly every field gets a different value; no byte exceeds 100,
// so no real in it is infinite or NaN.
QByteArray Pattern(std::size_t n) {
    // Byte i is 1 + (i * 37) % 100, giving 1, 38, 75, 12 for i = 0 to 3, so it is never zero; a
    // real would need its top byte at 0x7F or above to be infinite or NaN.
    QByteArray out;
    for (std::size_t i = 0; i < n; ++i)
        out.append(static_cast<char>(1 + (i * 37) % 100));
    return out;
}

// One hand-picked field: the offset where it must appear, a setter that stores its value in an
// otherwise default SawData, and the exact bytes expected there.
struct FieldAt {
    const char* name;
    std::size_t offset;
    std::function<void(SawData&)> set;
    QByteArray expected;
};

// The record's layout as the saw file documents it, written out here field by field with each
// field's offset: the bytes below are laid out from this table alone, never by the codec, so a
// codec that reads or writes two neighbouring fields of one type in each other's place fails
// even though it round-trips its own bytes.
struct Laid {
    std::string name;
    // Byte offset of the field in the packed record; consecutive rows must tile the record, which
    // the layout test checks.
    std::size_t offset;
    std::size_t size;
    bool real; // an 8-byte real; otherwise an integer or raw bytes, taken as they stand
    // Returns the address of the field inside a given SawData, so the test can copy file bytes
    // straight into it without going through the codec.
    std::function<void*(SawData&)> at;
};

// Rows are appended in file order; add records the width as given, while real fixes it at 8 and
// marks the row so ValueOfRow gives it a finite double.
std::vector<Laid> DocumentedLayout() {
    std::vector<Laid> rows;
    const auto add = [&rows](std::string name, std::size_t offset, std::size_t size,
                             std::function<void*(SawData&)> at) {
        rows.push_back({std::move(name), offset, size, false, std::move(at)});
    };
    const auto real = [&rows](std::string name, std::size_t offset, std::function<void*(SawData&)> at) {
        rows.push_back({std::move(name), offset, 8, true, std::move(at)});
    };
    add("HasTooth", 0, 2, [](SawData& s) { return &s.HasTooth; });
    add("HasBore", 2, 2, [](SawData& s) { return &s.HasBore; });
    add("HasPinholes", 4, 2, [](SawData& s) { return &s.HasPinholes; });
    add("HasSlots", 6, 2, [](SawData& s) { return &s.HasSlots; });
    add("HasKeyways", 8, 2, [](SawData& s) { return &s.HasKeyways; });
    add("HasGeneral", 10, 2, [](SawData& s) { return &s.HasGeneral; });
    add("HasPower", 12, 2, [](SawData& s) { return &s.HasPower; });
    // ReservedFlags is six raw bytes, so the address of its first byte stands for the whole span.
    add("ReservedFlags", 14, 6, [](SawData& s) { return s.ReservedFlags.data(); });
    add("ToothStyle", 20, 2, [](SawData& s) { return &s.ToothStyle; });
    real("Diameter", 22, [](SawData& s) { return &s.Diameter; });
    add("NumTeeth", 30, 2, [](SawData& s) { return &s.NumTeeth; });
    real("TipClearance", 32, [](SawData& s) { return &s.TipClearance; });
    real("HookAngle", 40, [](SawData& s) { return &s.HookAngle; });
    real("ClearanceAngle", 48, [](SawData& s) { return &s.ClearanceAngle; });
    add("Seat", 56, 2, [](SawData& s) { return &s.Seat; });
    real("SeatWidth", 58, [](SawData& s) { return &s.SeatWidth; });
    real("SeatHeight", 66, [](SawData& s) { return &s.SeatHeight; });
    real("GulletRadius", 74, [](SawData& s) { return &s.GulletRadius; });
    real("GulletDepth", 82, [](SawData& s) { return &s.GulletDepth; });
    real("MinimumDepth", 90, [](SawData& s) { return &s.MinimumDepth; });
    real("TotalGulletArea", 98, [](SawData& s) { return &s.TotalGulletArea; });
    real("GulletBackAngle", 106, [](SawData& s) { return &s.GulletBackAngle; });
    real("GulletBackRadius", 114, [](SawData& s) { return &s.GulletBackRadius; });
    real("Gullet1stRadius", 122, [](SawData& s) { return &s.Gullet1stRadius; });
    real("Gullet2ndRadius", 130, [](SawData& s) { return &s.Gullet2ndRadius; });
    real("Gullet3rdRadius", 138, [](SawData& s) { return &s.Gullet3rdRadius; });
    real("GulletWidth", 146, [](SawData& s) { return &s.GulletWidth; });
    real("Bite", 154, [](SawData& s) { return &s.Bite; });
    real("AreaBelowTipRequired", 162, [](SawData& s) { return &s.AreaBelowTipRequired; });
    real("AreaBelowTipActual", 170, [](SawData& s) { return &s.AreaBelowTipActual; });
    real("GulletBottomAngle", 178, [](SawData& s) { return &s.GulletBottomAngle; });
    real("ToothFaceLength", 186, [](SawData& s) { return &s.ToothFaceLength; });
    add("ToothReserved", 194, 53, [](SawData& s) { return s.ToothReserved.bytes.data(); });
    // Each of the five pinhole sets takes 49 bytes from offset 247: 2 + 2, three 8-byte reals, and
    // 21 reserved bytes. Set 4 therefore ends at 247 + 5 × 49 = 492, where the slot sets begin.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t at = 247 + 49 * i;
        const std::string set = "PinholeSet[" + std::to_string(i) + "].";
        add(set + "Sets", at, 2, [i](SawData& s) { return &s.PinholeSet[i].Sets; });
        add(set + "Number", at + 2, 2, [i](SawData& s) { return &s.PinholeSet[i].Number; });
        real(set + "Diameter", at + 4, [i](SawData& s) { return &s.PinholeSet[i].Diameter; });
        real(set + "BoltCircle", at + 12, [i](SawData& s) { return &s.PinholeSet[i].BoltCircle; });
        real(set + "StartAngle", at + 20, [i](SawData& s) { return &s.PinholeSet[i].StartAngle; });
        add(set + "Reserved", at + 28, 21, [i](SawData& s) { return s.PinholeSet[i].Reserved.data(); });
    }
    // Each slot set takes 172 bytes: 6 bytes of integers, 8 reserved, seven reals (56), 2 for
    // HoleCentered, 20 reserved and 80 of text. The four sets end at 492 + 4 × 172 = 1180.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = 492 + 172 * i;
        const std::string set = "SlotSet[" + std::to_string(i) + "].";
        add(set + "Style", at, 2, [i](SawData& s) { return &s.SlotSet[i].Style; });
        add(set + "Sets", at + 2, 2, [i](SawData& s) { return &s.SlotSet[i].Sets; });
        add(set + "Number", at + 4, 2, [i](SawData& s) { return &s.SlotSet[i].Number; });
        add(set + "Reserved1", at + 6, 8, [i](SawData& s) { return s.SlotSet[i].Reserved1.data(); });
        real(set + "HookAngle", at + 14, [i](SawData& s) { return &s.SlotSet[i].HookAngle; });
        real(set + "HoleDiameter", at + 22, [i](SawData& s) { return &s.SlotSet[i].HoleDiameter; });
        real(set + "BoltCircle", at + 30, [i](SawData& s) { return &s.SlotSet[i].BoltCircle; });
        real(set + "StartAngle", at + 38, [i](SawData& s) { return &s.SlotSet[i].StartAngle; });
        real(set + "Width", at + 46, [i](SawData& s) { return &s.SlotSet[i].Width; });
        real(set + "TotalLength", at + 54, [i](SawData& s) { return &s.SlotSet[i].TotalLength; });
        real(set + "FaceLength", at + 62, [i](SawData& s) { return &s.SlotSet[i].FaceLength; });
        add(set + "HoleCentered", at + 70, 2, [i](SawData& s) { return &s.SlotSet[i].HoleCentered; });
        add(set + "Reserved2", at + 72, 20, [i](SawData& s) { return s.SlotSet[i].Reserved2.data(); });
        add(set + "Reserved2Text", at + 92, 80,
            [i](SawData& s) { return s.SlotSet[i].Reserved2Text.bytes.data(); });
    }
    // Keyway sets use one-byte integers, so their reals start at odd offsets; each set takes 3 + 4
    // × 8 + 20 + 50 = 105 bytes, and the four end at 1600, where the bore starts.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = 1180 + 105 * i;
        const std::string set = "KeywaySet[" + std::to_string(i) + "].";
        add(set + "Reserved1", at, 1, [i](SawData& s) { return &s.KeywaySet[i].Reserved1; });
        add(set + "Sets", at + 1, 1, [i](SawData& s) { return &s.KeywaySet[i].Sets; });
        add(set + "Number", at + 2, 1, [i](SawData& s) { return &s.KeywaySet[i].Number; });
        real(set + "Width", at + 3, [i](SawData& s) { return &s.KeywaySet[i].Width; });
        real(set + "Depth", at + 11, [i](SawData& s) { return &s.KeywaySet[i].Depth; });
        real(set + "FilletRadius", at + 19, [i](SawData& s) { return &s.KeywaySet[i].FilletRadius; });
        real(set + "StartAngle", at + 27, [i](SawData& s) { return &s.KeywaySet[i].StartAngle; });
        add(set + "Reserved2", at + 35, 20, [i](SawData& s) { return s.KeywaySet[i].Reserved2.data(); });
        add(set + "Reserved2Text", at + 55, 50,
            [i](SawData& s) { return s.KeywaySet[i].Reserved2Text.bytes.data(); });
    }
    // The bore block spans 351 bytes, from 1600 to the general block at 1951.
    const std::size_t bore = 1600;
    add("BoreStyle", bore, 1, [](SawData& s) { return &s.Bore.BoreStyle; });
    real("BoreDiameter", bore + 1, [](SawData& s) { return &s.Bore.BoreDiameter; });
    add("BoreFile", bore + 9, 200, [](SawData& s) { return s.Bore.BoreFile.bytes.data(); });
    add("SplineNumber", bore + 209, 2, [](SawData& s) { return &s.Bore.SplineNumber; });
    real("MajorDiameter", bore + 211, [](SawData& s) { return &s.Bore.MajorDiameter; });
    real("MinorDiameter", bore + 219, [](SawData& s) { return &s.Bore.MinorDiameter; });
    real("LobeDiameter", bore + 227, [](SawData& s) { return &s.Bore.LobeDiameter; });
    add("NumLobes", bore + 235, 2, [](SawData& s) { return &s.Bore.NumLobes; });
    add("InvoluteSize", bore + 237, 2, [](SawData& s) { return &s.Bore.InvoluteSize; });
    real("InvoluteFilletRadius", bore + 239, [](SawData& s) { return &s.Bore.InvoluteFilletRadius; });
    real("InvoluteClearance", bore + 247, [](SawData& s) { return &s.Bore.InvoluteClearance; });
    add("InvoluteFlag", bore + 255, 2, [](SawData& s) { return &s.Bore.InvoluteFlag; });
    add("RoundedTop", bore + 257, 2, [](SawData& s) { return &s.Bore.RoundedTop; });
    add("Bore.Reserved1[0]", bore + 259, 2, [](SawData& s) { return &s.Bore.Reserved1[0]; });
    add("Bore.Reserved1[1]", bore + 261, 2, [](SawData& s) { return &s.Bore.Reserved1[1]; });
    real("InvoluteToothThickness", bore + 263, [](SawData& s) { return &s.Bore.InvoluteToothThickness; });
    add("Manufacturer", bore + 271, 20, [](SawData& s) { return s.Bore.Manufacturer.bytes.data(); });
    add("Bore.Reserved2", bore + 291, 60, [](SawData& s) { return s.Bore.Reserved2.bytes.data(); });
    // The general block runs to 1951 + 592 + 512 = 3055, the full packed size the layout test
    // demands.
    const std::size_t general = 1951;
    real("TipSize", general, [](SawData& s) { return &s.General.TipSize; });
    add("TipType", general + 8, 2, [](SawData& s) { return &s.General.TipType; });
    real("PlateThickness", general + 10, [](SawData& s) { return &s.General.PlateThickness; });
    real("TipKerf", general + 18, [](SawData& s) { return &s.General.TipKerf; });
    real("FaceBevel", general + 26, [](SawData& s) { return &s.General.FaceBevel; });
    real("TopBevel", general + 34, [](SawData& s) { return &s.General.TopBevel; });
    real("Tension", general + 42, [](SawData& s) { return &s.General.Tension; });
    add("FaceAlternating", general + 50, 15,
        [](SawData& s) { return s.General.FaceAlternating.bytes.data(); });
    add("TopAlternating", general + 65, 15, [](SawData& s) { return s.General.TopAlternating.bytes.data(); });
    add("TypeOfSaw", general + 80, 25, [](SawData& s) { return s.General.TypeOfSaw.bytes.data(); });
    add("NumberOfSaws", general + 105, 4, [](SawData& s) { return &s.General.NumberOfSaws; });
    add("RPM", general + 109, 4, [](SawData& s) { return &s.General.RPM; });
    real("MaxDepthOfCut", general + 113, [](SawData& s) { return &s.General.MaxDepthOfCut; });
    real("FeedRate", general + 121, [](SawData& s) { return &s.General.FeedRate; });
    add("WoodType", general + 129, 30, [](SawData& s) { return s.General.WoodType.bytes.data(); });
    real("HorsePower", general + 159, [](SawData& s) { return &s.General.HorsePower; });
    add("SaveMarker", general + 167, 2, [](SawData& s) { return &s.General.SaveMarker; });
    add("VariablePitch", general + 169, 2, [](SawData& s) { return &s.General.VariablePitch; });
    add("TeethPerSegment", general + 171, 2, [](SawData& s) { return &s.General.TeethPerSegment; });
    // The seven segment angles take 56 bytes from general + 173 and end at general + 229, where
    // VariableDepth sits; the depths likewise end at general + 287.
    for (std::size_t i = 0; i < 7; ++i)
        real("SegmentAngle[" + std::to_string(i) + "]", general + 173 + 8 * i,
             [i](SawData& s) { return &s.General.SegmentAngle[i]; });
    add("VariableDepth", general + 229, 2, [](SawData& s) { return &s.General.VariableDepth; });
    for (std::size_t i = 0; i < 7; ++i)
        real("SegmentDepth[" + std::to_string(i) + "]", general + 231 + 8 * i,
             [i](SawData& s) { return &s.General.SegmentDepth[i]; });
    add("GeneralReserved", general + 287, 50,
        [](SawData& s) { return s.General.GeneralReserved.bytes.data(); });
    add("GeneralText", general + 337, 255, [](SawData& s) { return s.General.GeneralText.bytes.data(); });
    add("OtherBoreText", general + 592, 512, [](SawData& s) { return s.General.OtherBoreText.bytes.data(); });
    return rows;
}

// A value of its own for row `row`, as its bytes in the file: reals 1000.5 + row (finite, so the
// codec keeps them), other fields bytes that differ from their neighbours' in every place.
QByteArray ValueOfRow(const Laid& laid, std::size_t row) {
    // Reals get 1000.5 plus the row index; Diameter, for example, is row 9, so its bytes are those
    // of 1009.5.
    if (laid.real)
        return LE(1000.5 + static_cast<double>(row));
    QByteArray bytes;
    // Byte k of row r is 1 + (r × 7 + k) % 97, so the same place in two neighbouring rows differs
    // by 7 modulo 97 and never matches; row 0 starts 1, 2, 3 and row 1 starts 8, 9, 10.
    for (std::size_t k = 0; k < laid.size; ++k)
        bytes.append(static_cast<char>(1 + (row * 7 + k) % 97));
    return bytes;
}

} // namespace

TEST(SawCodec, EmptyRecordIsAllZeroBytesAndReadsBackEmpty) {
    // A default SawData packs to zeros everywhere, including its text fields, which the offset
    // test shows are space-padded once they hold any text.
    const QByteArray bytes = PackSawData(SawData{});
    ASSERT_EQ(bytes.size(), 3055);
    EXPECT_EQ(bytes, QByteArray(3055, '\0'));
    SawData back;
    // Diameter is set first so the test proves that unpacking overwrites a field already holding a
    // value.
    back.Diameter = 5;
    ASSERT_TRUE(UnpackSawData(bytes, back));
    EXPECT_EQ(back, SawData{});
}

TEST(SawCodec, EveryByteRoundTrips) {
    // Unpacking then repacking the pattern must give it back byte for byte, which holds only if
    // every reserved byte and text byte is kept rather than trimmed or regenerated.
    const QByteArray pattern = Pattern(kSawDataPackedSize);
    SawData saw;
    ASSERT_TRUE(UnpackSawData(pattern, saw));
    EXPECT_EQ(PackSawData(saw), pattern); // reserved bytes and texts included
    SawData again;
    // The second round trip checks the in-memory record as well, not just the bytes.
    ASSERT_TRUE(UnpackSawData(PackSawData(saw), again));
    EXPECT_EQ(again, saw);
    // Byte 511 of OtherBoreText is the last byte of the record, so a nonzero value shows the
    // unpacker read up to offset 3054.
    EXPECT_NE(saw.General.OtherBoreText.bytes[511], 0); // the last field was filled
}

TEST(SawCodec, FieldsSitAtTheirOffsets) {
    // Text fields pack padded with spaces to their width: "Edger Saw" fills 9 of the 25 bytes of
    // TypeOfSaw, and 16 blanks follow.
    const std::string edger = "Edger Saw" + std::string(16, ' ');
    // A 250-byte path in the 200-byte BoreFile field shows that longer text is cut to the width,
    // with nothing written past it.
    const std::string longPath(250, 'p');
    const FieldAt fields[] = {
        {"HasTooth", 0, [](SawData& s) { s.HasTooth = kOn; }, LE<std::int16_t>(-1)},
        {"HasPower", 12, [](SawData& s) { s.HasPower = kOn; }, LE<std::int16_t>(-1)},
        {"ReservedFlags", 14, [](SawData& s) { s.ReservedFlags[5] = 9; },
         Text(std::string(5, '\0') + "\x09")},
        {"ToothStyle", 20, [](SawData& s) { s.ToothStyle = TripleRadius; }, LE<std::int16_t>(5)},
        {"Diameter", 22, [](SawData& s) { s.Diameter = 48.25; }, LE(48.25)},
        {"NumTeeth", 30, [](SawData& s) { s.NumTeeth = 36; }, LE<std::int16_t>(36)},
        {"Seat", 56, [](SawData& s) { s.Seat = kOn; }, LE<std::int16_t>(-1)},
        {"SeatWidth", 58, [](SawData& s) { s.SeatWidth = 0.125; }, LE(0.125)},
        {"ToothFaceLength", 186, [](SawData& s) { s.ToothFaceLength = -2.5; }, LE(-2.5)},
        {"ToothReserved", 194, [](SawData& s) { s.ToothReserved = "r"; }, Text("r" + std::string(52, ' '))},
        {"PinholeSet[0].Sets", 247, [](SawData& s) { s.PinholeSet[0].Sets = 2; }, LE<std::int16_t>(2)},
        {"PinholeSet[1].Number", 247 + 49 + 2, [](SawData& s) { s.PinholeSet[1].Number = 24; },
         LE<std::int16_t>(24)},
        {"PinholeSet[3].StartAngle", 247 + 3 * 49 + 20, [](SawData& s) { s.PinholeSet[3].StartAngle = 15; },
         LE(15.0)},
        {"PinholeSet[4].Reserved", 247 + 4 * 49 + 28, [](SawData& s) { s.PinholeSet[4].Reserved[0] = 3; },
         Text("\x03")},
        {"SlotSet[0].Style", 492, [](SawData& s) { s.SlotSet[0].Style = QuietSlot; }, LE<std::int16_t>(2)},
        {"SlotSet[1].HookAngle", 492 + 172 + 14, [](SawData& s) { s.SlotSet[1].HookAngle = 20; }, LE(20.0)},
        {"SlotSet[1].HoleCentered", 492 + 172 + 70, [](SawData& s) { s.SlotSet[1].HoleCentered = kOn; },
         LE<std::int16_t>(-1)},
        {"SlotSet[3].Reserved2Text", 492 + 3 * 172 + 92, [](SawData& s) { s.SlotSet[3].Reserved2Text = "t"; },
         Text("t" + std::string(79, ' '))},
        {"KeywaySet[0].Number", 1180 + 2, [](SawData& s) { s.KeywaySet[0].Number = 4; }, Text("\x04")},
        {"KeywaySet[1].Width", 1180 + 105 + 3, [](SawData& s) { s.KeywaySet[1].Width = 0.75; }, LE(0.75)},
        {"KeywaySet[1].StartAngle", 1180 + 105 + 27, [](SawData& s) { s.KeywaySet[1].StartAngle = 90; },
         LE(90.0)},
        {"BoreStyle", 1600, [](SawData& s) { s.Bore.BoreStyle = ImportBore; }, Text("\x02")},
        {"BoreDiameter", 1601, [](SawData& s) { s.Bore.BoreDiameter = 2.5; }, LE(2.5)},
        {"BoreFile cut to 200", 1609, [&](SawData& s) { s.Bore.BoreFile = longPath; },
         Text(std::string(200, 'p'))},
        {"SplineNumber", 1600 + 209, [](SawData& s) { s.Bore.SplineNumber = 3; }, LE<std::int16_t>(3)},
        {"RoundedTop", 1600 + 257, [](SawData& s) { s.Bore.RoundedTop = kOn; }, LE<std::int16_t>(-1)},
        {"InvoluteToothThickness", 1600 + 263, [](SawData& s) { s.Bore.InvoluteToothThickness = 0.3; },
         LE(0.3)},
        {"Manufacturer", 1600 + 271, [](SawData& s) { s.Bore.Manufacturer = "Acme"; },
         Text("Acme" + std::string(16, ' '))},
        {"TipType", 1951 + 8, [](SawData& s) { s.General.TipType = 2; }, LE<std::int16_t>(2)},
        {"TypeOfSaw", 1951 + 80, [](SawData& s) { s.General.TypeOfSaw = "Edger Saw"; }, Text(edger)},
        {"NumberOfSaws", 1951 + 105, [](SawData& s) { s.General.NumberOfSaws = 70000; },
         LE<std::int32_t>(70000)},
        {"RPM", 1951 + 109, [](SawData& s) { s.General.RPM = -3; }, LE<std::int32_t>(-3)},
        {"WoodType", 1951 + 129, [](SawData& s) { s.General.WoodType = "Oak"; },
         Text("Oak" + std::string(27, ' '))},
        {"SaveMarker", 1951 + 167, [](SawData& s) { s.General.SaveMarker = 2; }, LE<std::int16_t>(2)},
        {"SegmentAngle[6]", 1951 + 173 + 48, [](SawData& s) { s.General.SegmentAngle[6] = 11; }, LE(11.0)},
        {"VariableDepth", 1951 + 229, [](SawData& s) { s.General.VariableDepth = kOn; },
         LE<std::int16_t>(-1)},
        {"SegmentDepth[1]", 1951 + 231 + 8, [](SawData& s) { s.General.SegmentDepth[1] = 1.5; }, LE(1.5)},
        {"GeneralText", 1951 + 337, [](SawData& s) { s.General.GeneralText = "g"; },
         Text("g" + std::string(254, ' '))},
        {"OtherBoreText", 1951 + 592, [](SawData& s) { s.General.OtherBoreText = "o"; },
         Text("o" + std::string(511, ' '))},
    };
    // Each field is set alone on a default SawData, so every byte outside its expected span must
    // stay zero.
    for (const auto& f : fields) {
        SawData saw;
        f.set(saw);
        const QByteArray bytes = PackSawData(saw);
        ASSERT_EQ(bytes.size(), 3055) << f.name;
        EXPECT_EQ(bytes.mid(static_cast<qsizetype>(f.offset), f.expected.size()), f.expected) << f.name;
        // Nothing else in the record changed.
        QByteArray rest = bytes;
        // Zeroing the expected span and comparing with an all-zero record catches a codec that
        // writes the value twice or spills it into a neighbour.
        rest.replace(static_cast<qsizetype>(f.offset), f.expected.size(),
                     QByteArray(f.expected.size(), '\0'));
        EXPECT_EQ(rest, QByteArray(3055, '\0')) << f.name;
        SawData back;
        // Unpacking the same bytes must rebuild the record with just that one field set.
        ASSERT_TRUE(UnpackSawData(bytes, back));
        EXPECT_EQ(back, saw) << f.name;
    }
}

// Bytes laid out by the documented offsets read into the fields those offsets name, and a saw
// whose fields hold those values is written as the same bytes.
TEST(SawCodec, EveryFieldReadsAndWritesAtItsDocumentedOffset) {
    // The fields are filled by memcpy of little-endian file bytes, which reproduces their values
    // only on a little-endian host.
    static_assert(std::endian::native == std::endian::little, "the fields are filled with file bytes");
    const std::vector<Laid> layout = DocumentedLayout();
    // The table covers the record without a gap or an overlap.
    std::size_t end = 0;
    for (const Laid& laid : layout) {
        ASSERT_EQ(laid.offset, end) << laid.name;
        end = laid.offset + laid.size;
    }
    ASSERT_EQ(end, kSawDataPackedSize);

    // The same values go two ways: into the file image at the documented offsets and, by raw copy,
    // into the matching SawData fields; neither path uses the codec.
    QByteArray file(static_cast<qsizetype>(kSawDataPackedSize), '\0');
    SawData saw;
    for (std::size_t row = 0; row < layout.size(); ++row) {
        const QByteArray value = ValueOfRow(layout[row], row);
        file.replace(static_cast<qsizetype>(layout[row].offset), value.size(), value);
        std::memcpy(layout[row].at(saw), value.constData(), layout[row].size);
    }

    SawData read;
    // Reading the hand-laid file must put each row's bytes into the field that row names, and
    // packing the hand-filled SawData must put them back at that row's offset.
    ASSERT_TRUE(UnpackSawData(file, read));
    const QByteArray written = PackSawData(saw);
    ASSERT_EQ(written.size(), file.size());
    for (std::size_t row = 0; row < layout.size(); ++row) {
        const Laid& laid = layout[row];
        const QByteArray value = ValueOfRow(laid, row);
        // The field is read back through its raw address, so the comparison is of bytes and holds
        // for reals as well.
        EXPECT_EQ(QByteArray(static_cast<const char*>(laid.at(read)), value.size()), value)
            << laid.name << " read from offset " << laid.offset;
        EXPECT_EQ(written.mid(static_cast<qsizetype>(laid.offset), value.size()), value)
            << laid.name << " written at offset " << laid.offset;
    }
}

TEST(SawCodec, ShortInputIsRefusedAndLeavesTheRecord) {
    SawData saw;
    saw.NumTeeth = 12;
    // 3054 bytes is one short of the packed size, and the refusal must leave NumTeeth as it was.
    EXPECT_FALSE(UnpackSawData(QByteArray(3054, '\1'), saw));
    EXPECT_EQ(saw.NumTeeth, 12);
    DrawEntity e;
    // 190 bytes is one short of the 191-byte entity, and the entity must stay blank.
    EXPECT_FALSE(UnpackDrawEntity(QByteArray(190, '\1'), e));
    EXPECT_EQ(e, DrawEntity{});
}

TEST(SawCodec, RealsThatAreNotFiniteBecomeZero) {
    SawData saw;
    saw.Diameter = std::numeric_limits<double>::quiet_NaN();
    saw.HookAngle = std::numeric_limits<double>::infinity();
    // Negative zero is finite, so its sign bit must survive packing.
    saw.ClearanceAngle = -0.0; // finite: kept bit for bit
    const QByteArray bytes = PackSawData(saw);
    // NaN and infinity both pack as eight zero bytes, here at Diameter's offset 22 and HookAngle's
    // offset 40.
    EXPECT_EQ(bytes.mid(22, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(40, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(48, 8), LE(-0.0));

    QByteArray hostile(3055, '\0');
    hostile.replace(22, 8, LE(std::numeric_limits<double>::infinity()));
    hostile.replace(40, 8, LE(std::numeric_limits<double>::quiet_NaN()));
    SawData read;
    std::vector<NonFiniteReal> told;
    // Unpacking still accepts the record. It zeroes each non-finite real and, when a vector is
    // passed, appends one entry per such real: its zero-based index among the record's reals in
    // file order (TipClearance is the one between) and the value it held.
    ASSERT_TRUE(UnpackSawData(hostile, read, &told));
    EXPECT_EQ(read.Diameter, 0);
    EXPECT_EQ(read.HookAngle, 0);
    // Told by their places among the reals: the diameter is the first, the hook angle the third.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].index, 0);
    EXPECT_EQ(told[0].held, std::numeric_limits<double>::infinity());
    EXPECT_EQ(told[1].index, 2);
    EXPECT_TRUE(std::isnan(told[1].held));
}

TEST(DrawEntityCodec, BlankIs191ZeroBytesAndFieldsSitAtTheirOffsets) {
    // A blank entity packs as 191 zero bytes, and unpacking zeros must reset Radius, which was set
    // beforehand.
    EXPECT_EQ(PackDrawEntity(DrawEntity{}), QByteArray(191, '\0'));
    DrawEntity back;
    back.Radius = 3;
    ASSERT_TRUE(UnpackDrawEntity(QByteArray(191, '\0'), back));
    EXPECT_EQ(back, DrawEntity{});

    // MakeLine's four coordinates land at offsets 10, 18, 58 and 66, and its kind is "LINE" padded
    // to 10 bytes; the other fields set here map out the rest of the layout.
    DrawEntity e = MakeLine(1.5, -2, 3, 4.25);
    e.Text = "Bore";
    e.Colour = 7;
    e.Count = 12;
    e.Reserved = -2;
    e.Dotted = 1;
    e.ExtentY = 5;
    e.ViewCenterY = -6;
    const QByteArray b = PackDrawEntity(e);
    ASSERT_EQ(b.size(), 191);
    EXPECT_EQ(b.mid(0, 10), Text("LINE      "));
    EXPECT_EQ(b.mid(10, 8), LE(1.5));
    EXPECT_EQ(b.mid(18, 8), LE(-2.0));
    EXPECT_EQ(b.mid(58, 8), LE(3.0));
    EXPECT_EQ(b.mid(66, 8), LE(4.25));
    EXPECT_EQ(b.mid(130, 20), Text("Bore" + std::string(16, ' ')));
    // Colour is a single byte, Count a 32-bit integer, and Reserved and Dotted 16-bit; the reals
    // after them reach the entity's end at 183 + 8 = 191.
    EXPECT_EQ(b.mid(150, 1), Text("\x07"));
    EXPECT_EQ(b.mid(151, 4), LE<std::int32_t>(12));
    EXPECT_EQ(b.mid(155, 2), LE<std::int16_t>(-2));
    EXPECT_EQ(b.mid(157, 2), LE<std::int16_t>(1));
    EXPECT_EQ(b.mid(159, 8), LE(5.0));
    EXPECT_EQ(b.mid(183, 8), LE(-6.0));

    // The distinct-byte pattern round trips only if every one of the 191 bytes is read and written
    // back in place.
    const QByteArray pattern = Pattern(kDrawEntityPackedSize);
    DrawEntity p;
    ASSERT_TRUE(UnpackDrawEntity(pattern, p));
    EXPECT_EQ(PackDrawEntity(p), pattern);
}
