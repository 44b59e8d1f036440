// The field picture table: every key with its drawing and its other spellings.
//
// A row with no drawing function shows the placeholder, a frame with the key printed in it.
// To give a key its picture, write a function of the FieldPictureDraw kind and name it in the
// key's row.
#include "resources/FieldPictures.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

struct PictureRow {
    const char* key;
    FieldPictureDraw draw; // nullptr: the placeholder
    std::array<const char*, 3> aliases;
};

// clang-format off
const PictureRow kPictures[] = {
    // Tooth styles; the style titles name their pictures too.
    {"SqrBack",  nullptr, {"Square Back"}},
    {"RndBack",  nullptr, {"Round Back"}},
    {"GuContr",  nullptr, {"GuContro", "Control Style"}},
    {"GuDouble", nullptr, {"Double Radius"}},
    {"GuTriple", nullptr, {"Triple Radius"}},
    {"GuFlatBo", nullptr, {"Flat Bottom"}},
    // Tooth values.
    {"Diameter", nullptr, {}},
    {"NumTeeth", nullptr, {}},
    {"TipClear", nullptr, {}},
    {"Seat",     nullptr, {}},
    {"SeatWide", nullptr, {}},
    {"SeatHigh", nullptr, {}},
    {"Hook",     nullptr, {}},
    {"ClrAngle", nullptr, {}},
    {"GuRadius", nullptr, {}},
    {"Gu1stRd",  nullptr, {}},
    {"Gu2ndRd",  nullptr, {}},
    {"GuDRad2",  nullptr, {}},
    {"GuFRad2",  nullptr, {}},
    {"Gu3rdRd",  nullptr, {}},
    {"GuBotAng", nullptr, {}},
    {"GuWidth",  nullptr, {}},
    {"GuDepth",  nullptr, {}},
    {"GuBkAngl", nullptr, {}},
    {"GuBkRad",  nullptr, {}},
    // Variable pitch columns (the depth column shows "GuDepth").
    {"Angle",    nullptr, {}},
    {"Pitch",    nullptr, {}},
    // Bore.
    {"Bore",     nullptr, {}},
    {"BoreStyl", nullptr, {"Import Bore", "Other Bore"}},
    {"RounBore", nullptr, {"Round Bore"}},
    {"BoreDia",  nullptr, {}},
    {"SplLobe",  nullptr, {"Lobe Spline"}},
    {"SplSize",  nullptr, {}},
    {"SplMajDi", nullptr, {}},
    {"SplMinDi", nullptr, {}},
    {"LobeDia",  nullptr, {}},
    {"SpNumLob", nullptr, {}},
    {"InvSpl",   nullptr, {"Involute Spline"}},
    {"InvID",    nullptr, {}},
    {"InvOD",    nullptr, {}},
    {"Clearanc", nullptr, {}},
    {"FilletRa", nullptr, {}},
    {"RoundTop", nullptr, {}},
    // Pinholes.
    {"Pinholes", nullptr, {}},
    {"PinNum",   nullptr, {}},
    {"PinDia",   nullptr, {}},
    {"PinBC",    nullptr, {}},
    {"PinAngle", nullptr, {}},
    // Keyways.
    {"Keyways",  nullptr, {}},
    {"KeyNum",   nullptr, {}},
    {"KeyWidth", nullptr, {}},
    {"KeyDepth", nullptr, {}},
    {"KeyFilet", nullptr, {}},
    {"KeyStAng", nullptr, {}},
    // Slots; the style titles name their pictures too.
    {"Slots",    nullptr, {}},
    {"SlotSimp", nullptr, {"Simple Slot"}},
    {"SlotQuit", nullptr, {"Quiet Slot"}},
    {"SlotOut",  nullptr, {"Outside Slot"}},
    {"SlotIns",  nullptr, {"SlotIn", "Inside Slot"}},
    {"SlotNum",  nullptr, {}},
    {"SlotSets", nullptr, {}},
    {"StHoleDi", nullptr, {}},
    {"SlotHook", nullptr, {}},
    {"SlotStAn", nullptr, {}},
    {"SlotWide", nullptr, {}},
    {"StTotLen", nullptr, {}},
    {"SlotFace", nullptr, {}},
    {"SlotBC",   nullptr, {}},
    {"SlotCent", nullptr, {}},
    {"SlotNotC", nullptr, {}},
    // General information.
    {"TipKerf",  nullptr, {}},
    {"PlateTh",  nullptr, {}},
    {"TipSize",  nullptr, {}},
    {"TipCarb",  nullptr, {}},
    {"TipStell", nullptr, {}},
    {"FacBevel", nullptr, {}},
    {"FaceAlt",  nullptr, {}},
    {"TopBevel", nullptr, {}},
    {"TopAlt",   nullptr, {}},
    {"Tension",  nullptr, {}},
};
// clang-format on

const PictureRow* FindRow(const QString& key) {
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    for (const PictureRow& row : kPictures) {
        if (wanted.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return &row;
        for (const char* alias : row.aliases) {
            if (alias != nullptr && wanted.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
                return &row;
        }
    }
    return nullptr;
}

void DrawPlaceholder(QPainter& p, const QRectF& area, const QString& key) {
    p.save();
    p.setPen(QPen(Qt::darkGray, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(2, 2, -2, -2));
    QFont font = p.font();
    font.setPixelSize(std::max(8, static_cast<int>(area.height() / 10)));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, key);
    p.restore();
}

} // namespace

QString FieldPictureKey(const QString& key) {
    const PictureRow* row = FindRow(key);
    return row != nullptr ? QString::fromLatin1(row->key) : QString();
}

bool HasFieldPicture(const QString& key) {
    return FindRow(key) != nullptr;
}

QStringList FieldPictureKeys() {
    QStringList keys;
    for (const PictureRow& row : kPictures)
        keys.push_back(QString::fromLatin1(row.key));
    return keys;
}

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

bool IsPlaceholderPicture(const QString& key) {
    const PictureRow* row = FindRow(key);
    return row != nullptr && row->draw == nullptr;
}

bool DrawFieldPicture(QPainter& painter, const QRectF& area, const QString& key) {
    const PictureRow* row = FindRow(key);
    if (row == nullptr)
        return false;
    if (row->draw != nullptr) {
        painter.save();
        row->draw(painter, area);
        painter.restore();
    } else {
        DrawPlaceholder(painter, area, QString::fromLatin1(row->key));
    }
    return true;
}

QImage FieldPictureImage(const QString& key, const QSize& size, qreal devicePixelRatio) {
    if (!HasFieldPicture(key) || size.isEmpty() || !(devicePixelRatio > 0))
        return QImage();
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawFieldPicture(p, QRectF(QPointF(0, 0), QSizeF(size)), key);
    return image;
}

QPixmap FieldPicturePixmap(const QString& key, const QSize& size, qreal devicePixelRatio) {
    const QImage image = FieldPictureImage(key, size, devicePixelRatio);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace vantrel
