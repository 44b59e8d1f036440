// The packed byte forms of the saw record (3,055 bytes) and of one drawing entity (191 bytes).
#pragma once

#include "document/DrawEntity.h"
#include "document/SawData.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <vector>

namespace vantrel {

// Fields follow each other in declaration order with no gaps: integers little-endian two's
// complement, reals 8-byte little-endian IEEE 754, 8-bit fields one byte, a text of n
// characters n bytes taken as they stand (a zero character is a zero byte). One field table
// per record drives both directions, so the reader and the writer cannot drift apart.
//
// A real that is not finite (infinity, NaN) is written and read as 0: such a value can only
// come from failed arithmetic or a damaged file, and must not reach the geometry or a file.
inline constexpr std::size_t kSawDataPackedSize = 3055;
inline constexpr std::size_t kPinholeSetPackedSize = 49;
inline constexpr std::size_t kSlotSetPackedSize = 172;
inline constexpr std::size_t kKeywaySetPackedSize = 105;
inline constexpr std::size_t kBoreDataPackedSize = 351;
inline constexpr std::size_t kSawGeneralDataPackedSize = 1104;
inline constexpr std::size_t kDrawEntityPackedSize = 191;

// Appends the packed record to `out`.
void PackSawData(const SawData& saw, QByteArray& out);
QByteArray PackSawData(const SawData& saw);

// A real of the saw record that the bytes hold as no finite number, read as 0: its place among
// the record's reals in file order (each element of an array of reals counted, from 0), and
// the value held.
struct NonFiniteReal {
    int index = 0;
    double held = 0;
    friend bool operator==(const NonFiniteReal&, const NonFiniteReal&) = default;
};

// Reads a record from the first kSawDataPackedSize bytes of `bytes`. Returns false, and leaves
// `saw` unchanged, when there are fewer bytes than that. With `nonFinite`, it is given the reals
// read as 0 for being no finite number, in file order.
bool UnpackSawData(QByteArrayView bytes, SawData& saw, std::vector<NonFiniteReal>* nonFinite = nullptr);

void PackDrawEntity(const DrawEntity& entity, QByteArray& out);
QByteArray PackDrawEntity(const DrawEntity& entity);
bool UnpackDrawEntity(QByteArrayView bytes, DrawEntity& entity);

} // namespace vantrel
