// The message boxes of the running program: a short message still shows its title whole.
#include "platform/widgets/QtPlatform.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QtTest>

using namespace vantrel;

class QtMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void aShortMessageKeepsItsTitleWhole_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("not a valid value") << "Vantrel"
                                           << "Not a valid value";
        QTest::newRow("no title") << ""
                                  << "Not a valid value";
        QTest::newRow("long title") << "Error OpenSawFile."
                                    << "Error Number = 53";
    }
    void aShortMessageKeepsItsTitleWhole() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        KeepTitleWhole(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QFont bold = box.font();
        bold.setBold(true);
        // The title beside room for the window buttons and the bar's icon and margins.
        const int needed = title.isEmpty() ? 0 : QFontMetrics(bold).horizontalAdvance(title) + 6 * 24;
        QVERIFY2(box.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(needed)));
        box.close();
    }
};

QTEST_MAIN(QtMessagesTest)
#include "QtMessages_qtest.moc"
