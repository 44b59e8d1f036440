// Checks that a panel's shown controls read whole: none covers another, none leaves its panel
// or runs into a frame's caption, and no label's box cuts its text.
#pragma once

#include "input/InputLayout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace vantrel::testing {

// Two neighbours may touch along a line of one pixel (a list's frame is a pixel taller than the
// row pitch); anything more covers one of them.
inline bool Covers(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

// The room a frame's caption and the line under it take at its top, as the style draws them.
inline int CaptionRoom(const QWidget& w) {
    return input::GroupBoxContentsTop(w);
}

// How far down a frame's caption reaches, measured from its text alone: one line of the
// frame's font from its top (0 for a frame without a caption, or any other widget). This does
// not use the style's rule the window lays its rows out by, so a fault in that rule shows.
inline int CaptionTextFoot(const QWidget& w) {
    const auto* box = qobject_cast<const QGroupBox*>(&w);
    return box == nullptr || box->title().isEmpty() ? 0 : QFontMetrics(box->font()).height();
}

// The first fault among the shown children of `panel` (and of the frames among them), or an
// empty text.
inline QString LayoutFault(const QWidget& panel) {
    QList<const QWidget*> shown;
    for (const QObject* o : panel.children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w != nullptr && !w->isWindow() && w->isVisibleTo(&panel))
            shown << w;
    const QString where = panel.objectName() + QStringLiteral(": ");
    const QRect inside = panel.rect().adjusted(0, CaptionRoom(panel), 0, 0);
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget& w = *shown[i];
        if (!inside.contains(w.geometry()))
            return where + w.objectName() + QStringLiteral(" leaves its panel or meets its caption");
        if (w.y() < CaptionTextFoot(panel))
            return where + w.objectName() + QStringLiteral(" sits on its frame's caption");
        for (int j = i + 1; j < shown.size(); ++j)
            if (Covers(w.geometry(), shown[j]->geometry()))
                return where + w.objectName() + QStringLiteral(" and ") + shown[j]->objectName() +
                       QStringLiteral(" overlap");
        // A frame's caption keeps a little room above it, off the edge of whatever stands there.
        if (const int room = CaptionRoom(w); room > 0)
            for (const QWidget* other : shown)
                if (other != &w &&
                    QRect(w.x(), w.y() - 3, w.width(), room / 2 + 3).intersects(other->geometry()))
                    return where + QStringLiteral("the caption of %1 sits on %2")
                                       .arg(w.objectName(), other->objectName());
        const QFontMetrics metrics(w.font());
        if (const auto* label = qobject_cast<const QLabel*>(&w);
            label != nullptr && !label->wordWrap() && label->pixmap().isNull() && label->movie() == nullptr) {
            QString text = label->text();
            text.remove(QLatin1Char('&'));
            if (metrics.horizontalAdvance(text) > label->contentsRect().width())
                return where + QStringLiteral("\"%1\" is cut").arg(text);
        }
        if (const QString inner = qobject_cast<const QGroupBox*>(&w) != nullptr ? LayoutFault(w) : QString();
            !inner.isEmpty())
            return inner;
    }
    return {};
}

} // namespace vantrel::testing
