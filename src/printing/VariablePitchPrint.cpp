// The variable-pitch section print.
#include "printing/VariablePitchPrint.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "printing/ClippedPainter.h"
#include "printing/PrintCommand.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// More pages than this are not a section of a saw's teeth but a broken list.
constexpr int kMostPages = 64;
// The least room between a join's number and its arrowhead, in twips.
constexpr double kNumberGap = 20;
// How far down the join marks reach, in their inches.
constexpr double kMarksDepth = 7.85;
// Where a join's arrowhead points, in its marks' inches down the page, and where its number
// stands.
constexpr double kArrowDepth = 7.6;
constexpr double kNumberDepth = 7.5;
constexpr double kArrowReach = 0.125;

// A range of heights or of a band's feet, lowest first, in drawing inches.
using Feet = std::pair<double, double>;
// Where the outline crosses a join: each crossing's range of heights.
using Crossings = std::vector<Feet>;

bool Printed(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return k == EntityKind::Line || k == EntityKind::Arc;
}

// The band of the page, in twips down, that a join's arrowhead may point to with its lines and
// its number's line on the printable area.
std::pair<double, double> ArrowRange(const SectionLayout& l) {
    const double m = l.markUnit;
    const double number = (kArrowDepth - kNumberDepth) * m; // the number's line above the point
    const double top = std::max(kArrowReach * m, number);
    const double foot = l.height - std::max(kArrowReach * m, PrintTextHeight() - number);
    return {top, std::max(top, foot)};
}

bool Finite(const DrawEntity& e) {
    return std::isfinite(e.X1) && std::isfinite(e.Y1) && std::isfinite(e.X4) && std::isfinite(e.Y4) &&
           std::isfinite(e.CenterX) && std::isfinite(e.CenterY) && std::isfinite(e.Radius) &&
           std::isfinite(e.StartAngle) && std::isfinite(e.EndAngle);
}

// The arc's start in [0, 360) and its sweep in (0, 360].
void ArcSpan(const DrawEntity& e, double& start, double& sweep) {
    start = std::fmod(std::fmod(e.StartAngle, 360) + 360, 360);
    sweep = std::fmod(std::fmod(e.EndAngle - e.StartAngle, 360) + 360, 360);
    if (sweep == 0)
        sweep = 360;
}

// The leftmost and rightmost x of a line or an arc in drawing inches (an arc's ends as
// SetArcEndPoints left them, and its leftmost and rightmost points where it passes 180 and 0
// degrees).
std::pair<double, double> XSpan(const DrawEntity& e) {
    double left = std::min(e.X1, e.X4), right = std::max(e.X1, e.X4);
    if (KindOf(e) == EntityKind::Arc) {
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        if (std::fmod(180 - start + 360, 360) <= sweep)
            left = std::min(left, e.CenterX - e.Radius);
        if (std::fmod(360 - start, 360) <= sweep)
            right = std::max(right, e.CenterX + e.Radius);
    }
    return {left, right};
}

// Whether the segment from a to b passes through the box (Liang and Barsky).
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double edges[4][2] = {{-dx, a.x() - box.left()},
                                {dx, box.right() - a.x()},
                                {-dy, a.y() - box.top()},
                                {dy, box.bottom() - a.y()}};
    double t0 = 0, t1 = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The highest and lowest y, in drawing inches, of the lines and arcs handed on to it, of all
// together and of each.
class HeightOf final : public EntityPainter {
public:
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, double>> each; // lowest and highest

    void line(double, double y1, double, double y2) override { take({y1, y2}); }
    void arc(double, double cy, double r, double startAngle, double endAngle) override {
        DrawEntity e;
        e.StartAngle = startAngle;
        e.EndAngle = endAngle;
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        std::vector<double> ys{cy + r * std::sin(start * kPi / 180),
                               cy + r * std::sin((start + sweep) * kPi / 180)};
        for (const double a : {90.0, 270.0})
            if (std::fmod(a - start + 360, 360) <= sweep)
                ys.push_back(cy + r * std::sin(a * kPi / 180));
        take(ys);
    }
    void circle(double, double cy, double r) override { take({cy + r, cy - r}); }

private:
    void take(const std::vector<double>& ys) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const double y : ys)
            if (std::isfinite(y)) {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        if (lo > hi)
            return;
        each.emplace_back(lo, hi);
        top = std::max(top, hi);
        bottom = std::min(bottom, lo);
    }
};

// Where the top of a drawing `height` twips high goes on pages of the layout: centred in the
// marks' band when it fits there, else as high as it must to stay on the paper, else at the
// paper's top edge.
double TopOf(double height, const SectionLayout& l) {
    const double band = 7.5 * l.markUnit;
    const double top = 0.25 * l.markUnit;
    if (height <= band)
        return top + (band - height) / 2;
    if (height <= l.height)
        return std::min(top, l.height - height);
    return 0;
}

// The heights, in drawing inches, of the lines and arcs that lie from `from` to `to` across the
// page whose origin across is `originX` (twips).
HeightOf HeightsBetween(const EntityList& list, const SectionLayout& l, double originX, double from,
                        double to) {
    HeightOf heights;
    ClippedPainter between(
        heights, originX, 0, l.scale,
        {from, -std::numeric_limits<double>::max() / 4, to, std::numeric_limits<double>::max() / 4});
    ForEachEntity(list, [&between](const DrawEntity& e) {
        if (!Printed(e) || !Finite(e))
            return;
        if (KindOf(e) == EntityKind::Line)
            between.line(e.X1, e.Y1, e.X4, e.Y4);
        else
            between.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
    });
    return heights;
}

// The lowest and highest y of each page's piece between its joins; none where nothing lies
// there.
std::vector<std::optional<std::pair<double, double>>> PieceHeights(const EntityList& list,
                                                                   const SectionLayout& l) {
    std::vector<std::optional<std::pair<double, double>>> pieces;
    for (int k = 0; k < l.pages; ++k) {
        const HeightOf piece = HeightsBetween(list, l, l.originX + k * l.piece, l.left, l.right);
        pieces.push_back(piece.top >= piece.bottom ? std::optional{std::pair{piece.bottom, piece.top}}
                                                   : std::nullopt);
    }
    return pieces;
}

// Where the outline crosses the left join of each page but the last (to a twentieth of a point
// across), in drawing inches, each crossing from its lowest to its highest.
std::vector<Crossings> JoinCrossings(const EntityList& list, const SectionLayout& l) {
    std::vector<Crossings> crossings;
    for (int k = 0; k + 1 < l.pages; ++k)
        crossings.push_back(HeightsBetween(list, l, l.originX + k * l.piece, l.left - 1, l.left + 1).each);
    return crossings;
}

// The foot of the band, from `low` to `high`, that shows the least shown of the pieces as
// much as it can; of several such, the one nearest `wanted`. A band whose foot is b shows a
// piece from lo to hi as much as min(hi, b + band) - max(lo, b), the least of four lines in
// b (of slopes 0, -1 and +1); the least shown is the least of all their lines, so it is
// largest where two of them of different slopes meet, or at an end.
// Returns the foot and how much the least shown piece shows there.
std::pair<double, double> BandFoot(const std::vector<std::pair<double, double>>& pieces, double band,
                                   double low, double high, double wanted, double tolerance) {
    const auto least = [&](double b) {
        double m = std::numeric_limits<double>::infinity();
        for (const auto& [lo, hi] : pieces)
            m = std::min({m, hi - lo, band, hi - b, b + band - lo});
        return m;
    };
    std::vector<double> levels{band}, falls, rises; // slope 0; -1 (hi - b); +1 (b - (lo - band))
    for (const auto& [lo, hi] : pieces) {
        levels.push_back(hi - lo);
        falls.push_back(hi);
        rises.push_back(lo - band);
    }
    std::vector<double> places{low, high};
    for (const double f : falls) {
        for (const double r : rises)
            places.push_back((f + r) / 2);
        for (const double c : levels)
            places.push_back(f - c);
    }
    for (const double r : rises)
        for (const double c : levels)
            places.push_back(r + c);
    double most = -std::numeric_limits<double>::infinity();
    for (const double b : places)
        if (b >= low && b <= high)
            most = std::max(most, least(b));
    // The places that show as much lie together (the least shown rises and then falls).
    double from = high, to = low;
    for (const double b : places)
        if (b >= low && b <= high && least(b) >= most - tolerance) {
            from = std::min(from, b);
            to = std::max(to, b);
        }
    const double foot = std::clamp(wanted, from, to);
    return {foot, least(foot)};
}

// How strictly the bands of two pages must agree at their join: each page shows a crossing of
// the outline there and the same crossings as the other (Crossed); the same crossings, maybe
// none (Same); or only as far as the arrowheads follow (Free).
enum class JoinRule { Crossed, Same, Free };

// Sets of band feet: intervals in order, apart from each other.
using FeetSet = std::vector<Feet>;

FeetSet Meet(const FeetSet& a, const FeetSet& b) {
    FeetSet out;
    for (const Feet& x : a)
        for (const Feet& y : b)
            if (std::max(x.first, y.first) <= std::min(x.second, y.second))
                out.emplace_back(std::max(x.first, y.first), std::min(x.second, y.second));
    std::sort(out.begin(), out.end());
    return out;
}

FeetSet Merged(FeetSet a) {
    std::sort(a.begin(), a.end());
    FeetSet out;
    for (const Feet& x : a)
        if (!out.empty() && x.first <= out.back().second)
            out.back().second = std::max(out.back().second, x.second);
        else
            out.push_back(x);
    return out;
}

FeetSet Widened(FeetSet a, double by) {
    for (Feet& x : a)
        x = {x.first - by, x.second + by};
    return Merged(std::move(a));
}

// The feet of bands that a section taller than the paper may show on each page: the feet that
// show each page its piece's share, from which the pages after it can each be shown theirs.
// Where the band moves from one page to the next, the two bands show the same of the outline's
// crossings of their join (each whole, with room for the arrowheads, or not at all: every
// crossing on one page is on the other), and it moves no more than the join's arrowheads can
// follow on the paper; under JoinRule::Free, only the arrowheads limit the move.
class BandFeet {
public:
    BandFeet(const std::vector<std::optional<Feet>>& pieces, const std::vector<Crossings>& crossings,
             const SectionLayout& l, JoinRule rule)
        : band_(l.height / l.scale), crossings_(crossings), free_(rule == JoinRule::Free) {
        const auto [arrowTop, arrowFoot] = ArrowRange(l);
        most_ = (arrowFoot - arrowTop) / l.scale;
        // A crossing shown on a moved band keeps as far from its edges as the arrowheads do, so
        // two bands that show it are never further apart than the arrowheads follow.
        room_ = ((l.height - (arrowFoot - arrowTop)) / 2 + 10) / l.scale;
        const double quarter = kTwipsPerInch / 4 / l.scale;
        const std::size_t n = pieces.size();
        shows_.assign(n, {{-kNone, kNone}});
        for (std::size_t k = 0; k < n; ++k)
            if (pieces[k]) {
                const auto [lo, hi] = *pieces[k];
                const double share = std::min(hi - lo, quarter);
                shows_[k] = {{lo + share - band_, hi - share}};
            }
        // The pieces are laid together where the outline crosses their joins, so each page
        // shows a crossing of each of its joins, whole and as far from its top and foot as a
        // moved arrowhead keeps.
        if (rule == JoinRule::Crossed)
            for (std::size_t k = 0; k < n; ++k) {
                if (k < crossings_.size())
                    shows_[k] = Meet(shows_[k], showing(crossings_[k]));
                if (k > 0 && k - 1 < crossings_.size())
                    shows_[k] = Meet(shows_[k], showing(crossings_[k - 1]));
            }
        following_.assign(n, {});
        if (n == 0)
            return;
        following_[n - 1] = shows_[n - 1];
        for (std::size_t k = n - 1; k-- > 0;) {
            FeetSet feet = Meet(following_[k + 1], shows_[k]);
            const FeetSet moved = Meet(moves(k, following_[k + 1]), shows_[k]);
            feet.insert(feet.end(), moved.begin(), moved.end());
            following_[k] = Merged(std::move(feet));
        }
    }

    bool possible() const { return following_.empty() || !following_[0].empty(); }
    const FeetSet& following(std::size_t k) const { return following_[k]; }
    double band() const { return band_; }

    // The feet of one page of join k that a move there allows from the given feet of the other.
    FeetSet moves(std::size_t k, const FeetSet& feet) const {
        FeetSet to;
        for (const Feet& cell : cells(k)) {
            const FeetSet there = Meet({cell}, Widened(Meet(feet, {cell}), most_));
            to.insert(to.end(), there.begin(), there.end());
        }
        return Merged(std::move(to));
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();

    // The feet of the bands that show a crossing of a join whole, with `room_` above and below
    // it (the others, by `cells`, each whole on both pages or on neither).
    FeetSet showing(const Crossings& at) const {
        if (at.empty())
            return {{-kNone, kNone}};
        FeetSet feet;
        for (const auto& [lo, hi] : at)
            if (hi + room_ - band_ <= lo - room_)
                feet.emplace_back(hi + room_ - band_, lo - room_);
        return Merged(std::move(feet));
    }

    // The feet between which a band shows the same of join k's crossings: none of them within
    // `room_` of its top or foot.
    FeetSet cells(std::size_t k) const {
        if (free_ || crossings_[k].empty())
            return {{-kNone, kNone}};
        FeetSet near;
        for (const auto& [lo, hi] : crossings_[k]) {
            near.emplace_back(lo - room_, hi + room_);                 // at the band's foot
            near.emplace_back(lo - room_ - band_, hi + room_ - band_); // at its top
        }
        near = Merged(std::move(near));
        FeetSet apart;
        double from = -kNone;
        for (const auto& [lo, hi] : near) {
            if (from < lo)
                apart.emplace_back(from, lo);
            from = hi;
        }
        apart.emplace_back(from, kNone);
        return apart;
    }

    double band_ = 0, most_ = 0, room_ = 0;
    const std::vector<Crossings>& crossings_;
    bool free_ = false;
    std::vector<FeetSet> shows_, following_;
};

// Where the drawing's y = 0 lands on each page of a section taller than the paper, whose
// pieces between their joins have the heights given and whose outline crosses the joins where
// given. The paper shows a band of the section as high as the printable height, and every
// page at least a quarter inch of its piece (or all of a lower one), allowing the pages after
// it theirs (BandFeet). Pages one after the other share a band as long as one band shows each
// of them half a band of its piece (or all of a lower one); the page that no such band shares
// with the pages before it starts the next run. A run's band shows
// the least shown of its pieces as much as it can; of several such bands, the first run takes
// the highest, which keeps the teeth's tips, and each later one the nearest to the run before.
std::vector<double> TallerOrigins(const std::vector<std::optional<Feet>>& pieces,
                                  const std::vector<Crossings>& crossings, const SectionLayout& l) {
    // The strictest rule that some bands keep.
    std::optional<BandFeet> feet;
    for (const JoinRule rule : {JoinRule::Crossed, JoinRule::Same, JoinRule::Free}) {
        feet.emplace(pieces, crossings, l, rule);
        if (feet->possible())
            break;
    }
    const BandFeet& feetOf = *feet;
    const double band = feetOf.band();
    constexpr double kNone = std::numeric_limits<double>::infinity();
    const std::size_t n = pieces.size();
    std::vector<double> origins;
    std::optional<double> before;
    std::size_t k = 0;
    // The foot in `feet` whose band shows the least shown piece of the run the most, and how
    // much that is; of several, the one nearest `wanted`.
    const auto bestFoot = [&](const std::vector<Feet>& run, const FeetSet& feet, double wanted) {
        std::optional<Feet> best;
        for (const auto& [low, high] : feet) {
            const Feet f = run.empty() ? Feet{std::clamp(wanted, low, high), band}
                                       : BandFoot(run, band, low, high, wanted, 0.01 / l.scale);
            if (!best || f.second > best->second + 0.01 / l.scale ||
                (f.second > best->second - 0.01 / l.scale &&
                 std::abs(f.first - wanted) < std::abs(best->first - wanted)))
                best = f;
        }
        return *best;
    };
    // How much of each piece a run's band should show for the run to take it in: half the band,
    // or all of a lower piece.
    const auto wantedShown = [band](const Feet& piece) {
        return std::min(piece.second - piece.first, band / 2);
    };
    while (k < n) {
        FeetSet feet = feetOf.following(k);
        if (before) {
            // Moved as far as the arrowheads follow, or kept where the pages before have it.
            FeetSet reach = feetOf.moves(k - 1, {{*before, *before}});
            reach.emplace_back(*before, *before);
            feet = Meet(feet, Merged(std::move(reach)));
        }
        if (feet.empty()) // no band shows every page its share: the best the move allows
            feet = before ? feetOf.moves(k - 1, {{*before, *before}}) : FeetSet{{-kNone, kNone}};
        if (feet.empty() && before)
            feet = {{*before, *before}};
        std::vector<Feet> run;
        double top = -kNone, shown = kNone;
        std::size_t end = k;
        for (; end < n; ++end) {
            const FeetSet next = end == k ? feet : Meet(feet, feetOf.following(end));
            if (next.empty())
                break;
            if (pieces[end] && end > k) {
                // A page whose piece the run's band would show too little of starts a run of its
                // own.
                std::vector<Feet> longer = run;
                longer.push_back(*pieces[end]);
                const double wanted = std::min(shown, wantedShown(*pieces[end]));
                if (bestFoot(longer, next, before ? *before : std::max(top, pieces[end]->second) - band)
                        .second < wanted - 0.01 / l.scale)
                    break;
            }
            feet = next;
            if (pieces[end]) {
                run.push_back(*pieces[end]);
                top = std::max(top, pieces[end]->second);
                shown = std::min(shown, wantedShown(*pieces[end]));
            }
        }
        end = std::max(end, k + 1);
        before = bestFoot(run, feet, before ? *before : run.empty() ? 0 : top - band).first;
        origins.insert(origins.end(), end - k, (*before + band) * l.scale);
        k = end;
    }
    return origins;
}

// Whether the lines and arcs a page draws pass through the box, in twips of the page (an arc
// as chords of a hundredth of an inch of the paper at most).
bool OutlineMeets(const EntityList& list, const SectionPage& page, double scale, const QRectF& box) {
    const auto onPage = [&](double x, double y) {
        return QPointF(scale * x + page.originX, page.originY - scale * y);
    };
    for (const int i : page.entities) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) == EntityKind::Line) {
            if (SegmentMeetsBox(onPage(e.X1, e.Y1), onPage(e.X4, e.Y4), box))
                return true;
            continue;
        }
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        const double r = e.Radius;
        const auto at = [&](double degrees) {
            const double a = degrees * kPi / 180;
            return onPage(e.CenterX + r * std::cos(a), e.CenterY + r * std::sin(a));
        };
        const int steps =
            static_cast<int>(std::clamp(std::ceil(scale * r * sweep * kPi / 180 / 14.4), 4.0, 4000.0));
        QPointF from = at(start);
        for (int j = 1; j <= steps; ++j) {
            const QPointF to = at(start + sweep * j / steps);
            if (SegmentMeetsBox(from, to, box))
                return true;
            from = to;
        }
    }
    return false;
}

// The lines and arcs of the list, and whether there are any.
EntityList PrintedOnly(const EntityList& list) {
    EntityList out = NewEntityList();
    ForEachEntity(list, [&out](const DrawEntity& e) {
        if (Printed(e) && Finite(e))
            AddEntity(out, e);
    });
    return out;
}

} // namespace

SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area) {
    SectionLayout l;
    const EntityList printed = PrintedOnly(list);
    if (EntityCount(printed) == 0 || !(area.width > 0) || !(area.height > 0))
        return l;
    ViewExtents e;
    GetEntityExtents(printed, e);
    const double s = printScale * kTwipsPerInch;
    const double length = (e.MaxX - e.MinX) * s;
    const double height = (e.MaxY - e.MinY) * s;
    // An inch of the printable width is kept free; a piece of several keeps another inch, so
    // that its left join stands at least three quarters of an inch into the paper.
    const double usable = area.width - kTwipsPerInch;
    const double pieceRoom = std::max(usable - kTwipsPerInch, kTwipsPerInch / 2);
    int pages = 1;
    if (length > usable + 1e-6)
        pages = static_cast<int>(std::ceil(length / pieceRoom - 1e-9));
    l.scale = s;
    l.clip = usable;
    // n pieces, the section's right end `lead` of a piece short of page 1's right join.
    const auto cut = [&](int n, double lead = 0) {
        l.pages = n;
        l.piece = length / (n - lead);
        l.left = (usable - l.piece + kTwipsPerInch / 2) / 2;
        l.right = l.left + l.piece;
        l.originX = l.right - e.MaxX * s - lead * l.piece;
    };
    cut(std::clamp(pages, 1, kMostPages));
    // The marks reach 7.75 of their inches down; on a page too low for that at the print
    // scale they close up so that they stay on the paper.
    l.markUnit = std::min(s, area.height / kMarksDepth);
    l.height = area.height;
    l.taller = height > area.height;
    l.originY = TopOf(height, l) + e.MaxY * s;
    // The pages of a section taller than the paper show it in bands, and where the band moves
    // at a join, both pages must show where the outline crosses it. A piece whose outline
    // climbs further from one join to the other than a band shows cannot have both, nor can a
    // join that crosses a tooth standing up across it: such a section is cut into more, shorter
    // pieces, their joins moved along the section a part of a piece where that helps.
    if (l.taller) {
        const int first = l.pages;
        const auto keeps = [&](JoinRule rule) {
            return BandFeet(PieceHeights(printed, l), JoinCrossings(printed, l), l, rule).possible();
        };
        constexpr int kLeads = 8;
        for (int n = first; n <= kMostPages; ++n)
            for (int i = 0; i < kLeads; ++i) {
                const double lead = static_cast<double>(i) / kLeads;
                if (length / (n - lead) > (n == 1 ? usable : pieceRoom) + 1e-6)
                    continue; // the pieces would not fit the paper
                cut(n, lead);
                if (keeps(JoinRule::Crossed))
                    return l;
            }
        l.joinsShown = false;
        cut(first);
        while (l.pages < kMostPages && !keeps(JoinRule::Same))
            cut(l.pages + 1);
    }
    return l;
}

std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout) {
    std::vector<SectionPage> pages;
    const int count = EntityCount(list);
    // A page draws every line and arc that reaches between its joins, whatever comes before or
    // after it in the list: a tooth's face that comes back over a join after its gullet is
    // drawn on both pages of that join.
    constexpr double kTouch = 0.01; // twips: an end on a join reaches it
    double origin = layout.originX;
    for (int k = 1; k <= layout.pages; ++k) {
        SectionPage page;
        page.originX = origin;
        page.originY = layout.originY;
        for (int i = 0; i < count; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (!Printed(e) || !Finite(e))
                continue;
            const auto [left, right] = XSpan(e);
            if (layout.scale * right + origin >= layout.left - kTouch &&
                layout.scale * left + origin <= layout.right + kTouch)
                page.entities.push_back(i);
        }
        pages.push_back(std::move(page));
        origin += layout.piece;
    }
    if (layout.taller) {
        const std::vector<double> origins =
            TallerOrigins(PieceHeights(list, layout), JoinCrossings(list, layout), layout);
        for (std::size_t k = 0; k < pages.size(); ++k)
            pages[k].originY = origins[k];
    }
    return pages;
}

void SetArcEndPoints(EntityList& list) {
    const int places = Settings().DecimalPlaces;
    const int count = EntityCount(list);
    for (int i = 0; i < count; ++i) {
        DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) != EntityKind::Arc)
            continue;
        const PlanePoint centre{e.CenterX, e.CenterY};
        // Angles below zero are taken a turn up, so every arc gets its ends.
        const auto point = [&](double angle) {
            PlanePoint p = centre;
            PolarPoint(centre, p, e.Radius, std::fmod(std::fmod(angle, 360) + 360, 360));
            return p;
        };
        if (!std::isfinite(e.StartAngle) || !std::isfinite(e.EndAngle))
            continue;
        const PlanePoint a = point(e.StartAngle);
        const PlanePoint b = point(e.EndAngle);
        e.X1 = RoundDecimals(a.X, places);
        e.Y1 = RoundDecimals(a.Y, places);
        e.X4 = RoundDecimals(b.X, places);
        e.Y4 = RoundDecimals(b.Y, places);
    }
}

QImage MatchPicture() {
    // 59 x 787 dots at 96 an inch (885 x 11805 twips), drawn four times finer.
    constexpr int k = 4;
    QImage image(59 * k, 787 * k, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QFont font(kPrintFontName);
    font.setPixelSize(18 * k);
    p.setFont(font);
    // Turned a quarter turn so that the lines read upwards along the cut edge.
    p.translate(0, image.height());
    p.rotate(-90);
    const QRect turned(0, 0, image.height(), image.width());
    p.drawText(turned, Qt::AlignCenter,
               QStringLiteral("The tooth shape is drawn in sections with numbered matching ends.\n"
                              "Trim this end and align it with the other matching end."));
    return image;
}

void PrintMatchPicture(PrintJob& job, double x) {
    static const QImage picture = MatchPicture();
    constexpr double w = 885, h = 11805, top = 3000;
    // On a page too low for it the note is reduced to end at the page's foot.
    const double r = std::clamp(job.pageArea().height / (top + h / 2), 0.0, 1.0);
    job.image(picture, x - (100 + w) * r, top * r, w / 2 * r, h / 2 * r);
}

SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& source) {
    const SectionLayout layout = LayOutSection(source, Settings().PrintScale, job.pageArea());
    if (layout.pages == 0)
        return SectionPrint::Empty;
    if (layout.pages >= 2 || layout.taller) {
        const QString pages = QString::number(layout.pages) +
                              (layout.pages == 1 ? QStringLiteral(" page") : QStringLiteral(" pages"));
        const QString tall =
            layout.taller
                ? QStringLiteral(",\r\nand the section is taller than the paper at this print scale.")
                : QStringLiteral(".");
        if (!AskDuringPrint(QStringLiteral("To print one complete section of\r\n"
                                           "variable pitch teeth requires ") +
                                pages + tall + QStringLiteral("\r\nDo you wish to continue!"),
                            QStringLiteral("Variable Pitch Printout.")))
            return SectionPrint::Declined;
    }
    EntityList list = source;
    SetArcEndPoints(list);
    const std::vector<SectionPage> pages = SectionPages(list, layout);
    const double m = layout.markUnit;
    const double foot = job.pageArea().height;
    const auto joinLine = [&](double x) {
        job.setLineStyle(PrintLineStyle::Dotted);
        job.line(x, 0, x, foot);
        job.setLineStyle(PrintLineStyle::Solid);
    };
    // A join's arrowhead points to `at`, twips down the page.
    const auto arrow = [&](double x, double opens, double at) {
        job.line(x, at, x + opens * kArrowReach * m, at - kArrowReach * m);
        job.line(x, at, x + opens * kArrowReach * m, at + kArrowReach * m);
    };
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    // Where a join's number at `x` beside the arrowhead pointing to `at` and opening from `join`
    // stands: its line starts a tenth of a mark inch above the point, its digits in the
    // arrowhead's mouth when it is wide enough for them (where its lines would cross them, at
    // small print scales, the number moves out past the arrowhead's open end); or out past the
    // open end at any scale, `further` on if need be; or its digits stand just above or below
    // the arrowhead.
    enum class NumberSide { Mouth, Out, Above, Below };
    const auto numberPlace = [&](double join, double x, double opens, double at, NumberSide side,
                                 double further, const QString& number) {
        const QRectF marks = PrintTextMarks(number);
        const double reach = kArrowReach * m;
        double y = at - (kArrowDepth - kNumberDepth) * m;
        if (side == NumberSide::Above)
            y = at - reach - kNumberGap - marks.bottom();
        else if (side == NumberSide::Below)
            y = at + reach + kNumberGap - marks.top();
        const QRectF clear =
            marks.translated(x, y).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
        const QPointF tip(join, at);
        if (side == NumberSide::Out || SegmentMeetsBox(tip, tip + QPointF(opens * reach, -reach), clear) ||
            SegmentMeetsBox(tip, tip + QPointF(opens * reach, reach), clear))
            x = opens > 0 ? join + reach + kNumberGap - marks.left()
                          : join - reach - kNumberGap - marks.right();
        return QPointF(x + opens * further, y);
    };
    struct NumberPlace {
        NumberSide side = NumberSide::Mouth;
        double further = 0;
    };
    const auto leftNumber = [&](double at, NumberPlace place, const QString& number) {
        return numberPlace(layout.left, layout.left + 0.05 * m, 1, at, place.side, place.further, number);
    };
    const auto rightNumber = [&](double at, NumberPlace place, const QString& number) {
        return numberPlace(layout.right, layout.right - 0.35 * m, -1, at, place.side, place.further, number);
    };
    // Where the arrowheads of the join between page k and the next point on each, and where
    // their numbers stand. Where the drawing stands higher on one page than on the
    // other (a section taller than the paper), that page's arrowhead stands higher by as much,
    // so that laid on each other the two arrowheads line up the pieces: the lower one at its
    // place, or both lower where the higher one would leave the paper. Where the outline would
    // cross a number there, both move up or down together, as little as keeps the numbers
    // clear, the numbers in the arrowheads' mouths or else out past them, just above or below
    // them, or further out.
    struct JoinMarks {
        double left = 0;  // on page k, at its left join
        double right = 0; // on page k + 1, at its right join
        NumberPlace leftNumber, rightNumber;
    };
    const auto [arrowTop, arrowFoot] = ArrowRange(layout);
    const auto joinMarks = [&](std::size_t k) {
        const double step = pages[k + 1].originY - pages[k].originY;
        const double higher = std::max(kArrowDepth * m - std::abs(step), arrowTop);
        const double lower = std::min(higher + std::abs(step), arrowFoot);
        const JoinMarks at = step >= 0 ? JoinMarks{higher, lower, {}, {}} : JoinMarks{lower, higher, {}, {}};
        const QString number = QStringLiteral(" ") + QString::number(k + 1);
        // The first place by its arrowhead where a number's line stands on the paper and its
        // digits clear of the page's outline.
        const auto clearPlace = [&](const SectionPage& page, auto&& placed) -> std::optional<NumberPlace> {
            for (const NumberPlace place :
                 {NumberPlace{NumberSide::Mouth}, NumberPlace{NumberSide::Out},
                  NumberPlace{NumberSide::Above}, NumberPlace{NumberSide::Below},
                  NumberPlace{NumberSide::Out, 0.25 * m}, NumberPlace{NumberSide::Out, 0.5 * m}}) {
                const QPointF at = placed(place);
                const QRectF line(at, QSizeF(PrintTextWidth(number), PrintTextHeight()));
                const QRectF digits = PrintTextMarks(number).translated(at).adjusted(-kNumberGap, -kNumberGap,
                                                                                     kNumberGap, kNumberGap);
                if (line.top() >= 0 && line.bottom() <= foot &&
                    !OutlineMeets(list, page, layout.scale, digits))
                    return place;
            }
            return std::nullopt;
        };
        const double stepBy = 0.05 * m;
        for (int j = 0; j * stepBy <= arrowFoot - arrowTop; ++j)
            for (const double move : {j * stepBy, -j * stepBy}) {
                const double left = at.left + move, right = at.right + move;
                if (std::min(left, right) < arrowTop || std::max(left, right) > arrowFoot)
                    continue;
                const auto l =
                    clearPlace(pages[k], [&](NumberPlace p) { return leftNumber(left, p, number); });
                const auto r =
                    clearPlace(pages[k + 1], [&](NumberPlace p) { return rightNumber(right, p, number); });
                if (l && r)
                    return JoinMarks{left, right, *l, *r};
            }
        return at;
    };
    std::vector<JoinMarks> joins;
    for (std::size_t k = 0; k + 1 < pages.size(); ++k)
        joins.push_back(joinMarks(k));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        const QString number = QStringLiteral(" ") + QString::number(k);
        if (k > 0) {
            // The join with the page before, at this page's right.
            const double at = joins[k - 1].right;
            joinLine(layout.right);
            const QPointF place = rightNumber(at, joins[k - 1].rightNumber, number);
            job.text(place.x(), place.y(), number);
            arrow(layout.right, -1, at);
        }
        PrintOriginX = page.originX;
        PrintOriginY = page.originY;
        PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, layout.scale);
        ClippedPainter drawing(painter, {0, 0, layout.clip, foot});
        for (const int i : page.entities) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (KindOf(e) == EntityKind::Line)
                drawing.line(e.X1, e.Y1, e.X4, e.Y4);
            else
                drawing.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
        }
        if (k + 1 < pages.size()) {
            // The join with the next page, at this page's left, and the note on matching it.
            const double at = joins[k].left;
            const QString next = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, layout.left);
            joinLine(layout.left);
            const QPointF place = leftNumber(at, joins[k].leftNumber, next);
            job.text(place.x(), place.y(), next);
            arrow(layout.left, 1, at);
            job.newPage();
        }
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
