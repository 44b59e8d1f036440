// The field picture registry: every key and alias resolves in any letter case, and draws.
#include "geometry/ToothGeometry.h"
#include "platform/Prompts.h"
#include "resources/FieldPictures.h"
#include "resources/PictureKit.h"
#include "support/QtTestMain.h"

#include <QPainter>
#include <QSet>
#include <QTest>

using namespace vantrel;

namespace {

// Compares every pixel with the top-left one, so it is true only when the whole image is a single
// colour, such as a picture that drew nothing onto its background.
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
    // Each asked key is tried as written, all upper case and all lower case; e.g. "SQRBACK" and
    // "sqrback" must both be known, resolve as "SqrBack" does, and not fall back to the
    // placeholder drawing.
    void everyAskedKeyResolvesInAnyCaseToADrawing() {
        for (const char* k : kAskedKeys) {
            const QString key = QString::fromLatin1(k);
            for (const QString& spelling : {key, key.toUpper(), key.toLower()}) {
                QVERIFY2(HasFieldPicture(spelling), qPrintable(spelling));
                // Compared with the lookup of the exact spelling rather than with the key itself,
                // since the asked list also holds aliases such as "GuContro" that resolve to
                // another key.
                QCOMPARE(FieldPictureKey(spelling), FieldPictureKey(key));
                QVERIFY2(!IsPlaceholderPicture(spelling), qPrintable(spelling));
            }
        }
    }

    // Walks the registry's own keys and their aliases rather than the asked list, so names that no
    // prompt asks for must also have a real drawing in every case.
    void everyKeyAndAliasHasItsOwnDrawing() {
        for (const QString& key : FieldPictureKeys()) {
            QStringList names = FieldPictureAliases(key);
            names.push_back(key);
            for (const QString& name : names) {
                for (const QString& spelling : {name, name.toUpper(), name.toLower()})
                    QVERIFY2(!IsPlaceholderPicture(spelling), qPrintable(spelling));
            }
        }
    }

    // Aliases can differ from their key in case, wording and surrounding spaces: " Quiet Slot "
    // still resolves to "SlotQuit", and "OTHER BORE" and "Import Bore" both resolve to "BoreStyl".
    void aliasesNameTheSamePicture() {
        const struct {
            const char* alias;
            const char* key;
        } cases[] = {{"GuContro", "GuContr"},     {"SlotIn", "SlotIns"},      {"PinHoles", "Pinholes"},
                     {"square back", "SqrBack"},  {"OTHER BORE", "BoreStyl"}, {"Import Bore", "BoreStyl"},
                     {" Quiet Slot ", "SlotQuit"}};
        for (const auto& c : cases)
            QCOMPARE(FieldPictureKey(QString::fromLatin1(c.alias)), QString::fromLatin1(c.key));
        // The alias list is looked up through a key spelled in another case and gives the alias in
        // its own spelling.
        QVERIFY(FieldPictureAliases(QStringLiteral("guContr")).contains(QStringLiteral("GuContro")));
    }

    // The set holds lower-cased names, so two names that differ only in case count as a collision,
    // as the case-blind lookup would confuse them; each name must also resolve to the key whose
    // list it came from.
    void keysAndAliasesNeverCollide() {
        QSet<QString> seen;
        const QStringList keys = FieldPictureKeys();
        // Keeps an empty or shrunken registry from passing the loops below without checking
        // anything.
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

    // Every caption is paired with every line, also pairs that do not belong together; an empty
    // answer is allowed for those, but any name given must be a registered picture.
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
        // Both the yes and the no answer of the option must name a picture.
        QVERIFY(HasFieldPicture(YesNoOptionPicture(QStringLiteral("Hole Centered"), true)));
        QVERIFY(HasFieldPicture(YesNoOptionPicture(QStringLiteral("Hole Centered"), false)));
    }

    void unknownKeysDrawNothing() {
        // "SqrBackX" is a real key with one letter more, so lookup must match whole names, not
        // prefixes; "  " shows that a name that is blank once trimmed stays unknown.
        for (const char* k : {"", "  ", "NoSuchKey", "SqrBackX", "Splash"}) {
            QVERIFY(!HasFieldPicture(QString::fromLatin1(k)));
            QVERIFY(FieldPictureKey(QString::fromLatin1(k)).isEmpty());
            QVERIFY(FieldPictureImage(QString::fromLatin1(k), kFieldPictureSize).isNull());
            QVERIFY(FieldPicturePixmap(QString::fromLatin1(k), kFieldPictureSize).isNull());
        }
    }

    // The asked value is drawn in the value colour: every picture has a good number of clearly
    // red pixels, and above the caption a good deal more is drawn than the value alone.
    void everyPictureMarksItsValue() {
        for (const QString& key : FieldPictureKeys()) {
            const QImage image = FieldPictureImage(key, kFieldPictureSize);
            int red = 0, drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel counts as value-coloured when its red is high and its green and blue
                    // low.
                    if (c.red() > 150 && c.green() < 90 && c.blue() < 100)
                        ++red;
                    // Any non-white pixel counts as drawn, except in the bottom 24 rows where the
                    // caption stands.
                    if (c != Qt::white && y < image.height() - 24)
                        ++drawn;
                }
            }
            QVERIFY2(red >= 40, qPrintable(QStringLiteral("%1: %2 value pixels").arg(key).arg(red)));
            // With 40 value pixels the drawing needs at least 400 drawn pixels, as twice 40 is
            // only 80; with 300 it needs 600.
            QVERIFY2(drawn >= 2 * red && drawn >= 400,
                     qPrintable(QStringLiteral("%1: %2 drawn pixels").arg(key).arg(drawn)));
        }
    }

    // The pictures build their teeth and slots with the program's own drivers, which set the
    // tip-loop state of the tooth builds; drawing them leaves that state as it was.
    void picturesLeaveTheLoopStateAlone() {
        // Run once with the flag set and once cleared, so a picture that forces it either way is
        // caught.
        for (bool state : {true, false}) {
            LoopsActive = state;
            for (const QString& key : FieldPictureKeys())
                FieldPictureImage(key, kFieldPictureSize);
            QCOMPARE(LoopsActive, state);
        }
        // Left cleared so that the tests that follow start from the same state.
        LoopsActive = false;
    }

    // A picture drawn into part of a larger surface stays inside its area, whatever its size.
    void everyPictureStaysInItsArea() {
        // The area stands clear of every edge of the image, so anything drawn outside it shows as
        // a non-white pixel around it.
        const QRectF area(40, 30, 120, 90);
        for (const QString& key : FieldPictureKeys()) {
            QImage image(220, 160, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                // The painter lives in its own scope so that it has finished drawing before the
                // pixels are read.
                QVERIFY(DrawFieldPicture(p, area, key));
            }
            bool inside = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == qRgb(255, 255, 255))
                        continue;
                    // A one-pixel margin is allowed around the area on each side.
                    QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(QPointF(x, y)),
                             qPrintable(QStringLiteral("%1 at %2, %3").arg(key).arg(x).arg(y)));
                    inside = true;
                }
            }
            // Fails when a picture drew nothing at all, which the check above alone would let
            // through.
            QVERIFY2(inside, qPrintable(key));
        }
    }

    // No label of a picture covers another one (the caption included): each reads whole.
    void noTwoLabelsOverlap() {
        QStringList faults;
        for (const QString& key : FieldPictureKeys()) {
            // The recorder is made before the image is drawn and read after it, so it holds the
            // boxes of the labels placed while drawing.
            pictures::LabelRecorder labels;
            const QImage image = FieldPictureImage(key, kFieldPictureSize);
            QVERIFY(!image.isNull());
            const std::vector<pictures::LabelBox>& boxes = labels.boxes();
            // Each pair is compared once (j above i); faults are gathered so a single run reports
            // every overlap of every picture.
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    if (boxes[i].box.intersects(boxes[j].box))
                        faults
                            << QStringLiteral("%1: \"%2\" and \"%3\"").arg(key, boxes[i].text, boxes[j].text);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void everyPictureIsDrawnAtTheDialogSizeAndOnHiDpi() {
        for (const QString& key : FieldPictureKeys()) {
            // At ratio 2 the image holds twice as many pixels on each side as the dialog size, and
            // records 2 as its device pixel ratio.
            for (qreal ratio : {1.0, 2.0}) {
                const QImage image = FieldPictureImage(key, kFieldPictureSize, ratio);
                QCOMPARE(image.size(), kFieldPictureSize * ratio);
                QCOMPARE(image.devicePixelRatio(), ratio);
                QVERIFY2(!IsBlank(image), qPrintable(key));
            }
        }
    }
};

VANTREL_QTEST_MAIN(FieldPicturesTest)
#include "FieldPictures_qtest.moc"
