// The packed forms of the saw record and the drawing entity, driven by one field table each.
#include "document/SawCodec.h"

#include "document/SawFields.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

template <typename T> struct IsStdArray : std::false_type {};
template <typename T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T> struct IsFixedText : std::false_type {};
template <std::size_t N> struct IsFixedText<FixedText<N>> : std::true_type {};

template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// Walks one value: scalars and texts go to the visitor, arrays element by element, records
// through their fields (the saw record's list of them, SawFields; the drawing entity's below).
template <typename V, typename T> constexpr void Walk(V& v, T& x);

// The drawing entity's field table, in file order; the saw record's is the one list of its
// fields (SawFields). `r` is const for the writer, not for the reader.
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

// Takes the saw record's fields from its list one by one.
template <typename V> struct FieldWalk {
    V& v;
    template <typename T> constexpr void field(T& x, FieldName) { Walk(v, x); }
    template <typename A> constexpr void records(A& sets, const char*) {
        for (auto& set : sets)
            SawFields(*this, set);
    }
    template <typename S> constexpr void record(S& sub, const char*) { SawFields(*this, sub); }
};

template <typename V, typename T> constexpr void Walk(V& v, T& x) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_arithmetic_v<U>) {
        v.scalar(x);
    } else if constexpr (IsFixedText<U>::value) {
        v.text(x.bytes);
    } else if constexpr (IsStdArray<U>::value) {
        for (auto& e : x)
            Walk(v, e);
    } else if constexpr (std::is_same_v<U, DrawEntity>) {
        Fields(v, x);
    } else {
        FieldWalk<V> fields{v};
        SawFields(fields, x);
    }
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
// A real that is no finite number is read as 0, and told to `nonFinite` when there is one.
struct Reader {
    const char* data;
    std::size_t size;
    std::vector<NonFiniteReal>* nonFinite = nullptr;
    std::size_t pos = 0;
    int reals = 0;

    std::uint8_t byte() { return pos < size ? static_cast<std::uint8_t>(data[pos++]) : 0; }

    template <typename T> void scalar(T& x) {
        using Bits = std::conditional_t<
            sizeof(T) == 8, std::uint64_t,
            std::conditional_t<sizeof(T) == 4, std::uint32_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits = static_cast<Bits>(bits | (static_cast<Bits>(byte()) << (8 * i)));
        if constexpr (std::is_floating_point_v<T>) {
            const T held = std::bit_cast<T>(bits);
            if (!std::isfinite(held) && nonFinite)
                nonFinite->push_back({reals, static_cast<double>(held)});
            ++reals;
            x = FiniteOrZero(held);
        } else {
            x = static_cast<T>(bits); // two's complement, as C++20 defines the conversion
        }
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

template <typename Record>
bool Unpack(QByteArrayView bytes, Record& record, std::size_t packedSize,
            std::vector<NonFiniteReal>* nonFinite = nullptr) {
    if (static_cast<std::size_t>(bytes.size()) < packedSize)
        return false;
    Record read{};
    std::vector<NonFiniteReal> found;
    Reader r{bytes.data(), packedSize, nonFinite ? &found : nullptr};
    Walk(r, read);
    record = read;
    if (nonFinite)
        *nonFinite = std::move(found);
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

bool UnpackSawData(QByteArrayView bytes, SawData& saw, std::vector<NonFiniteReal>* nonFinite) {
    return Unpack(bytes, saw, kSawDataPackedSize, nonFinite);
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
