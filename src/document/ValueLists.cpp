// The catalogue of standard value lists, kept as data: each list is a few runs of entries.
#include "document/ValueLists.h"

#include "document/ChoiceNames.h"
#include "document/Numbers.h"
#include "document/ToothStyles.h"

#include <numeric>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

enum class RunKind { Integers, Decimals, Fractions, Fixed };

// One run of entries. Integers: from `a` to `b`, counting by `by` (1 or -1). Fractions: every
// multiple of 1/`by` from a/by to b/by, in lowest terms. Decimals: `n` entries, each the display
// text of the previous entry's number (the seed's for the first) plus `step`. Fixed: the texts.
struct Run {
    RunKind kind;
    int a = 0;
    int b = 0;
    int by = 1;
    double seed = 0;
    double step = 0;
    int n = 0;
    std::vector<const char*> texts{};
};

Run Integers(int from, int to) {
    return {RunKind::Integers, from, to, from <= to ? 1 : -1};
}
Run Decimals(double seed, double step, int n) {
    return {RunKind::Decimals, 0, 0, 1, seed, step, n};
}
Run Fractions(int from, int to, int den) {
    return {RunKind::Fractions, from, to, den};
}
Run Fixed(std::vector<const char*> texts) {
    Run r{RunKind::Fixed};
    r.texts = std::move(texts);
    return r;
}
template <std::size_t N> Run Fixed(const std::array<const char*, N>& texts) {
    return Fixed(std::vector<const char*>(texts.begin(), texts.end()));
}

struct ListDef {
    int number;
    std::vector<Run> runs;
};

// Each list with its runs in the order its entries are offered; fractions in 16ths or 32nds.
const std::vector<ListDef>& Catalogue() {
    static const std::vector<ListDef> catalogue = {
        {1, {Integers(8, 36)}},
        {2, {Integers(8, 36), Fixed({"48", "60", "72", "80", "100", "120"})}},
        {3, {Decimals(0.0, 0.005, 25)}},
        {4, {Decimals(0.175, 0.005, 46)}},
        {5, {Integers(0, 35)}},
        {7, {Fixed({"0"}), Fractions(2, 32, 32)}},
        {8, {Fractions(8, 32, 32), Fractions(34, 48, 32)}},
        {9, {Fixed(kToothStyleNames)}},
        {10, {Fixed(kBoreStyleListNames)}},
        {11, {Fractions(8, 128, 16)}},
        {12, {Integers(0, 12)}},
        {13, {Integers(0, 90)}},
        {15, {Integers(1, 4)}},
        {16, {Fixed(kSlotStyleNames)}},
        {17, {Integers(15, -15)}},
        {18, {Fractions(8, 96, 16)}},
        {19, {Fixed({"#2", "#3", "#3.5", "#4"})}},
        {20, {Decimals(0.495, 0.005, 10)}},
        {21,
         {Decimals(4.950, 0.005, 16), Decimals(5.950, 0.005, 16), Decimals(6.950, 0.005, 30),
          Decimals(7.950, 0.005, 16)}},
        {22,
         {Decimals(4.450, 0.005, 16), Decimals(5.450, 0.005, 16), Decimals(6.450, 0.005, 30),
          Decimals(7.450, 0.005, 16)}},
        {23, {Integers(20, 40)}},
        {24, {Integers(0, 2)}},
        {25, {Fractions(104, 224, 16)}},
        {26, {Fractions(18, 96, 16)}},
        {27, {Fixed({kSlotStyleNames[OutsideSlot - 1], kSlotStyleNames[InsideSlot - 1]})}},
        {28, {Decimals(0.002, 0.001, 31)}},
        {29, {Fixed(kInvoluteSizeTexts)}},
        {31, {Decimals(5.995, 0.005, 16)}},
        {32, {Decimals(6.995, 0.005, 16)}},
        {33, {Decimals(7.995, 0.005, 16)}},
        {34, {Decimals(5.445, 0.005, 16)}},
        {35, {Decimals(6.445, 0.005, 16)}},
        {36, {Decimals(7.445, 0.005, 16)}},
        {38, {Integers(0, 45)}},
        {39, {Fractions(4, 32, 32)}},
        {40, {Decimals(0.060, 0.005, 46)}},
    };
    return catalogue;
}

const ListDef* FindList(int number) {
    for (const ListDef& def : Catalogue())
        if (def.number == number)
            return &def;
    return nullptr;
}

// A whole number as an integer entry: a blank before it unless it is negative.
QString IntegerEntry(int value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// num/den in lowest terms as a fixed entry: "3/32", "1", "1 1/16".
QString FractionEntry(int num, int den) {
    const int whole = num / den;
    int rest = num % den;
    if (rest == 0)
        return QString::number(whole);
    const int g = std::gcd(rest, den);
    rest /= g;
    const QString fraction = QString::number(rest) + QLatin1Char('/') + QString::number(den / g);
    return whole == 0 ? fraction : QString::number(whole) + QLatin1Char(' ') + fraction;
}

void AppendRun(QStringList& out, const Run& run) {
    switch (run.kind) {
    case RunKind::Integers:
        for (int v = run.a;; v += run.by) {
            out.append(IntegerEntry(v));
            if (v == run.b)
                break;
        }
        break;
    case RunKind::Decimals: {
        // Each entry grows from the text shown for the one before, so the display rounding
        // of one entry carries into the next (with two places the 0.001 steps never show).
        QString running = QString::number(run.seed, 'g', 15);
        for (int k = 0; k < run.n; ++k) {
            running = FormatDisplay(LeadingNumber(running) + run.step);
            out.append(running);
        }
        break;
    }
    case RunKind::Fractions:
        for (int num = run.a; num <= run.b; ++num)
            out.append(FractionEntry(num, run.by));
        break;
    case RunKind::Fixed:
        for (const char* text : run.texts)
            out.append(QString::fromLatin1(text));
        break;
    }
}

} // namespace

QStringList StandardValueList(int number) {
    QStringList entries;
    if (const ListDef* def = FindList(number))
        for (const Run& run : def->runs)
            AppendRun(entries, run);
    return entries;
}

bool IsValueList(int number) {
    return FindList(number) != nullptr;
}

void FillValueList(QStringList& list, std::int16_t& count, int number) {
    if (!IsValueList(number))
        return;
    const QStringList entries = StandardValueList(number);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i < list.size())
            list[i] = entries[i];
        else
            list.append(entries[i]);
    }
    count = static_cast<std::int16_t>(entries.size());
}

int SlotStyleListFor(int toothStyle) {
    if (toothStyle >= 1 && toothStyle <= 3)
        return 16;
    if (toothStyle >= 4 && toothStyle <= 6)
        return 27;
    return 0;
}

} // namespace vantrel
