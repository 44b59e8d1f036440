// Checks that a window's lists show their entries whole and stand clear of their neighbours.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace vantrel::testing {

// The width in which the list draws its current text: its field less a pixel on either side.
inline int ComboTextFieldWidth(const QComboBox& c) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    return c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c).width() - 2;
}

// The first entry that the list's field cuts, or an empty text when every entry fits.
inline QString CutComboEntry(const QComboBox& c) {
    const QFontMetrics metrics(c.font());
    const int field = ComboTextFieldWidth(c);
    for (int i = 0; i < c.count(); ++i) {
        const QString text = c.itemText(i);
        if (metrics.horizontalAdvance(text) > field)
            return QStringLiteral("\"%1\" needs %2 px, the field has %3")
                .arg(text)
                .arg(metrics.horizontalAdvance(text))
                .arg(field);
    }
    return {};
}

// The first control right of the list's left edge that the list covers, among those shown
// together with it (its caption and the boxes of its column stand at or left of that edge);
// empty when there is none, or the panel's name when the list runs past its right edge.
inline QString ComboOverlap(const QComboBox& c) {
    const QWidget* parent = c.parentWidget();
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w == nullptr || w == &c || !w->isVisibleTo(parent) || w->x() <= c.x())
            continue;
        if (w->geometry().intersects(c.geometry()))
            return w->objectName();
    }
    if (c.geometry().right() >= parent->width())
        return parent->objectName();
    return {};
}

} // namespace vantrel::testing
