// Entity lists: the one form of every outline the program draws, prints, stores or exchanges.
#pragma once

#include "document/DrawEntity.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// An entity list is a vector of DrawEntity indexed from 0. The entities sit in elements 0 to
// Count - 1, where Count is the field of element 0; element 0 is at the same time the first
// entity and the list head (its Count, ExtentY, ExtentX, ViewCenterX and ViewCenterY).
//
// - Lists built by the program keep at least one blank element after the last entity: the
//   element at index Count is blank, and so is every element after it. A fresh list
//   (NewEntityList) has two blank elements and Count 0.
// - A list read from DXF holds exactly Count elements (no blank element after the last one).
// - Readers walk elements 0 to EntityCount(list) - 1 only and skip every element whose Kind is
//   none of the five names (ForEachEntity does both).
// - In elements other than 0, Count and the header values mean nothing; copies carry them along.
using EntityList = std::vector<DrawEntity>;

// A fresh list: elements 0 and 1, both blank.
EntityList NewEntityList();

// Makes `list` a fresh list in place, keeping its memory for the entities to come.
void ClearEntityList(EntityList& list);

// The number of entities: element 0's Count, limited to 0 .. list.size(), so a walk over
// 0 .. EntityCount - 1 never leaves the vector (an empty vector counts 0).
int EntityCount(const EntityList& list);

// Sets element 0's Count, creating element 0 when the list is empty.
void SetEntityCount(EntityList& list, int count);

// Puts `e` at index Count, keeps a blank element after it and raises Count by one. Element 0's
// head (Count and the four header values) is kept when the entity lands in element 0.
void AddEntity(EntityList& list, const DrawEntity& e);

// Calls fn(entity) for every element 0 .. Count - 1 whose Kind is one of the five names.
template <typename Fn> void ForEachEntity(const EntityList& list, Fn&& fn) {
    const int n = EntityCount(list);
    for (int i = 0; i < n; ++i) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) != EntityKind::None)
            fn(e);
    }
}

// The capacity of a joined list: MemorySize / 8 entities (a real division of the setting).
double EntityCapacity(double memorySize);

// Joins the source's entities after the destination's (the source is not changed). Refuses,
// with the message "Increase dxf memory!" and the destination unchanged, when the joined Count
// would exceed MemorySize / 8; exactly MemorySize / 8 is accepted. The source's elements 0 to
// Count are copied whole, so joining onto an empty destination also takes the source's
// element-0 header values; the joined list ends with blank elements at Count and Count + 1.
// Returns false when refused (callers that only join may ignore it).
bool AppendEntities(EntityList& destination, const EntityList& source, double memorySize);

// The same with the MemorySize of the current settings.
bool AppendEntities(EntityList& destination, const EntityList& source);

// The same for a source that is no longer needed: joined onto a new, empty list it is taken
// over instead of copied (the result is the same list).
bool AppendEntities(EntityList& destination, EntityList&& source);

// Whether `count` entities may join a list of `start` entities as AppendEntities joins them:
// false, with AppendEntities' message, when the joined Count would exceed MemorySize / 8.
bool JoinFits(std::int64_t start, std::int64_t count, double memorySize);

// The MemorySize of the current settings.
double CurrentMemorySize();

// A digest of the entities of elements 0 .. Count - 1, every field an entity is drawn, written
// or read back with, and the Count: lists that differ in any of them differ in their digest (but
// for a chance of one in 2^64), however the list was changed. What a remembered answer drawn
// from a list is kept for.
std::uint64_t EntityListDigest(const EntityList& list);

} // namespace vantrel
