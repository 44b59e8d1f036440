// Teeth opened where slots cut them, turned to their places.
#include "features/rules/OpenedTeeth.h"

#include "document/Settings.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

void TurnPoint(double& x, double& y, const PlanePoint& from, double angle) {
    PlanePoint out = from;
    RotatePoint(from, out, angle);
    x = RoundPlaces(out.X);
    y = RoundPlaces(out.Y);
}

// A turned copy joins the seat and the face below it to the end of the piece above them; a
// copy that a slot cut may have moved those ends apart, so they are turned on their own. (The
// points the slot left as they were are measured once, in `plain`, tooth 0's turner.)
void TurnOpenedTooth(const ToothGeometry& opened, const ToothTurner& plain, ToothGeometry& dest,
                     double angle) {
    plain.TurnOther(opened, dest, angle);
    for (const auto& [from, to] :
         {std::pair{&opened.Seat, &dest.Seat}, std::pair{&opened.FaceLower, &dest.FaceLower}}) {
        TurnPoint(to->X1, to->Y1, PlanePoint{from->X1, from->Y1}, angle);
        TurnPoint(to->X2, to->Y2, PlanePoint{from->X2, from->Y2}, angle);
    }
}

// Tooth 0 as GenerateTeethNear reads it before it turns any copy: prepared for its turns, and
// the box of its own pieces; and the last teeth it gave, opened and unopened, by the copies they
// hold and the cuts that opened them. Kept for the thread's last tooth, bit for bit, with the
// settings and the loops its pieces are drawn by: a limit search opens the same tooth at every
// value it tries, and mostly finds the same copies round the slot, cut the same way.
class ToothZeroKept {
public:
    // The lists GenerateTeethNear lays the copies and the teeth out in, kept with the tooth.
    std::vector<int> copies;
    std::vector<double> angles;
    ToothArray teeth, whole;

    // `tooth`, drawn as now, made the kept tooth (left as it is where it already is).
    void keep(const ToothGeometry& tooth) {
        const OutlineSettings settings = CurrentOutlineSettings();
        if (turner_ && std::memcmp(bytes_.data(), &tooth, sizeof(ToothGeometry)) == 0 &&
            settings_ == settings &&
            std::memcmp(&settings_.LoopSize, &settings.LoopSize, sizeof settings.LoopSize) == 0 &&
            loops_ == LoopsActive)
            return;
        std::memcpy(bytes_.data(), &tooth, sizeof(ToothGeometry));
        settings_ = settings;
        loops_ = LoopsActive;
        turner_ = std::make_unique<ToothTurner>(tooth);
        EntityList alone;
        TeethToEntities(ToothArray{tooth}, alone, 1);
        box_ = PiecesBox(alone);
        copies_.reset();
        openedCopies_.reset();
        ring_.clear();
        nextInRing_ = 0;
        rounded_ = tooth;
        RoundToothGeometry(rounded_, GeometryDecimalPlaces());
    }
    // The tooth rounded once more, as the whole blade's tooth 0 (RoundToothGeometry to the
    // geometry's decimals, which the tooth is kept with).
    const ToothGeometry& rounded() const { return rounded_; }
    const ToothTurner& turner() const { return *turner_; }
    // The kept tooth turned by `angle` into a blank record (ToothTurner::Turn), kept for the last
    // few angles by their bits: a limit search turns the same copies round the slot at every value
    // it tries. A turn reads the tooth, the angle, and the settings and loops the tooth is kept
    // with, nothing else.
    const ToothGeometry& turned(double angle) {
        for (const Turned& t : ring_)
            if (std::bit_cast<std::uint64_t>(t.angle) == std::bit_cast<std::uint64_t>(angle))
                return t.tooth;
        Turned fresh{angle, ToothGeometry{}};
        turner_->Turn(fresh.tooth, angle);
        constexpr std::size_t kRing = 64;
        if (ring_.size() < kRing)
            return ring_.emplace_back(std::move(fresh)).tooth;
        Turned& at = ring_[nextInRing_++ % kRing];
        at = std::move(fresh);
        return at.tooth;
    }
    const outline::Box& box() const { return box_; }
    // The teeth unopened, kept for the copies turned by these pitches of a blade of `n`.
    const EntityList* unopened(int n, const std::vector<int>& copies) const {
        return copies_ && n == n_ && copies == *copies_ ? &unopened_ : nullptr;
    }
    void keepUnopened(int n, const std::vector<int>& copies, const EntityList& list) {
        n_ = n;
        copies_ = copies;
        unopened_ = list;
    }
    // The teeth opened, kept for the copies turned and the cuts of tooth 0 and of each copy
    // (`cutsOf` a tooth's index), removed within `tolerance`.
    template <class CutsOf>
    const EntityList* opened(int n, const std::vector<int>& copies, double tolerance,
                             const CutsOf& cutsOf) const {
        if (!openedCopies_ || n != openedN_ || copies != *openedCopies_ ||
            std::bit_cast<std::uint64_t>(tolerance) != std::bit_cast<std::uint64_t>(openedTolerance_) ||
            !SameCuts(cutsOf(0), openedCuts_[0]))
            return nullptr;
        for (std::size_t c = 0; c < copies.size(); ++c)
            if (!SameCuts(cutsOf(copies[c]), openedCuts_[c + 1]))
                return nullptr;
        return &opened_;
    }
    template <class CutsOf>
    void keepOpened(int n, const std::vector<int>& copies, double tolerance, const CutsOf& cutsOf,
                    const EntityList& list) {
        openedN_ = n;
        openedCopies_ = copies;
        openedTolerance_ = tolerance;
        openedCuts_.assign(1, cutsOf(0));
        for (const int k : copies)
            openedCuts_.push_back(cutsOf(k));
        opened_ = list;
    }

private:
    std::array<unsigned char, sizeof(ToothGeometry)> bytes_{};
    OutlineSettings settings_;
    bool loops_ = false;
    std::unique_ptr<ToothTurner> turner_;
    outline::Box box_;
    int n_ = 0;
    std::optional<std::vector<int>> copies_;
    EntityList unopened_;
    int openedN_ = 0;
    std::optional<std::vector<int>> openedCopies_;
    double openedTolerance_ = 0;
    std::vector<std::vector<OutlineCut>> openedCuts_;
    EntityList opened_;
    struct Turned {
        double angle = 0;
        ToothGeometry tooth;
    };
    std::vector<Turned> ring_;
    std::size_t nextInRing_ = 0;
    ToothGeometry rounded_;
};

} // namespace

void PlaceTooth(const ToothGeometry& tooth0, const ToothTurner& plain, const std::vector<OutlineCut>& cuts,
                double tolerance, double angle, ToothGeometry& dest) {
    if (!cuts.empty()) {
        ToothGeometry clipped = tooth0;
        if (OpenToothOutline(clipped, cuts, tolerance)) {
            TurnOpenedTooth(clipped, plain, dest, angle);
            return;
        }
    }
    plain.Turn(dest, angle);
}

outline::Box PiecesBox(const EntityList& list) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    outline::Box box{inf, inf, -inf, -inf};
    const auto add = [&](double x, double y) {
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
    };
    bool finite = EntityCount(list) > 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        const EntityKind kind = KindOf(e);
        if (!outline::Finite(e, kind)) {
            finite = false;
            return;
        }
        const outline::Piece piece = outline::PieceOf(e, kind, 0);
        const outline::Box b = kind == EntityKind::Line ? piece.box : outline::ArcBox(piece);
        add(b.minX, b.minY);
        add(b.maxX, b.maxY);
    });
    if (!finite) {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, none, none};
    }
    return box;
}

void GenerateTeethNear(const SawData& saw, const TeethOpened& opened, PlanePoint near, double reach,
                       EntityList& list, EntityList* unopened) {
    ClearVectorUpperState();
    list = NewEntityList();
    if (unopened != nullptr)
        *unopened = NewEntityList();
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth)
        return;
    const double tolerance = OutlineTolerance();
    const ToothGeometry& tooth0 = opened.Tooth;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    thread_local ToothZeroKept kept;
    kept.keep(tooth0);
    // Tooth 0 within a circle: a copy turned by `angle` stands within reach when its circle does.
    // The tip land is an arc about the blade's centre: the box of its whole circle would hold every
    // tooth of the blade.
    const outline::Box& box = kept.box();
    const PlanePoint centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const double rho = std::hypot(box.maxX - box.minX, box.maxY - box.minY) / 2 + reach + tolerance;
    const bool every = !std::isfinite(rho) || !std::isfinite(centre.X + centre.Y);
    const OriginMeasure measured = MeasureFromOrigin(centre);
    // The turned centre runs round a circle about the blade's centre, so the copies within reach
    // are those whose turn brings it within `arc` degrees of `near`'s direction. That is told
    // from the angles alone, with room to spare for the rounding of the turn; only copies inside
    // that room are turned and measured, and the measure decides as before. A turn past a whole
    // turn is rounded to the geometry's decimals in degrees: the room in angle holds that too.
    const double radius = measured.Distance;
    const double nearRadius = std::hypot(near.X, near.Y);
    const double nearAngle = RadiansToDegrees(std::atan2(near.Y, near.X));
    const double room = 1e-6 * (radius + nearRadius + rho);
    const double cosArc = (radius * radius + nearRadius * nearRadius - (rho + room) * (rho + room)) /
                          (2 * radius * nearRadius);
    const bool sieve = !every && radius * nearRadius > 1e-9 && std::isfinite(cosArc + nearAngle) &&
                       cosArc > -1;
    const double turnRounding = std::pow(10.0, -GeometryDecimalPlaces());
    const double arc = sieve && cosArc < 1 ? RadiansToDegrees(std::acos(cosArc)) + 1e-4 + turnRounding : -1;
    const auto within = [&](double angle) {
        if (every)
            return true;
        if (sieve) {
            double off = measured.Angle + angle - nearAngle;
            off -= 360 * std::nearbyint(off / 360);
            if (std::fabs(off) > arc)
                return false;
        }
        PlanePoint at = centre;
        RotateMeasured(measured, at, angle);
        return std::hypot(at.X - near.X, at.Y - near.Y) <= rho;
    };
    const auto cutsOf = [&](int k) -> const std::vector<OutlineCut>& {
        static const std::vector<OutlineCut> none;
        const auto it = opened.Cuts.find(k);
        return it == opened.Cuts.end() ? none : it->second;
    };
    // The copies within reach, with the angle each is turned by: the angle grows by one pitch per
    // tooth, as the whole blade's does. (The lists are kept with the tooth from one call to the
    // next: a limit search asks for the teeth round the slot at every value it tries.)
    std::vector<int>& copies = kept.copies;
    std::vector<double>& angles = kept.angles;
    copies.clear();
    angles.clear();
    const double pitch = 360.0 / n;
    // The sieve passes only teeth whose turn lies within `arc` of `near`'s direction; the angle
    // summed pitch by pitch strays from i * pitch by far less than 1e-6 degrees (at most n
    // roundings of a number under 360), so the teeth i whose i * pitch lies over `arc` + 1 degree
    // away round the circle never pass it, and are passed over by their count alone (a blade of
    // few teeth asks each). The window is counted from the first such tooth, `first`, over `span`
    // teeth, round the blade; `fromFirst` is tooth i's count from `first`.
    long long first = 0, span = n, fromFirst = 1;
    if (sieve && n > 32) {
        const double mid = (nearAngle - measured.Angle) / pitch, half = (std::max(arc, 0.0) + 1) / pitch;
        if (std::isfinite(mid) && std::isfinite(half) && 2 * half + 2 < n) {
            first = static_cast<long long>(std::ceil(mid - half));
            span = static_cast<long long>(std::floor(mid + half)) - first;
            fromFirst = ((1 - first) % n + n) % n;
        }
    }
    double angle = 0;
    if (span >= n) {
        for (int i = 1; i < n; ++i) {
            angle += pitch;
            if (within(angle)) {
                copies.push_back(i);
                angles.push_back(angle);
            }
        }
    } else {
        for (int i = 1; i < n; ++i, fromFirst = fromFirst + 1 == n ? 0 : fromFirst + 1) {
            angle += pitch;
            if (fromFirst <= span && within(angle)) {
                copies.push_back(i);
                angles.push_back(angle);
            }
        }
    }
    const ToothTurner& plain = kept.turner();
    // The teeth opened are drawn from tooth 0, the copies' angles and their cuts alone.
    ToothArray& teeth = kept.teeth;
    teeth.clear();
    const EntityList* keptOpened = kept.opened(n, copies, tolerance, cutsOf);
    if (keptOpened != nullptr) {
        list = *keptOpened;
    } else {
        const std::vector<OutlineCut>& cutsOfZero = cutsOf(0);
        teeth.assign(1, cutsOfZero.empty() ? kept.rounded() : tooth0);
        teeth.reserve(copies.size() + 1);
        // A copy no slot opens is tooth 0 turned (PlaceTooth): the turn kept from an earlier call.
        for (std::size_t c = 0; c < copies.size(); ++c) {
            if (const std::vector<OutlineCut>& cuts = cutsOf(copies[c]); cuts.empty())
                teeth.push_back(kept.turned(angles[c]));
            else
                PlaceTooth(tooth0, plain, cuts, tolerance, angles[c], teeth.emplace_back());
        }
        // Tooth 0 rounded once more, as the whole blade's (opened first where a slot opens it).
        if (!cutsOfZero.empty()) {
            OpenToothOutline(teeth[0], cutsOfZero, tolerance);
            RoundToothGeometry(teeth[0], GeometryDecimalPlaces());
        }
        TeethToEntities(teeth, list, static_cast<int>(teeth.size()));
        kept.keepOpened(n, copies, tolerance, cutsOf, list);
    }
    if (unopened == nullptr)
        return;
    if (const EntityList* whole = kept.unopened(n, copies)) {
        *unopened = *whole;
        return;
    }
    // A tooth no stretch is removed from is tooth 0 turned, opened or not.
    ToothArray& whole = kept.whole;
    whole.assign(1, kept.rounded());
    whole.reserve(copies.size() + 1);
    for (std::size_t c = 0; c < copies.size(); ++c) {
        if (keptOpened == nullptr && cutsOf(copies[c]).empty())
            whole.push_back(teeth[c + 1]);
        else
            whole.push_back(kept.turned(angles[c]));
    }
    TeethToEntities(whole, *unopened, static_cast<int>(whole.size()));
    kept.keepUnopened(n, copies, *unopened);
}

} // namespace vantrel
