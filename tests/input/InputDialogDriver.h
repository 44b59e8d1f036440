// Drives the tabbed input dialog in a test as a user does: a viewer that records what OK hands
// over, and a driver that focuses, types, presses Enter and leaves.
#pragma once

#include "document/Handover.h"
#include "document/Settings.h"
#include "input/frmInputData.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace vantrel::testing {

// The message of a box whose text is no number.
inline const QString kNotValidEquation = QStringLiteral("Not a valid equation!");

class RecordingViewer final : public ViewerPort {
public:
    int inputTaken = 0;
    SawData taken{};
    bool SetToothInfo() override { return true; }
    void SetBoreInfo() override {}
    void SetPinholeInfo() override {}
    void SetKeywayInfo() override {}
    void SetVariableInfo() override {}
    void SetSlotInfo() override {}
    void SetInputInfo() override {
        ++inputTaken;
        taken = TransferSaw;
    }
    void SetPowerInfo() override {}
    void SetGeneralInfo() override {}
    void SetUndoRedoEnabled(bool, bool) override {}
};

// Fills a dialog the way a user does: focus a control, type, Enter or leave.
struct Driver {
    frmInputData& d;

    QLineEdit* box(const char* name) const { return d.box(QString::fromLatin1(name)); }
    QComboBox* list(const char* name) const { return d.list(QString::fromLatin1(name)); }
    QString text(const char* name) const { return box(name)->text(); }
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        // An editable list types into its own line edit.
        if (f != nullptr && qobject_cast<QComboBox*>(f->parentWidget()) != nullptr)
            f = f->parentWidget();
        return f == nullptr ? QString() : f->objectName();
    }
    // The user clicks into a control: its tab comes forward first.
    void go(const char* name) {
        // Focus events reach only the active window.
        if (!d.isActiveWindow()) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QApplication::setActiveWindow(&d);
        }
        QWidget* c = d.control(QString::fromLatin1(name));
        QWidget* page = c;
        while (page != nullptr && page->parentWidget() != nullptr &&
               qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()) == nullptr)
            page = page->parentWidget();
        d.InputSawData->setCurrentWidget(page);
        c->setFocus(Qt::MouseFocusReason);
    }
    void type(const char* name, const QString& t) {
        go(name);
        QLineEdit* b = box(name);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, t);
    }
    void enter(const char* name) {
        QWidget* c = d.control(QString::fromLatin1(name));
        if (auto* l = qobject_cast<QComboBox*>(c); l != nullptr && l->lineEdit() != nullptr)
            c = l->lineEdit();
        QTest::keyClick(c, Qt::Key_Return);
    }
    // Leaves the focused control for one that takes no part in the entry.
    void leave() { d.cmdCancel->setFocus(Qt::MouseFocusReason); }
    void typeEnter(const char* name, const QString& t) {
        type(name, t);
        enter(name);
    }
    void typeLeave(const char* name, const QString& t) {
        type(name, t);
        leave();
    }
    void choose(const char* name, const QString& entry) {
        QComboBox* l = list(name);
        d.SelectEntry(l, l->findText(entry));
    }
};

struct Dialog {
    FakePlatform fakes;
    RecordingViewer viewer;
    std::unique_ptr<frmInputData> dlg;

    Dialog() {
        Settings().DisplayPlaces = 3;
        Settings().DecimalPlaces = 5;
        QLocale::setDefault(QLocale::c());
        RegisterViewer(&viewer);
        dlg = std::make_unique<frmInputData>();
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    ~Dialog() {
        dlg.reset();
        RegisterViewer(nullptr);
    }
    frmInputData& w() { return *dlg; }
    const SawData& saw() const { return dlg->saw(); }
    Driver in() { return Driver{*dlg}; }
    QStringList messages() const {
        QStringList texts;
        for (const ShownMessage& m : fakes.messages.shown)
            texts << m.text;
        return texts;
    }
};

} // namespace vantrel::testing
