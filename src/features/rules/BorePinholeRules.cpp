// The rules of the bore and its keyways: a lobe spline's lobes the drawing can hold apart, the
// bore inside the blade, and the bore and keyways clear of the pinholes as drawn.
#include "features/rules/BorePinholeRules.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/bore/Keyways.h"
#include "features/room/HoleRoom.h"
#include "features/rules/BoresWay.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PinholeRules.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace vantrel {

QString BorePinholesFault(const SawData& saw, const BoreData& bore) {
    if (!isOn(saw.HasPinholes))
        return {};
    const BoresWay way(saw, BoresWay::Pinholes);
    if (!std::isfinite(way.pinholesInner) || way.pinholesClearOf(WithBore(saw, bore)))
        return {};
    double across = 2 * way.pinholesInner;
    // A round bore is entered by its diameter: the widest that clears them, its keyways cut as
    // drawn (between the keyways, the round bore's own edge decides it).
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0)
        across = LastClear(0, bore.BoreDiameter, [&](double d) {
            BoreData b = bore;
            b.BoreDiameter = d;
            return way.pinholesClearOf(WithBore(saw, b));
        });
    return QStringLiteral("The bore must lie inside the pinholes: it must reach less than ") +
           ShownValue(across) + QStringLiteral(" across");
}

namespace {

// The pinholes a saw draws, seen once, and keyway set `index` of the saw tried with other values
// against them: whether the keyways, cut into the round bore as drawn, stand clear of them, and
// whether the windows take such a set at all.
struct KeyedBoreTrial {
    SawData work;
    int index = 0;
    BoresWay way;

    KeyedBoreTrial(const SawData& saw, int setIndex)
        : work(saw), index(setIndex), way(saw, BoresWay::Pinholes) {}

    bool anyPinholes() const { return std::isfinite(way.pinholesInner); }

    // The saw with the set in its place: keyways drawn once the set is complete.
    SawData with(const KeywaySet& k) const {
        SawData s = work;
        s.KeywaySet[static_cast<std::size_t>(index)] = k;
        if (KeywaySetComplete(k))
            s.HasKeyways = kOn;
        return s;
    }

    bool clear(const KeywaySet& k) const {
        const EntityList outline = DrawnBoreOutline(with(k));
        if (EntityCount(outline) == 0)
            return true;
        double near = 0, far = 0;
        BandOf(outline, near, far);
        if (BandsApart({near, far}, {way.pinholesInner}))
            return true;
        const PartPiecesPtr bore = PiecesOfList(outline);
        return std::none_of(way.pinholes.begin(), way.pinholes.end(),
                            [&](const PartPiecesPtr& p) { return PartsMeet(*bore, *p); });
    }

    // A set the windows take: narrower than the bore, fitting round it beside the other set, the
    // bore drawn with it, and clear of the pinholes.
    bool taken(const KeywaySet& k) const {
        const double bore = work.Bore.BoreDiameter;
        if (KeywaySetComplete(k) && !KeywayWidthFits(k.Width, bore))
            return false;
        const SawData s = with(k);
        if (k.Number != 0 && !KeywaySetsFit(s.KeywaySet, bore))
            return false;
        return BoreDrawn(s) && clear(k);
    }
};

// The start angles of keyway set `k` nearest its own either way round that `taken` takes. The
// keyways sit on whole degrees, and the drawing holds a start within one pitch (0 to 180 for two
// keyways), where the windows keep it: the starts are named there, as whole degrees, "at most
// <b> or at least <a>", or "at least <a> and at most <b>" where the starts refused run round
// past 0. Empty where none is taken.
QString KeywayStartLimit(const KeywaySet& k, const std::function<bool(double)>& taken) {
    const double pitch = 360.0 / std::max<int>(k.Number, 1);
    const int starts = static_cast<int>(std::ceil(pitch)); // whole starts 0 .. starts - 1
    const double within = std::fmod(std::nearbyint(k.StartAngle), pitch);
    if (!std::isfinite(within))
        return {};
    const int at = static_cast<int>(std::nearbyint(within < 0 ? within + pitch : within)) % starts;
    std::optional<int> below, above;
    for (const int way : {-1, 1})
        for (int i = 1; i < starts; ++i) {
            const int x = ((at + way * i) % starts + starts) % starts;
            if (taken(x)) {
                (way < 0 ? below : above) = x;
                break;
            }
        }
    if (!below || !above)
        return {};
    const auto shown = [](int v) { return ShownLimit(v, true); };
    const QString head = QStringLiteral("the start angle must be ");
    if (*below == *above)
        return head + shown(*below);
    if (*below < at && at < *above)
        return head + QStringLiteral("at most ") + shown(*below) + QStringLiteral(" or at least ") +
               shown(*above);
    return head + QStringLiteral("at least ") + shown(*above) + QStringLiteral(" and at most ") +
           shown(*below);
}

// The limit of one value of keyway set `k` that takes the set (KeyedBoreTrial::taken), or empty
// where no value of that kind does.
QString KeywayValueLimit(const KeywaySet& k, KeywayValue value, const KeyedBoreTrial& trial) {
    auto along = [&](double KeywaySet::*member, bool held) {
        return [&trial, k, member, held](double v) {
            KeywaySet s = k;
            s.*member = v;
            if (held)
                LimitKeywayFillet(s);
            return trial.taken(s);
        };
    };
    const double hole = HoleRoom(trial.work);
    const double room = std::isfinite(hole) ? hole : 2 * (k.Width + k.Depth);
    NearestAccepted n;
    QString what;
    switch (value) {
    case KeywayValue::Number: {
        QStringList counts;
        for (int c = 1; c <= kMaxKeywaysPerSet; ++c) {
            KeywaySet s = k;
            s.Number = static_cast<std::uint8_t>(c);
            if (c != k.Number && trial.taken(s))
                counts << QString::number(c);
        }
        if (counts.isEmpty())
            return {};
        const QString last = counts.takeLast();
        return QStringLiteral("the number of keyways must be ") +
               (counts.isEmpty() ? last : counts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last);
    }
    case KeywayValue::StartAngle:
        return KeywayStartLimit(k, along(&KeywaySet::StartAngle, false));
    case KeywayValue::Width:
        n = NearestTaken(k.Width, 0, trial.work.Bore.BoreDiameter, k.Width / 16,
                         along(&KeywaySet::Width, true));
        what = QStringLiteral("the keyway width");
        break;
    case KeywayValue::FilletRadius: {
        // A fillet beyond the keyway's own hold is held to it: none past it is tried.
        KeywaySet widest = k;
        widest.FilletRadius = room;
        LimitKeywayFillet(widest);
        const double step = std::max(widest.FilletRadius, k.FilletRadius) / 16;
        n = NearestTaken(k.FilletRadius, -step / 2, widest.FilletRadius + step / 2, step,
                         along(&KeywaySet::FilletRadius, true));
        what = QStringLiteral("the fillet radius");
        break;
    }
    case KeywayValue::Depth:
        n = NearestTaken(k.Depth, 0, room, k.Depth / 16, along(&KeywaySet::Depth, true));
        what = QStringLiteral("the keyway depth");
        break;
    default:
        return {};
    }
    if (!n.below && !n.above)
        return {};
    return AtMostOrLeast(what, n);
}

} // namespace

QString KeywayPinholesFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    if (index < 0 || index >= kKeywaySetsUsed || !BoreTakesKeyways(saw.Bore) || !KeywaySetComplete(set))
        return {};
    const KeyedBoreTrial trial(saw, index);
    if (!trial.anyPinholes())
        return {};
    // A width, depth or fillet entered is held as every window holds it before it is drawn.
    KeywaySet held = set;
    if (entered == KeywayValue::Width || entered == KeywayValue::Depth ||
        entered == KeywayValue::FilletRadius)
        LimitKeywayFillet(held);
    if (trial.clear(held))
        return {};
    QString limit = KeywayValueLimit(held, entered, trial);
    if (limit.isEmpty() && entered != KeywayValue::Depth)
        limit = KeywayValueLimit(held, KeywayValue::Depth, trial);
    if (limit.isEmpty())
        limit = QStringLiteral("no keyways of this set fit there");
    return QStringLiteral("The keyways must lie clear of the pinholes: ") + limit;
}

} // namespace vantrel
