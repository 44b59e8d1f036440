// Measuring printed texts and fitting them into their room.
#include "printing/PrintFit.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantrel {

namespace {

// The print font at a size in pixels of one twip each, so that widths come out in twips.
const QFontMetricsF& Metrics(double points, bool bold) {
    static std::map<std::pair<int, bool>, QFontMetricsF> cache;
    const int pixels = std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint)));
    const auto key = std::make_pair(pixels, bold);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font(kPrintFontName);
        font.setPixelSize(pixels);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        it = cache.emplace(key, QFontMetricsF(font)).first;
    }
    return it->second;
}

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A row may end after one of these and go on with the next character.
bool EndsRow(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
           c == QLatin1Char('_') || c == QLatin1Char(',');
}

QString RightTrimmed(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && IsBlank(text.at(n - 1)))
        --n;
    return text.left(n);
}

const QString kEllipsis = QString(QChar(0x2026));

} // namespace

qsizetype LongestFitting(qsizetype low, qsizetype high, const std::function<bool(qsizetype)>& fits) {
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

double PrintTextWidth(const QString& text, double points, bool bold) {
    return Metrics(points, bold).horizontalAdvance(text);
}

double PrintTextHeight(double points) {
    const QFontMetricsF& m = Metrics(points, false);
    return m.ascent() + m.descent();
}

QRectF PrintTextMarks(const QString& text, double points) {
    const QFontMetricsF& m = Metrics(points, false);
    // Leading blanks leave no marks, yet the box of the whole text would start with them.
    qsizetype lead = 0;
    while (lead < text.size() && IsBlank(text.at(lead)))
        ++lead;
    return m.tightBoundingRect(text.mid(lead)).translated(m.horizontalAdvance(text.left(lead)), m.ascent());
}

QString TakeRow(QString& rest, double room, double points, bool bold) {
    qsizetype end = 0;
    while (end < rest.size() && !IsBreak(rest.at(end)))
        ++end;
    if (end == 0)
        return QString(); // a line break first: an empty row, the break left for the caller
    const auto fits = [&](qsizetype k) {
        return PrintTextWidth(RightTrimmed(rest.left(k)), points, bold) <= room;
    };
    qsizetype take = end;
    if (!fits(end)) {
        // The longest start that fits: its width grows with its length.
        const qsizetype lo = LongestFitting(0, end, fits);
        // The last place within it where a row may end, after something that is not blank.
        take = 0;
        for (qsizetype k = lo; k >= 1 && take == 0; --k) {
            const QChar before = rest.at(k - 1);
            const bool afterBlanks = k < end && IsBlank(before) && !IsBlank(rest.at(k));
            if ((afterBlanks || (EndsRow(before) && k < end)) &&
                !RightTrimmed(rest.left(k)).trimmed().isEmpty())
                take = k;
        }
        if (take == 0) {
            // A word wider than the room: cut where it must be, after its leading blanks.
            qsizetype first = 0;
            while (first < end && IsBlank(rest.at(first)))
                ++first;
            take = std::min(std::max(lo, first + 1), end);
        }
    }
    QString row = rest.left(take);
    rest.remove(0, take);
    if (!rest.isEmpty() && !IsBreak(rest.at(0)))
        row = RightTrimmed(row);
    return row;
}

TextRows::TextRows(const QString& text, double points, bool bold)
    : rest_(text), points_(points), bold_(bold) {
    qsizetype n = 0;
    while (n < text.size() && IsBlank(text.at(n)))
        ++n;
    lead_ = text.left(n);
}

QString TextRows::take(double room) {
    QString row;
    if (first_) {
        first_ = false;
        row = TakeRow(rest_, room, points_, bold_);
    } else {
        row = lead_ + TakeRow(rest_, room - PrintTextWidth(lead_, points_, bold_), points_, bold_);
    }
    qsizetype skip = 0;
    while (skip < rest_.size() && rest_.at(skip).isSpace())
        ++skip;
    rest_.remove(0, skip);
    return row;
}

QString ShortenTitle(const QString& title, double room, double points, bool bold) {
    if (PrintTextWidth(title, points, bold) <= room)
        return title;
    const qsizetype point = title.lastIndexOf(QLatin1Char('.'));
    const qsizetype separator =
        std::max(title.lastIndexOf(QLatin1Char('/')), title.lastIndexOf(QLatin1Char('\\')));
    const bool hasExtension = point > 0 && point > separator;
    const QString base = hasExtension ? title.left(point) : title;
    const QString extension = hasExtension ? title.mid(point) : QString();
    const auto shortened = [&](qsizetype keep) {
        const qsizetype head = (keep + 1) / 2;
        return base.left(head) + kEllipsis + base.right(keep - head) + extension;
    };
    if (PrintTextWidth(shortened(0), points, bold) > room)
        return ShortenLine(title, room, points, bold);
    return shortened(LongestFitting(0, base.size() - 1, [&](qsizetype keep) {
        return PrintTextWidth(shortened(keep), points, bold) <= room;
    }));
}

QString ShortenLine(const QString& text, double room, double points, bool bold) {
    if (PrintTextWidth(text, points, bold) <= room)
        return text;
    const qsizetype keep = LongestFitting(0, text.size() - 1, [&](qsizetype n) {
        return PrintTextWidth(RightTrimmed(text.left(n)) + kEllipsis, points, bold) <= room;
    });
    return RightTrimmed(text.left(keep)) + kEllipsis;
}

} // namespace vantrel
