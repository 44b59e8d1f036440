// The power estimate table and its lines.
#include "power/PowerTable.h"

#include "document/Numbers.h"
#include "power/PowerFormulas.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

bool BuildPowerTable(const SawData& saw, PowerTable& rows, double percent) {
    // The negated test also rejects NaN. It returns before the reset, so the table keeps its old
    // contents.
    if (!(percent > 0.0))
        return false;
    // All five rows are cleared, so row 4 stays zero and nothing from an earlier build remains.
    rows = PowerTable{};

    const SawGeneralData& g = saw.General;
    PowerRow& current = rows[0];
    // PowerEstimateLines reads this count from row 0 to know how many sets to show.
    current.RowCount = kPowerCases;
    current.Diameter = saw.Diameter;
    current.NumTeeth = saw.NumTeeth;
    current.PlateThickness = g.PlateThickness;
    current.TipKerf = g.TipKerf;
    current.RPM = g.RPM;
    current.RimSpeed = RimSpeed(saw.Diameter, g.RPM);
    current.DepthOfCut = g.MaxDepthOfCut;
    current.FeedRate = g.FeedRate;
    current.WoodType = g.WoodType;
    // Horse power and bite are copied as the saw stores them, not recomputed. Only the estimate
    // rows get fresh horse power.
    current.HorsePower = g.HorsePower;
    current.Bite = saw.Bite;
    current.GulletArea = saw.TotalGulletArea;
    current.AreaBelowTipRequired = RequiredAreaBelowTip(saw.Bite, g.MaxDepthOfCut);

    // For example, 10 percent on a feed of 100 gives 1.1 × 100 = 110.
    const double raisedFeed = (percent / 100.0 + 1.0) * current.FeedRate;
    if (!std::isfinite(raisedFeed))
        return false;
    auto horsePower = [](const PowerRow& r) {
        // HorsePower expects the required area divided by 0.3.
        return HorsePower(r.WoodType.str(), r.TipKerf, r.AreaBelowTipRequired / 0.3, r.NumTeeth, r.FeedRate,
                          r.DepthOfCut, r.RPM);
    };

    for (int i = 1; i < kPowerCases; ++i) {
        PowerRow& r = rows[static_cast<std::size_t>(i)];
        // Each estimate row starts as a copy of row 0; then only the raised feed and the fields of
        // its own case change.
        r = current;
        r.FeedRate = raisedFeed;
        switch (i) {
        case 1:
            // With shaft speed and bite kept, the teeth are the unknown. They come out as 0 when
            // beyond the 16-bit range.
            r.NumTeeth = TeethForFeed(r.FeedRate, r.RPM, r.Bite);
            break;
        case 2:
            r.RPM = RpmForFeed(r.FeedRate, r.NumTeeth, r.Bite);
            // Rim speed follows the new shaft speed.
            r.RimSpeed = RimSpeed(r.Diameter, r.RPM);
            break;
        // This is row 3, where shaft speed and teeth are kept and the bite grows. The gullet area
        // grows by the rise in required area: for example, 0.05 to 0.055 adds 0.005.
        default:
            r.Bite = BitePerTooth(r.FeedRate, r.RPM, r.NumTeeth);
            r.AreaBelowTipRequired = RequiredAreaBelowTip(r.Bite, r.DepthOfCut);
            r.GulletArea = r.GulletArea + (r.AreaBelowTipRequired - current.AreaBelowTipRequired);
            // The build stops with the gullet area put back, and row 3 keeps the horse power
            // copied from row 0.
            if (!std::isfinite(r.GulletArea)) {
                r.GulletArea = current.GulletArea;
                return false;
            }
            break;
        }
        r.HorsePower = horsePower(r);
    }
    return true;
}

// Each case reruns the checked formula on the row's own fields. These are the same inputs
// BuildPowerTable gave it, so an overflow there reads here as unavailable.
bool EstimateAvailable(const PowerRow& row, int index) {
    switch (index) {
    case 1:
        return TeethForFeedChecked(row.FeedRate, row.RPM, row.Bite).has_value();
    case 2:
        return RpmForFeedChecked(row.FeedRate, row.NumTeeth, row.Bite).has_value();
    case 3:
        return BitePerToothChecked(row.FeedRate, row.RPM, row.NumTeeth).has_value();
    default:
        return true;
    }
}

namespace {

// Plain shows the plain number text, Formatted passes it through FormatDisplay, and Wood shows the
// species name.
enum class Form { Plain, Formatted, Wood };

struct ValueLine {
    const char* label;
    Form form;
    double (*value)(const PowerRow&);
    // Aggregate initialisation leaves unlisted sets false, so {false, true} marks set 1 alone.
    std::array<bool, kPowerCases> marked; // by set
};

// The thirteen value lines in their order; a set's marks follow the fields its row recomputes.
const ValueLine kValueLines[] = {
    {"Diameter:", Form::Plain, [](const PowerRow& r) { return r.Diameter; }, {}},
    {"Number of Teeth:", Form::Plain, [](const PowerRow& r) { return double(r.NumTeeth); }, {false, true}},
    {"Plate Thickness:", Form::Plain, [](const PowerRow& r) { return r.PlateThickness; }, {}},
    {"Tip Kerf:", Form::Plain, [](const PowerRow& r) { return r.TipKerf; }, {}},
    {"RPM's:", Form::Plain, [](const PowerRow& r) { return double(r.RPM); }, {false, false, true}},
    {"Rim Speed:", Form::Plain, [](const PowerRow& r) { return double(r.RimSpeed); }, {false, false, true}},
    {"Depth of Cut:", Form::Plain, [](const PowerRow& r) { return r.DepthOfCut; }, {}},
    {"Feed Rate:", Form::Plain, [](const PowerRow& r) { return r.FeedRate; }, {false, true, true, true}},
    {"Type of Wood:", Form::Wood, nullptr, {}},
    {"Bite:", Form::Formatted, [](const PowerRow& r) { return r.Bite; }, {false, false, false, true}},
    {"Area Below Tip (Required):",
     Form::Formatted,
     [](const PowerRow& r) { return r.AreaBelowTipRequired; },
     {false, false, false, true}},
    {"Gullet Area:",
     Form::Formatted,
     [](const PowerRow& r) { return r.GulletArea; },
     {false, false, false, true}},
    {"Horsepower:",
     Form::Formatted,
     [](const PowerRow& r) { return r.HorsePower; },
     {false, true, true, true}},
};

// The stored name, all thirty characters, zero bytes shown as blanks.
QString WoodText(const PowerRow& r) {
    std::string name = r.WoodType.str();
    // Zero bytes become blanks so the thirty-character text keeps its width; a leading blank is
    // added before it.
    std::replace(name.begin(), name.end(), '\0', ' ');
    return QStringLiteral(" ") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString ValueText(const ValueLine& v, const PowerRow& r, int set) {
    QString text;
    switch (v.form) {
    case Form::Plain:
        text = PlainNumberText(v.value(r));
        break;
    case Form::Formatted:
        text = FormatDisplay(PlainNumberText(v.value(r)));
        break;
    case Form::Wood:
        text = WoodText(r);
        break;
    }
    if (v.marked[static_cast<std::size_t>(set)])
        text += QStringLiteral("   *");
    return text;
}

} // namespace

std::vector<PowerLine> PowerEstimateLines(std::span<const PowerRow> rows) {
    std::vector<PowerLine> lines;
    if (rows.empty())
        return lines;
    // The count row 0 carries, held to the cases a table has and the rows given.
    const double count = rows[0].RowCount;
    // NaN gives no sets. Any other count is rounded to the nearest whole number, held between 0
    // and 4, then capped to the rows given.
    int sets =
        std::isnan(count) ? 0 : static_cast<int>(std::clamp(std::nearbyint(count), 0.0, double(kPowerCases)));
    sets = std::min(sets, static_cast<int>(rows.size()));

    // Line numbers run like this: set 0 has its title at 1 and values at 2 to 14, and set 1 has 17
    // to 30. Set 2 restarts at 51 in the right column, with its title at 51 and values to 64, and
    // set 3 has 67 to 80.
    double line = 1;
    for (int i = 0; i < sets; ++i) {
        const PowerRow& r = rows[static_cast<std::size_t>(i)];
        if (i == 2)
            line = 51;
        lines.push_back({i == 0 ? QStringLiteral("Current Power Requirements")
                                : QStringLiteral("Power Estimate # ") + QString::number(i),
                         QString(), line});
        // Row 0 falls to the default case and is always available.
        const bool available = EstimateAvailable(r, i);
        for (const ValueLine& v : kValueLines) {
            line += 1;
            lines.push_back({QString::fromLatin1(v.label),
                             available ? ValueText(v, r, i) : QStringLiteral(" N/A"), line});
        }
        line += 3;
    }
    return lines;
}

QString PowerEstimateHeading(std::int16_t percent) {
    // The number is trimmed so the sentence has single blanks around it.
    return QStringLiteral("Power estimates based on increasing feedrate by ") +
           PlainNumberText(percent).trimmed() + QStringLiteral(" percent.");
}

PowerLinePlace PlaceOfPowerLine(double line) {
    if (line < 50)
        return {200, 2200, static_cast<int>(std::lround(line * 240))};
    return {4100, 6100, static_cast<int>(std::lround((line - 50) * 240))};
}

} // namespace vantrel
