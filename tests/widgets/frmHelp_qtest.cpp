// The help window: the contents, the topics opened by number, and the search.
#include "support/Fakes.h"
#include "widgets/frmHelp.h"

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
        QTest::newRow("unknown shows contents") << 9999 << "Contents";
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
        for (const char* page : {"files.html", "editing.html", "viewing.html", "panel.html", "options.html", "support.html"})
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
};

QTEST_MAIN(FrmHelpTest)
#include "frmHelp_qtest.moc"
