// Pieces the value and yes/no dialogs share: controls laid out in twips, plain buttons, the
// status line that follows the mouse, the Enter key acted on when it is released, and the box
// that shows a field picture.
#pragma once

#include <QFrame>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace vantrel {

// Puts a control at a place given in twips (left, top, width, height) in its parent.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// The dialogs' fonts: the application's family at the given point size.
QFont DialogFont(double pointSize, bool bold);

// A push button that is never a default button, so Enter never clicks it by itself.
QPushButton* PlainButton(const QString& text, const char* name, QWidget* parent);

// Sets the status line while the mouse moves over a control: a control with a text shows it
// (an empty text empties the line), a control without one leaves the line as it is. A move
// over one control is never also taken as a move over the dialog behind it.
class StatusOnHover : public QObject {
public:
    StatusOnHover(QLabel* status, QObject* parent);
    void watch(QWidget* control, std::optional<QString> text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* status_;
    QHash<QObject*, std::optional<QString>> texts_;
};

// Runs an action when Enter (Return or the keypad's Enter) is released in one of the watched
// controls, after it was pressed there too (the pairing every routed control keeps, see
// ControlEvents). A release whose press went elsewhere (the key that closed a message box, or
// that opened the dialog) does nothing, and so do the releases of the key's auto-repeat. The
// release that acts is not passed on.
class EnterOnRelease : public QObject {
public:
    EnterOnRelease(std::function<void()> act, QObject* parent);
    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> act_;
};

// A white picture box with a sunken border showing a field picture by its key, drawn afresh
// for the screen's pixel ratio so it stays sharp on a HiDPI screen.
class FieldPictureBox : public QFrame {
public:
    explicit FieldPictureBox(QWidget* parent);

    // Shows the key's picture; a key without a picture empties the box.
    void setKey(const QString& key);
    // Shows the key's picture; a key without a picture leaves the box as it is.
    void switchTo(const QString& key);
    // The key of the picture shown, as the picture table spells it; empty when none is.
    QString key() const { return key_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString key_;
    QPixmap cached_;
};

} // namespace vantrel
