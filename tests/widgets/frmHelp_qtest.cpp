// The help window: the contents, the topics opened by number, and the search.
#include "support/Fakes.h"
#include "widgets/frmHelp.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace vantrel;

class FrmHelpTest : public QObject {
    Q_OBJECT
private slots:
    // Help asked for while a dialog or an editor runs modally belongs to that window, so the
    // modal window does not block it; with no modal window it is a window of its own again.
    void helpFromAModalWindowIsNotBlockedByIt() {
        testing::FakePlatform fake;
        {
            QDialog dialog;
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
            ShowHelpContents(&dialog);
            frmHelp* help = frmHelp::Instance();
            QVERIFY(help && help->isVisible());
            QCOMPARE(help->parentWidget(), &dialog);
            QVERIFY(help->isWindow());
            dialog.hide();
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            ShowHelpContents();
            QCOMPARE(help->parentWidget(), nullptr);
            QVERIFY(help->isVisible());
            help->close();
        }
        QVERIFY(frmHelp::Instance() != nullptr);
    }

    void everyTopicNumberOpensAPageWithText_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents") << 0 << "Contents";
        QTest::newRow("support") << 2 << "Obtaining technical support";
        QTest::newRow("panel") << 103 << "The Saw Information panel";
        QTest::newRow("background") << 707 << "Background colour";
        QTest::newRow("outline") << 708 << "Saw outline colour";
        QTest::newRow("text") << 709 << "Text colour";
        QTest::newRow("centre") << 710 << "Center line colour";
        QTest::newRow("zoom") << 711 << "Zoom window colour";
        // The step-by-step, tabbed dialog and power pages are reached from the contents only.
        for (const int unknown : {501, 1001, 1103, 1104, 9999})
            QTest::newRow(qPrintable(QStringLiteral("%1 shows contents").arg(unknown)))
                << unknown << "Contents";
    }
    void everyTopicNumberOpensAPageWithText() {
        QFETCH(int, context);
        QFETCH(QString, heading);
        ShowHelpTopic(context);
        frmHelp* help = frmHelp::Instance();
        QVERIFY(help && help->isVisible());
        QVERIFY2(help->txtPage->toPlainText().contains(heading), qPrintable(help->CurrentPage().toString()));
        help->close();
    }

    void contentsLinksLeadToPages() {
        ShowHelpContents();
        frmHelp* help = frmHelp::Instance();
        const QString html = help->txtPage->toHtml();
        for (const char* page :
             {"files.html", "stepbystep.html", "tabbed.html", "editing.html", "viewing.html", "panel.html",
              "power.html", "estimates.html", "options.html", "support.html"})
            QVERIFY2(html.contains(QString::fromLatin1(page)), page);
        help->txtPage->setSource(QUrl(QStringLiteral("qrc:/vantrel/help/files.html")));
        QVERIFY(help->txtPage->toPlainText().contains(QStringLiteral("Export Dxf File")));
        help->close();
    }

    void searchListsThePagesHoldingEveryWord() {
        ShowHelpSearch();
        frmHelp* help = frmHelp::Instance();
        help->Search(QStringLiteral("undo remove"));
        QVERIFY(help->lstFound->count() >= 1);
        QCOMPARE(help->lstFound->item(0)->text(), QStringLiteral("Undo, redo and remove"));
        help->Search(QStringLiteral("nosuchwordanywhere"));
        QCOMPARE(help->lstFound->count(), 0);
        help->close();
    }

    // Help opens beside a window that asks for it, on the side with the most room, and over
    // the drawing of a window that names its drawing; it is never larger than the screen.
    void helpOpensBesideItsCaller_data() {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("caller");
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("beside");
        // A value prompt (456 x 340) centred on each screen, and one near the right edge.
        QTest::newRow("prompt, 1920x1080")
            << QRect(0, 0, 1920, 1040) << QRect(732, 350, 456, 340) << true << true;
        QTest::newRow("prompt, 1280x720")
            << QRect(0, 0, 1280, 690) << QRect(412, 175, 456, 340) << true << true;
        QTest::newRow("prompt at the right edge")
            << QRect(0, 0, 1280, 690) << QRect(820, 100, 456, 340) << true << true;
        // An editor filling nine tenths of the screen has no room beside it.
        QTest::newRow("editor, 1280x720")
            << QRect(0, 0, 1280, 690) << QRect(64, 34, 1152, 621) << true << false;
        // The main window's drawing: over it.
        QTest::newRow("drawing") << QRect(0, 0, 1920, 1040) << QRect(300, 80, 1600, 900) << false << false;
    }
    void helpOpensBesideItsCaller() {
        QFETCH(QRect, work);
        QFETCH(QRect, caller);
        QFETCH(bool, window);
        QFETCH(bool, beside);
        const QSize least(400, 300);
        const QRect place = HelpPlacement(caller, window, work, QSize(760, 520), least);
        QVERIFY(work.contains(place));
        QVERIFY(place.width() >= least.width() && place.height() >= least.height());
        QCOMPARE(!place.intersects(caller), beside);
        if (!beside)
            QCOMPARE(place.topLeft(), caller.topLeft());
    }

    // A prompt's Help opens beside the prompt, at the contents.
    void aPromptsHelpOpensBesideIt() {
        testing::FakePlatform fake;
        fake.screen.available = QRect(0, 0, 1280, 720);
        QDialog prompt;
        prompt.setFixedSize(456, 340);
        prompt.move(412, 190);
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        ShowHelpContents(&prompt);
        frmHelp* help = frmHelp::Instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->CurrentPage(), HelpTopicUrl(kHelpContents));
        QVERIFY2(!help->frameGeometry().intersects(prompt.frameGeometry()),
                 qPrintable(QStringLiteral("help at %1,%2").arg(help->x()).arg(help->y())));
        help->close();
    }
};

VANTREL_QTEST_MAIN(FrmHelpTest)
#include "frmHelp_qtest.moc"
