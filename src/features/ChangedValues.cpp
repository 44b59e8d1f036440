// The values drawing a saw changed, named as the user knows them.
#include "features/ChangedValues.h"

#include "document/Numbers.h"
#include "document/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// A flag as Yes or No, a text as it stands.
using Shown = std::function<QString(const SawData&)>;

using Value = std::function<double(const SawData&)>;

// How the panel writes a number: with the display places, or plain (counts and a few values
// the panel shows as they are).
enum class Form { Display, Plain };

// A named value: a number (`number` set, written in `form`) or a flag or text (`shown` only).
struct Named {
    QString name;
    Shown shown;
    Value number;
    Form form = Form::Display;
    // The first constructor leaves number empty and form at Display; ChangedValues relies on an
    // empty number to treat the entry as a flag or text compared by its shown text.
    Named(QString n, Shown s) : name(std::move(n)), shown(std::move(s)) {}
    Named(QString n, Value v, Form f) : name(std::move(n)), number(std::move(v)), form(f) {}
};

// Every number is compared and printed as a double, so whole and real fields go through the same
// path.
template <typename Get> Value NumberOf(Get get) {
    return [get](const SawData& s) { return static_cast<double>(get(s)); };
}
// Whole fields are written plain, real ones with the display places.
template <typename Get> Form FormOf(Get) {
    using T = std::invoke_result_t<Get, const SawData&>;
    // remove_cvref_t strips const and references from the getter's result, so a getter yielding a
    // std::int16_t count is written plain and one yielding a double is written with display
    // places.
    return std::is_integral_v<std::remove_cvref_t<T>> ? Form::Plain : Form::Display;
}

// The fewest digits that read back as the value ("1e-20", "1.0000000000000001e-20").
QString Shortest(double v) {
    // std::to_chars with no format gives the shortest text that reads back to the same double and
    // writes no terminator, so the length comes from r.ptr; 64 bytes is more than any double
    // needs.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
}

// Two values that differ, as the panel writes them, with enough places to show that they differ:
// the display places and as many more as it takes, the same for both; beyond what the texts can
// show, the fewest digits that tell the two numbers apart.
std::pair<QString, QString> BothShown(double a, double b, Form form) {
    // Plain numbers get one try; if both print the same plain text, the shortest round-trip forms
    // are used instead.
    if (form == Form::Plain) {
        // Trimmed so that any surrounding blanks play no part in the comparison.
        const QString x = PlainNumberText(a).trimmed();
        const QString y = PlainNumberText(b).trimmed();
        if (x != y)
            return {x, y};
    } else {
        // Starts at the display places clamped to 1..15 and adds one place at a time. Example with
        // 3 places: 0.1000 and 0.1004 both read 0.100, so 4 places are used, giving 0.1000 and
        // 0.1004. A setting above 15 leaves a single try at 15.
        for (int places = std::clamp<int>(Settings().DisplayPlaces, 1, 15); places <= 15; ++places) {
            const QString x = FormatFixed(a, places);
            const QString y = FormatFixed(b, places);
            if (x != y)
                return {x, y};
        }
    }
    // Reached when even 15 places print the same, as for 1e-20 and 1.0000000000000001e-20.
    return {Shortest(a), Shortest(b)};
}
template <typename Get> Shown FlagOf(Get get) {
    // Only a value isOn accepts reads Yes; every other value of the switch reads No.
    return [get](const SawData& s) { return isOn(get(s)) ? QStringLiteral("Yes") : QStringLiteral("No"); };
}
template <typename Get> Shown TextOf(Get get) {
    // Trimmed before comparison, so texts that differ only in surrounding blanks do not count as
    // changed.
    return [get](const SawData& s) { return QString::fromLatin1(get(s).trimmed()); };
}

// One ordinal per segment slot; the loops below index it with k from 0 to 6.
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};

// Every value a user enters or a window sets, in the record's order. The values the drawing
// computes (areas, bite, minimum depth, face length) and the save marker are not among them.
const std::vector<Named>& Values() {
    // Built once on first use; the order of the pushes is the order of the lines ChangedValues
    // returns.
    static const std::vector<Named> values = [] {
        std::vector<Named> v;
        // number chooses the form from the field's type, while plain forces Plain whatever the
        // type.
        auto number = [&v](const char* name, auto get) {
            v.push_back({QString::fromLatin1(name), NumberOf(get), FormOf(get)});
        };
        auto plain = [&v](const char* name, auto get) {
            v.push_back({QString::fromLatin1(name), NumberOf(get), Form::Plain});
        };
        auto flag = [&v](const char* name, auto get) { v.push_back({QString::fromLatin1(name), FlagOf(get)}); };
        auto text = [&v](const char* name, auto get) { v.push_back({QString::fromLatin1(name), TextOf(get)}); };

        // The feature switches come first, each shown as Yes or No.
        flag("Teeth", [](const SawData& s) { return s.HasTooth; });
        flag("Bore", [](const SawData& s) { return s.HasBore; });
        flag("Pinholes", [](const SawData& s) { return s.HasPinholes; });
        flag("Slots", [](const SawData& s) { return s.HasSlots; });
        flag("Keyways", [](const SawData& s) { return s.HasKeyways; });
        flag("General Info", [](const SawData& s) { return s.HasGeneral; });
        flag("Power Requirements", [](const SawData& s) { return s.HasPower; });

        // Tooth Style and the other tooth fields pass through number, so their form follows their
        // type.
        number("Tooth Style", [](const SawData& s) { return s.ToothStyle; });
        number("Diameter", [](const SawData& s) { return s.Diameter; });
        number("Number of Teeth", [](const SawData& s) { return s.NumTeeth; });
        number("Tip Clearance", [](const SawData& s) { return s.TipClearance; });
        number("Hook Angle", [](const SawData& s) { return s.HookAngle; });
        number("Clearance Angle", [](const SawData& s) { return s.ClearanceAngle; });
        flag("Seat", [](const SawData& s) { return s.Seat; });
        number("Seat Width", [](const SawData& s) { return s.SeatWidth; });
        number("Seat Height", [](const SawData& s) { return s.SeatHeight; });
        number("Gullet Radius", [](const SawData& s) { return s.GulletRadius; });
        number("Gullet Depth", [](const SawData& s) { return s.GulletDepth; });
        number("Gullet Back Angle", [](const SawData& s) { return s.GulletBackAngle; });
        number("Gullet Back Radius", [](const SawData& s) { return s.GulletBackRadius; });
        number("1st Gullet Radius", [](const SawData& s) { return s.Gullet1stRadius; });
        number("2nd Gullet Radius", [](const SawData& s) { return s.Gullet2ndRadius; });
        number("3rd Gullet Radius", [](const SawData& s) { return s.Gullet3rdRadius; });
        number("Gullet Width", [](const SawData& s) { return s.GulletWidth; });
        number("Gullet Bottom Angle", [](const SawData& s) { return s.GulletBottomAngle; });

        // Names are one-based (Pinhole set 1 ...) while i is zero-based; each getter captures i
        // and the member pointer by value, so it stays valid after the loop ends.
        for (std::size_t i = 0; i < kPinholeSetCount; ++i) {
            const QString set = QStringLiteral("Pinhole set %1 ").arg(i + 1);
            auto add = [&](const char* name, auto member) {
                const auto get = [i, member](const SawData& s) { return s.PinholeSet[i].*member; };
                v.push_back({set + QString::fromLatin1(name), NumberOf(get), FormOf(get)});
            };
            add("Sets", &PinholeSet::Sets);
            add("Number", &PinholeSet::Number);
            add("Diameter", &PinholeSet::Diameter);
            add("Bolt Circle", &PinholeSet::BoltCircle);
            add("Start Angle", &PinholeSet::StartAngle);
        }
        // Slot sets use the same scheme, with one block of entries per set up to kSlotSetCount.
        for (std::size_t i = 0; i < kSlotSetCount; ++i) {
            const QString set = QStringLiteral("Slot set %1 ").arg(i + 1);
            auto add = [&](const char* name, auto member) {
                const auto get = [i, member](const SawData& s) { return s.SlotSet[i].*member; };
                v.push_back({set + QString::fromLatin1(name), NumberOf(get), FormOf(get)});
            };
            add("Style", &SlotSet::Style);
            add("Sets", &SlotSet::Sets);
            add("Number", &SlotSet::Number);
            add("Hook Angle", &SlotSet::HookAngle);
            add("Hole Diameter", &SlotSet::HoleDiameter);
            add("Bolt Circle", &SlotSet::BoltCircle);
            add("Start Angle", &SlotSet::StartAngle);
            add("Width", &SlotSet::Width);
            add("Total Length", &SlotSet::TotalLength);
            add("Face Length", &SlotSet::FaceLength);
            // Hole Centered is a switch, so it is shown as Yes or No rather than going through
            // add.
            v.push_back({set + QStringLiteral("Hole Centered"),
                         FlagOf([i](const SawData& s) { return s.SlotSet[i].HoleCentered; })});
        }
        // Keyway sets follow with the same prefix scheme, Keyway set 1 first.
        for (std::size_t i = 0; i < kKeywaySetCount; ++i) {
            const QString set = QStringLiteral("Keyway set %1 ").arg(i + 1);
            auto add = [&](const char* name, auto member) {
                const auto get = [i, member](const SawData& s) { return s.KeywaySet[i].*member; };
                v.push_back({set + QString::fromLatin1(name), NumberOf(get), FormOf(get)});
            };
            add("Sets", &KeywaySet::Sets);
            add("Number", &KeywaySet::Number);
            add("Width", &KeywaySet::Width);
            add("Depth", &KeywaySet::Depth);
            add("Fillet Radius", &KeywaySet::FilletRadius);
            add("Start Angle", &KeywaySet::StartAngle);
        }

        // Bore values read the nested Bore record; its file and manufacturer are compared as text.
        number("Bore Style", [](const SawData& s) { return s.Bore.BoreStyle; });
        number("Bore Diameter", [](const SawData& s) { return s.Bore.BoreDiameter; });
        text("Bore File", [](const SawData& s) { return s.Bore.BoreFile; });
        number("Bore Spline Number", [](const SawData& s) { return s.Bore.SplineNumber; });
        number("Bore Major Diameter", [](const SawData& s) { return s.Bore.MajorDiameter; });
        number("Bore Minor Diameter", [](const SawData& s) { return s.Bore.MinorDiameter; });
        number("Bore Lobe Diameter", [](const SawData& s) { return s.Bore.LobeDiameter; });
        number("Bore Number of Lobes", [](const SawData& s) { return s.Bore.NumLobes; });
        number("Bore Involute Size", [](const SawData& s) { return s.Bore.InvoluteSize; });
        number("Bore Fillet Radius", [](const SawData& s) { return s.Bore.InvoluteFilletRadius; });
        number("Bore Clearance", [](const SawData& s) { return s.Bore.InvoluteClearance; });
        number("Bore Involute", [](const SawData& s) { return s.Bore.InvoluteFlag; });
        flag("Bore Rounded Top", [](const SawData& s) { return s.Bore.RoundedTop; });
        number("Bore Tooth Thickness", [](const SawData& s) { return s.Bore.InvoluteToothThickness; });
        text("Bore Manufacturer", [](const SawData& s) { return s.Bore.Manufacturer; });

        // General values follow; their forms come from their types unless they are added with
        // plain.
        number("Tip Size", [](const SawData& s) { return s.General.TipSize; });
        number("Type of Tip", [](const SawData& s) { return s.General.TipType; });
        number("Plate Thickness", [](const SawData& s) { return s.General.PlateThickness; });
        number("Tip Kerf", [](const SawData& s) { return s.General.TipKerf; });
        // These general values are always written plain, without the display places.
        plain("Face Bevel", [](const SawData& s) { return s.General.FaceBevel; });
        plain("Top Bevel", [](const SawData& s) { return s.General.TopBevel; });
        plain("Tension", [](const SawData& s) { return s.General.Tension; });
        text("Face Alternating", [](const SawData& s) { return s.General.FaceAlternating; });
        text("Top Alternating", [](const SawData& s) { return s.General.TopAlternating; });
        text("Type of Saw", [](const SawData& s) { return s.General.TypeOfSaw; });
        number("Number of Saws", [](const SawData& s) { return s.General.NumberOfSaws; });
        number("RPM's", [](const SawData& s) { return s.General.RPM; });
        plain("Depth of Cut", [](const SawData& s) { return s.General.MaxDepthOfCut; });
        plain("Feed Rate", [](const SawData& s) { return s.General.FeedRate; });
        text("Type of Wood", [](const SawData& s) { return s.General.WoodType; });
        number("Horsepower", [](const SawData& s) { return s.General.HorsePower; });
        flag("Variable Pitch", [](const SawData& s) { return s.General.VariablePitch; });
        number("Teeth per Segment", [](const SawData& s) { return s.General.TeethPerSegment; });
        // All seven segment angles are compared whatever TeethPerSegment holds, named by ordinal,
        // for example Variable Pitch 3rd Tooth Angle for k = 2.
        for (std::size_t k = 0; k < 7; ++k)
            v.push_back(
                {QStringLiteral("Variable Pitch %1 Tooth Angle").arg(QString::fromLatin1(kOrdinals[k])),
                 NumberOf([k](const SawData& s) { return s.General.SegmentAngle[k]; }), Form::Display});
        flag("Variable Depth", [](const SawData& s) { return s.General.VariableDepth; });
        // The seven depths are compared the same way, with display places.
        for (std::size_t k = 0; k < 7; ++k)
            v.push_back(
                {QStringLiteral("Variable Pitch %1 Tooth Depth").arg(QString::fromLatin1(kOrdinals[k])),
                 NumberOf([k](const SawData& s) { return s.General.SegmentDepth[k]; }), Form::Display});
        // The general free texts close the table and are compared trimmed, like every text entry.
        text("General Text", [](const SawData& s) { return s.General.GeneralText; });
        text("Other Bore", [](const SawData& s) { return s.General.OtherBoreText; });
        return v;
    }();
    return values;
}

} // namespace

// Walks the table once; a value produces a line only when stored and drawn differ, in the form
// Diameter: 10.000 becomes 10.500, with the places depending on the settings and the values.
QStringList ChangedValues(const SawData& stored, const SawData& drawn) {
    QStringList lines;
    for (const Named& value : Values()) {
        QString before, after;
        if (value.number) {
            const double a = value.number(stored);
            const double b = value.number(drawn);
            // NaN never equals itself, so two NaN values are skipped explicitly; a NaN against a
            // number is reported.
            if (a == b || (std::isnan(a) && std::isnan(b)))
                continue;
            // Here a and b differ, and BothShown returns texts that differ: when every fixed form
            // matches, the shortest round-trip forms of two different doubles still tell them
            // apart.
            std::tie(before, after) = BothShown(a, b, value.form);
        } else {
            // Flags and texts count as changed only when their shown texts differ.
            before = value.shown(stored);
            after = value.shown(drawn);
            if (before == after)
                continue;
        }
        lines << value.name + QStringLiteral(": ") + before + QStringLiteral(" becomes ") + after;
    }
    return lines;
}

} // namespace vantrel
