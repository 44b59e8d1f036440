// Entity lists: counting, adding entities and joining lists under the capacity limit.
#include "document/EntityList.h"

#include "document/Settings.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace vantrel {

EntityList NewEntityList() {
    return EntityList(2);
}

void ClearEntityList(EntityList& list) {
    list.assign(2, DrawEntity{});
}

int EntityCount(const EntityList& list) {
    if (list.empty())
        return 0;
    const std::int64_t n = list.front().Count;
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(list.size())));
}

void SetEntityCount(EntityList& list, int count) {
    if (list.empty())
        list.resize(1);
    list.front().Count = count;
}

void AddEntity(EntityList& list, const DrawEntity& e) {
    const int n = EntityCount(list);
    const auto at = static_cast<std::size_t>(n);
    if (list.size() < at + 2)
        list.resize(at + 2);
    if (at == 0) {
        const DrawEntity head = list.front();
        list.front() = e;
        list.front().ExtentY = head.ExtentY;
        list.front().ExtentX = head.ExtentX;
        list.front().ViewCenterX = head.ViewCenterX;
        list.front().ViewCenterY = head.ViewCenterY;
    } else {
        list[at] = e;
    }
    SetEntityCount(list, n + 1);
}

double EntityCapacity(double memorySize) {
    return memorySize / 8.0;
}

bool AppendEntities(EntityList& destination, const EntityList& source, double memorySize) {
    // Joining a list onto itself must copy from the list as it was.
    if (&destination == &source) {
        const EntityList copy = source;
        return AppendEntities(destination, copy, memorySize);
    }
    const int start = EntityCount(destination);
    const int sourceCount = EntityCount(source);
    const std::int64_t total = std::int64_t{start} + sourceCount;
    if (!JoinFits(start, sourceCount, memorySize))
        return false;
    // Elements 0 to Count of the source, its trailing blank included, copied straight into place
    // (not made blank first and then overwritten: a large list is megabytes written twice); a
    // source without an element at Count (read from DXF) leaves the new element blank, as the
    // padding to Count + 2 does.
    const std::size_t copied = std::min(static_cast<std::size_t>(sourceCount) + 1, source.size());
    const auto size = static_cast<std::size_t>(total) + 2;
    if (destination.capacity() < size)
        destination.reserve(std::max(size, 2 * destination.size())); // one move, growth as resize's
    destination.resize(static_cast<std::size_t>(start));
    destination.insert(destination.end(), source.begin(), source.begin() + static_cast<std::ptrdiff_t>(copied));
    destination.resize(size);
    SetEntityCount(destination, static_cast<int>(total));
    return true;
}

bool AppendEntities(EntityList& destination, const EntityList& source) {
    return AppendEntities(destination, source, CurrentMemorySize());
}

bool AppendEntities(EntityList& destination, EntityList&& source) {
    // Onto a list of one blank element (a new list) the copy above leaves the source's
    // elements 0 to Count and blanks after them, Count + 2 elements in all.
    const bool fresh = destination.size() == 1 && destination[0] == DrawEntity{} && &destination != &source;
    if (!fresh)
        return AppendEntities(destination, static_cast<const EntityList&>(source));
    const int count = EntityCount(source);
    if (static_cast<double>(count) > EntityCapacity(CurrentMemorySize()))
        return AppendEntities(destination, static_cast<const EntityList&>(source)); // refused as above
    destination = std::move(source);
    destination.resize(static_cast<std::size_t>(count) + 2);
    destination[static_cast<std::size_t>(count) + 1] = DrawEntity{};
    SetEntityCount(destination, count);
    return true;
}

bool JoinFits(std::int64_t start, std::int64_t count, double memorySize) {
    if (static_cast<double>(start + count) > EntityCapacity(memorySize)) {
        ShowMessage(QStringLiteral("Increase dxf memory!"), ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    return true;
}

double CurrentMemorySize() {
    return static_cast<double>(Settings().MemorySize);
}

namespace {

// One 64-bit word folded into the digest: a multiply and a shift spread every bit of it.
void Fold(std::uint64_t& digest, std::uint64_t word) {
    digest = (digest ^ word) * 0x100000001b3ull;
    digest ^= digest >> 29;
}

void FoldBytes(std::uint64_t& digest, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, std::min<std::size_t>(8, size - i));
        Fold(digest, word);
    }
}

} // namespace

std::uint64_t EntityListDigest(const EntityList& list) {
    std::uint64_t digest = 0xcbf29ce484222325ull;
    const int n = EntityCount(list);
    Fold(digest, static_cast<std::uint64_t>(n));
    for (int i = 0; i < n; ++i) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        FoldBytes(digest, e.Kind.bytes.data(), e.Kind.bytes.size());
        for (const double v : {e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius,
                               e.StartAngle, e.EndAngle, e.TextHeight, e.TextAngle})
            Fold(digest, std::bit_cast<std::uint64_t>(v));
        FoldBytes(digest, e.Text.bytes.data(), e.Text.bytes.size());
        Fold(digest, (std::uint64_t{e.Colour} << 16) | static_cast<std::uint16_t>(e.Dotted));
    }
    return digest;
}

} // namespace vantrel
