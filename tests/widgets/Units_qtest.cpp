// Lengths and colours for the windows.
#include "widgets/Units.h"
#include "support/QtTestMain.h"

#include <QTest>

using namespace vantrel;

class UnitsTest : public QObject {
    Q_OBJECT
private slots:
    // ToQColor and FromQColor must turn each other's results back, and RGBColour's red, green and
    // blue must come out unchanged in QColor; kMaxColour comes out white.
    void coloursKeepRedInTheLowByte() {
        QCOMPARE(ToQColor(RGBColour(255, 0, 0)), QColor(255, 0, 0));
        QCOMPARE(ToQColor(RGBColour(0, 178, 178)), QColor(0, 178, 178));
        QCOMPARE(ToQColor(kMaxColour), QColor(255, 255, 255));
        for (Colour c : {kBlack, kCyan, kYellow, RGBColour(1, 2, 3), RGBColour(200, 100, 50)})
            QCOMPARE(FromQColor(ToQColor(c)), c);
    }

    void twipsAndInchesBecomeWholePixels() {
        // 1440 twips make 96 pixels, so 15 twips make a pixel. 350 / 15 = 23.33 becomes 23, and
        // 7.5 / 15 = 0.5 becomes 1.
        QCOMPARE(TwipsToPixels(1440), 96);
        QCOMPARE(TwipsToPixels(350), 23);  // 23.33
        QCOMPARE(TwipsToPixels(7.5), 1);   // a half goes up
        QCOMPARE(TwipsToPixels(-7.5), -1); // and away from zero
        // 2.5 inches at 96 pixels each is 240, and 3672 twips over 1440 per inch is 2.55 inches.
        QCOMPARE(InchesToPixels(2.5), 240);
        QCOMPARE(TwipsToInches(3672), 2.55);
        // Unlike TwipsToPixels, RoundHalfEven sends a half to the even neighbour: 2.5 down to 2
        // and 3.5 up to 4.
        QCOMPARE(RoundHalfEven(2.5), 2.0);
        QCOMPARE(RoundHalfEven(3.5), 4.0);
    }
};

VANTREL_QTEST_MAIN(UnitsTest)
#include "Units_qtest.moc"
