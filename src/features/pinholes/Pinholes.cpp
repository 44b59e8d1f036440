// Pinhole arcs round the saw centre.
#include "features/pinholes/Pinholes.h"

#include "document/EntityList.h"
#include "features/base/FeatureSets.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantrel {

using features::Rd;

namespace {

// A saw file may claim any number of sets; only the sets the editors offer are looked at.
int VisitedSetCount(std::span<const PinholeSet> sets) {
    if (sets.empty())
        return 0;
    const int claimed = sets[0].Sets;
    return std::clamp(claimed, 0, std::min<int>(kPinholeSetsUsed, static_cast<int>(sets.size())));
}

bool IsValidSet(const PinholeSet& s) {
    return s.Diameter > 0 && s.Number >= 1 && s.BoltCircle > 0 &&
           AllFinite({s.Diameter, s.BoltCircle, s.StartAngle});
}

// Shared body of both generators; endGap is how far short of a full turn each arc stops.
template <typename Takes>
void BuildPinholes(std::span<const PinholeSet> sets, EntityList& list, double endGap,
                   Takes takesPart) {
    const int visited = VisitedSetCount(sets);
    std::int64_t holes = 0;
    std::int64_t built = 0;
    for (int i = 0; i < visited; ++i) {
        if (takesPart(sets[i]) && sets[i].Number > 0)
            holes += sets[i].Number;
        if (takesPart(sets[i]) && IsValidSet(sets[i]))
            built += sets[i].Number;
    }
    // More holes than any entity list could hold (only a file can claim so many) are refused
    // before anything is sized for them, with the message the join would give.
    if (static_cast<double>(built) > EntityCapacity(CurrentMemorySize())) {
        ShowMessage(QStringLiteral("Increase dxf memory!"), ProgramTitle());
        list.assign(1, DrawEntity{});
        return;
    }
    list.assign(static_cast<std::size_t>(holes + 1), DrawEntity{});

    std::size_t k = 0;
    // The sets drawn are those every window lists: the complete ones among the sets in use.
    for (const int i : DrawnPinholeSets(sets)) {
        const PinholeSet& s = sets[static_cast<std::size_t>(i)];
        if (!takesPart(s))
            continue;
        const double r = s.BoltCircle / 2;
        const double step = 360.0 / s.Number;
        double a = features::StartWithinTurn(s.StartAngle);
        // Every hole's centre is (r, 0) turned: measured from the centre once for the set.
        const OriginMeasure centre = MeasureFromOrigin(PlanePoint{r, 0});
        for (int n = 0; n < s.Number; ++n) {
            PlanePoint c{};
            RotateMeasured(centre, c, a);
            DrawEntity& e = list[k];
            e = features::MakeArcEntity(Rd(c.X), Rd(c.Y), Rd(s.Diameter / 2),
                                        features::WrapDownRounded(Rd(180 + a)),
                                        features::WrapDownPlain(Rd((180 - endGap) + a)));
            a = a + step;
            ++k;
        }
    }
    list[0].Count = static_cast<std::int32_t>(k);
}

} // namespace

void GeneratePinholes(std::span<const PinholeSet> sets, EntityList& list) {
    ClearVectorUpperState();
    BuildPinholes(sets, list, 0.001, [](const PinholeSet&) { return true; });
}

int PinholeEntityCount(std::span<const PinholeSet> sets) {
    std::int64_t count = 0;
    for (const int i : DrawnPinholeSets(sets))
        count += std::max<int>(sets[static_cast<std::size_t>(i)].Number, 0);
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void GenerateHubPinholes(std::span<const PinholeSet> sets, EntityList& list,
                         std::span<const KeywaySet> keywaySets, double boreDiameter,
                         double majorDiameter) {
    ClearVectorUpperState();
    double deepest = 0;
    for (std::size_t i = 0; i < 3 && i < keywaySets.size(); ++i)
        deepest = std::max(deepest, keywaySets[i].Depth);
    const double largest = boreDiameter > majorDiameter ? boreDiameter : majorDiameter;
    BuildPinholes(sets, list, 0.0001, [&](const PinholeSet& s) {
        return s.BoltCircle <= (2 * deepest + largest) + s.Diameter + 1;
    });
}

} // namespace vantrel
