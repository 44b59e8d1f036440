// Return on a focused button presses it in every dialog that has buttons, as Space does: no
// button is a default button, so without this a keyboard user could reach OK and not press it.
#include "editors/keyways_pinholes/frmRemoveSets.h"
#include "editors/slots/frmRemoveSlots.h"
#include "powerwindows/frmPowerEst.h"
#include "printing/frmPrinter.h"
#include "support/Fakes.h"
#include "widgets/frmAbout.h"
#include "widgets/frmCfg.h"
#include "support/QtTestMain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;

using MakeDialog = std::function<QDialog*()>;
// Registers the maker type so QTest data rows can carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(MakeDialog)

class EveryDialogButtonsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row runs with the C locale as default, so any number text a dialog shows does not vary
    // with the machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    void returnPressesTheFocusedButton_data() {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("button");
        // Each row names a dialog to build and the object name of the push button to press in it.
        auto row = [](const char* name, MakeDialog make, const char* button) {
            QTest::newRow(name) << make << QString::fromLatin1(button);
        };
        row("remove keyways", [] { return new frmRemoveKeyways; }, "cmdCancel");
        row("remove pinholes", [] { return new frmRemovePinholes; }, "cmdOK");
        row("remove slots", [] { return new frmRemoveSlots; }, "cmdCancel");
        row("power estimates", [] { return new frmPowerEst; }, "cmdOK");
        row("printer", [] { return new frmPrinter; }, "cmdOK");
        row("printer and pages", [] { return new frmPrinterPage; }, "cmdCancel");
        row("about", [] { return new frmAbout; }, "cmdOK");
        row("options", [] { return new frmCfg; }, "cmdCancel");
    }
    void returnPressesTheFocusedButton() {
        QFETCH(MakeDialog, make);
        QFETCH(QString, button);
        testing::FakePlatform fakes;
        // The dialog has no parent; the unique_ptr deletes it when the row ends.
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* b = dialog->findChild<QPushButton*>(button);
        QVERIFY(b != nullptr);
        // The button must be neither default nor auto-default, or Return would reach it through
        // the dialog's default button and the row would not test the focused-button path.
        QVERIFY(!b->isDefault() && !b->autoDefault());
        QSignalSpy clicked(b, &QPushButton::clicked);
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
        // Exactly one click: acting on both the press and the release of Return would count two.
        QCOMPARE(clicked.count(), 1);
        // The press must bring up no message through the fake platform.
        QCOMPARE(fakes.messages.shown.size(), std::size_t(0));
    }
};


VANTREL_QTEST_MAIN(EveryDialogButtonsTest)
#include "EveryDialogButtons_qtest.moc"
