// The field picture registry: every key and alias resolves in any letter case, and draws.
#include "platform/Prompts.h"
#include "resources/FieldPictures.h"

#include <QSet>
#include <QTest>

using namespace vantrel;

namespace {

bool IsBlank(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

// The keys prompts and fields ask for, as they spell them.
const char* const kAskedKeys[] = {
    "SqrBack",  "RndBack",  "GuContr",  "GuContro", "GuDouble", "GuTriple", "GuFlatBo", "Diameter",
    "NumTeeth", "TipClear", "Seat",     "SeatWide", "SeatHigh", "Hook",     "ClrAngle", "GuRadius",
    "Gu1stRd",  "Gu2ndRd",  "GuDRad2",  "GuFRad2",  "Gu3rdRd",  "GuBotAng", "GuWidth",  "GuDepth",
    "GuBkAngl", "GuBkRad",  "TipKerf",  "PlateTh",  "Angle",    "Pitch",    "Bore",     "BoreStyl",
    "RounBore", "BoreDia",  "SplLobe",  "SplSize",  "SplMajDi", "SplMinDi", "LobeDia",  "SpNumLob",
    "InvSpl",   "InvID",    "InvOD",    "Clearanc", "FilletRa", "RoundTop", "Pinholes", "PinHoles",
    "PinNum",   "PinDia",   "PinBC",    "PinAngle", "Keyways",  "KeyNum",   "KeyWidth", "KeyDepth",
    "KeyFilet", "KeyStAng", "Slots",    "SlotSimp", "SlotQuit", "SlotOut",  "SlotIns",  "SlotIn",
    "SlotNum",  "SlotSets", "StHoleDi", "SlotHook", "SlotStAn", "SlotWide", "StTotLen", "SlotFace",
    "SlotBC",   "SlotCent", "SlotNotC", "TipSize",  "TipCarb",  "TipStell", "FacBevel", "FaceAlt",
    "TopBevel", "TopAlt",   "Tension"};

} // namespace

class FieldPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyAskedKeyResolvesInAnyCase() {
        for (const char* k : kAskedKeys) {
            const QString key = QString::fromLatin1(k);
            for (const QString& spelling : {key, key.toUpper(), key.toLower()}) {
                QVERIFY2(HasFieldPicture(spelling), qPrintable(spelling));
                QCOMPARE(FieldPictureKey(spelling), FieldPictureKey(key));
            }
        }
    }

    void aliasesNameTheSamePicture() {
        const struct {
            const char* alias;
            const char* key;
        } cases[] = {{"GuContro", "GuContr"},     {"SlotIn", "SlotIns"},      {"PinHoles", "Pinholes"},
                     {"square back", "SqrBack"},  {"OTHER BORE", "BoreStyl"}, {"Import Bore", "BoreStyl"},
                     {" Quiet Slot ", "SlotQuit"}};
        for (const auto& c : cases)
            QCOMPARE(FieldPictureKey(QString::fromLatin1(c.alias)), QString::fromLatin1(c.key));
        QVERIFY(FieldPictureAliases(QStringLiteral("guContr")).contains(QStringLiteral("GuContro")));
    }

    void keysAndAliasesNeverCollide() {
        QSet<QString> seen;
        const QStringList keys = FieldPictureKeys();
        QVERIFY(keys.size() >= 70);
        for (const QString& key : keys) {
            QStringList names = FieldPictureAliases(key);
            names.push_back(key);
            for (const QString& name : names) {
                QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
                seen.insert(name.toLower());
                QCOMPARE(FieldPictureKey(name), key);
            }
        }
    }

    void thePromptsPicturesExist() {
        const char* captions[] = {"Saw Tooth Style", "Saw Bore Style", "Slot Style"};
        const char* lines[] = {"Square Back",     "Round Back",   "Control Style", "Double Radius",
                               "Triple Radius",   "Flat Bottom",  "Round Bore",    "Lobe Spline",
                               "Involute Spline", "Import Bore",  "Other Bore",    "Quiet Slot",
                               "Simple Slot",     "Outside Slot", "Inside Slot"};
        for (const char* c : captions) {
            for (const char* l : lines) {
                const QString picture = ChoiceLinePicture(QString::fromLatin1(c), QString::fromLatin1(l));
                QVERIFY(picture.isEmpty() || HasFieldPicture(picture));
            }
        }
        QVERIFY(HasFieldPicture(YesNoOptionPicture(QStringLiteral("Hole Centered"), true)));
        QVERIFY(HasFieldPicture(YesNoOptionPicture(QStringLiteral("Hole Centered"), false)));
    }

    void unknownKeysDrawNothing() {
        for (const char* k : {"", "  ", "NoSuchKey", "SqrBackX", "Splash"}) {
            QVERIFY(!HasFieldPicture(QString::fromLatin1(k)));
            QVERIFY(FieldPictureKey(QString::fromLatin1(k)).isEmpty());
            QVERIFY(FieldPictureImage(QString::fromLatin1(k), kFieldPictureSize).isNull());
            QVERIFY(FieldPicturePixmap(QString::fromLatin1(k), kFieldPictureSize).isNull());
        }
    }

    void everyPictureIsDrawnAtTheDialogSizeAndOnHiDpi() {
        for (const QString& key : FieldPictureKeys()) {
            for (qreal ratio : {1.0, 2.0}) {
                const QImage image = FieldPictureImage(key, kFieldPictureSize, ratio);
                QCOMPARE(image.size(), kFieldPictureSize * ratio);
                QCOMPARE(image.devicePixelRatio(), ratio);
                QVERIFY2(!IsBlank(image), qPrintable(key));
            }
        }
    }
};

QTEST_MAIN(FieldPicturesTest)
#include "FieldPictures_qtest.moc"
