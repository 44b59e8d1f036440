// Controls of the tabbed input dialog.
#include "input/InputLayout.h"

#include "platform/Units.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vantrel::input {

namespace {

// Where a tab page lies within the tab control, in twips.
constexpr int kPageLeft = 30;
constexpr int kPageTop = 360;

} // namespace

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceOnTab(QWidget* w, int left, int top, int width, int height) {
    Place(w, left - kPageLeft, top - kPageTop, width, height);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, bool locked) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(locked);
    return b;
}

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
    c->setCurrentIndex(-1);
    return c;
}

} // namespace vantrel::input
