// The file dialogs of the running program, through the main window's commands: the desktop's
// where the platform offers its own (a fake one here), for saving and opening alike, with its
// own question before a file is replaced; Qt's own where it offers none, whose question stands
// over it with Yes for Enter; and after either closes the keyboard is back in the main window.
// (A window manager on a virtual screen runs the question through the real windows:
// MessagePlacement_wmtest.)
#include "../mainwindow/ViewerFixture.h"
#include "../mainwindow/ViewerSaws.h"
#include "document/SawFile.h"
#include "printing/frmPrinter.h"
#include "qtplatform/QtPlatform.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A desktop that offers file dialogs of its own (or none): it records what it was asked and
// answers from a script, a cancel when the script is done.
class FakeDesktopDialogs final : public DesktopFileDialogs {
public:
    struct Asked {
        bool save;
        QPointer<QWidget> over;
        FileChoice choice;
    };
    bool offers = true;
    std::vector<Asked> asked;
    QStringList answers; // an empty answer is a cancel

    bool offered() const override { return offers; }
    std::optional<QString> chooseOpen(QWidget* over, const FileChoice& choice) override {
        asked.push_back({false, over, choice});
        return next();
    }
    std::optional<QString> chooseSave(QWidget* over, const FileChoice& choice) override {
        asked.push_back({true, over, choice});
        return next();
    }

private:
    std::optional<QString> next() {
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

// Notes every file dialog of Qt's own that comes up while it lives, and cancels it.
class QtDialogWatch : public QObject {
public:
    int seen = 0;
    QtDialogWatch() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                dialog != nullptr && dialog->isVisible()) {
                ++seen;
                dialog->reject();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The main window with the program's file chooser over the fake desktop.
struct Chosen {
    ViewerFixture f;
    FakeDesktopDialogs desktop;
    QtFileChooser chooser{&desktop};
    Chosen() {
        platform().setFiles(&chooser);
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w()));
        f.w().CurrentSaw = WholeSaw();
        f.w().RebuildAllEntities();
        Settings().CurrentSawDir = f.folder.path() + QLatin1Char('/');
        Settings().CurrentDxfDir = f.folder.path() + QLatin1Char('/');
    }
};

// Chooses the PDF file entry of the print dialog the next print command opens, and OK.
void PrintToAPdfFile() {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmPrinterPage*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->SelectPrinterEntry(dialog->cboPrinters->findText(QStringLiteral("PDF file")));
        dialog->cmdOK_Click();
    });
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Where the platform offers a dialog of its own, every command takes it: the three that
    // save, each leaving the question before a file is replaced to it, and the one that opens.
    // No dialog of Qt's own comes up, and the file chosen is the one written or read.
    void theDesktopsDialogIsTakenWhereThePlatformOffersOne_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("file");
        QTest::newRow("Save Saw As") << "mnuItemSaveAs" << true << "blade.saw";
        QTest::newRow("Save Saw of an untitled saw") << "mnuItemSave" << true << "new.saw";
        QTest::newRow("Export Dxf File") << "mnuItemExport" << true << "blade.dxf";
        QTest::newRow("Print to a PDF file") << "mnuItemPrint" << true << "blade.pdf";
        QTest::newRow("Open Saw") << "mnuItemOpen" << false << "existing.saw";
    }
    void theDesktopsDialogIsTakenWhereThePlatformOffersOne() {
        QFETCH(QString, command);
        QFETCH(bool, save);
        QFETCH(QString, file);
        Chosen c;
        const QString path = c.f.Path(file);
        if (!save) {
            SawData saw = WholeSaw();
            QVERIFY(SaveSawFile(saw, path));
        }
        c.desktop.answers.push_back(path);
        QtDialogWatch watch;
        if (command == QLatin1String("mnuItemPrint"))
            PrintToAPdfFile();
        c.f.w().action(command)->trigger();
        QCOMPARE(watch.seen, 0);
        QCOMPARE(c.desktop.asked.size(), std::size_t(1));
        const FakeDesktopDialogs::Asked& asked = c.desktop.asked.front();
        QCOMPARE(asked.save, save);
        QVERIFY2(asked.over.data() == &c.f.w(), asked.over ? asked.over->metaObject()->className() : "none");
        QCOMPARE(asked.choice.overwritePrompt, save);
        if (command == QLatin1String("mnuItemPrint"))
            QCOMPARE(c.f.fakes.printer.lastJob().setup.pdfFile, path);
        else if (save)
            QVERIFY(QFile::exists(path));
        else
            QCOMPARE(Settings().CurrentSawFile, file);
        QTRY_COMPARE(QApplication::activeWindow(), &c.f.w());
    }

    // Where the platform offers none, Qt's own dialog comes up. Saving onto a file that is
    // there asks over that dialog, Enter answers Yes, the file is replaced, and the keyboard is
    // back in the main window: the next key goes to it.
    void qtsOwnDialogAsksOverItselfAndGivesTheKeyboardBack() {
        Chosen c;
        c.desktop.offers = false;
        const QString existing = c.f.Path(QStringLiteral("existing.saw"));
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        Settings().CurrentSawFile = QStringLiteral("existing.saw");
        QFileDialog* dialog = nullptr; // gone once the command ends
        bool ownDialog = false;
        QWidget* askedOver = nullptr;
        bool yesForEnter = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                poll.stop();
                askedOver = box->parentWidget();
                yesForEnter = box->defaultButton() == box->button(QMessageBox::Yes);
                QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr && !dialog) {
                dialog = files;
                ownDialog = files->testOption(QFileDialog::DontUseNativeDialog) && files->itemDelegate() != nullptr;
                QTimer::singleShot(0, files, [files] {
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : files, Qt::Key_Return);
                });
            }
        });
        poll.start();
        c.f.w().action(QStringLiteral("mnuItemSaveAs"))->trigger();
        poll.stop();
        QVERIFY(dialog != nullptr);
        QVERIFY(ownDialog);
        QVERIFY(c.desktop.asked.empty());
        QCOMPARE(askedOver, dialog);
        QVERIFY(yesForEnter);
        const SawFileRead read = ReadSawFile(existing);
        QCOMPARE(int(read.Outcome), int(SawFileOutcome::Opened));
        QCOMPARE(read.Saw.Diameter, WholeSaw().Diameter);
        QTRY_COMPARE(QApplication::activeWindow(), &c.f.w());
    }
};

VANTREL_QTEST_MAIN(FileDialogsTest)
#include "FileDialogs_qtest.moc"
