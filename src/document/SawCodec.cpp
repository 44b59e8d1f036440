// The packed forms of the saw record and the drawing entity, driven by one field table each.
#include "document/SawCodec.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vantrel {

namespace {

template <typename T> struct IsStdArray : std::false_type {};
template <typename T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T> struct IsFixedText : std::false_type {};
template <std::size_t N> struct IsFixedText<FixedText<N>> : std::true_type {};

template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// Walks one value: scalars and texts go to the visitor, arrays element by element, records
// through their field table below.
template <typename V, typename T> constexpr void Walk(V& v, T& x);

// The field tables: every field in file order. `r` is const for the writer, not for the reader.
template <typename V, RecordOf<PinholeSet> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.Sets);
    Walk(v, r.Number);
    Walk(v, r.Diameter);
    Walk(v, r.BoltCircle);
    Walk(v, r.StartAngle);
    Walk(v, r.Reserved);
}

template <typename V, RecordOf<SlotSet> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.Style);
    Walk(v, r.Sets);
    Walk(v, r.Number);
    Walk(v, r.Reserved1);
    Walk(v, r.HookAngle);
    Walk(v, r.HoleDiameter);
    Walk(v, r.BoltCircle);
    Walk(v, r.StartAngle);
    Walk(v, r.Width);
    Walk(v, r.TotalLength);
    Walk(v, r.FaceLength);
    Walk(v, r.HoleCentered);
    Walk(v, r.Reserved2);
    Walk(v, r.Reserved2Text);
}

template <typename V, RecordOf<KeywaySet> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.Reserved1);
    Walk(v, r.Sets);
    Walk(v, r.Number);
    Walk(v, r.Width);
    Walk(v, r.Depth);
    Walk(v, r.FilletRadius);
    Walk(v, r.StartAngle);
    Walk(v, r.Reserved2);
    Walk(v, r.Reserved2Text);
}

template <typename V, RecordOf<BoreData> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.BoreStyle);
    Walk(v, r.BoreDiameter);
    Walk(v, r.BoreFile);
    Walk(v, r.SplineNumber);
    Walk(v, r.MajorDiameter);
    Walk(v, r.MinorDiameter);
    Walk(v, r.LobeDiameter);
    Walk(v, r.NumLobes);
    Walk(v, r.InvoluteSize);
    Walk(v, r.InvoluteFilletRadius);
    Walk(v, r.InvoluteClearance);
    Walk(v, r.InvoluteFlag);
    Walk(v, r.RoundedTop);
    Walk(v, r.Reserved1);
    Walk(v, r.InvoluteToothThickness);
    Walk(v, r.Manufacturer);
    Walk(v, r.Reserved2);
}

template <typename V, RecordOf<SawGeneralData> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.TipSize);
    Walk(v, r.TipType);
    Walk(v, r.PlateThickness);
    Walk(v, r.TipKerf);
    Walk(v, r.FaceBevel);
    Walk(v, r.TopBevel);
    Walk(v, r.Tension);
    Walk(v, r.FaceAlternating);
    Walk(v, r.TopAlternating);
    Walk(v, r.TypeOfSaw);
    Walk(v, r.NumberOfSaws);
    Walk(v, r.RPM);
    Walk(v, r.MaxDepthOfCut);
    Walk(v, r.FeedRate);
    Walk(v, r.WoodType);
    Walk(v, r.HorsePower);
    Walk(v, r.SaveMarker);
    Walk(v, r.VariablePitch);
    Walk(v, r.TeethPerSegment);
    Walk(v, r.SegmentAngle);
    Walk(v, r.VariableDepth);
    Walk(v, r.SegmentDepth);
    Walk(v, r.GeneralReserved);
    Walk(v, r.GeneralText);
    Walk(v, r.OtherBoreText);
}

template <typename V, RecordOf<SawData> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.HasTooth);
    Walk(v, r.HasBore);
    Walk(v, r.HasPinholes);
    Walk(v, r.HasSlots);
    Walk(v, r.HasKeyways);
    Walk(v, r.HasGeneral);
    Walk(v, r.HasPower);
    Walk(v, r.ReservedFlags);
    Walk(v, r.ToothStyle);
    Walk(v, r.Diameter);
    Walk(v, r.NumTeeth);
    Walk(v, r.TipClearance);
    Walk(v, r.HookAngle);
    Walk(v, r.ClearanceAngle);
    Walk(v, r.Seat);
    Walk(v, r.SeatWidth);
    Walk(v, r.SeatHeight);
    Walk(v, r.GulletRadius);
    Walk(v, r.GulletDepth);
    Walk(v, r.MinimumDepth);
    Walk(v, r.TotalGulletArea);
    Walk(v, r.GulletBackAngle);
    Walk(v, r.GulletBackRadius);
    Walk(v, r.Gullet1stRadius);
    Walk(v, r.Gullet2ndRadius);
    Walk(v, r.Gullet3rdRadius);
    Walk(v, r.GulletWidth);
    Walk(v, r.Bite);
    Walk(v, r.AreaBelowTipRequired);
    Walk(v, r.AreaBelowTipActual);
    Walk(v, r.GulletBottomAngle);
    Walk(v, r.ToothFaceLength);
    Walk(v, r.ToothReserved);
    Walk(v, r.PinholeSet);
    Walk(v, r.SlotSet);
    Walk(v, r.KeywaySet);
    Walk(v, r.Bore);
    Walk(v, r.General);
}

template <typename V, RecordOf<DrawEntity> R> constexpr void Fields(V& v, R& r) {
    Walk(v, r.Kind);
    Walk(v, r.X1);
    Walk(v, r.Y1);
    Walk(v, r.X2);
    Walk(v, r.Y2);
    Walk(v, r.X3);
    Walk(v, r.Y3);
    Walk(v, r.X4);
    Walk(v, r.Y4);
    Walk(v, r.CenterX);
    Walk(v, r.CenterY);
    Walk(v, r.Radius);
    Walk(v, r.StartAngle);
    Walk(v, r.EndAngle);
    Walk(v, r.TextHeight);
    Walk(v, r.TextAngle);
    Walk(v, r.Text);
    Walk(v, r.Colour);
    Walk(v, r.Count);
    Walk(v, r.Reserved);
    Walk(v, r.Dotted);
    Walk(v, r.ExtentY);
    Walk(v, r.ExtentX);
    Walk(v, r.ViewCenterX);
    Walk(v, r.ViewCenterY);
}

template <typename V, typename T> constexpr void Walk(V& v, T& x) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_arithmetic_v<U>)
        v.scalar(x);
    else if constexpr (IsFixedText<U>::value)
        v.text(x.bytes);
    else if constexpr (IsStdArray<U>::value)
        for (auto& e : x)
            Walk(v, e);
    else
        Fields(v, x);
}

// Counts the packed size, so the tables can be checked against the layout at compile time.
struct SizeCounter {
    std::size_t size = 0;
    template <typename T> constexpr void scalar(const T&) { size += sizeof(T); }
    template <std::size_t N> constexpr void text(const std::array<char, N>&) { size += N; }
};

template <typename Record> constexpr std::size_t PackedSize() {
    const Record record{};
    SizeCounter counter;
    Walk(counter, record);
    return counter.size;
}

static_assert(PackedSize<PinholeSet>() == kPinholeSetPackedSize);
static_assert(PackedSize<SlotSet>() == kSlotSetPackedSize);
static_assert(PackedSize<KeywaySet>() == kKeywaySetPackedSize);
static_assert(PackedSize<BoreData>() == kBoreDataPackedSize);
static_assert(PackedSize<SawGeneralData>() == kSawGeneralDataPackedSize);
static_assert(PackedSize<SawData>() == kSawDataPackedSize);
static_assert(PackedSize<DrawEntity>() == kDrawEntityPackedSize);

double FiniteOrZero(double x) {
    return std::isfinite(x) ? x : 0.0;
}

struct Writer {
    QByteArray& out;

    template <typename T> void scalar(const T& x) {
        using Bits = std::conditional_t<
            sizeof(T) == 8, std::uint64_t,
            std::conditional_t<sizeof(T) == 4, std::uint32_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
        Bits bits;
        if constexpr (std::is_floating_point_v<T>)
            bits = std::bit_cast<Bits>(FiniteOrZero(x));
        else
            bits = static_cast<Bits>(x);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out.append(static_cast<char>((bits >> (8 * i)) & 0xFFu));
    }
    template <std::size_t N> void text(const std::array<char, N>& bytes) {
        out.append(bytes.data(), static_cast<qsizetype>(N));
    }
};

// Reads from a range whose length the caller has checked against the record's packed size;
// each read is still bounded, and a read past the end yields zero bytes.
struct Reader {
    const char* data;
    std::size_t size;
    std::size_t pos = 0;

    std::uint8_t byte() { return pos < size ? static_cast<std::uint8_t>(data[pos++]) : 0; }

    template <typename T> void scalar(T& x) {
        using Bits = std::conditional_t<
            sizeof(T) == 8, std::uint64_t,
            std::conditional_t<sizeof(T) == 4, std::uint32_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits = static_cast<Bits>(bits | (static_cast<Bits>(byte()) << (8 * i)));
        if constexpr (std::is_floating_point_v<T>)
            x = FiniteOrZero(std::bit_cast<T>(bits));
        else
            x = static_cast<T>(bits); // two's complement, as C++20 defines the conversion
    }
    template <std::size_t N> void text(std::array<char, N>& bytes) {
        for (auto& c : bytes)
            c = static_cast<char>(byte());
    }
};

template <typename Record> void Pack(const Record& record, QByteArray& out) {
    Writer w{out};
    Walk(w, record);
}

template <typename Record> bool Unpack(QByteArrayView bytes, Record& record, std::size_t packedSize) {
    if (static_cast<std::size_t>(bytes.size()) < packedSize)
        return false;
    Record read{};
    Reader r{bytes.data(), packedSize};
    Walk(r, read);
    record = read;
    return true;
}

} // namespace

void PackSawData(const SawData& saw, QByteArray& out) {
    Pack(saw, out);
}

QByteArray PackSawData(const SawData& saw) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kSawDataPackedSize));
    Pack(saw, out);
    return out;
}

bool UnpackSawData(QByteArrayView bytes, SawData& saw) {
    return Unpack(bytes, saw, kSawDataPackedSize);
}

void PackDrawEntity(const DrawEntity& entity, QByteArray& out) {
    Pack(entity, out);
}

QByteArray PackDrawEntity(const DrawEntity& entity) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kDrawEntityPackedSize));
    Pack(entity, out);
    return out;
}

bool UnpackDrawEntity(QByteArrayView bytes, DrawEntity& entity) {
    return Unpack(bytes, entity, kDrawEntityPackedSize);
}

} // namespace vantrel
