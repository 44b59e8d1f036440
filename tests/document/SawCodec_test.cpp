// Packed forms of the saw record and the drawing entity: offsets, widths and exact round trips.
#include "document/SawCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace vantrel;

namespace {

// Little-endian bytes worked out independently of the codec.
template <typename T> QByteArray LE(T value) {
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

QByteArray Text(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A byte pattern in which nearly every field gets a different value; no byte exceeds 100,
// so no real in it is infinite or NaN.
QByteArray Pattern(std::size_t n) {
    QByteArray out;
    for (std::size_t i = 0; i < n; ++i)
        out.append(static_cast<char>(1 + (i * 37) % 100));
    return out;
}

struct FieldAt {
    const char* name;
    std::size_t offset;
    std::function<void(SawData&)> set;
    QByteArray expected;
};

} // namespace

TEST(SawCodec, EmptyRecordIsAllZeroBytesAndReadsBackEmpty) {
    const QByteArray bytes = PackSawData(SawData{});
    ASSERT_EQ(bytes.size(), 3055);
    EXPECT_EQ(bytes, QByteArray(3055, '\0'));
    SawData back;
    back.Diameter = 5;
    ASSERT_TRUE(UnpackSawData(bytes, back));
    EXPECT_EQ(back, SawData{});
}

TEST(SawCodec, EveryByteRoundTrips) {
    const QByteArray pattern = Pattern(kSawDataPackedSize);
    SawData saw;
    ASSERT_TRUE(UnpackSawData(pattern, saw));
    EXPECT_EQ(PackSawData(saw), pattern); // reserved bytes and texts included
    SawData again;
    ASSERT_TRUE(UnpackSawData(PackSawData(saw), again));
    EXPECT_EQ(again, saw);
    EXPECT_NE(saw.General.OtherBoreText.bytes[511], 0); // the last field was filled
}

TEST(SawCodec, FieldsSitAtTheirOffsets) {
    const std::string edger = "Edger Saw" + std::string(16, ' ');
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
    for (const auto& f : fields) {
        SawData saw;
        f.set(saw);
        const QByteArray bytes = PackSawData(saw);
        ASSERT_EQ(bytes.size(), 3055) << f.name;
        EXPECT_EQ(bytes.mid(static_cast<qsizetype>(f.offset), f.expected.size()), f.expected) << f.name;
        // Nothing else in the record changed.
        QByteArray rest = bytes;
        rest.replace(static_cast<qsizetype>(f.offset), f.expected.size(),
                     QByteArray(f.expected.size(), '\0'));
        EXPECT_EQ(rest, QByteArray(3055, '\0')) << f.name;
        SawData back;
        ASSERT_TRUE(UnpackSawData(bytes, back));
        EXPECT_EQ(back, saw) << f.name;
    }
}

TEST(SawCodec, ShortInputIsRefusedAndLeavesTheRecord) {
    SawData saw;
    saw.NumTeeth = 12;
    EXPECT_FALSE(UnpackSawData(QByteArray(3054, '\1'), saw));
    EXPECT_EQ(saw.NumTeeth, 12);
    DrawEntity e;
    EXPECT_FALSE(UnpackDrawEntity(QByteArray(190, '\1'), e));
    EXPECT_EQ(e, DrawEntity{});
}

TEST(SawCodec, RealsThatAreNotFiniteBecomeZero) {
    SawData saw;
    saw.Diameter = std::numeric_limits<double>::quiet_NaN();
    saw.HookAngle = std::numeric_limits<double>::infinity();
    saw.ClearanceAngle = -0.0; // finite: kept bit for bit
    const QByteArray bytes = PackSawData(saw);
    EXPECT_EQ(bytes.mid(22, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(40, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(48, 8), LE(-0.0));

    QByteArray hostile(3055, '\0');
    hostile.replace(22, 8, LE(std::numeric_limits<double>::infinity()));
    hostile.replace(40, 8, LE(std::numeric_limits<double>::quiet_NaN()));
    SawData read;
    ASSERT_TRUE(UnpackSawData(hostile, read));
    EXPECT_EQ(read.Diameter, 0);
    EXPECT_EQ(read.HookAngle, 0);
}

TEST(DrawEntityCodec, BlankIs191ZeroBytesAndFieldsSitAtTheirOffsets) {
    EXPECT_EQ(PackDrawEntity(DrawEntity{}), QByteArray(191, '\0'));
    DrawEntity back;
    back.Radius = 3;
    ASSERT_TRUE(UnpackDrawEntity(QByteArray(191, '\0'), back));
    EXPECT_EQ(back, DrawEntity{});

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
    EXPECT_EQ(b.mid(150, 1), Text("\x07"));
    EXPECT_EQ(b.mid(151, 4), LE<std::int32_t>(12));
    EXPECT_EQ(b.mid(155, 2), LE<std::int16_t>(-2));
    EXPECT_EQ(b.mid(157, 2), LE<std::int16_t>(1));
    EXPECT_EQ(b.mid(159, 8), LE(5.0));
    EXPECT_EQ(b.mid(183, 8), LE(-6.0));

    const QByteArray pattern = Pattern(kDrawEntityPackedSize);
    DrawEntity p;
    ASSERT_TRUE(UnpackDrawEntity(pattern, p));
    EXPECT_EQ(PackDrawEntity(p), pattern);
}
