// The values drawing a saw changed, named as the user knows them.
#include "features/opening/ChangedValues.h"

#include "document/Numbers.h"
#include "document/SawFields.h"
#include "document/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};

// One value of a record as the user knows it: a number, or a flag or a text as shown. A real
// also has its place among the record's reals in file order.
struct Told {
    QString name;
    FieldRole role;
    double number = 0;
    QString shown;
    int real = -1;
};

template <typename T> struct RealArray : std::false_type {};
template <std::size_t N> struct RealArray<std::array<double, N>> : std::true_type {};

// The values of a record a user enters, in the record's order, from the one list of its fields;
// the computed values and the reserved bytes are left out. The reals are counted as the file
// holds them, the ones left out too.
class TellFields {
public:
    TellFields(std::vector<Told>& out, QString prefix, int& reals)
        : out_(out), prefix_(std::move(prefix)), reals_(reals) {}

    template <typename T> void field(const T& member, FieldName f) {
        const bool told = f.role != FieldRole::Computed && f.role != FieldRole::Reserved;
        const QString name = told ? prefix_ + QString::fromLatin1(f.name) : QString();
        if constexpr (std::is_arithmetic_v<T>) {
            const int real = std::is_floating_point_v<T> ? reals_++ : -1;
            if (!told)
                return;
            if (f.role == FieldRole::Flag)
                out_.push_back(
                    {name, f.role, 0, isOn(member) ? QStringLiteral("Yes") : QStringLiteral("No"), real});
            else
                out_.push_back({name, f.role, static_cast<double>(member), {}, real});
        } else if constexpr (RealArray<T>::value) {
            // An array of values, one per ordinal.
            for (std::size_t i = 0; i < member.size(); ++i) {
                const int real = reals_++;
                if (told && i < std::size(kOrdinals))
                    out_.push_back(
                        {name.arg(QString::fromLatin1(kOrdinals[i])), f.role, member[i], {}, real});
            }
        } else if constexpr (requires { member.trimmed(); }) {
            if (told)
                out_.push_back({name, f.role, 0, QString::fromLatin1(member.trimmed())});
        }
    }
    template <typename A> void records(const A& sets, const char* set) {
        for (std::size_t i = 0; i < sets.size(); ++i) {
            TellFields inner(
                out_, prefix_ + QStringLiteral("%1 %2 ").arg(QString::fromLatin1(set)).arg(i + 1), reals_);
            SawFields(inner, sets[i]);
        }
    }
    template <typename S> void record(const S& sub, const char* prefix) {
        TellFields inner(out_, prefix_ + QString::fromLatin1(prefix), reals_);
        SawFields(inner, sub);
    }

private:
    std::vector<Told>& out_;
    QString prefix_;
    int& reals_;
};

std::vector<Told> Tell(const SawData& saw) {
    std::vector<Told> told;
    int reals = 0;
    TellFields fields(told, QString(), reals);
    SawFields(fields, saw);
    return told;
}

// A value that is no finite number, in words.
QString NoNumber(double v) {
    if (std::isnan(v))
        return QStringLiteral("not a number");
    return v > 0 ? QStringLiteral("infinity") : QStringLiteral("minus infinity");
}

// The fewest digits that read back as the value ("1e-20", "1.0000000000000001e-20").
QString Shortest(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
}

// Two values that differ, as the panel writes them, with enough places to show that they differ:
// the display places and as many more as it takes, the same for both; beyond what the texts can
// show, the fewest digits that tell the two numbers apart.
std::pair<QString, QString> BothShown(double a, double b, FieldRole role) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        const auto one = [role](double v) {
            if (!std::isfinite(v))
                return NoNumber(v);
            return role == FieldRole::Plain
                       ? PlainNumberText(v).trimmed()
                       : FormatFixed(v, std::clamp<int>(Settings().DisplayPlaces, 1, 15));
        };
        return {one(a), one(b)};
    }
    if (role == FieldRole::Plain) {
        const QString x = PlainNumberText(a).trimmed();
        const QString y = PlainNumberText(b).trimmed();
        if (x != y)
            return {x, y};
    } else {
        for (int places = std::clamp<int>(Settings().DisplayPlaces, 1, 15); places <= 15; ++places) {
            const QString x = FormatFixed(a, places);
            const QString y = FormatFixed(b, places);
            if (x != y)
                return {x, y};
        }
    }
    return {Shortest(a), Shortest(b)};
}

} // namespace

QStringList ChangedValues(const SawData& stored, const SawData& drawn,
                          std::span<const NonFiniteReal> nonFinite) {
    std::vector<Told> before = Tell(stored);
    for (Told& t : before)
        for (const NonFiniteReal& r : nonFinite)
            if (t.real >= 0 && t.real == r.index)
                t.number = r.held;
    const std::vector<Told> after = Tell(drawn);
    QStringList lines;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        const Told& a = before[i];
        const Told& b = after[i];
        std::pair<QString, QString> shown{a.shown, b.shown};
        if (a.role == FieldRole::Flag || a.role == FieldRole::Text) {
            if (a.shown == b.shown)
                continue;
        } else {
            if (a.number == b.number || (std::isnan(a.number) && std::isnan(b.number)))
                continue;
            shown = BothShown(a.number, b.number, a.role);
        }
        lines << a.name + QStringLiteral(": ") + shown.first + QStringLiteral(" becomes ") + shown.second;
    }
    return lines;
}

} // namespace vantrel
