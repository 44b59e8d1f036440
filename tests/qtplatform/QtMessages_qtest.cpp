// The message boxes of the running program: a short message still shows its title whole, Enter
// answers a question with its default button, and every message stands over the window that is
// active when it is asked (a window manager on a virtual screen runs the same scenarios through
// the real windows: MessagePlacement_wmtest).
#include "platform/MessagePlacement.h"
#include "qtplatform/QtPlatform.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;

// A number as long as the largest a saw file can hold, written with thousands commas.
QString LongNumber() {
    QString digits = QStringLiteral("179,769,313,486,231,570");
    while (digits.size() < 309 + 102)
        digits += QStringLiteral(",000");
    return digits;
}

// Shows `text` in a message box of `service` and hands the box and its label (null where the box
// has none) to `look` as soon as the box is up; the box is closed after.
void ShowAndLook(QtMessageService& service, const QString& text,
                 const std::function<void(QMessageBox*, QLabel*)>& look) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll.stop();
        look(box, box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        box->accept();
    });
    poll.start();
    service.show(QStringLiteral("Vantrel"), text, MsgIcon::None, MsgButtons::Ok);
}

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
    // No for one whose Yes sends or writes what cannot be cut, with or without a Cancel.
    void enterAnswersTheDefaultButton_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no") << int(MsgButtons::YesNo) << int(MsgAnswer::Yes);
        QTest::newRow("yes/no, No the default") << int(MsgButtons::YesNoDefaultNo) << int(MsgAnswer::No);
        QTest::newRow("yes/no/cancel") << int(MsgButtons::YesNoCancel) << int(MsgAnswer::Yes);
        QTest::newRow("yes/no/cancel, No the default")
            << int(MsgButtons::YesNoCancelDefaultNo) << int(MsgAnswer::No);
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

    // Every message and question is parented to the window active when it is asked and centred
    // on it: the main window, a modal dialog over it, or, when no window is active (the
    // activation has not come back yet), the window that was active last.
    void aMessageStandsOverTheWindowItIsAskedOver_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("the main window") << 0;
        QTest::newRow("a modal dialog over it") << 1;
        QTest::newRow("no window active") << 2;
        QTest::newRow("a window near the screen's corner") << 3;
    }
    void aMessageStandsOverTheWindowItIsAskedOver() {
        QFETCH(int, row);
        QtMessageService service;
        QWidget main;
        main.setWindowTitle(QStringLiteral("Vantrel"));
        main.setGeometry(row == 3 ? QRect(0, 0, 260, 160) : QRect(100, 80, 560, 400));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog dialog(&main);
        QWidget* over = &main;
        if (row == 1) {
            dialog.setGeometry(380, 300, 300, 200);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            over = &dialog;
        }
        if (row == 2)
            QApplication::setActiveWindow(nullptr);
        QPointer<QWidget> parent;
        QRect frame;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            parent = box->parentWidget();
            frame = box->frameGeometry();
            box->reject();
        });
        poll.start();
        service.show(QStringLiteral("Vantrel"), QStringLiteral("Not a valid equation!"), MsgIcon::None,
                     MsgButtons::Ok);
        QCOMPARE(parent.data(), over);
        const QRect screen = over->screen()->availableGeometry();
        const QPoint want = CentredOver(over->frameGeometry(), frame.size(), screen);
        QVERIFY2((frame.topLeft() - want).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box at %1,%2, wanted at %3,%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(want.x())
                                .arg(want.y())));
        QVERIFY(screen.contains(frame) || frame.width() > screen.width());
        if (row != 3)
            QVERIFY((frame.center() - over->frameGeometry().center()).manhattanLength() <= 2);
    }

    // A word longer than the box is wide (a number of 309 digits a saw file can hold) wraps
    // inside the box, and the box still shows the text as it was written.
    void aLongNumberWrapsInsideTheBox() {
        const QString text = QStringLiteral("Drawing the saw changed these values:\n\n3rd Gullet Radius: ") +
                             LongNumber() + QStringLiteral(".000\n\nSave the saw to keep them.");
        QtMessageService service;
        QString shown;
        QString fault;
        ShowAndLook(service, text, [&](QMessageBox* box, QLabel* label) {
            if (label == nullptr) {
                fault = QStringLiteral("no label");
                return;
            }
            shown = label->text();
            // Every line the label lays out fits the label, and the label the box.
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            const int width = label->contentsRect().width();
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                if (line.naturalTextWidth() > width + 1)
                    fault = QStringLiteral("a line of %1 px in a label %2 px wide")
                                .arg(line.naturalTextWidth())
                                .arg(width);
            }
            layout.endLayout();
            if (!box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size())))
                fault = QStringLiteral("the label runs past the box");
            if (box->width() > box->screen()->availableGeometry().width())
                fault = QStringLiteral("the box is wider than the screen");
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(shown.remove(QChar(0x200B)), text);
    }

    // Text copied from a message box is the message as written: the places the box made for a
    // long number to break are not copied with it. Selected whole, or in part.
    void copiedTextIsTheMessageAsWritten() {
        const QString text =
            QStringLiteral("3rd Gullet Radius: ") + LongNumber() + QStringLiteral(".000 is too long");
        QtMessageService service;
        QString whole;
        QString part;
        QString fault;
        ShowAndLook(service, text, [&](QMessageBox*, QLabel* label) {
            if (label == nullptr || !(label->textInteractionFlags() & Qt::TextSelectableByMouse)) {
                fault = QStringLiteral("the text cannot be selected");
                return;
            }
            QClipboard* clipboard = QGuiApplication::clipboard();
            // What the clipboard holds once the copy has settled (or after a while, as it is).
            const auto copied = [clipboard](const QString& before) {
                static_cast<void>(QTest::qWaitFor([&] {
                    const QString now = clipboard->text();
                    return now != before && !now.contains(QChar(0x200B));
                }));
                return clipboard->text();
            };
            clipboard->clear();
            label->setFocus();
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            whole = copied(QString());
            // Part of it, from inside the number.
            label->setSelection(30, 200);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            part = copied(whole);
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(whole, text);
        QVERIFY2(text.contains(part) && part.size() > 100, qPrintable(part));
    }

    // The question a save dialog asks before it replaces a file stands over that dialog, and
    // Enter answers Yes: the file is chosen. No leaves the dialog open.
    void theReplaceQuestionStandsOverTheSaveDialog() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = folder.filePath(QStringLiteral("blade.pdf"));
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget main;
        main.setGeometry(100, 80, 560, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QtFileChooser chooser;
        QPointer<QWidget> dialog;
        QPointer<QWidget> parent;
        QRect frame;
        QRect over;
        int questions = 0;
        bool defaultYes = false;
        bool entered = false; // Enter pressed in the dialog since the last question
        QPointer<QMessageBox> answered;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (box == answered)
                    return;
                answered = box;
                ++questions;
                parent = box->parentWidget();
                frame = box->frameGeometry();
                over = parent ? parent->frameGeometry() : QRect();
                defaultYes = box->defaultButton() == box->button(QMessageBox::Yes);
                // The first time No, which leaves the dialog open; then Enter. The keys go from
                // the event loop, as the poll waits while the dialog it opens is open.
                if (questions == 1) {
                    entered = false;
                    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::No)->click(); });
                } else {
                    entered = false;
                    QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
                }
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr && !entered) {
                entered = true;
                dialog = files;
                // Still open after Enter answered the second question: nothing was chosen.
                if (questions >= 2)
                    QTimer::singleShot(0, files, [files] { files->reject(); });
                else
                    QTimer::singleShot(0, files, [files] {
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : files,
                                        Qt::Key_Return);
                    });
            }
        });
        poll.start();
        FileChoice choice;
        choice.title = QStringLiteral("Print to PDF File");
        choice.folder = folder.path();
        choice.fileName = QStringLiteral("blade.pdf");
        choice.filter = QStringLiteral("PDF files (*.pdf)");
        const std::optional<QString> path = chooser.chooseSave(choice);
        poll.stop();
        QVERIFY(path.has_value());
        QCOMPARE(QFileInfo(*path).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());
        QCOMPARE(questions, 2);
        QVERIFY(defaultYes);
        QCOMPARE(parent.data(), dialog.data());
        QVERIFY2((frame.center() - over.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("question at %1,%2, dialog centre %3,%4")
                                .arg(frame.center().x())
                                .arg(frame.center().y())
                                .arg(over.center().x())
                                .arg(over.center().y())));
    }
};

VANTREL_QTEST_MAIN(QtMessagesTest)
#include "QtMessages_qtest.moc"
