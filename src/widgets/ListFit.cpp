// Growing lists (and their columns) to the width their entries need.
#include "widgets/ListFit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace vantrel {

int WidthForEntries(const QComboBox& list, const QStringList& later) {
    const QFontMetrics metrics(list.font());
    int text = 0;
    for (int i = 0; i < list.count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(list.itemText(i)));
    for (const QString& entry : later)
        text = std::max(text, metrics.horizontalAdvance(entry));
    // The style's field for the text is the list's width less a fixed frame, arrow and margins;
    // the text is drawn a pixel in from either side of that field.
    QStyleOptionComboBox opt;
    opt.initFrom(&list);
    opt.editable = list.isEditable();
    opt.frame = list.hasFrame();
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &list);
    return text + 2 + (opt.rect.width() - field.width());
}

int GrowListColumn(QWidget& panel, QComboBox& list, const QStringList& later) {
    const int grow = WidthForEntries(list, later) - list.width();
    if (grow <= 0)
        return 0;
    const QRect column = list.geometry();
    for (QObject* o : panel.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || w->isWindow())
            continue;
        const QRect g = w->geometry();
        if (g.x() <= column.x() && g.right() == column.right())
            w->resize(g.width() + grow, g.height());
        else if (g.x() > column.right())
            w->move(g.x() + grow, g.y());
    }
    panel.resize(panel.width() + grow, panel.height());
    return grow;
}

} // namespace vantrel
