// The pieces of a saw's holes as the drawing builds them.
#include "features/HoleParts.h"

#include "features/Pinholes.h"
#include "features/SlotBuild.h"
#include "features/SlotLimits.h"
#include "features/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace vantrel {

namespace {

// The stretch of `tooth` (tooth 0 as designed, in its own frame) that `cut` removes, as the
// pieces the teeth are drawn with: the tooth opened everywhere but there.
EntityList RemovedStretch(const ToothGeometry& tooth, const OutlineCut& cut, double tolerance) {
    ToothGeometry kept = tooth;
    std::vector<OutlineCut> away;
    if (!cut.FromStart)
        away.push_back({true, false, {}, cut.From});
    if (!cut.ToEnd)
        away.push_back({false, true, cut.To, {}});
    EntityList list = NewEntityList();
    if (!away.empty() && !OpenToothOutline(kept, away, tolerance))
        return list;
    TeethToEntities(ToothArray{kept}, list, 1);
    return list;
}

// `e` turned `degrees` counter-clockwise about the centre of the blade.
DrawEntity Turned(DrawEntity e, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    auto turn = [&](double& x, double& y) {
        const double tx = x * c - y * s;
        y = x * s + y * c;
        x = tx;
    };
    if (KindOf(e) == EntityKind::Line) {
        turn(e.X1, e.Y1);
        turn(e.X4, e.Y4);
        return e;
    }
    turn(e.CenterX, e.CenterY);
    if (KindOf(e) == EntityKind::Arc) {
        e.StartAngle = std::fmod(e.StartAngle + degrees, 360.0);
        e.EndAngle = std::fmod(e.EndAngle + degrees, 360.0);
    }
    return e;
}

// Where the slots of set 0 of `alone` open the teeth, as ClipTooth tells the clipped teeth: the
// tooth carrying each slot (0 for none, n for tooth 0), and the stretches each slot's mouth
// removes, counted from its tooth.
struct SlotMouths {
    std::vector<std::int16_t> carriers;
    std::vector<ToothCut> cuts;
};

SlotMouths MouthsOf(SawData alone, const ToothGeometry& tooth) {
    SlotMouths m;
    const SlotSet& set = alone.SlotSet[0];
    if (set.Style != SimpleSlot && set.Style != OutsideSlot)
        return m;
    m.carriers.assign(static_cast<std::size_t>(std::max<int>(set.Number, 0)) + 1, 0);
    ClipTooth(alone, tooth, m.carriers, m.cuts, 0);
    m.carriers.resize(std::min<std::size_t>(m.carriers.size(), static_cast<std::size_t>(set.Number)));
    return m;
}

// The tooth that a stretch counted `offset` teeth from `carrier` lies on, round a blade of `n`.
int ToothAt(int carrier, int offset, int n) {
    return ((carrier + offset) % n + n) % n;
}

// The stretches of the teeth each slot of set 0 of `alone` opens: for slot k, the pieces at
// stretches[k]. Empty for a set that opens no tooth.
std::vector<std::vector<DrawEntity>> OpenedStretches(const SawData& alone, const ToothGeometry& tooth) {
    const SlotMouths m = MouthsOf(alone, tooth);
    std::vector<std::vector<DrawEntity>> stretches(m.carriers.size());
    if (m.cuts.empty())
        return stretches;
    const int n = alone.NumTeeth;
    const double pitch = 360.0 / n;
    const double tolerance = OutlineTolerance();
    std::vector<std::pair<int, EntityList>> removed;
    for (const ToothCut& c : m.cuts)
        removed.emplace_back(c.Tooth, RemovedStretch(tooth, c.Cut, tolerance));
    for (std::size_t k = 0; k < m.carriers.size(); ++k) {
        if (m.carriers[k] <= 0)
            continue;
        for (const auto& [offset, list] : removed) {
            const int at = ToothAt(m.carriers[k], offset, n);
            ForEachEntity(list, [&](const DrawEntity& e) { stretches[k].push_back(Turned(e, at * pitch)); });
        }
    }
    return stretches;
}

// `set` alone on `saw`, as the rules build it: set 0 of one, its start angle snapped.
SawData Alone(const SawData& saw, const SlotSet& set) {
    SawData alone = saw;
    alone.SlotSet = {};
    alone.SlotSet[0] = set;
    alone.SlotSet[0].Sets = 1;
    alone.HasSlots = kOn;
    SnapSlotStartAngle(alone, 0);
    return alone;
}

bool Builds(const SawData& saw, const SlotSet& set) {
    return saw.NumTeeth >= 1 && set.Number >= 1 &&
           set.Number <= std::max<int>(saw.NumTeeth, kMaxSlotsChecked);
}

// The pieces each slot of `set` is measured with in its ground (SlotSetGround), one slot after
// another; 0 when the ground is not so divided.
int PiecesPerSlot(const SlotSet& set, const EntityList& ground) {
    const int count = EntityCount(ground);
    return set.Number > 0 && count % set.Number == 0 ? count / set.Number : 0;
}

} // namespace

TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set) {
    TeethOpened opened;
    if (!Builds(saw, set) || (set.Style != SimpleSlot && set.Style != OutsideSlot))
        return opened;
    SawData alone = Alone(saw, set);
    MessagesSilenced quiet;
    CalculateTooth(alone, opened.Tooth);
    const SlotMouths m = MouthsOf(alone, opened.Tooth);
    for (const std::int16_t carrier : m.carriers)
        if (carrier > 0)
            for (const ToothCut& c : m.cuts)
                opened.Cuts[ToothAt(carrier, c.Tooth, alone.NumTeeth)].push_back(c.Cut);
    return opened;
}

bool OpeningsMeet(const TeethOpened& a, const TeethOpened& b) {
    const double tolerance = OutlineTolerance();
    auto ia = a.Cuts.begin();
    auto ib = b.Cuts.begin();
    while (ia != a.Cuts.end() && ib != b.Cuts.end()) {
        if (ia->first < ib->first) {
            ++ia;
        } else if (ib->first < ia->first) {
            ++ib;
        } else {
            std::vector<OutlineCut> both = ia->second;
            both.insert(both.end(), ib->second.begin(), ib->second.end());
            ToothGeometry tooth = a.Tooth;
            if (!OpenToothOutline(tooth, both, tolerance))
                return true;
            ++ia;
            ++ib;
        }
    }
    return false;
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set) {
    EntityList ground = NewEntityList();
    if (!Builds(saw, set))
        return ground;
    SawData alone = Alone(saw, set);
    SlotList built;
    std::vector<std::vector<DrawEntity>> stretches;
    {
        MessagesSilenced quiet;
        ToothGeometry tooth{};
        CalculateTooth(alone, tooth);
        const ToothGeometry designed = tooth;
        SawData placed = alone;
        if (!BuildSlotList(placed, 0, tooth, built))
            return ground;
        stretches = OpenedStretches(alone, designed);
    }
    const std::int16_t style = alone.SlotSet[0].Style;
    const int count = std::min<int>(set.Number, static_cast<int>(built.size()));
    // Every slot opens as many pieces of the teeth as the first: they are its turned copies. A set
    // whose slots do not (a slot on no tooth) is measured with its mouths closed straight across.
    const std::size_t opened = stretches.empty() ? 0 : stretches[0].size();
    const bool byStretch =
        opened > 0 && static_cast<int>(stretches.size()) == count &&
        std::all_of(stretches.begin(), stretches.end(), [&](const auto& s) { return s.size() == opened; });
    ground.reserve(static_cast<std::size_t>(count) * (8 + opened) + 2);
    auto line = [&](double x1, double y1, double x2, double y2) {
        AddEntity(ground, MakeLine(x1, y1, x2, y2));
    };
    auto arc = [&](const ToothArc& a) {
        AddEntity(ground, MakeArc(a.CenterX, a.CenterY, a.Radius, a.StartAngle, a.EndAngle));
    };
    for (int k = 0; k < count; ++k) {
        const SlotGeometry& g = built[static_cast<std::size_t>(k)];
        const ToothLine& a = g.Side1;
        const ToothLine& b = g.Side2;
        switch (style) {
        case SimpleSlot:
        case OutsideSlot:
            line(a.X1, a.Y1, a.X2, a.Y2);
            line(b.X1, b.Y1, b.X2, b.Y2);
            arc(g.HoleArc);
            if (byStretch)
                for (const DrawEntity& e : stretches[static_cast<std::size_t>(k)])
                    AddEntity(ground, e);
            else
                line(a.X1, a.Y1, b.X1, b.Y1);
            break;
        case InsideSlot:
            line(a.X1, a.Y1, a.X2, a.Y2);
            line(b.X1, b.Y1, b.X2, b.Y2);
            arc(g.OuterArc);
            arc(g.HoleArc);
            break;
        default:
            // One cut: the plate stays whole inside the hole's circle where the cut does not run.
            line(a.X1, a.Y1, a.X2, a.Y2);
            line(a.X2, a.Y2, a.X1, a.Y1);
            for (const ToothArc& c : {g.CurlArc, g.HoleArc, g.TailArc}) {
                arc(c);
                arc(c);
            }
            break;
        }
    }
    return ground;
}

EntityList PinholeSetOutline(const PinholeSet& set) {
    std::array<PinholeSet, 1> alone{set};
    alone[0].Sets = 1;
    EntityList list = NewEntityList();
    MessagesSilenced quiet;
    GeneratePinholes(alone, list);
    return list;
}

// How near the centre and how far from it the pieces of a list come.
void BandOf(const EntityList& list, double& inner, double& outer) {
    inner = std::numeric_limits<double>::infinity();
    outer = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            // A line's nearest point to the centre may lie between its ends.
            const double dx = e.X4 - e.X1, dy = e.Y4 - e.Y1;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(-(e.X1 * dx + e.Y1 * dy) / len2, 0.0, 1.0) : 0.0;
            inner = std::min(inner, std::hypot(e.X1 + t * dx, e.Y1 + t * dy));
            outer = std::max({outer, std::hypot(e.X1, e.Y1), std::hypot(e.X4, e.Y4)});
        } else {
            const double d = std::hypot(e.CenterX, e.CenterY);
            inner = std::min(inner, std::max(d - e.Radius, 0.0));
            outer = std::max(outer, d + e.Radius);
        }
    });
}

const HoleRow& HolePart::holes() const {
    if (!row)
        row.emplace(drawn(), perHole, OutlineTolerance());
    return *row;
}

const EntityList& HolePart::drawn() const {
    if (!outline)
        outline = build();
    return *outline;
}

const TeethOpened* HolePart::openings() const {
    if (!open)
        return nullptr;
    if (!opened)
        opened = open();
    return &*opened;
}

HolePart PinholeSetPart(const PinholeSet& set, const QString& head) {
    // A pinhole is one circle.
    return {head,
            set.BoltCircle / 2 - set.Diameter / 2,
            set.BoltCircle / 2 + set.Diameter / 2,
            [set] { return PinholeSetOutline(set); },
            std::nullopt,
            1};
}

std::optional<HolePart> SlotSetPart(const SawData& saw, int index, const QString& head) {
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet first = set;
    first.Number = std::min<std::int16_t>(set.Number, 1);
    const EntityList one = SlotSetGround(saw, first);
    if (EntityCount(one) == 0)
        return std::nullopt;
    HolePart o{head.arg(index + 1), 0, 0, [&saw, set] { return SlotSetGround(saw, set); }, std::nullopt};
    BandOf(one, o.inner, o.outer);
    o.perHole = EntityCount(one);
    o.open = [&saw, set] { return TeethOpenedBy(saw, set); };
    return o;
}

bool PinholesMeet(const PinholeSet& set, const HolePart& o) {
    const double gap = OutlineTolerance();
    if (set.BoltCircle / 2 - set.Diameter / 2 > o.outer + gap ||
        set.BoltCircle / 2 + set.Diameter / 2 < o.inner - gap)
        return false;
    return OutlinesMeet(o.drawn(), PinholeSetOutline(set), gap);
}

int FirstPartMet(const SawData& saw, const SlotSet& set, EntityList ground,
                 const std::vector<HolePart>& parts) {
    if (EntityCount(ground) == 0 || parts.empty())
        return -1;
    std::optional<TeethOpened> opened;
    double inner = 0, outer = 0;
    BandOf(ground, inner, outer);
    const double gap = OutlineTolerance();
    std::optional<HoleRow> holes;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const HolePart& o = parts[k];
        if (o.inner > outer + gap || o.outer < inner - gap)
            continue;
        if (!holes) {
            const int per = PiecesPerSlot(set, ground);
            holes.emplace(std::move(ground), per, gap);
        }
        if (holes->meets(o.holes()))
            return static_cast<int>(k);
        if (const TeethOpened* theirs = o.openings(); theirs && !theirs->Cuts.empty()) {
            if (!opened)
                opened = TeethOpenedBy(saw, set);
            if (OpeningsMeet(*opened, *theirs))
                return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace vantrel
