// What every printed page shares: the font of printed texts, the page and date texts, the
// scale ratio text, and the drawing origin of the drawing routines.
#pragma once

#include "document/StoredText.h"

#include <QDate>
#include <QString>

namespace vantrel {

// The font of every printed header, sheet line and drawing text. Where the machine lacks it,
// the printer takes a metric-compatible one (Liberation Serif), so the layout holds.
inline const QString kPrintFontName = QStringLiteral("Times New Roman");
inline constexpr double kTitlePoints = 14;
inline constexpr double kSheetPoints = 12;

// Where the saw point (0, 0) lands on the page, in twips. Each drawing routine sets both
// before it draws; none reads what another left.
extern double PrintOriginX;
extern double PrintOriginY;

// "Page  1 of  2": each number with one blank (or its minus sign) in front.
QString PageText(int page, int pages);

// "mmm, d/yy": "Mar, 7/12" for 7 March 2012.
QString PrintDateText(const QDate& date);

// A scale ratio as the drawing page writes it after "Scale 1/": a point as the decimal mark,
// no blanks, no trailing zeros, and a zero before the point below 1 (3, 2.666, 0.666).
QString RatioText(double ratio);

} // namespace vantrel
