// The pieces of a saw's holes as the drawing builds them.
#include "features/rules/HoleParts.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/base/ImportedOutline.h"
#include "features/base/RecentAnswers.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/SlotBuild.h"
#include "features/slots/SlotLimits.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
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

// std::fmod(x, 360), found without dividing where x lies within two turns above 0: taking one
// turn off such an x is exact, as the remainder is.
double WithinTurn(double x) {
    if (x >= 0 && x < 360)
        return x;
    if (x >= 360 && x < 720)
        return x - 360;
    return std::fmod(x, 360.0);
}

// A turn counter-clockwise about the centre of the blade by `degrees`, with its cosine and sine.
struct Turn {
    double degrees = 0, c = 1, s = 0;

    explicit Turn(double by) : degrees(by) {
        const double a = degrees * std::numbers::pi / 180;
        c = std::cos(a);
        s = std::sin(a);
    }

    // The point (x, y) turned where it lies.
    void turn(double& x, double& y) const {
        const double tx = x * c - y * s;
        y = x * s + y * c;
        x = tx;
    }

    // `e`, a drawn piece of kind `kind`, turned where it lies.
    void in(DrawEntity& e, EntityKind kind) const {
        if (kind == EntityKind::Line) {
            turn(e.X1, e.Y1);
            turn(e.X4, e.Y4);
            return;
        }
        turn(e.CenterX, e.CenterY);
        if (kind == EntityKind::Arc) {
            e.StartAngle = WithinTurn(e.StartAngle + degrees);
            e.EndAngle = WithinTurn(e.EndAngle + degrees);
        }
    }

    // `e` turned.
    DrawEntity operator()(DrawEntity e) const {
        in(e, KindOf(e));
        return e;
    }
};

// The turns to each tooth of a blade of `n` teeth, found once for the thread's last blade asked:
// a set's pieces are turned to hundreds of teeth, and searches build them again and again.
class ToothTurns {
public:
    // The thread's turns for a blade of `n` teeth; asked once for a slot's stretches.
    static ToothTurns& of(int n) {
        thread_local ToothTurns turns;
        if (turns.teeth_ != n) {
            turns.teeth_ = n;
            turns.turns_.assign(static_cast<std::size_t>(n), std::nullopt);
        }
        return turns;
    }
    // The turn to tooth `tooth` (0 .. n - 1).
    const Turn& to(int tooth) {
        std::optional<Turn>& turn = turns_[static_cast<std::size_t>(tooth)];
        if (!turn)
            turn.emplace(tooth * (360.0 / teeth_));
        return *turn;
    }

private:
    int teeth_ = 0;
    std::vector<std::optional<Turn>> turns_;
};

const Turn& TurnToTooth(int tooth, int n) {
    return ToothTurns::of(n).to(tooth);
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

// A stretch's pieces as the teeth's entity list holds them (RemovedStretch), the blank elements
// left out (each copied whole, the list's head with the first, as a ground carries them), with
// their kinds, and how many entities the list counts. `largest` is the largest size of any
// coordinate, radius or angle of the pieces (infinite where one is no number).
struct StretchDrawn {
    std::vector<DrawEntity> pieces;
    std::vector<EntityKind> kinds;
    std::size_t count = 0;
    double largest = 0;
};
using StretchDrawnPtr = std::shared_ptr<const StretchDrawn>;

// The stretches drawn from the thread's last designed tooth, by the cut that removes each: a
// limit search builds a set's pieces several times for each value it tries, and the mouths cut
// the same few stretches out of the same tooth again and again. Drawn again when the tooth, the
// tolerance, the settings an outline follows or whether tip loops are drawn change.
class DrawnStretches {
public:
    StretchDrawnPtr of(const ToothGeometry& tooth, const OutlineCut& cut, double tolerance) {
        const OutlineSettings settings = CurrentOutlineSettings();
        if (!tooth_ || std::memcmp(tooth_->data(), &tooth, sizeof(ToothGeometry)) != 0 ||
            !SameBits(tolerance_, tolerance) || !(settings_ == settings) || loops_ != LoopsActive) {
            if (!tooth_)
                tooth_ = std::make_unique<std::array<unsigned char, sizeof(ToothGeometry)>>();
            std::memcpy(tooth_->data(), &tooth, sizeof(ToothGeometry));
            tolerance_ = tolerance;
            settings_ = settings;
            loops_ = LoopsActive;
            kept_.clear();
            next_ = 0;
        }
        CutBytes key{};
        BytesOf(cut, key);
        for (const auto& [k, drawn] : kept_)
            if (k == key)
                return drawn;
        const EntityList list = RemovedStretch(tooth, cut, tolerance);
        auto d = std::make_shared<StretchDrawn>();
        d->count = static_cast<std::size_t>(EntityCount(list));
        ForEachEntity(list, [&](const DrawEntity& e) {
            d->pieces.push_back(e);
            d->kinds.push_back(KindOf(e));
            for (const double v : {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
                if (!(std::fabs(v) <= d->largest))
                    d->largest = std::isnan(v) ? std::numeric_limits<double>::infinity() : std::fabs(v);
        });
        if (kept_.size() < kKept)
            kept_.emplace_back(key, d);
        else
            kept_[next_++ % kKept] = {key, d};
        return d;
    }

private:
    static constexpr std::size_t kPlaceBytes = sizeof(int) + 3 * sizeof(double);
    using CutBytes = std::array<unsigned char, 2 + 2 * kPlaceBytes>;
    static constexpr std::size_t kKept = 32;

    static bool SameBits(double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    }
    static unsigned char* Put(unsigned char* to, const RunPlace& place) {
        std::memcpy(to, &place.Piece, sizeof(int));
        std::memcpy(to + sizeof(int), &place.Along, sizeof(double));
        std::memcpy(to + sizeof(int) + sizeof(double), &place.At.X, sizeof(double));
        std::memcpy(to + sizeof(int) + 2 * sizeof(double), &place.At.Y, sizeof(double));
        return to + kPlaceBytes;
    }
    static void BytesOf(const OutlineCut& cut, CutBytes& bytes) {
        unsigned char* at = bytes.data();
        *at++ = cut.FromStart ? 1 : 0;
        *at++ = cut.ToEnd ? 1 : 0;
        Put(Put(at, cut.From), cut.To);
    }

    std::unique_ptr<std::array<unsigned char, sizeof(ToothGeometry)>> tooth_;
    double tolerance_ = 0;
    OutlineSettings settings_{};
    bool loops_ = false;
    std::vector<std::pair<CutBytes, StretchDrawnPtr>> kept_;
    std::size_t next_ = 0;
};

// The stretches of the teeth that every slot of set 0 of a saw carried by a tooth opens (SlotMouths:
// each cut's stretch of tooth 0, counted from the slot's carrier), drawn once and turned to the
// teeth each slot's carrier stands at; `each` is how many entities a slot opens. None for a set
// that opens no tooth.
struct OpenedStretches {
    // The stretches, each drawn once: a mouth across many teeth removes most of them whole, and
    // the whole tooth is one stretch however many teeth it is removed from.
    std::vector<StretchDrawnPtr> drawn;
    // Each cut's tooth, counted from the slot's carrier, and its stretch in `drawn`.
    std::vector<std::pair<int, std::size_t>> removed;
    std::size_t each = 0;
    // The pieces a slot opens: those of `removed` in turn.
    std::size_t pieces = 0;
    // The largest size of a number of those pieces as drawn (StretchDrawn::largest).
    double largest = 0;

    OpenedStretches(const ToothGeometry& tooth, const SlotMouths& m) {
        thread_local DrawnStretches kept;
        const double tolerance = OutlineTolerance();
        const auto drawnOf = [&](const OutlineCut& cut) {
            drawn.push_back(kept.of(tooth, cut, tolerance));
            return drawn.size() - 1;
        };
        std::optional<std::size_t> whole;
        removed.reserve(m.cuts.size());
        for (const ToothCut& c : m.cuts) {
            std::size_t at = 0;
            if (c.Cut.FromStart && c.Cut.ToEnd) {
                if (!whole)
                    whole = drawnOf(c.Cut);
                at = *whole;
            } else {
                at = drawnOf(c.Cut);
            }
            removed.emplace_back(c.Tooth, at);
            each += drawn[at]->count;
            pieces += drawn[at]->pieces.size();
            largest = std::max(largest, drawn[at]->largest);
        }
    }

    // Adds the stretches the slot carried by tooth `carrier` (1 .. n, n for tooth 0) of a blade
    // of `n` teeth opens to `list`, which holds at least one entity.
    void addTo(EntityList& list, int carrier, int n) const {
        // Each stretch copied in at once and turned where it lies, the blank element kept after
        // the last.
        const int count = EntityCount(list);
        list.resize(static_cast<std::size_t>(count));
        list.reserve(list.size() + pieces + 1);
        ToothTurns& turns = ToothTurns::of(n);
        for (const auto& [offset, at] : removed) {
            const Turn& turn = turns.to(ToothAt(carrier, offset, n));
            const StretchDrawn& d = *drawn[at];
            const std::size_t from = list.size();
            list.insert(list.end(), d.pieces.begin(), d.pieces.end());
            for (std::size_t i = 0; i < d.kinds.size(); ++i)
                turn.in(list[from + i], d.kinds[i]);
        }
        list.emplace_back();
        SetEntityCount(list, static_cast<int>(list.size()) - 1);
    }

    // Adds the pieces addTo adds for the slot carried by tooth `carrier` to `box`, in that order
    // and turned by the same arithmetic, without listing them: only the points the box reads are
    // turned.
    void extendBy(PiecesExtent& box, int carrier, int n) const {
        ToothTurns& turns = ToothTurns::of(n);
        for (const auto& [offset, at] : removed) {
            const Turn& turn = turns.to(ToothAt(carrier, offset, n));
            const StretchDrawn& d = *drawn[at];
            for (std::size_t i = 0; i < d.kinds.size(); ++i) {
                const DrawEntity& e = d.pieces[i];
                if (d.kinds[i] == EntityKind::Line) {
                    double x1 = e.X1, y1 = e.Y1, x4 = e.X4, y4 = e.Y4;
                    turn.turn(x1, y1);
                    turn.turn(x4, y4);
                    box.addLine(x1, y1, x4, y4);
                } else {
                    double x = e.CenterX, y = e.CenterY;
                    turn.turn(x, y);
                    box.addCircle(x, y, e.Radius);
                }
            }
        }
    }
};

bool Builds(const SawData& saw, const SlotSet& set) {
    return saw.NumTeeth >= 1 && set.Number >= 1 &&
           set.Number <= std::max<int>(saw.NumTeeth, kMaxSlotsChecked);
}

// The stretches the slots of set 0 of `alone` open by `m`, tooth by tooth, into `opened`: on each
// tooth in the order the slots and their cuts come. A set of a thousand slots opens as many teeth,
// so the teeth are sorted first and each tooth's list is made once at its length, in place.
// Given `among` (a flag for each tooth of the blade), only the teeth it flags are listed.
void OpenedBy(const SawData& alone, const SlotMouths& m, TeethOpened& opened,
              const std::vector<bool>* among = nullptr) {
    struct At {
        int tooth;
        std::size_t cut;
    };
    std::vector<At> at;
    at.reserve(m.carriers.size() * m.cuts.size());
    for (const std::int16_t carrier : m.carriers)
        if (carrier > 0)
            for (std::size_t c = 0; c < m.cuts.size(); ++c) {
                const int tooth = ToothAt(carrier, m.cuts[c].Tooth, alone.NumTeeth);
                if (!among || (*among)[static_cast<std::size_t>(tooth)])
                    at.push_back({tooth, c});
            }
    std::stable_sort(at.begin(), at.end(), [](const At& x, const At& y) { return x.tooth < y.tooth; });
    for (std::size_t i = 0; i < at.size();) {
        std::size_t end = i;
        while (end < at.size() && at[end].tooth == at[i].tooth)
            ++end;
        std::vector<OutlineCut>& cuts = opened.Cuts.try_emplace(opened.Cuts.end(), at[i].tooth)->second;
        cuts.reserve(cuts.size() + (end - i));
        for (; i < end; ++i)
            cuts.push_back(m.cuts[at[i].cut].Cut);
    }
}

// What GroundOf asks of a Simple or Outside set's slots once they are placed, before the teeth
// their mouths open are worked out: their own pieces (sides and hole, as the ground lists them
// first, bit for bit). Where it answers true, nothing more is built.
using SettledBySides = std::function<bool(const EntityList&)>;

// A set built where the teeth it opens may be asked later (SlotSetPiecesOpenedLater) works them
// out with its ground where its mouths cut the teeth in this many places or fewer, and else leaves
// them to be asked: a slot on its gullet cuts a tooth or two; one that hangs on no gullet, hundreds.
constexpr std::size_t kCutsOpenedNow = 16;

// What a caller of GroundOf asks besides the ground, each where given:
struct GroundAsked {
    // the teeth the set opens (TeethOpenedBy);
    TeethOpened* teethOpened = nullptr;
    // those slots alone, and whether they are turned copies of each other;
    const std::vector<int>* only = nullptr;
    bool* alike = nullptr;
    // as SlotSetGround tells it, and which of `only` to list whole;
    double* stretchesWithin = nullptr;
    const std::vector<bool>* whole = nullptr;
    // whether `settled` answered true of the slots' own pieces (the ground is then empty);
    const SettledBySides* settled = nullptr;
    bool* wasSettled = nullptr;
    // what closes a slot left short, and how many pieces a whole slot has;
    std::function<void(EntityList&, std::size_t)>* rest = nullptr;
    int* wholePer = nullptr;
    // what works out the teeth a set that cuts them in many places opens, when asked.
    std::function<TeethOpened()>* openedLater = nullptr;
};

// SlotSetGround, and what `asked` asks besides.
EntityList GroundOf(const SawData& saw, const SlotSet& set, const GroundAsked& asked = {});

// The teeth of `alone` that `mouths` open, tooth 0 as `designed`, worked out quietly with the tip
// loops the Loops setting draws.
TeethOpened OpenedTeethOf(const SawData& alone, const SlotMouths& mouths, const ToothGeometry& designed) {
    TeethOpened opened;
    MessagesSilenced quiet;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    opened.Tooth = designed;
    OpenedBy(alone, mouths, opened);
    return opened;
}

} // namespace

namespace {

// The teeth the set opens, on the teeth `among` opens alone when given.
TeethOpened TeethOpenedAmong(const SawData& saw, const SlotSet& set, const TeethOpened* among) {
    TeethOpened opened;
    if (!Builds(saw, set) || (set.Style != SimpleSlot && set.Style != OutsideSlot))
        return opened;
    SawData alone = SlotSetAlone(saw, set);
    MessagesSilenced quiet;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    CalculateTooth(alone, opened.Tooth);
    if (!among) {
        OpenedBy(alone, MouthsOf(alone, opened.Tooth), opened);
        return opened;
    }
    std::vector<bool> flagged(static_cast<std::size_t>(std::max<int>(alone.NumTeeth, 0)), false);
    for (const auto& [tooth, cuts] : among->Cuts)
        if (tooth >= 0 && tooth < alone.NumTeeth)
            flagged[static_cast<std::size_t>(tooth)] = true;
    OpenedBy(alone, MouthsOf(alone, opened.Tooth), opened, &flagged);
    return opened;
}

} // namespace

TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set) {
    return TeethOpenedAmong(saw, set, nullptr);
}

TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set, const TeethOpened& among) {
    return TeethOpenedAmong(saw, set, &among);
}

namespace {

// Two numbers and two places on a run to the bit, a zero's sign included (SameCuts).
bool SameBits(double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}
bool SamePlace(const RunPlace& x, const RunPlace& y) {
    return x.Piece == y.Piece && SameBits(x.Along, y.Along) && SameBits(x.At.X, y.At.X) && SameBits(x.At.Y, y.At.Y);
}

} // namespace

bool SameCuts(const std::vector<OutlineCut>& x, const std::vector<OutlineCut>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const OutlineCut& p, const OutlineCut& q) {
        return p.FromStart == q.FromStart && p.ToEnd == q.ToEnd && SamePlace(p.From, q.From) && SamePlace(p.To, q.To);
    });
}

namespace {

// The lists of cuts that opened a tooth whole, the last few, kept to be passed over when met
// again: the slots of a set open each tooth they reach as the first slot opens its own, so two
// sets open hundreds of teeth in the same few ways. The way met last is looked at first (teeth in
// a row are opened alike).
class OpenedWays {
public:
    // Whether `designed`, cut by `cuts`, fails to open: a way that opened it is kept and passed
    // over after.
    bool fails(const ToothGeometry& designed, const std::vector<OutlineCut>& cuts, double tolerance) {
        if (kept(cuts))
            return false;
        ToothGeometry tooth = designed;
        if (!OpenToothOutline(tooth, cuts, tolerance))
            return true;
        keep(cuts);
        return false;
    }

private:
    bool kept(const std::vector<OutlineCut>& cuts) {
        if (last_ < ways_.size() && SameCuts(ways_[last_], cuts))
            return true;
        for (std::size_t i = 0; i < ways_.size(); ++i)
            if (SameCuts(ways_[i], cuts)) {
                last_ = i;
                return true;
            }
        return false;
    }
    void keep(const std::vector<OutlineCut>& cuts) {
        if (ways_.size() < kKept)
            ways_.push_back(cuts);
        else
            ways_[next_++ % kKept] = cuts;
    }

    static constexpr std::size_t kKept = 16;
    std::vector<std::vector<OutlineCut>> ways_;
    std::size_t next_ = 0, last_ = 0;
};

} // namespace

bool OpeningsMeet(const TeethOpened& a, const TeethOpened& b) {
    const double tolerance = OutlineTolerance();
    OpenedWays opened;
    // The cuts of the tooth asked, one list for every tooth: most are passed over.
    std::vector<OutlineCut> both;
    auto ia = a.Cuts.begin();
    auto ib = b.Cuts.begin();
    while (ia != a.Cuts.end() && ib != b.Cuts.end()) {
        if (ia->first < ib->first) {
            ++ia;
        } else if (ib->first < ia->first) {
            ++ib;
        } else {
            both.assign(ia->second.begin(), ia->second.end());
            both.insert(both.end(), ib->second.begin(), ib->second.end());
            ++ia;
            ++ib;
            if (opened.fails(a.Tooth, both, tolerance))
                return true;
        }
    }
    return false;
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set) {
    return GroundOf(saw, set);
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only, bool& alike) {
    alike = false;
    return GroundOf(saw, set, {.only = &only, .alike = &alike});
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only, bool& alike,
                         double& stretchesWithin) {
    alike = false;
    stretchesWithin = std::numeric_limits<double>::infinity();
    return GroundOf(saw, set, {.only = &only, .alike = &alike, .stretchesWithin = &stretchesWithin});
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only,
                         const std::vector<bool>& whole, bool& alike, double& stretchesWithin) {
    alike = false;
    stretchesWithin = std::numeric_limits<double>::infinity();
    if (whole.size() != only.size())
        return NewEntityList();
    return GroundOf(saw, set, {.only = &only, .alike = &alike, .stretchesWithin = &stretchesWithin, .whole = &whole});
}

EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only,
                         const std::vector<bool>& whole, bool& alike, double& stretchesWithin,
                         std::function<void(EntityList&, std::size_t)>& rest, int& wholePer) {
    alike = false;
    stretchesWithin = std::numeric_limits<double>::infinity();
    rest = nullptr;
    wholePer = 0;
    if (whole.size() != only.size())
        return NewEntityList();
    return GroundOf(saw, set,
                    {.only = &only, .alike = &alike, .stretchesWithin = &stretchesWithin, .whole = &whole,
                     .rest = &rest, .wholePer = &wholePer});
}

namespace {

using FirstSlotsKept = RecentAnswers<SlotSetsDrawnFrom, std::shared_ptr<const EntityList>, 2>;

FirstSlotsKept& ThreadFirstSlots() {
    thread_local FirstSlotsKept recent;
    return recent;
}

} // namespace

std::shared_ptr<const EntityList> FirstSlotGround(const SawData& saw, const SlotSet& set) {
    const SlotSet first = FirstSlotOf(set);
    return ThreadFirstSlots().get(SlotSetShapeOf(saw, first), [&] {
        return std::make_shared<const EntityList>(SlotSetGround(saw, first));
    });
}

EntityList SlotPieces(const EntityList& ground, int per, int k) {
    EntityList list = NewEntityList();
    list.reserve(static_cast<std::size_t>(per) + 2);
    for (int i = k * per; i < (k + 1) * per; ++i)
        AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}


EntityList PinholeSetOutline(const PinholeSet& set) {
    std::array<PinholeSet, 1> alone{set};
    alone[0].Sets = 1;
    EntityList list = NewEntityList();
    MessagesSilenced quiet;
    GeneratePinholes(alone, list);
    return list;
}

double BandReach() {
    return 2 * OutlineTolerance();
}

// How near the centre and how far from it the pieces of a list come.
void BandOf(const EntityList& list, double& inner, double& outer) {
    inner = std::numeric_limits<double>::infinity();
    outer = 0;
    // A point's distance from the centre (hypot) is found only where it may move either bound.
    // Its square, summed plainly, lies within a few roundings of the true square: a point whose
    // square lies a millionth of a millionth beyond the nearest bound found, or within the
    // farthest, cannot move it. Near bounds far from 1, where a square could overflow or vanish,
    // every point is measured (a bound that is no number passes every point).
    constexpr double kSure = 1e-12, kSmall = 1e-100, kLarge = 1e100;
    constexpr double kEvery = std::numeric_limits<double>::quiet_NaN();
    double nearSquare = kEvery, farSquare = kEvery;
    const auto nearer = [&](double x, double y) {
        if (x * x + y * y >= nearSquare)
            return;
        inner = std::min(inner, std::hypot(x, y));
        nearSquare = inner > kSmall && inner < kLarge ? inner * inner * (1 + kSure) : kEvery;
    };
    const auto farther = [&](double x, double y) {
        if (x * x + y * y <= farSquare)
            return;
        outer = std::max(outer, std::hypot(x, y));
        farSquare = outer > kSmall && outer < kLarge ? outer * outer * (1 - kSure) : kEvery;
    };
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            // A line's nearest point to the centre may lie between its ends.
            const PlanePoint foot = NearestToCentre(e);
            nearer(foot.X, foot.Y);
            farther(e.X1, e.Y1);
            farther(e.X4, e.Y4);
        } else {
            const double d = std::hypot(e.CenterX, e.CenterY);
            inner = std::min(inner, std::max(d - e.Radius, 0.0));
            outer = std::max(outer, d + e.Radius);
        }
    });
}

PartSettings PartSettingsNow() {
    const AppSettings& cfg = Settings();
    return {CurrentOutlineSettings(), cfg.DisplayPlaces, cfg.MemorySize};
}

SlotSetsDrawnFrom SlotSetsDrawnFromOf(const SawData& saw) {
    SlotSetsDrawnFrom from{saw, PartSettingsNow()};
    SawData& slotted = from.saw;
    slotted.PinholeSet = {};
    slotted.HasPinholes = kOff;
    slotted.General.GeneralText = FixedText<255>{};
    slotted.General.NumberOfSaws = 0;
    from.imported = ImportedOutlineDigest(saw);
    return from;
}

SlotSetsDrawnFrom SlotSetDrawnFromOf(const SawData& saw, const SlotSet& set) {
    SlotSetsDrawnFrom from = SlotSetsDrawnFromOf(saw);
    SawData& alone = from.saw;
    alone.SlotSet = {};
    alone.SlotSet[0] = set;
    alone.SlotSet[0].Sets = 1;
    alone.HasSlots = kOn;
    return from;
}

SlotSetsDrawnFrom SlotSetShapeOf(const SawData& saw, const SlotSet& set) {
    SlotSetsDrawnFrom from = SlotSetDrawnFromOf(saw, set);
    SawData& alone = from.saw;
    alone.Bore = {};
    alone.KeywaySet = {};
    alone.HasBore = alone.HasKeyways = kOff;
    from.imported = 0;
    return from;
}

namespace {

struct PinholeSetDrawnFrom {
    PinholeSet set;
    PartSettings settings;
    friend bool operator==(const PinholeSetDrawnFrom&, const PinholeSetDrawnFrom&) = default;
};

// What the bore with its keyways is drawn from: their own values, the imported outline and the
// settings; whether the rest of the saw lets it be drawn is asked each time.
struct BoreDrawnFrom {
    BoreData bore;
    std::array<KeywaySet, kKeywaySetCount> keyways{};
    Flag16 hasBore = 0, hasKeyways = 0;
    PartSettings settings;
    std::uint64_t imported = 0;
    friend bool operator==(const BoreDrawnFrom&, const BoreDrawnFrom&) = default;
};

std::uint64_t NewPartId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

namespace {

std::shared_ptr<PartPieces> NewPieces(const EntityList& list, TeethOpened opened) {
    auto pieces = std::make_shared<PartPieces>();
    pieces->id = NewPartId();
    BandOf(list, pieces->inner, pieces->outer);
    pieces->row = HoleRow(list, OutlineTolerance());
    pieces->opened = std::move(opened);
    return pieces;
}

std::shared_ptr<PartPieces> NewSlotSetPieces(const SawData& saw, const SlotSet& set) {
    TeethOpened opened;
    const EntityList ground = GroundOf(saw, set, {.teethOpened = &opened});
    return NewPieces(ground, std::move(opened));
}

// Pieces to be kept: the answers about them are kept too.
PartPiecesPtr Kept(std::shared_ptr<PartPieces> pieces) {
    pieces->kept = true;
    return pieces;
}

} // namespace

PartPiecesPtr PiecesOfList(const EntityList& list, TeethOpened opened) {
    return NewPieces(list, std::move(opened));
}

PartPiecesPtr SlotSetPiecesNow(const SawData& saw, const SlotSet& set) {
    return NewSlotSetPieces(saw, set);
}

PartPiecesPtr SlotSetPiecesOpenedLater(const SawData& saw, const SlotSet& set,
                                       std::function<TeethOpened()>& later) {
    later = nullptr;
    TeethOpened opened;
    const EntityList ground = GroundOf(saw, set, {.teethOpened = &opened, .openedLater = &later});
    return NewPieces(ground, std::move(opened));
}

PartPiecesPtr SlotSetPieces(const SawData& saw, const SlotSet& set) {
    // Sets of thousands of slots: few are kept.
    thread_local RecentAnswers<SlotSetsDrawnFrom, PartPiecesPtr, 8> kept;
    return kept.get(SlotSetShapeOf(saw, set), [&] { return Kept(NewSlotSetPieces(saw, set)); });
}

namespace {

const PartPiecesPtr& NoBorePieces() {
    static const PartPiecesPtr none = std::make_shared<PartPieces>();
    return none;
}

// BorePieces of a saw whose bore is drawn.
PartPiecesPtr DrawnBorePieces(const SawData& saw) {
    thread_local RecentAnswers<BoreDrawnFrom, PartPiecesPtr, 4> kept;
    BoreDrawnFrom from{saw.Bore, saw.KeywaySet, saw.HasBore, saw.HasKeyways, PartSettingsNow()};
    from.imported = ImportedOutlineDigest(saw);
    return kept.get(from, [&] {
        const EntityList outline = DrawnBoreOutline(saw);
        std::shared_ptr<PartPieces> pieces = NewPieces(outline, {});
        pieces->nearest = OutlineNearest(outline);
        return Kept(std::move(pieces));
    });
}

} // namespace

PartPiecesPtr BorePieces(const SawData& saw) {
    if (!BorePart(saw) || !BoreDrawn(saw))
        return NoBorePieces();
    return DrawnBorePieces(saw);
}

PartPiecesPtr BorePiecesWithin(const SawData& saw, double room) {
    // BoreRoom is above 0 only for a bore BoreDrawn tells drawn: its reach where the bore is on, and
    // where it is off only after BoreDrawn.
    if (!(room > 0) || !BorePart(saw))
        return NoBorePieces();
    return DrawnBorePieces(saw);
}

PartPiecesPtr SlotSetPiecesAsked(const SawData& saw, const SlotSet& set) {
    const bool held = std::find(saw.SlotSet.begin(), saw.SlotSet.end(), set) != saw.SlotSet.end();
    return held ? SlotSetPieces(saw, set) : SlotSetPiecesNow(saw, set);
}

bool SlotsMeetBoreAsDrawn(const SawData& saw, const SlotSet& set) {
    const PartPiecesPtr bore = BorePieces(saw);
    if (bore->row.empty())
        return false;
    const PartPiecesPtr asked = SlotSetPiecesAsked(saw, set);
    return !asked->row.empty() && bore->row.meets(asked->row);
}

PartPiecesPtr PinholeSetPieces(const PinholeSet& set) {
    thread_local RecentAnswers<PinholeSetDrawnFrom, PartPiecesPtr, 16> kept;
    PinholeSet alone = set;
    alone.Sets = 1;
    return kept.get({alone, PartSettingsNow()}, [&] {
        auto circles = std::make_shared<const EntityList>(PinholeSetOutline(set));
        std::shared_ptr<PartPieces> pieces = NewPieces(*circles, {});
        pieces->circles = std::move(circles);
        return Kept(std::move(pieces));
    });
}

bool PartsMeet(const PartPieces& a, const PartPieces& b) {
    if (a.row.empty() || b.row.empty() || BandsApart(a.band(), b.band()))
        return false;
    const auto meet = [&] {
        if (a.row.meets(b.row))
            return true;
        return !a.opened.Cuts.empty() && !b.opened.Cuts.empty() && OpeningsMeet(a.opened, b.opened);
    };
    // Pieces tried by a search are asked about once.
    if (!a.kept || !b.kept)
        return meet();
    thread_local RecentAnswers<std::pair<std::uint64_t, std::uint64_t>, bool, 64> answers;
    return answers.get({std::min(a.id, b.id), std::max(a.id, b.id)}, meet);
}

const PartPieces& HolePart::drawn() const {
    if (!pieces)
        pieces = build();
    return *pieces;
}

HolePart PinholeSetPart(const PinholeSet& set, const QString& head) {
    // A pinhole is one circle.
    return {head, set.BoltCircle / 2 - set.Diameter / 2, set.BoltCircle / 2 + set.Diameter / 2,
            [set] { return PinholeSetPieces(set); }};
}

std::optional<HolePart> SlotSetPart(const SawData& saw, int index, const QString& head) {
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    const PartPiecesPtr pieces = SlotSetPieces(saw, set);
    if (pieces->row.empty())
        return std::nullopt;
    return HolePart{head.arg(index + 1),         pieces->inner, pieces->outer,
                    [pieces] { return pieces; }, pieces,        set};
}

std::optional<HolePart> SlotSetPartByBand(const SawData& saw, int index, const QString& head,
                                          std::function<bool()> drawn) {
    SlotSet first = saw.SlotSet[static_cast<std::size_t>(index)];
    first.Number = std::min<std::int16_t>(first.Number, 1);
    const PartPiecesPtr one = SlotSetPiecesNow(saw, first);
    if (one->row.empty())
        return std::nullopt;
    return HolePart{head.arg(index + 1), one->inner, one->outer, [&saw, index, drawn = std::move(drawn)] {
                        return drawn() ? SlotSetPieces(saw, saw.SlotSet[static_cast<std::size_t>(index)])
                                       : PiecesOfList(NewEntityList());
                    }};
}

bool PinholesMeet(const PinholeSet& set, const HolePart& o) {
    if (BandsApart({set.BoltCircle / 2 - set.Diameter / 2, set.BoltCircle / 2 + set.Diameter / 2}, o.band()))
        return false;
    // A set tried by a search is measured once: only the parts it is measured against are kept.
    return PartsMeet(o.drawn(), *PiecesOfList(PinholeSetOutline(set)));
}

int FirstPartMet(const PartPieces& asked, const std::vector<HolePart>& parts) {
    if (asked.row.empty())
        return -1;
    const double reach = BandReach();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const HolePart& o = parts[k];
        if (BandsApart(o.band(), asked.band(), reach))
            continue;
        if (PartsMeet(asked, o.drawn()))
            return static_cast<int>(k);
    }
    return -1;
}

namespace {

// What every slot of a set hangs on, found once: the set alone, tooth 0 as designed before its
// slots (with the tip loops the Loops setting draws, whatever was designed last), the teeth the
// mouths open and the stretches they remove, and where in those each piece a ground lists of them
// lies (the pieces with a kind of their own). The slots themselves are placed when asked.
struct SetBuild {
    bool builds = false;
    std::int16_t number = 0;
    SawData alone{};
    ToothGeometry designed{};
    SlotMouths mouths;
    std::optional<OpenedStretches> stretches;
    std::vector<std::pair<std::size_t, std::size_t>> stretch;
    // Every slot opens as many pieces of the teeth as the first: they are its turned copies. A set
    // whose slots do not (a slot on no tooth) is measured with its mouths closed straight across.
    bool byStretch = false;
    // Slot k stands at its tooth position from slot 0 (SlotToothPositions); its stretches are
    // turned copies of slot 0's when it is carried by the tooth as far on. A set whose mouths are
    // closed straight across opens no tooth.
    bool alike = false;
    // The pieces of each slot.
    int per = 0;

    // The set alone is built in place: a saw is a large record.
    SetBuild(const SawData& saw, const SlotSet& set)
        : builds(Builds(saw, set)), number(set.Number), alone(builds ? SlotSetAlone(saw, set) : SawData{}) {
        if (!builds)
            return;
        MessagesSilenced quiet;
        const KeepLoopsActive keep;
        LoopsActive = Settings().Loops;
        CalculateTooth(alone, designed);
    }

    // Finds the mouths and what they open. Whether the slots are turned copies is found only
    // when `alikeAsked`, and where each stretch piece lies only when `picked` (for pieces picked
    // by their place in a slot): a set's whole ground needs neither. (The slots are placed
    // first where they are wanted whole: the teeth the mouths open are kept for the last few
    // asked, and asked in that order.)
    void open(bool alikeAsked, bool picked) {
        if (!builds)
            return;
        MessagesSilenced quiet;
        const KeepLoopsActive keep;
        LoopsActive = Settings().Loops;
        mouths = MouthsOf(alone, designed);
        stretches.emplace(designed, mouths);
        const std::size_t stretchPieces = stretches->pieces;
        if (picked) {
            stretch.reserve(stretchPieces);
            for (std::size_t list = 0; list < stretches->removed.size(); ++list) {
                const std::size_t count = stretches->drawn[stretches->removed[list].second]->pieces.size();
                for (std::size_t at = 0; at < count; ++at)
                    stretch.emplace_back(list, at);
            }
        }
        const int n = alone.NumTeeth;
        const bool onTeeth =
            static_cast<int>(mouths.carriers.size()) == number &&
            std::all_of(mouths.carriers.begin(), mouths.carriers.end(), [](std::int16_t c) { return c > 0; });
        byStretch = onTeeth && stretches->each > 0;
        alike = true;
        if (alikeAsked && byStretch) {
            const std::vector<int> positions = SlotToothPositions(number, n);
            const int first = ToothAt(mouths.carriers[0], 0, n);
            for (std::size_t k = 0; k < positions.size() && alike; ++k)
                alike = ToothAt(mouths.carriers[k], -positions[k], n) == first;
        }
        switch (alone.SlotSet[0].Style) {
        case SimpleSlot:
        case OutsideSlot:
            per = 3 + (byStretch ? static_cast<int>(stretchPieces) : 1);
            break;
        case InsideSlot:
            per = 4;
            break;
        default:
            per = 8;
            break;
        }
    }

    // Slots `only` (every slot without it) placed as the drawing places them; false where they
    // cannot be built.
    bool place(const std::vector<int>* only, SlotList& built) const {
        if (!builds || (only && std::any_of(only->begin(), only->end(), [&](int k) { return k < 0 || k >= number; })))
            return false;
        MessagesSilenced quiet;
        const KeepLoopsActive keep;
        LoopsActive = Settings().Loops;
        SawData placed = alone;
        ToothGeometry tooth = designed;
        return BuildSlotList(placed, 0, tooth, built, only);
    }

    // Piece `entity` of `g`, the set's slot `index`.
    DrawEntity piece(const SlotGeometry& g, int index, int entity) const {
        const ToothLine& a = g.Side1;
        const ToothLine& b = g.Side2;
        const auto arc = [](const ToothArc& c) {
            return MakeArc(c.CenterX, c.CenterY, c.Radius, c.StartAngle, c.EndAngle);
        };
        switch (alone.SlotSet[0].Style) {
        case SimpleSlot:
        case OutsideSlot:
            if (entity == 0)
                return MakeLine(a.X1, a.Y1, a.X2, a.Y2);
            if (entity == 1)
                return MakeLine(b.X1, b.Y1, b.X2, b.Y2);
            if (entity == 2)
                return arc(g.HoleArc);
            if (!byStretch)
                return MakeLine(a.X1, a.Y1, b.X1, b.Y1);
            {
                const auto& [list, at] = stretch[static_cast<std::size_t>(entity - 3)];
                const auto& [offset, drawn] = stretches->removed[list];
                const StretchDrawn& d = *stretches->drawn[drawn];
                const int n = alone.NumTeeth;
                const int tooth = ToothAt(mouths.carriers[static_cast<std::size_t>(index)], offset, n);
                DrawEntity e = d.pieces[at];
                TurnToTooth(tooth, n).in(e, d.kinds[at]);
                return e;
            }
        case InsideSlot:
            switch (entity) {
            case 0:
                return MakeLine(a.X1, a.Y1, a.X2, a.Y2);
            case 1:
                return MakeLine(b.X1, b.Y1, b.X2, b.Y2);
            case 2:
                return arc(g.OuterArc);
            default:
                return arc(g.HoleArc);
            }
        default:
            // One cut: the plate stays whole inside the hole's circle where the cut does not run.
            switch (entity) {
            case 0:
                return MakeLine(a.X1, a.Y1, a.X2, a.Y2);
            case 1:
                return MakeLine(a.X2, a.Y2, a.X1, a.Y1);
            case 2:
            case 3:
                return arc(g.CurlArc);
            case 4:
            case 5:
                return arc(g.HoleArc);
            default:
                return arc(g.TailArc);
            }
        }
    }

    // Pieces `entities` (every piece without it) of each of slots `only` (every slot without
    // it), slot after slot, into `list`; false, with `list` empty, where they cannot be built.
    bool pieces(const std::vector<int>* only, const std::vector<int>* entities, EntityList& list) const {
        list = NewEntityList();
        const auto notAPiece = [&](int e) { return e < 0 || e >= per; };
        if (entities && std::any_of(entities->begin(), entities->end(), notAPiece))
            return false;
        SlotList built;
        if (!place(only, built))
            return false;
        listPieces(built, only, entities, list);
        return true;
    }

    // Those pieces of slots `built`, placed as `only` asks, into `list`.
    // With `whole`, a slot of `only` it does not flag gets its sides and its hole alone (a set
    // closed by stretches).
    void listPieces(const SlotList& built, const std::vector<int>* only, const std::vector<int>* entities,
                    EntityList& list, const std::vector<bool>* whole = nullptr) const {
        const int count = only ? static_cast<int>(only->size()) : std::min<int>(number, static_cast<int>(built.size()));
        // Room for a whole slot of any style with its stretches, so that turning them in bulk
        // never moves the list.
        const std::size_t each = entities ? entities->size() : 8 + (byStretch ? stretches->each : 0);
        list.reserve(static_cast<std::size_t>(count) * each + 2);
        for (int k = 0; k < count; ++k) {
            const SlotGeometry& g = built[static_cast<std::size_t>(k)];
            const int index = only ? (*only)[static_cast<std::size_t>(k)] : k;
            if (entities) {
                for (const int e : *entities)
                    AddEntity(list, piece(g, index, e));
            } else if (byStretch) {
                // The stretches a slot opens, turned in bulk.
                for (int e = 0; e < 3; ++e)
                    AddEntity(list, piece(g, index, e));
                if (whole && !(*whole)[static_cast<std::size_t>(k)])
                    continue;
                stretches->addTo(list, mouths.carriers[static_cast<std::size_t>(index)], alone.NumTeeth);
            } else {
                for (int e = 0; e < per; ++e)
                    AddEntity(list, piece(g, index, e));
            }
        }
    }

    // The pieces of a set of one slot, `built`, that listPieces lists after the slot's sides and
    // hole where it lists the slot whole, added to `list`, which holds those three.
    void listAfterOwn(const SlotList& built, EntityList& list) const {
        list.reserve(8 + (byStretch ? stretches->each : 0) + 2);
        if (byStretch) {
            stretches->addTo(list, mouths.carriers[0], alone.NumTeeth);
            return;
        }
        for (int e = 3; e < per; ++e)
            AddEntity(list, piece(built[0], 0, e));
    }

    // Those pieces, and whether they are turned copies of each other into `alikeOut`.
    EntityList pieces(const std::vector<int>* only, const std::vector<int>* entities, bool& alikeOut) const {
        EntityList list;
        alikeOut = pieces(only, entities, list) && alike;
        return list;
    }
};

// With `openedLater` as well as `teethOpened`, a set whose mouths cut the teeth in more places
// than kCutsOpenedNow leaves `teethOpened` as it was and hands `openedLater` what works those teeth
// out, when asked, from what the ground was built from; else `openedLater` is left as it was.
EntityList GroundOf(const SawData& saw, const SlotSet& set, const GroundAsked& asked) {
    const auto& [teethOpened, only, alike, stretchesWithin, whole, settled, wasSettled, rest, wholePer,
                 openedLater] = asked;
    if (wasSettled)
        *wasSettled = false;
    if (!Builds(saw, set) ||
        (only && std::any_of(only->begin(), only->end(), [&](int k) { return k < 0 || k >= set.Number; })))
        return NewEntityList();
    SetBuild build(saw, set);
    EntityList ground = NewEntityList();
    SlotList built;
    if (!build.place(only, built))
        return ground;
    // The sides and hole of each slot come first in its pieces whatever the mouths open: a slot
    // alone listed whole keeps them listed so, and the rest of its pieces follow.
    bool ownListed = false;
    if (settled) {
        const std::int16_t style = build.alone.SlotSet[0].Style;
        if (style == SimpleSlot || style == OutsideSlot) {
            static const std::vector<int> own{0, 1, 2};
            // A slot alone is listed into the ground itself.
            const bool alone =
                !only && !whole && std::min<int>(build.number, static_cast<int>(built.size())) == 1;
            EntityList apart;
            if (!alone)
                apart = NewEntityList();
            EntityList& sides = alone ? ground : apart;
            build.listPieces(built, only, &own, sides);
            if ((*settled)(sides)) {
                if (wasSettled)
                    *wasSettled = true;
                return NewEntityList();
            }
            ownListed = alone;
        }
    }
    build.open(alike != nullptr, false);
    // Slots wanted for their first pieces alone are so listed only where the stretches they leave
    // out are told finite.
    const bool shortened = whole && build.byStretch && std::isfinite(build.stretches->largest);
    if (ownListed)
        build.listAfterOwn(built, ground);
    else
        build.listPieces(built, only, nullptr, ground, shortened ? whole : nullptr);
    if (alike)
        *alike = build.alike;
    if (stretchesWithin && build.byStretch)
        *stretchesWithin = build.stretches->largest;
    if (teethOpened && !build.mouths.carriers.empty()) {
        if (openedLater && build.mouths.cuts.size() > kCutsOpenedNow) {
            // What OpenedBy reads, kept for when the teeth are asked.
            struct Opening {
                SawData alone;
                SlotMouths mouths;
                ToothGeometry designed;
            };
            auto held = std::make_shared<const Opening>(
                Opening{std::move(build.alone), std::move(build.mouths), build.designed});
            *openedLater = [held] { return OpenedTeethOf(held->alone, held->mouths, held->designed); };
            return ground;
        }
        *teethOpened = OpenedTeethOf(build.alone, build.mouths, build.designed);
    }
    // A slot left short is closed afterwards as listPieces closes it in the ground: by its
    // stretches turned to its tooth.
    if (rest && shortened) {
        // As listPieces lists a slot whole.
        if (wholePer)
            *wholePer = 3 + static_cast<int>(build.stretches->pieces);
        *rest = [stretches = std::make_shared<const OpenedStretches>(std::move(*build.stretches)),
                 carriers = build.mouths.carriers, n = build.alone.NumTeeth,
                 only = *only](EntityList& slot, std::size_t k) {
            stretches->addTo(slot, carriers[static_cast<std::size_t>(only[k])], n);
        };
    }
    return ground;
}

} // namespace

// Why the set so given is built as `set` is, piece for piece (SetBuild is every build of the
// ground, the first slot alone, the mouths and the teeth they open):
//
// - SetBuild designs its tooth into SlotSetAlone(saw, set), silenced, with the tip loops the Loops
//   setting draws, as here. A design reads the saw but for its holes (the key RecentDesigns keeps
//   designs by), so the designed record outside the holes is the same for every bolt circle.
// - Before an Outside slot is built, the bolt circle is only asked to be a number (SlotSetFinite)
//   and above 0 (SetHasItsValues, ClipTooth), true of both values. The slot is built by
//   BuildOutsideSlotZero, on a copy of that designed record (placing it, and clipping the teeth
//   in MouthsOf); its first step, CalculateOutsideSlot, puts LimitSlotBoltCircle(B, D, d, H) in
//   the place of the bolt circle B before anything reads it, D the record's diameter (no design
//   writes it), d the hole and H HighestSlotBoltCircle of the record, which reads the record
//   outside its holes alone (the tooth as designed through DesignedTooth, under the same loops).
//   What is built reads the bolt circle only from there, and the kept builds BuildOutsideSlotZero
//   gives back are those builds to the bit.
// - That limit, f(B), keeps a value it gave: with L = 0.25 D + d, f(B) is L below L, B up to H
//   and max(H, L) above both; f(L) = L (L > H gives max(H, L) = L), and f(B) = B for B between L
//   and H; f(max(H, L)) is that value by the same two cases. So the set built at f(B) is built at
//   f(f(B)) = f(B): the same slot, the same record after it.
SlotSet SlotSetAsBuilt(const SawData& saw, const SlotSet& set) {
    if (set.Style != OutsideSlot || !Builds(saw, set) || !SlotSetFinite(set) || !(set.BoltCircle > 0) ||
        !(set.HoleDiameter > 0))
        return set;
    const SetBuild build(saw, set);
    MessagesSilenced quiet;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    const SawData& designed = build.alone;
    const double d = set.HoleDiameter;
    const double bolt =
        LimitSlotBoltCircle(set.BoltCircle, designed.Diameter, d, HighestSlotBoltCircle(designed, d));
    // A limit that is no number, or not above 0, would be refused where the set is built.
    if (!std::isfinite(bolt) || !(bolt > 0))
        return set;
    SlotSet built = set;
    built.BoltCircle = bolt;
    return built;
}

std::shared_ptr<const EntityList> FirstSlotGround(const SawData& saw, const SlotSet& set,
                                                  const std::function<bool(const EntityList&)>& settled) {
    const SlotSet first = FirstSlotOf(set);
    FirstSlotsKept& recent = ThreadFirstSlots();
    // A key holds its set as the saw's set 0, one set of it (SlotSetDrawnFromOf), and two keys are
    // equal only where their slot sets are: where no kept key holds this set there, none is this
    // key. The key, a saw record, is then made only to keep a ground built, not at every value a
    // limit search tries that the slot's own pieces settle.
    SlotSet asKept = first;
    asKept.Sets = 1;
    std::optional<SlotSetsDrawnFrom> key;
    if (recent.anyKey([&](const SlotSetsDrawnFrom& k) { return k.saw.SlotSet[0] == asKept; })) {
        key = SlotSetShapeOf(saw, first);
        if (const auto* kept = recent.find(*key))
            return *kept;
    }
    bool wasSettled = false;
    EntityList ground = GroundOf(saw, first, {.settled = &settled, .wasSettled = &wasSettled});
    if (wasSettled)
        return nullptr;
    auto built = std::make_shared<const EntityList>(std::move(ground));
    recent.keep(key ? std::move(*key) : SlotSetShapeOf(saw, first), built);
    return built;
}

namespace {

// SlotAloneRead of the pieces of `ground`.
SlotAloneRead ReadOfGround(EntityList ground) {
    SlotAloneRead read;
    read.per = EntityCount(ground);
    for (int i = 0; i < std::min(read.per, 3); ++i)
        AddEntity(read.first, ground[static_cast<std::size_t>(i)]);
    ForEachEntity(ground, [&](const DrawEntity& e) { read.box.add(e, KindOf(e)); });
    read.whole = [listed = std::make_shared<const EntityList>(std::move(ground))] { return listed; };
    return read;
}

} // namespace

SlotAloneRead SlotAloneReadOf(const SawData& saw, const SlotSet& set) {
    if (set.Number != 1)
        return ReadOfGround(SlotSetGround(saw, set));
    // As GroundOf builds a set of one, but for the stretches, which are turned for the box alone.
    if (!Builds(saw, set))
        return ReadOfGround(NewEntityList());
    const auto build = std::make_shared<SetBuild>(saw, set);
    auto built = std::make_shared<SlotList>();
    if (!build->place(nullptr, *built))
        return ReadOfGround(NewEntityList());
    build->open(false, false);
    if (!build->byStretch || built->empty()) {
        EntityList ground = NewEntityList();
        build->listPieces(*built, nullptr, nullptr, ground);
        return ReadOfGround(std::move(ground));
    }
    SlotAloneRead read;
    read.whole = [build, built] {
        EntityList ground = NewEntityList();
        build->listPieces(*built, nullptr, nullptr, ground);
        return std::make_shared<const EntityList>(std::move(ground));
    };
    read.per = 3 + static_cast<int>(build->stretches->pieces);
    for (int e = 0; e < 3; ++e) {
        const DrawEntity piece = build->piece((*built)[0], 0, e);
        AddEntity(read.first, piece);
        read.box.add(piece, KindOf(piece));
    }
    build->stretches->extendBy(read.box, build->mouths.carriers[0], build->alone.NumTeeth);
    return read;
}

struct SlotSetBuilder::Prepared : SetBuild {
    Prepared(const SawData& saw, const SlotSet& set) : SetBuild(saw, set) { open(true, true); }
};

SlotSetBuilder::SlotSetBuilder(const SawData& saw, const SlotSet& set)
    : prepared_(std::make_unique<const Prepared>(saw, set)) {}

SlotSetBuilder::~SlotSetBuilder() = default;

EntityList SlotSetBuilder::ground(const std::vector<int>& only, bool& alike) const {
    return prepared_->pieces(&only, nullptr, alike);
}

EntityList SlotSetBuilder::pieces(const std::vector<int>& only, const std::vector<int>& entities,
                                  bool& alike) const {
    return prepared_->pieces(&only, &entities, alike);
}

bool SlotSetBuilder::openingsMeet(const TeethOpened& other) const {
    const Prepared& p = *prepared_;
    const std::int16_t style = p.alone.SlotSet[0].Style;
    if (!p.builds || (style != SimpleSlot && style != OutsideSlot) || other.Cuts.empty())
        return false;
    // The set's cuts tooth by tooth, each tooth's in the order its slots and their cuts come (as
    // OpenedBy lists them): counted per tooth, then laid out from where each tooth's begin.
    const int n = p.alone.NumTeeth;
    if (n < 1)
        return false;
    std::vector<std::size_t> begin(static_cast<std::size_t>(n) + 1, 0);
    for (const std::int16_t carrier : p.mouths.carriers)
        if (carrier > 0)
            for (const ToothCut& c : p.mouths.cuts)
                ++begin[static_cast<std::size_t>(ToothAt(carrier, c.Tooth, n)) + 1];
    for (std::size_t t = 1; t < begin.size(); ++t)
        begin[t] += begin[t - 1];
    std::vector<std::size_t> at(begin.back());
    {
        std::vector<std::size_t> put(begin.begin(), begin.end() - 1);
        for (const std::int16_t carrier : p.mouths.carriers)
            if (carrier > 0)
                for (std::size_t c = 0; c < p.mouths.cuts.size(); ++c)
                    at[put[static_cast<std::size_t>(ToothAt(carrier, p.mouths.cuts[c].Tooth, n))]++] = c;
    }
    const double tolerance = OutlineTolerance();
    OpenedWays opened;
    std::vector<OutlineCut> both;
    // The tooth asked last: where its set's cuts and the other's are the same as this tooth's, this
    // one is cut as that one opened (its way is kept), and is passed over without its cuts listed.
    std::size_t lastFrom = 0, lastTo = 0;
    const std::vector<OutlineCut>* lastCuts = nullptr;
    const auto sameAsLast = [&](std::size_t from, std::size_t to, const std::vector<OutlineCut>& cuts) {
        return lastCuts && to - from == lastTo - lastFrom &&
               std::equal(at.begin() + static_cast<std::ptrdiff_t>(from), at.begin() + static_cast<std::ptrdiff_t>(to),
                          at.begin() + static_cast<std::ptrdiff_t>(lastFrom)) &&
               SameCuts(cuts, *lastCuts);
    };
    // The teeth both open, in order: the set's cuts there, then the other's.
    for (const auto& [tooth, cuts] : other.Cuts) {
        if (tooth < 0 || tooth >= n)
            continue;
        const auto t = static_cast<std::size_t>(tooth);
        if (begin[t] == begin[t + 1] || sameAsLast(begin[t], begin[t + 1], cuts))
            continue;
        both.clear();
        for (std::size_t i = begin[t]; i < begin[t + 1]; ++i)
            both.push_back(p.mouths.cuts[at[i]].Cut);
        both.insert(both.end(), cuts.begin(), cuts.end());
        if (opened.fails(p.designed, both, tolerance))
            return true;
        lastFrom = begin[t], lastTo = begin[t + 1], lastCuts = &cuts;
    }
    return false;
}

} // namespace vantrel
