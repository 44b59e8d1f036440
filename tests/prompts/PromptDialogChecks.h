// Checks the yes/no and value dialog tests share: Help opens the help contents, and the status
// line says what the control under the mouse does.
#pragma once

#include "support/Fakes.h"
#include "widgets/PromptDialogParts.h"
#include "widgets/frmHelp.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <initializer_list>

namespace vantrel::testing {

// Help on a dialog shows the help contents and answers nothing.
template <class Dialog> void CheckHelpShowsTheContents() {
    FakePlatform fake;
    Dialog d;
    QTest::mouseClick(d.cmdHelp, Qt::LeftButton);
    frmHelp* help = frmHelp::Instance();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->CurrentPage(), HelpTopicUrl(0));
    help->close();
    QVERIFY(d.Tag().isEmpty());
}

// A mouse move over `control` at `at` (kMiddle: its middle), and the status line's text after it.
struct StatusRow {
    QWidget* control;
    QPoint at;
    QString text;
};
inline const QPoint kMiddle(-1, -1);

// Before each move the status line is set to `mark`; a row whose text is `mark` expects the line
// left as it was.
inline void CheckStatusLine(QLabel* status, const QString& mark, std::initializer_list<StatusRow> rows) {
    for (const StatusRow& r : rows) {
        status->setText(mark);
        const QPoint at = r.at == kMiddle ? r.control->rect().center() : r.at;
        QMouseEvent move(QEvent::MouseMove, at, r.control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(r.control, &move);
        QCOMPARE(status->text(), r.text);
    }
}

} // namespace vantrel::testing
