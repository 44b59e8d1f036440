// The message boxes of the running program: a short message still shows its title whole, and
// Enter answers a question with its default button.
#include "platform/widgets/QtPlatform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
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

    // A reflex Enter answers a question with its default button: Yes for an ordinary question,
    // No for one whose Yes sends or writes what cannot be cut.
    void enterAnswersTheDefaultButton_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no") << int(MsgButtons::YesNo) << int(MsgAnswer::Yes);
        QTest::newRow("yes/no, No the default") << int(MsgButtons::YesNoDefaultNo) << int(MsgAnswer::No);
    }
    void enterAnswersTheDefaultButton() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QtMessageService service;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start();
        const MsgAnswer a = service.show(QStringLiteral("Vantrel"), QStringLiteral("Send the saw anyway?"),
                                         MsgIcon::Warning, static_cast<MsgButtons>(buttons));
        QCOMPARE(int(a), answer);
    }
};

QTEST_MAIN(QtMessagesTest)
#include "QtMessages_qtest.moc"
