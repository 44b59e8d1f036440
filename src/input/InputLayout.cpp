// Controls of the tabbed input dialog.
#include "input/InputLayout.h"

#include "platform/Units.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <climits>

namespace vantrel::input {

namespace {

// Where a tab page lies within the tab control, in twips.
constexpr int kPageLeft = 30;
// PlaceOnTab subtracts this and kPageLeft, both in twips, from the positions it is given.
constexpr int kPageTop = 360;

} // namespace

// Each of the four values is converted from twips to pixels on its own.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// For example, the General frame given at (210, 1170) lands at (180, 810) twips on the page.
void PlaceOnTab(QWidget* w, int left, int top, int width, int height) {
    Place(w, left - kPageLeft, top - kPageTop, width, height);
}

// Asks the widget's own style where the contents start, so the answer follows the current style.
// Any widget that is not a QGroupBox gives 0.
int GroupBoxContentsTop(const QWidget& frame) {
    const auto* box = qobject_cast<const QGroupBox*>(&frame);
    if (box == nullptr)
        return 0;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    // The label sub-control is included only when there is a title, so an untitled frame reserves
    // no caption room.
    opt.subControls =
        QStyle::SC_GroupBoxFrame | (box->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, box).top();
}

// Works in pixels. The first frame keeps its top, and each frame's direct children move up or down
// together so the topmost lies just below the caption. Each frame then fits its lowest child plus
// 5 pixels, and the next frame starts gap pixels below it. Returns the bottom of the last frame,
// or 0 when there are no frames.
int StackSetFrames(std::span<QWidget* const> frames, int gap) {
    if (frames.empty())
        return 0;
    int top = frames.front()->y();
    for (QWidget* frame : frames) {
        // The rows start below the frame's caption and the line under it, as the style draws them.
        const int captionRoom = GroupBoxContentsTop(*frame) + 2;
        const QList<QWidget*> rows = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int first = INT_MAX, last = 0;
        for (const QWidget* w : rows)
            first = std::min(first, w->y());
        // For example, with captionRoom 20 and the topmost child at 12, every child moves down 8
        // pixels.
        const int shift = rows.isEmpty() ? 0 : captionRoom - first;
        for (QWidget* w : rows) {
            w->move(w->x(), w->y() + shift);
            last = std::max(last, w->y() + w->height());
        }
        const int margin = 5;
        // A frame with no children keeps captionRoom as its height, since last stays 0.
        frame->setGeometry(frame->x(), top, frame->width(), std::max(last + margin, captionRoom));
        top = frame->y() + frame->height() + gap;
    }
    // Removes the gap added after the last frame.
    return top - gap;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A locked box is read-only.
QLineEdit* MakeBox(QWidget* parent, const char* name, bool locked) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(locked);
    return b;
}

// Only a list given a refusal becomes editable. NoInsert keeps typed text from being added as a
// new entry, and the refusal guards the list's line edit.
QComboBox* MakeList(QWidget* parent, const char* name, std::span<const char* const> entries,
                    TextRefusal refusal) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* e : entries)
        c->addItem(QString::fromLatin1(e));
    if (refusal) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        GuardFieldText(c->lineEdit(), std::move(refusal));
    }
    // Starts with no entry chosen, so the list shows no text until one is picked or typed.
    c->setCurrentIndex(-1);
    return c;
}

} // namespace vantrel::input
