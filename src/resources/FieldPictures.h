// The pictures that prompts and input fields show beside a value: a sketch of what the value
// measures on a saw, found by its key (letter case ignored, alternative spellings included).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace vantrel {

// Draws one picture into the given rectangle; the drawing fills the rectangle whatever its size.
using FieldPictureDraw = void (*)(QPainter& painter, const QRectF& area);

// The key as the picture table spells it ("SqrBack" for "sqrback", "GuContr" for "GuContro");
// empty when no picture has that key.
QString FieldPictureKey(const QString& key);

bool HasFieldPicture(const QString& key);

// Every key of the table, each once, in the table's spelling.
QStringList FieldPictureKeys();

// The other spellings that name the same picture as the key.
QStringList FieldPictureAliases(const QString& key);

// True while the picture of the key is still the plain placeholder that prints its key.
bool IsPlaceholderPicture(const QString& key);

// Draws the picture of the key into the area; false (and nothing drawn) for an unknown key.
bool DrawFieldPicture(QPainter& painter, const QRectF& area, const QString& key);

// The picture of the key on a white ground, `size` device-independent pixels at the given
// device pixel ratio; a null image or pixmap for an unknown key.
QImage FieldPictureImage(const QString& key, const QSize& size, qreal devicePixelRatio = 1.0);
QPixmap FieldPicturePixmap(const QString& key, const QSize& size, qreal devicePixelRatio = 1.0);

// The size the prompts show the pictures at.
constexpr QSize kFieldPictureSize(250, 250);

} // namespace vantrel
