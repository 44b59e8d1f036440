// Lists laid out for a narrower font than a desktop of today shows: grown, with the controls of
// their column, so that every entry reads whole.
#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

namespace vantrel {

// The width `list` needs to show its longest entry whole in its font, among its entries and the
// `later` ones it may be filled with: the text's advance plus what the style takes round the
// text (frame, margins and the arrow).
int WidthForEntries(const QComboBox& list, const QStringList& later = {});

// Grows `list` to WidthForEntries (it never shrinks) inside `panel`, its parent. The controls
// that end where it ends (the box it stands over, the boxes of its column, a box spanning the
// panel up to its column's edge) widen by the same amount; the controls that start right of its
// former right edge move right by it, and so does the panel's right edge. Returns the amount
// grown, in pixels.
int GrowListColumn(QWidget& panel, QComboBox& list, const QStringList& later = {});

} // namespace vantrel
