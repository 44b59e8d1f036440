// The field picture table: every key with its drawing and its other spellings.
//
// A row with no drawing function shows the placeholder, a frame with the key printed in it.
// To give a key its picture, write a function of the FieldPictureDraw kind and name it in the
// key's row.
#include "resources/FieldPictures.h"

#include "resources/FieldPictureDrawings.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

// One table row: the key in its canonical spelling, the drawing function, and up to three other
// spellings. Alias slots the initialiser leaves out are value-initialised to nullptr, so `{"Square
// Back"}` fills one slot and leaves two null, and `{}` leaves all three null. That is why every
// loop over `aliases` skips null entries.
struct PictureRow {
    const char* key;
    FieldPictureDraw draw; // nullptr: the placeholder
    std::array<const char*, 3> aliases;
};

// clang-format off
const PictureRow kPictures[] = {
    // Tooth styles; the style titles name their pictures too.
    {"SqrBack",  &pictures::DrawSqrBack, {"Square Back"}},
    {"RndBack",  &pictures::DrawRndBack, {"Round Back"}},
    {"GuContr",  &pictures::DrawGuContr, {"GuContro", "Control Style"}},
    {"GuDouble", &pictures::DrawGuDouble, {"Double Radius"}},
    {"GuTriple", &pictures::DrawGuTriple, {"Triple Radius"}},
    {"GuFlatBo", &pictures::DrawGuFlatBo, {"Flat Bottom"}},
    // Tooth values.
    {"Diameter", &pictures::DrawDiameter, {}},
    {"NumTeeth", &pictures::DrawNumTeeth, {}},
    {"TipClear", &pictures::DrawTipClear, {}},
    {"Seat",     &pictures::DrawSeat, {}},
    {"SeatWide", &pictures::DrawSeatWide, {}},
    {"SeatHigh", &pictures::DrawSeatHigh, {}},
    {"Hook",     &pictures::DrawHook, {}},
    {"ClrAngle", &pictures::DrawClrAngle, {}},
    {"GuRadius", &pictures::DrawGuRadius, {}},
    {"Gu1stRd",  &pictures::DrawGu1stRd, {}},
    {"Gu2ndRd",  &pictures::DrawGu2ndRd, {}},
    {"GuDRad2",  &pictures::DrawGuDRad2, {}},
    {"GuFRad2",  &pictures::DrawGuFRad2, {}},
    {"Gu3rdRd",  &pictures::DrawGu3rdRd, {}},
    {"GuBotAng", &pictures::DrawGuBotAng, {}},
    {"GuWidth",  &pictures::DrawGuWidth, {}},
    {"GuDepth",  &pictures::DrawGuDepth, {}},
    {"GuBkAngl", &pictures::DrawGuBkAngl, {}},
    {"GuBkRad",  &pictures::DrawGuBkRad, {}},
    // Variable pitch columns (the depth column shows "GuDepth").
    {"Angle",    &pictures::DrawAngle, {}},
    {"Pitch",    &pictures::DrawPitch, {}},
    // Bore.
    {"Bore",     &pictures::DrawBore, {}},
    {"BoreStyl", &pictures::DrawBoreStyl, {"Import Bore", "Other Bore"}},
    {"RounBore", &pictures::DrawRounBore, {"Round Bore"}},
    {"BoreDia",  &pictures::DrawBoreDia, {}},
    {"SplLobe",  &pictures::DrawSplLobe, {"Lobe Spline"}},
    {"SplSize",  &pictures::DrawSplSize, {}},
    {"SplMajDi", &pictures::DrawSplMajDi, {}},
    {"SplMinDi", &pictures::DrawSplMinDi, {}},
    {"LobeDia",  &pictures::DrawLobeDia, {}},
    {"SpNumLob", &pictures::DrawSpNumLob, {}},
    {"InvSpl",   &pictures::DrawInvSpl, {"Involute Spline"}},
    {"InvID",    &pictures::DrawInvID, {}},
    {"InvOD",    &pictures::DrawInvOD, {}},
    {"Clearanc", &pictures::DrawClearanc, {}},
    {"FilletRa", &pictures::DrawFilletRa, {}},
    {"RoundTop", &pictures::DrawRoundTop, {}},
    // Pinholes.
    {"Pinholes", &pictures::DrawPinholes, {}},
    {"PinNum",   &pictures::DrawPinNum, {}},
    {"PinDia",   &pictures::DrawPinDia, {}},
    {"PinBC",    &pictures::DrawPinBC, {}},
    {"PinAngle", &pictures::DrawPinAngle, {}},
    // Keyways.
    {"Keyways",  &pictures::DrawKeyways, {}},
    {"KeyNum",   &pictures::DrawKeyNum, {}},
    {"KeyWidth", &pictures::DrawKeyWidth, {}},
    {"KeyDepth", &pictures::DrawKeyDepth, {}},
    {"KeyFilet", &pictures::DrawKeyFilet, {}},
    {"KeyStAng", &pictures::DrawKeyStAng, {}},
    // Slots; the style titles name their pictures too.
    {"Slots",    &pictures::DrawSlots, {}},
    {"SlotSimp", &pictures::DrawSlotSimp, {"Simple Slot"}},
    {"SlotQuit", &pictures::DrawSlotQuit, {"Quiet Slot"}},
    {"SlotOut",  &pictures::DrawSlotOut, {"Outside Slot"}},
    {"SlotIns",  &pictures::DrawSlotIns, {"SlotIn", "Inside Slot"}},
    {"SlotNum",  &pictures::DrawSlotNum, {}},
    {"SlotSets", &pictures::DrawSlotSets, {}},
    {"StHoleDi", &pictures::DrawStHoleDi, {}},
    {"SlotHook", &pictures::DrawSlotHook, {}},
    {"SlotStAn", &pictures::DrawSlotStAn, {}},
    {"SlotWide", &pictures::DrawSlotWide, {}},
    {"StTotLen", &pictures::DrawStTotLen, {}},
    {"SlotFace", &pictures::DrawSlotFace, {}},
    {"SlotBC",   &pictures::DrawSlotBC, {}},
    {"SlotCent", &pictures::DrawSlotCent, {}},
    {"SlotNotC", &pictures::DrawSlotNotC, {}},
    // General information.
    {"TipKerf",  &pictures::DrawTipKerf, {}},
    {"PlateTh",  &pictures::DrawPlateTh, {}},
    {"TipSize",  &pictures::DrawTipSize, {}},
    {"TipCarb",  &pictures::DrawTipCarb, {}},
    {"TipStell", &pictures::DrawTipStell, {}},
    {"FacBevel", &pictures::DrawFacBevel, {}},
    {"FaceAlt",  &pictures::DrawFaceAlt, {}},
    {"TopBevel", &pictures::DrawTopBevel, {}},
    {"TopAlt",   &pictures::DrawTopAlt, {}},
    {"Tension",  &pictures::DrawTension, {}},
};
// clang-format on

const PictureRow* FindRow(const QString& key) {
    // Surrounding spaces are ignored, so " Seat " finds the "Seat" row. A key that is empty or all
    // blanks matches no row and is never compared.
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    // Rows are searched in table order and the first match wins. Each row's key is compared before
    // its aliases, and letter case is ignored in both. If two rows shared a spelling, the earlier
    // row would answer for it.
    for (const PictureRow& row : kPictures) {
        if (wanted.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return &row;
        for (const char* alias : row.aliases) {
            // The null check skips the alias slots the row leaves unfilled.
            if (alias != nullptr && wanted.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
                return &row;
        }
    }
    // Any row pointer returned points into the namespace-scope table, so it stays valid for the
    // program's whole run.
    return nullptr;
}

// Draws a frame inset two pixels on every side and prints the key centred in the area. The save
// and restore pair hands the caller's pen, brush and font back unchanged.
void DrawPlaceholder(QPainter& p, const QRectF& area, const QString& key) {
    p.save();
    // A pen width of zero is cosmetic: the frame is one device pixel wide whatever the painter's
    // scale.
    p.setPen(QPen(Qt::darkGray, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(2, 2, -2, -2));
    QFont font = p.font();
    // The text is a tenth of the area's height, but never under 8 pixels. A 250-pixel area gets
    // 25-pixel text, and a 60-pixel area gets 8-pixel text rather than 6.
    font.setPixelSize(std::max(8, static_cast<int>(area.height() / 10)));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, key);
    p.restore();
}

} // namespace

// Returns the row's own spelling, so "gucontro" and "Control Style" both come back as "GuContr".
// Callers can compare keys through this one name.
QString FieldPictureKey(const QString& key) {
    const PictureRow* row = FindRow(key);
    return row != nullptr ? QString::fromLatin1(row->key) : QString();
}

bool HasFieldPicture(const QString& key) {
    return FindRow(key) != nullptr;
}

// Lists the canonical keys only, in table order. Aliases are not included.
QStringList FieldPictureKeys() {
    QStringList keys;
    for (const PictureRow& row : kPictures)
        keys.push_back(QString::fromLatin1(row.key));
    return keys;
}

// The list is empty both for an unknown key and for a row with no aliases. The canonical key is
// never in the list, even when the lookup used an alias.
QStringList FieldPictureAliases(const QString& key) {
    QStringList aliases;
    if (const PictureRow* row = FindRow(key)) {
        for (const char* alias : row->aliases) {
            if (alias != nullptr)
                aliases.push_back(QString::fromLatin1(alias));
        }
    }
    return aliases;
}

// Also false for an unknown key. To tell "no picture" from "placeholder", a caller also needs
// HasFieldPicture.
bool IsPlaceholderPicture(const QString& key) {
    const PictureRow* row = FindRow(key);
    return row != nullptr && row->draw == nullptr;
}

// A row with a drawing function draws inside save and restore. Any pen, brush, font or transform
// the function leaves behind therefore never reaches the caller's painter.
bool DrawFieldPicture(QPainter& painter, const QRectF& area, const QString& key) {
    const PictureRow* row = FindRow(key);
    if (row == nullptr)
        return false;
    if (row->draw != nullptr) {
        painter.save();
        row->draw(painter, area);
        painter.restore();
    } else {
        // The placeholder prints the canonical key, not the spelling the caller passed in.
        DrawPlaceholder(painter, area, QString::fromLatin1(row->key));
    }
    return true;
}

QImage FieldPictureImage(const QString& key, const QSize& size, qreal devicePixelRatio) {
    // Returns a null image for an unknown key, an empty size, or a ratio that is zero, negative or
    // NaN. The negated `> 0` test is what rejects NaN.
    if (!HasFieldPicture(key) || size.isEmpty() || !(devicePixelRatio > 0))
        return QImage();
    // The buffer is sized in device pixels: 250 x 250 at ratio 2 gives 500 x 500, and a fractional
    // product is rounded. Setting the ratio makes the painter below work in the logical 250 x 250
    // units.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // Format_RGB32 has no alpha, so this white fill is the ground every picture is drawn on.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The area is in logical pixels starting at the origin, the rectangle the drawing functions
    // are asked to fill.
    DrawFieldPicture(p, QRectF(QPointF(0, 0), QSizeF(size)), key);
    return image;
}

QPixmap FieldPicturePixmap(const QString& key, const QSize& size, qreal devicePixelRatio) {
    const QImage image = FieldPictureImage(key, size, devicePixelRatio);
    // A null image becomes a null pixmap instead of being converted.
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace vantrel
