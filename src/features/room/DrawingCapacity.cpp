// What the drawing holds, and the names and the teeth limit's text that speak of it.
#include "features/room/DrawingCapacity.h"

#include "document/EntityList.h"
#include "document/SawFile.h"
#include "document/ToothStyles.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

// Turns the current File Size into a count of drawing pieces and builds the names and the refusal
// text that speak of it. DrawingRoom floors the capacity and clamps it into int range, giving 0
// when it is not finite. TeethLimitText reads that room, and when other parts share it, names them
// through DrawnPartName and totals them with LoadSum.
int DrawingRoom() {
    const double room = std::floor(EntityCapacity(CurrentMemorySize()));
    return std::isfinite(room)
               ? static_cast<int>(std::clamp(room, 0.0, double(std::numeric_limits<int>::max())))
               : 0;
}

std::int64_t LoadSum(const std::vector<PartLoad>& loads) {
    // Summed in 64 bits, so many large part counts cannot overflow an int.
    std::int64_t sum = 0;
    for (const PartLoad& load : loads)
        sum += load.Entities;
    return sum;
}

QString DrawnPartName(SawPart part) {
    switch (part) {
    case SawPart::Teeth:
        return QStringLiteral("the teeth");
    case SawPart::Pinholes:
        return QStringLiteral("the pinholes");
    case SawPart::Keyways:
        return QStringLiteral("the bore and keyways");
    case SawPart::Bore:
        return QStringLiteral("the bore");
    case SawPart::Slots:
    case SawPart::InsideSlots:
        return QStringLiteral("the slots");
    }
    // Reached only for a value outside the listed parts, which gets an empty name.
    return {};
}

QString TeethLimitText(int most, const SawData& saw, int pieces, const std::vector<PartLoad>& beside) {
    QString text =
        QStringLiteral("Only up to %1 teeth allowed: each %2 tooth is drawn with %3 lines and arcs, and the "
                       "drawing holds %4 (Options, File Size)")
            .arg(most)
            .arg(ToothStyleName(saw.ToothStyle))
            .arg(pieces)
            .arg(DrawingRoom());
    // With no other part sharing the room, the text ends at the File Size note.
    if (beside.empty())
        return text;
    QStringList names;
    for (const PartLoad& load : beside)
        names << DrawnPartName(load.Part);
    QString taken = names.join(QStringLiteral(", "));
    // Joins all but the last with commas and puts "and" before the last: three parts read "the
    // teeth, the pinholes and the slots".
    if (names.size() > 1)
        taken = QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) +
                QStringLiteral(" and ") + names.back();
    return text + QStringLiteral(", %1 of them taken by %2").arg(LoadSum(beside)).arg(taken);
}

} // namespace vantrel
