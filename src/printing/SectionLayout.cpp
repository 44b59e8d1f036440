// The layout of a variable-pitch section: its rise, its joins, its pieces and its join marks.
#include "printing/SectionLayout.h"

#include "geometry/Trig.h"
#include "printing/ClippedPainter.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace vantrel {

namespace {

// More pages than this are not a section of a saw's teeth but a broken list.
constexpr int kMostPages = 64;
// The least room between a join's number or arrowhead and anything else, in twips.
constexpr double kNumberGap = 20;
// How far down the join marks reach, in their inches.
constexpr double kMarksDepth = 7.85;
// Where a join's arrowhead points in one band, in its marks' inches down the page, and where
// its number's line stands; how far the arrowhead's lines reach across and up and down.
constexpr double kArrowDepth = 7.6;
constexpr double kNumberDepth = 7.5;
constexpr double kArrowReach = 0.125;
// How far marks placed beside the outline stand off it, over the room round them, in twips.
constexpr double kBesideOutline = 40;
// The room kept free above and below a piece on its page, in twips.
constexpr double kEdgeRoom = 40;
// The strips the rise is measured in, in twips of the paper: the joins of a section that does not
// stand in one band fall on their edges.
constexpr double kStrip = 144;
// How far either side of a join the outline must cross it cleanly, in twips of the paper.
constexpr double kJoinClear = 72;
// The narrowest piece a shop trims, in twips.
constexpr double kLeastPiece = kTwipsPerInch;

// Whether the segment from a to b passes through the box.
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    double t0 = 0, t1 = 1;
    return SegmentInBox(a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), box.left(), box.top(), box.right(),
                        box.bottom(), t0, t1);
}

// The marks of each number a join can have, " 1" to " 63", from where each is printed.
const std::vector<QRectF>& NumberMarks() {
    static const std::vector<QRectF> marks = [] {
        std::vector<QRectF> all;
        for (int k = 1; k < kMostPages; ++k)
            all.push_back(PrintTextMarks(QStringLiteral(" ") + QString::number(k)));
        return all;
    }();
    return marks;
}

// Where a join's number with these marks starts, from its arrowhead's point with the marks' inch
// `unit`: its line a tenth of a mark inch above the point, its digits in the arrowhead's mouth
// unless the arrowhead's lines would cross them there, else just past the arrowhead's open end.
QPointF NumberPlaceFor(double unit, bool earlier, const QRectF& marks) {
    const double r = kArrowReach * unit, opens = earlier ? 1 : -1;
    const double y = -(kArrowDepth - kNumberDepth) * unit;
    const QPointF mouth(earlier ? 0.05 * unit : -0.35 * unit, y);
    const QRectF digits = marks.translated(mouth).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
    const QPointF tip(0, 0);
    if (!SegmentMeetsBox(tip, QPointF(opens * r, -r), digits) &&
        !SegmentMeetsBox(tip, QPointF(opens * r, r), digits))
        return mouth;
    return {earlier ? r + kNumberGap - marks.left() : -r - kNumberGap - marks.right(), y};
}

// Where the top of a drawing `height` twips high goes on pages of one band: centred in the
// marks' band when it fits there, else as high as it must to stay on the paper clear of its
// edges.
double BandTop(double height, double unit, double pageHeight) {
    const double band = 7.5 * unit;
    const double top = 0.25 * unit;
    if (height <= band)
        return top + (band - height) / 2;
    return std::max(0.0, std::min(top, pageHeight - kEdgeRoom - height));
}

// A join's marks pointing to the height `at` of the drawing, and the heights they take with
// their numbers' lines; `valid` where there is such a place.
struct MarkPlace {
    double at = 0;
    Heights takes;
    bool valid = false;
};

MarkPlace MarksPointingTo(double at, const JoinMarkShape& shape, double scale) {
    return {at, {at - shape.foot / scale, at - shape.top / scale}, true};
}

// What the outline must keep clear of round a join's point on its pages, up and down in twips.
double ClearTop(const JoinMarkShape& shape) {
    return std::min(shape.earlier.top(), shape.later.top());
}
double ClearFoot(const JoinMarkShape& shape) {
    return std::max(shape.earlier.bottom(), shape.later.bottom());
}

// The runs of the outline the marks of a join at x must keep clear of, on both its pages, into
// `near` (whose room is used again).
void NearJoin(const SectionRise& rise, double x, const JoinMarkShape& shape, double scale,
              std::vector<Heights>& near) {
    rise.runsBetween(x + shape.later.left() / scale, x + shape.earlier.right() / scale, near);
    if (near.empty())
        near.push_back({rise.low, rise.high});
}
std::vector<Heights> NearJoin(const SectionRise& rise, double x, const JoinMarkShape& shape, double scale) {
    std::vector<Heights> near;
    NearJoin(rise, x, shape, scale, near);
    return near;
}

// The places of a join's marks, standing a little off the outline near the join: below it (0),
// above it (1), and in the middle of the widest open gap of it that holds them (2).
using MarkPlaces = std::array<MarkPlace, 3>;
MarkPlaces MarksBeside(const std::vector<Heights>& near, const JoinMarkShape& shape, double scale) {
    const double top = ClearTop(shape) - kBesideOutline, foot = ClearFoot(shape) + kBesideOutline;
    MarkPlaces places{MarksPointingTo(near.front().lo + top / scale, shape, scale),
                      MarksPointingTo(near.back().hi + foot / scale, shape, scale), MarkPlace{}};
    double widest = (foot - top) / scale;
    for (std::size_t i = 1; i < near.size(); ++i) {
        const double gap = near[i].lo - near[i - 1].hi;
        if (gap >= widest) {
            widest = gap;
            places[2] =
                MarksPointingTo((near[i].lo + near[i - 1].hi) / 2 + (top + foot) / 2 / scale, shape, scale);
        }
    }
    return places;
}

// Whether marks pointing to `at` keep clear of the runs of the outline near their join.
bool MarksClear(double at, const std::vector<Heights>& near, const JoinMarkShape& shape, double scale) {
    constexpr double kTouch = 1e-9;
    const double lo = at - ClearFoot(shape) / scale, hi = at - ClearTop(shape) / scale;
    return std::none_of(near.begin(), near.end(),
                        [&](const Heights& run) { return run.hi > lo + kTouch && run.lo < hi - kTouch; });
}

// Whether marks pointing to twips `y` down a page stand on its paper with their numbers' lines.
bool MarksOnPaper(double y, const JoinMarkShape& shape, double pageHeight) {
    constexpr double kTouch = 1e-6;
    return y + shape.top >= -kTouch && y + shape.foot <= pageHeight + kTouch;
}

constexpr int kMarkChoices = std::tuple_size_v<MarkPlaces>;
constexpr double kTouch = 1e-6;

template <typename V> auto& At(V& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

// The pieces over the strips' edges and what each must keep to: its width, a clean join at its
// left end, and in the room its outline with the marks of both its joins.
class EdgePieces {
public:
    EdgePieces(const SectionRise& rise, const PieceRules& rules, bool cleanOnly)
        : rise_(rise), rules_(rules), band_(!(rules.room > 0)),
          marks_(static_cast<std::size_t>(rise.count()) + 1) {
        const int n = rise.count();
        std::vector<Heights> near;
        // In one band a join's marks are placed once the pieces are: one choice, taking nothing.
        for (int i = 0; i <= n; ++i)
            if (band_ || i == 0 || i == n) {
                At(marks_, i)[0].valid = true;
            } else if (!cleanOnly || At(rise.clean, i)) {
                NearJoin(rise, rise.edge(i), rules.marks, rules.scale, near);
                At(marks_, i) = MarksBeside(near, rules.marks, rules.scale);
            }
    }

    int count() const { return rise_.count(); }
    bool band() const { return band_; }
    const MarkPlace& mark(int edge, int choice) const {
        return At(marks_, edge)[static_cast<std::size_t>(choice)];
    }
    bool clean(int edge) const { return edge == 0 || edge == count() || At(rise_.clean, edge); }

    // Calls piece(a, width, outline) for each edge a left of b that a piece from b may end at by
    // its width, the outline between them with it; `cleanOnly` stops where the outline alone
    // rises more than the room, which it only does more the further the piece goes.
    template <typename Fn> void eachLeft(int b, bool cleanOnly, Fn&& piece) const {
        const double right = rise_.edge(b), s = rules_.scale;
        const double widest = std::max(rules_.most, b == 0 ? rules_.alone : 0.0);
        Heights outline;
        for (int a = b + 1; a <= count(); ++a) {
            outline |= At(rise_.heights, a - 1);
            const double width = (right - rise_.edge(a)) * s;
            if (width > widest + kTouch || (cleanOnly && !band_ && outline.span() * s > rules_.room + kTouch))
                return;
            if (fits(b, a, width))
                piece(a, width, outline);
        }
    }
    // The same for each edge b right of a that a piece ending at a may start from, but those
    // `skip(b)` passes over.
    template <typename Skip, typename Fn>
    void eachRight(int a, bool cleanOnly, Skip&& skip, Fn&& piece) const {
        const double left = rise_.edge(a), s = rules_.scale;
        const double widest = std::max(rules_.most, a == count() ? rules_.alone : 0.0);
        Heights outline;
        for (int b = a - 1; b >= 0; --b) {
            outline |= At(rise_.heights, b);
            const double width = (rise_.edge(b) - left) * s;
            if (width > widest + kTouch || (cleanOnly && !band_ && outline.span() * s > rules_.room + kTouch))
                return;
            if (!skip(b) && fits(b, a, width))
                piece(b, width, outline);
        }
    }
    // How far the outline of a piece with the marks of its joins rises over the room (0 where it
    // does not).
    double over(const Heights& outline, int b, int cb, int a, int ca) const {
        if (band_)
            return 0;
        const double over =
            (outline | mark(b, cb).takes | mark(a, ca).takes).span() * rules_.scale - rules_.room;
        return over <= kTouch ? 0 : over;
    }

private:
    bool fits(int b, int a, double width) const {
        const bool alone = b == 0 && a == count();
        return width <= (alone ? rules_.alone : rules_.most) + kTouch &&
               (alone || width >= rules_.least - kTouch);
    }

    const SectionRise& rise_;
    const PieceRules& rules_;
    bool band_;
    std::vector<MarkPlaces> marks_;
};

// The joins of the pieces chosen, each with its marks' choice, from the right end leftwards.
SectionCuts CutsAt(const EdgePieces& pieces, const SectionRise& rise,
                   const std::vector<std::pair<int, int>>& joins) {
    SectionCuts cuts;
    for (const auto& [edge, choice] : joins) {
        cuts.joins.push_back(rise.edge(edge));
        if (!pieces.band())
            cuts.pointsTo.push_back(pieces.mark(edge, choice).at);
    }
    return cuts;
}

// The fewest pieces that each stand whole with their joins' marks, their joins clean, each join
// as near as it may stand to where equal pieces would meet. First how few pieces each join (with
// its marks' choice) leaves to the section's left end, found level by level from that end, so
// that the first count a join gets is its least; then from the right end, each join the one
// nearest its place among equal pieces of those that leave just enough pieces after it.
std::optional<SectionCuts> FewestWholeCuts(const SectionRise& rise, const PieceRules& rules) {
    const EdgePieces pieces(rise, rules, true);
    const int n = pieces.count();
    std::vector<std::array<int, kMarkChoices>> left(static_cast<std::size_t>(n) + 1);
    for (auto& l : left)
        l.fill(-1);
    At(left, n)[0] = 0;
    // The choices of each join that have no count yet and may have one: a clean join's places
    // for its marks.
    std::vector<unsigned char> open(static_cast<std::size_t>(n) + 1, 0);
    for (int b = 0; b < n; ++b)
        for (int c = 0; c < kMarkChoices; ++c)
            if (pieces.clean(b) && pieces.mark(b, c).valid)
                At(open, b) |= static_cast<unsigned char>(1 << c);
    // The joins that got a count at the last level, each once (listed at that level).
    std::vector<int> level{n}, next;
    std::vector<int> listedAt(static_cast<std::size_t>(n) + 1, 0);
    for (int count = 0; !level.empty() && At(left, 0)[0] < 0 && count < kMostPages; ++count) {
        next.clear();
        for (const int a : level) {
            const auto& counts = At(left, a);
            pieces.eachRight(
                a, true, [&](int b) { return At(open, b) == 0; },
                [&](int b, double, const Heights& outline) {
                    for (int cb = 0; cb < kMarkChoices; ++cb) {
                        if (!(At(open, b) & (1 << cb)))
                            continue;
                        for (int ca = 0; ca < kMarkChoices; ++ca)
                            if (counts[static_cast<std::size_t>(ca)] == count &&
                                pieces.over(outline, b, cb, a, ca) == 0) {
                                At(left, b)[static_cast<std::size_t>(cb)] = count + 1;
                                At(open, b) &= static_cast<unsigned char>(~(1 << cb));
                                if (At(listedAt, b) != count + 1) {
                                    At(listedAt, b) = count + 1;
                                    next.push_back(b);
                                }
                                break;
                            }
                    }
                });
        }
        std::swap(level, next);
    }
    const int pages = At(left, 0)[0];
    if (pages < 0)
        return std::nullopt;
    std::vector<std::pair<int, int>> joins;
    for (int b = 0, cb = 0, k = 1; k < pages; ++k) {
        const double place = rise.right - (rise.right - rise.left) * k / pages;
        int bestEdge = -1, bestChoice = 0;
        pieces.eachLeft(b, true, [&](int a, double, const Heights& outline) {
            if (!pieces.clean(a))
                return;
            for (int ca = 0; ca < kMarkChoices; ++ca)
                if (At(left, a)[static_cast<std::size_t>(ca)] == pages - k && pieces.mark(a, ca).valid &&
                    pieces.over(outline, b, cb, a, ca) == 0 &&
                    (bestEdge < 0 ||
                     std::abs(rise.edge(a) - place) < std::abs(rise.edge(bestEdge) - place))) {
                    bestEdge = a;
                    bestChoice = ca;
                }
        });
        if (bestEdge < 0)
            return std::nullopt; // cannot be: a join that leaves pages - k pieces has one
        joins.emplace_back(bestEdge, bestChoice);
        b = bestEdge;
        cb = bestChoice;
    }
    return CutsAt(pieces, rise, joins);
}

// What a choice of joins costs, compared in this order: joins that are not clean, the height
// the pieces take over the room, pages, and the sum of the pieces' widths squared (of as many
// pieces, the most even have the least).
struct Cost {
    int unclean = 0;
    double over = 0;
    int pages = 0;
    double squares = 0;
    bool operator<(const Cost& o) const {
        return std::tie(unclean, over, pages, squares) < std::tie(o.unclean, o.over, o.pages, o.squares);
    }
};

// Pieces of a section that cannot be whole: the fewest unclean joins, then the least height over
// the room, then the fewest pages, then the most even.
std::optional<SectionCuts> CheapestCuts(const SectionRise& rise, const PieceRules& rules) {
    const EdgePieces pieces(rise, rules, false);
    const int n = pieces.count();
    struct Step {
        Cost cost;
        int from = -1;
        int fromMark = 0;
        bool reached = false;
    };
    std::vector<std::array<Step, kMarkChoices>> steps(static_cast<std::size_t>(n) + 1);
    steps[0][0].reached = true;
    for (int b = 0; b < n; ++b) {
        const auto& from = At(steps, b);
        pieces.eachLeft(b, false, [&](int a, double width, const Heights& outline) {
            for (int cb = 0; cb < kMarkChoices; ++cb) {
                const Step& step = from[static_cast<std::size_t>(cb)];
                if (!step.reached)
                    continue;
                for (int ca = 0; ca < kMarkChoices; ++ca) {
                    if (!pieces.mark(a, ca).valid)
                        continue;
                    Cost cost = step.cost;
                    cost.unclean += pieces.clean(a) ? 0 : 1;
                    cost.over += pieces.over(outline, b, cb, a, ca);
                    cost.pages += 1;
                    cost.squares += width * width;
                    Step& to = At(steps, a)[static_cast<std::size_t>(ca)];
                    if (!to.reached || cost < to.cost)
                        to = {cost, b, cb, true};
                }
            }
        });
    }
    const Step& last = At(steps, n)[0];
    if (!last.reached || last.cost.pages > kMostPages)
        return std::nullopt;
    std::vector<std::pair<int, int>> joins;
    for (int a = last.from, c = last.fromMark; a > 0;) {
        joins.emplace_back(a, c);
        const Step& step = At(steps, a)[static_cast<std::size_t>(c)];
        a = step.from;
        c = step.fromMark;
    }
    std::reverse(joins.begin(), joins.end());
    SectionCuts cuts = CutsAt(pieces, rise, joins);
    cuts.clean = last.cost.unclean == 0;
    cuts.fits = last.cost.over == 0;
    return cuts;
}

// The least of a value over each run of `width` entries of a list, a run that starts at each
// entry from 0 to size - width in turn (a sliding window).
template <typename Value> std::vector<double> RunLeast(std::size_t size, std::size_t width, Value&& value) {
    std::vector<double> least;
    std::vector<std::size_t> window;
    std::size_t head = 0;
    for (std::size_t i = 0; i < size; ++i) {
        while (window.size() > head && value(window.back()) >= value(i))
            window.pop_back();
        window.push_back(i);
        if (window[head] + width <= i)
            ++head;
        if (i + 1 >= width)
            least.push_back(value(window[head]));
    }
    return least;
}

// Whether some stretch of the outline as wide as the narrowest piece rises more than the room
// wherever it is taken: no layout at the rules' scale can then be whole, whatever its joins and
// marks. The rise may have been measured for a larger scale, in narrower strips than this
// scale's; then (not `aligned`) the pieces' joins need not fall on its strips' edges: a piece
// holds one of its strips fewer whole, and a join may cut through one of them, so two strips side
// by side must rise too far wherever they are taken.
bool RisesPastTheRoom(const SectionRise& rise, const PieceRules& rules, bool aligned = true) {
    const std::size_t n = static_cast<std::size_t>(rise.count());
    const double strips = rules.least / (rise.strip * rules.scale);
    const std::size_t width = static_cast<std::size_t>(
        std::max(1.0, aligned ? std::ceil(strips - 1e-9) : std::floor(strips + 1e-9) - 1));
    const auto tooHigh = [&](double span) { return span * rules.scale > rules.room + 1e-6; };
    if (width >= n)
        return aligned && tooHigh(rise.high - rise.low);
    // The rise of each run of `width` strips, then for each strip the least of the runs that hold it.
    const std::vector<double> lows = RunLeast(
        n, width, [&](std::size_t i) { return rise.heights[i].empty() ? rise.high : rise.heights[i].lo; });
    const std::vector<double> highs = RunLeast(
        n, width, [&](std::size_t i) { return rise.heights[i].empty() ? -rise.low : -rise.heights[i].hi; });
    std::vector<double> spans(lows.size());
    for (std::size_t j = 0; j < spans.size(); ++j)
        spans[j] = std::max(0.0, -highs[j] - lows[j]);
    // Strip i is held by the runs from i - width + 1 to i.
    const std::vector<double> held = RunLeast(n + width - 1, width, [&](std::size_t j) {
        return j + 1 < width || j + 1 - width >= spans.size() ? std::numeric_limits<double>::infinity()
                                                              : spans[j + 1 - width];
    });
    for (std::size_t i = 0; i < n; ++i)
        if (tooHigh(held[i]) && (aligned || (i + 1 < n && tooHigh(held[i + 1]))))
            return true;
    return false;
}

// The lines and arcs of the list, and whether there are any.
EntityList PrintedOnly(const EntityList& list) {
    EntityList out = NewEntityList();
    ForEachEntity(list, [&out](const DrawEntity& e) {
        if (SectionStroke(e))
            AddEntity(out, e);
    });
    return out;
}

// Whether the lines and arcs can be laid out at the print scale on the paper: there are some,
// and the drawing is not too large to measure on paper.
bool Measurable(const EntityList& printed, double printScale, const PageArea& area) {
    if (EntityCount(printed) == 0 || !(area.width > 0) || !(area.height > 0) || !(printScale > 0) ||
        !std::isfinite(printScale))
        return false;
    const SectionExtents x = ExtentsOf(printed);
    const double s = printScale * kTwipsPerInch;
    return !x.heights.empty() && std::isfinite((x.right - x.left) * s) && std::isfinite(x.heights.span() * s);
}

// The rise of the lines and arcs as the layout at a print scale measures it.
SectionRise RiseAt(const EntityList& printed, double printScale) {
    const double s = printScale * kTwipsPerInch;
    return MeasureRise(printed, kStrip / s, kJoinClear / s);
}

// The section's pieces, joins and marks at a print scale, all but the scale that prints it
// whole, from its rise measured with the clearance of that scale; where the section cannot be
// whole, nothing unless `anyway`.
std::optional<SectionLayout> LayOutAt(const SectionRise& rise, double printScale, const PageArea& area,
                                      bool anyway) {
    if (rise.empty())
        return std::nullopt;
    const double s = printScale * kTwipsPerInch;
    SectionLayout l;
    l.scale = s;
    l.clip = area.width - kTwipsPerInch;
    l.height = area.height;
    const PieceRules band = SectionPieceRules(printScale, area, true);
    l.markUnit = band.marks.unit;
    const auto take = [&l](const std::vector<SectionPiece>& pieces, std::vector<SectionJoin>& joins) {
        l.pages = static_cast<int>(pieces.size());
        l.pieces = pieces;
        l.joins = std::move(joins);
    };
    const PieceRules rules = SectionPieceRules(printScale, area, false);
    // One band on every page where the section's own height stands in the room and each join's
    // marks find a place on both pages.
    if ((rise.high - rise.low) * s <= rules.room) {
        if (const auto cuts = ChooseJoins(rise, band, false)) {
            const std::vector<SectionPiece> pieces = PlacePieces(rise, *cuts, band, area, true);
            std::vector<SectionJoin> joins;
            if (PlaceMarks(rise, *cuts, pieces, band, area, joins)) {
                take(pieces, joins);
                return l;
            }
        }
    }
    l.taller = true;
    if (!anyway && RisesPastTheRoom(rise, rules))
        return std::nullopt;
    std::optional<SectionCuts> cuts = ChooseJoins(rise, rules, anyway);
    if (!cuts && !anyway)
        return std::nullopt;
    if (!cuts) {
        // More pages than a section of teeth takes: as many equal pieces as the most pages, each
        // placed on its own.
        cuts.emplace();
        for (int k = 1; k < kMostPages; ++k) {
            const double x = rise.right - (rise.right - rise.left) * k / kMostPages;
            cuts->joins.push_back(x);
            cuts->pointsTo.push_back(MarksBeside(NearJoin(rise, x, rules.marks, s), rules.marks, s)[0].at);
        }
        cuts->clean = cuts->fits = false;
    }
    const std::vector<SectionPiece> pieces = PlacePieces(rise, *cuts, rules, area, false);
    std::vector<SectionJoin> joins;
    const bool placed = PlaceMarks(rise, *cuts, pieces, rules, area, joins);
    l.whole = cuts->whole() && placed;
    if (!l.whole && !anyway)
        return std::nullopt;
    take(pieces, joins);
    return l;
}

} // namespace

JoinMarkShape MarkShape(double unit) {
    JoinMarkShape shape;
    shape.unit = unit;
    const double r = kArrowReach * unit;
    QRectF earlier(QPointF(0, -r), QPointF(r, r)), later(QPointF(-r, -r), QPointF(0, r));
    double lineFoot = 0;
    for (const QRectF& marks : NumberMarks()) {
        const QPointF earlierAt = NumberPlaceFor(unit, true, marks);
        const QPointF laterAt = NumberPlaceFor(unit, false, marks);
        earlier |= marks.translated(earlierAt);
        later |= marks.translated(laterAt);
        lineFoot = earlierAt.y() + PrintTextHeight();
    }
    const auto clear = [](const QRectF& box) {
        return box.adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
    };
    shape.earlier = clear(earlier);
    shape.later = clear(later);
    const double lineTop = NumberPlaceFor(unit, true, NumberMarks().front()).y();
    shape.top = std::min({shape.earlier.top(), shape.later.top(), lineTop});
    shape.foot = std::max({shape.earlier.bottom(), shape.later.bottom(), lineFoot});
    return shape;
}

QPointF NumberPlace(const JoinMarkShape& shape, bool earlier, const QString& number) {
    return NumberPlaceFor(shape.unit, earlier, PrintTextMarks(number));
}

PieceRules SectionPieceRules(double printScale, const PageArea& area, bool band) {
    PieceRules r;
    r.scale = printScale * kTwipsPerInch;
    r.alone = area.width - kTwipsPerInch;
    r.most = std::max(r.alone - kTwipsPerInch, kTwipsPerInch / 2);
    r.marks = MarkShape(std::min(r.scale, area.height / kMarksDepth));
    r.least = std::max(kLeastPiece, r.marks.apart());
    r.room = band ? 0 : area.height - 2 * kEdgeRoom;
    return r;
}

std::optional<SectionCuts> ChooseJoins(const SectionRise& rise, const PieceRules& rules, bool anyway) {
    if (rise.empty() || !(rules.scale > 0))
        return std::nullopt;
    if (!(rules.room > 0)) {
        // One page, or the fewest equal pieces where each join between them is clean.
        const double length = (rise.right - rise.left) * rules.scale;
        int pages = 1;
        if (length > rules.alone + 1e-6)
            pages = static_cast<int>(std::min(std::ceil(length / rules.most - 1e-9), kMostPages + 1.0));
        if (pages > kMostPages)
            return std::nullopt;
        SectionCuts cuts;
        for (int k = 1; k < pages; ++k) {
            const double x = rise.right - (rise.right - rise.left) * k / pages;
            cuts.joins.push_back(x);
            cuts.clean = cuts.clean && rise.cleanAt(x);
        }
        if (cuts.clean)
            return cuts;
    }
    if (auto cuts = FewestWholeCuts(rise, rules))
        return cuts;
    if (anyway)
        return CheapestCuts(rise, rules);
    return std::nullopt;
}

std::vector<SectionPiece> PlacePieces(const SectionRise& rise, const SectionCuts& cuts,
                                      const PieceRules& rules, const PageArea& area, bool band) {
    const double s = rules.scale;
    const double usable = rules.alone;
    std::vector<double> ends{rise.right};
    ends.insert(ends.end(), cuts.joins.begin(), cuts.joins.end());
    ends.push_back(rise.left);
    const std::size_t pages = ends.size() - 1;
    const double bandY = BandTop((rise.high - rise.low) * s, rules.marks.unit, area.height) + rise.high * s;
    std::vector<SectionPiece> pieces;
    for (std::size_t k = 0; k < pages; ++k) {
        SectionPiece p;
        p.to = ends[k];
        p.from = ends[k + 1];
        const double length = (p.to - p.from) * s;
        p.left = (usable - length + kTwipsPerInch / 2) / 2;
        if (pages == 1)
            p.left = std::max(0.0, std::min(p.left, usable - length));
        p.right = p.left + length;
        p.originX = p.right - p.to * s;
        if (band) {
            p.originY = bandY;
        } else {
            Heights need = rise.between(p.from, p.to);
            for (const std::size_t j : {k - 1, k})
                if (j < cuts.pointsTo.size())
                    need |= MarksPointingTo(cuts.pointsTo[j], rules.marks, s).takes;
            // Centred in the room; a piece taller than the room shows its top.
            double top = need.hi + (rules.room - need.span() * s) / 2 / s;
            if (need.span() * s > rules.room)
                top = need.hi;
            p.originY = kEdgeRoom + top * s;
        }
        pieces.push_back(p);
    }
    return pieces;
}

bool PlaceMarks(const SectionRise& rise, const SectionCuts& cuts, const std::vector<SectionPiece>& pieces,
                const PieceRules& rules, const PageArea& area, std::vector<SectionJoin>& joins) {
    const JoinMarkShape& shape = rules.marks;
    const double s = rules.scale;
    bool placed = true;
    joins.clear();
    for (std::size_t k = 0; k < cuts.joins.size() && k + 1 < pieces.size(); ++k) {
        const SectionPiece& earlier = pieces[k];
        const SectionPiece& later = pieces[k + 1];
        SectionJoin join;
        join.x = cuts.joins[k];
        const std::vector<Heights> near = NearJoin(rise, join.x, shape, s);
        // Where the marks would rather point: 7.6 mark inches down in one band, else where the
        // joins were chosen to have them.
        const double wanted =
            k < cuts.pointsTo.size() ? cuts.pointsTo[k] : (earlier.originY - kArrowDepth * shape.unit) / s;
        std::vector<double> places{wanted};
        for (const MarkPlace& place : MarksBeside(near, shape, s))
            if (place.valid)
                places.push_back(place.at);
        const auto fits = [&](double at, const SectionPiece& page) {
            return MarksOnPaper(page.originY - s * at, shape, area.height);
        };
        std::optional<double> at;
        for (const double a : places)
            if (MarksClear(a, near, shape, s) && fits(a, earlier) && fits(a, later) &&
                (!at || std::abs(a - wanted) < std::abs(*at - wanted)))
                at = a;
        if (at) {
            join.earlierY = earlier.originY - s * *at;
            join.laterY = later.originY - s * *at;
        } else {
            // A piece taller than the room: on each page the first of those places on its paper,
            // else the nearest place on it.
            placed = false;
            const auto alone = [&](const SectionPiece& page) {
                for (const double a : places)
                    if (MarksClear(a, near, shape, s) && fits(a, page))
                        return page.originY - s * a;
                for (const double a : places)
                    if (fits(a, page))
                        return page.originY - s * a;
                return std::clamp(page.originY - s * wanted, -shape.top,
                                  std::max(-shape.top, area.height - shape.foot));
            };
            join.earlierY = alone(earlier);
            join.laterY = alone(later);
        }
        const QRectF& number = NumberMarks()[std::min(k, NumberMarks().size() - 1)]; // " k + 1"
        join.earlierNumber = QPointF(earlier.left, join.earlierY) + NumberPlaceFor(shape.unit, true, number);
        join.laterNumber = QPointF(later.right, join.laterY) + NumberPlaceFor(shape.unit, false, number);
        joins.push_back(join);
    }
    return placed;
}

SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area) {
    const EntityList printed = PrintedOnly(list);
    if (!Measurable(printed, printScale, area))
        return {};
    const SectionRise rise = RiseAt(printed, printScale);
    std::optional<SectionLayout> l = LayOutAt(rise, printScale, area, true);
    if (!l)
        return {};
    if (!l->whole) {
        // The largest print scale, in hundredths below the one asked, at which it lays out
        // whole: each is tried, a larger scale not always being the harder one.
        for (int k = static_cast<int>(std::ceil(printScale * 100 - 1e-6)) - 1; k >= 1; --k)
            if (!RisesPastTheRoom(rise, SectionPieceRules(k / 100.0, area, false), false) &&
                LayOutAt(RiseAt(printed, k / 100.0), k / 100.0, area, false)) {
                l->wholeScale = k / 100.0;
                break;
            }
    }
    return *l;
}

bool SectionLaysOutWhole(const EntityList& list, double printScale, const PageArea& area) {
    const EntityList printed = PrintedOnly(list);
    return Measurable(printed, printScale, area) &&
           LayOutAt(RiseAt(printed, printScale), printScale, area, false).has_value();
}

std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout) {
    std::vector<SectionPage> pages;
    const int count = EntityCount(list);
    // A page draws every line and arc that reaches between its joins, whatever comes before or
    // after it in the list: a tooth's face that comes back over a join after its gullet is
    // drawn on both pages of that join.
    constexpr double kTouch = 0.01; // twips: an end on a join reaches it
    for (const SectionPiece& piece : layout.pieces) {
        SectionPage page;
        page.originX = piece.originX;
        page.originY = piece.originY;
        page.left = piece.left;
        page.right = piece.right;
        for (int i = 0; i < count; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (!SectionStroke(e))
                continue;
            const auto [left, right] = StrokeSpan(e);
            if (layout.scale * right + piece.originX >= piece.left - kTouch &&
                layout.scale * left + piece.originX <= piece.right + kTouch)
                page.entities.push_back(i);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace vantrel
