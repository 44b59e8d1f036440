// What a message leaves in a box: once the handling that showed the message is done, the text
// of the editable box that has the focus is selected, so that what the user types next
// replaces it. One window of a box, a list that takes typing and a locked box, each routed
// through the shared control events.
#include "platform/Platform.h"
#include "support/Fakes.h"
#include "widgets/ControlEvents.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

void Activate(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::setActiveWindow(w);
}

// A box, a list that takes typing and a locked box; Enter released in any of them runs
// `entered` for that control.
struct Window {
    FakePlatform fakes;
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QLineEdit* locked = new QLineEdit(&window);
    std::function<void(QWidget*)> entered;

    Window() {
        box->setObjectName(QStringLiteral("box"));
        list->setObjectName(QStringLiteral("list"));
        list->setEditable(true);
        locked->setObjectName(QStringLiteral("locked"));
        locked->setReadOnly(true);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(list),
                                 static_cast<QWidget*>(locked)}) {
            layout->addWidget(control);
            ControlEvents::of(control).enter = [this, control] {
                if (entered)
                    entered(control);
            };
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Activate(&window);
    }
    QLineEdit* edit(QWidget* control) const { return control == list ? list->lineEdit() : static_cast<QLineEdit*>(control); }
};

} // namespace

class MessageLeftTextTest : public QObject {
    Q_OBJECT
private slots:
    // The handler of Enter writes the box (as a refusal puts the value back), with or without
    // a message; the user has typed with the caret at the end. Only a message the user saw
    // leaves the text selected, in a control that takes typing.
    void theTextAMessageLeavesIsSelected_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message"); // "shown", "taking the activation", "silenced", "none"
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("selected");
        const struct {
            const char* name;
            const char* control;
            const char* message;
            const char* left;
            bool selected;
        } rows[] = {
            {"a box, after a message", "box", "shown", " 4.999", true},
            {"a box, after a message that took the activation", "box", "taking the activation", " 4.999", true},
            {"a box left with the typed text", "box", "shown", "abc", true},
            {"a box emptied", "box", "shown", "", false},
            {"a box without a message", "box", "none", " 4.999", false},
            {"a box after a silenced message", "box", "silenced", " 4.999", false},
            {"a list that takes typing", "list", "taking the activation", "Edger Saw", true},
            {"a locked box", "locked", "shown", " 4.999", false},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.control) << QString::fromLatin1(r.message)
                                  << QString::fromLatin1(r.left) << r.selected;
    }
    void theTextAMessageLeavesIsSelected() {
        QFETCH(QString, control);
        QFETCH(QString, message);
        QFETCH(QString, left);
        QFETCH(bool, selected);
        Window w;
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        Activate(&w.window);
        if (message == QLatin1String("taking the activation"))
            w.fakes.messages.whileShown = [&elsewhere] { Activate(&elsewhere); };
        auto* c = w.window.findChild<QWidget*>(control);
        QLineEdit* edit = w.edit(c);
        w.entered = [&](QWidget*) {
            if (message == QLatin1String("silenced")) {
                MessagesSilenced quiet;
                ShowMessage(QStringLiteral("Refused"), QString());
            } else if (message != QLatin1String("none")) {
                ShowMessage(QStringLiteral("Refused"), QString());
            }
            edit->setText(left);
        };
        c->setFocus(Qt::MouseFocusReason);
        edit->setText(QStringLiteral("8"));
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Return);
        w.fakes.messages.whileShown = nullptr;
        Activate(&w.window);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget() == c || QApplication::focusWidget() == edit, true);
        QCOMPARE(edit->text(), left);
        QCOMPARE(edit->hasSelectedText(), selected);
        if (selected) {
            QCOMPARE(edit->selectedText(), left);
            // What is typed next replaces it.
            QTest::keyClicks(edit, QStringLiteral("10.44"));
            QCOMPARE(edit->text(), QStringLiteral("10.44"));
        }
    }

    // A message shown while another window has the focus, or by a handler that closes the window
    // (or takes it apart), selects nothing in it.
    void aMessageElsewhereLeavesTheBoxAlone() {
        Window w;
        w.box->setFocus(Qt::MouseFocusReason);
        w.box->setText(QStringLiteral(" 4.999"));
        w.box->end(false);
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        Activate(&elsewhere);
        ShowMessage(QStringLiteral("Elsewhere"), QString());
        QCoreApplication::processEvents();
        QVERIFY(!w.box->hasSelectedText());

        auto closing = std::make_unique<Window>();
        closing->box->setFocus(Qt::MouseFocusReason);
        closing->box->setText(QStringLiteral(" 4.999"));
        closing->entered = [&closing](QWidget*) {
            ShowMessage(QStringLiteral("Closing"), QString());
            closing->window.hide();
        };
        QTest::keyClick(closing->box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!closing->box->hasSelectedText());
        // A window taken apart before the handling is done is not reached either.
        closing->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closing->window));
        Activate(&closing->window);
        closing->box->setFocus(Qt::MouseFocusReason);
        closing->entered = [](QWidget*) { ShowMessage(QStringLiteral("Closing"), QString()); };
        QTest::keyClick(closing->box, Qt::Key_Return);
        closing.reset();
        QCoreApplication::processEvents();
    }
};

VANTREL_QTEST_MAIN(MessageLeftTextTest)
#include "MessageLeftText_qtest.moc"
