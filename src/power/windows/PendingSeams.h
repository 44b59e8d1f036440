// TEMPORARY stand-ins until the shared groundwork lands; replaced after merging main.
#pragma once

#include "document/Numbers.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vantrel::pending {

// Works on a copy. Each comma with a digit before it and exactly three digits after it is removed,
// and --i rechecks from the same place. So "1,000,000" becomes "1000000", while "1,2345" keeps its
// comma because a fourth digit follows.
inline double BoxNumber(const QString& text) {
    QString t = text;
    // "3,600": a comma followed by three digits between digits groups thousands.
    for (int i = 1; i + 3 < t.size() + 0; ++i) {
        if (t[i] == u',' && t[i - 1].isDigit() && t[i + 1].isDigit() && t[i + 2].isDigit() &&
            t[i + 3].isDigit() && (i + 4 >= t.size() || !t[i + 4].isDigit())) {
            t.remove(i, 1);
            --i;
        }
    }
    return LeadingNumber(t);
}

// Exact halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Every
// other value uses std::round.
inline double NearestEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// NaN fails both comparisons and gives nullopt, as does a value outside Int. For std::int16_t,
// 32767.5 rounds to 32768 and is refused.
template <typename Int> std::optional<Int> ToFieldRounded(double v) {
    const double r = NearestEven(v);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return static_cast<Int>(r);
}

// Floors before the range check, so -0.5 becomes -1.
template <typename Int> std::optional<Int> ToFieldFloor(double v) {
    const double r = std::floor(v);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return static_cast<Int>(r);
}

// Divides by 15 and rounds half away from zero: 8250 gives 550 and 240 gives 16.
inline int Twips(double t) {
    return static_cast<int>(std::lround(t / 15.0));
}

// Every key gives an empty pixmap.
inline QPixmap FieldPicture(const QString&) {
    return {};
}

// Centres on the whole geometry of the primary screen and does nothing when there is none.
inline void CentreOnScreen(QWidget& w) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        w.move(r.x() + r.width() / 2 - w.width() / 2, r.y() + r.height() / 2 - w.height() / 2);
    }
}

} // namespace vantrel::pending
