// Typed values in every window with value boxes, as one table: the tooth, variable-pitch, bore,
// keyway, pinhole and slot editors, the tabbed dialog's seven tabs, General Information, Power
// Requirements and the value and yes/no dialogs run the same scenarios through the shared
// binder and routing: the Enter that closes a message does nothing more, a bad entry is told
// once, a mode switch drops unconfirmed typing, and after every entry every box shows what the
// window holds, in both modes. The same typing gets the same answer in every window.
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawCodec.h"
#include "document/Settings.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "editors/tooth/frmVariable.h"
#include "features/rules/ClippedTeeth.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/SlotGeneration.h"
#include "features/teeth/ToothCut.h"
#include "input/InputDialogDriver.h"
#include "input/frmInputData.h"
#include "powerwindows/frmGeneral.h"
#include "powerwindows/frmPower.h"
#include "prompts/frmBDialog.h"
#include "prompts/frmCDialog.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"
#include "widgets/ValueBox.h"
#include "widgets/frmHelp.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A saw with something in every section: a Round Back tooth, a round bore with two keyway
// sets, two pinhole sets, an Outside slot set, shop and power data; drawn once, as the main
// window holds it.
SawData EveryValueSaw() {
    SawData s = WorkedExampleSaw(RoundBack);
    s.HasTooth = kOn;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 3;
    s.HasKeyways = kOn;
    s.KeywaySet[0] = KeywaySet{.Sets = 2, .Number = 2, .Width = 0.5, .Depth = 0.25, .FilletRadius = 0.05};
    s.KeywaySet[1] = KeywaySet{.Number = 2, .Width = 0.375, .Depth = 0.2, .StartAngle = 90};
    s.HasPinholes = kOn;
    s.PinholeSet[0] = PinholeSet{.Sets = 2, .Number = 6, .Diameter = 0.5, .BoltCircle = 8};
    s.PinholeSet[1] =
        PinholeSet{.Sets = 2, .Number = 4, .Diameter = 0.375, .BoltCircle = 6, .StartAngle = 45};
    s.HasSlots = kOn;
    s.SlotSet[0] = SlotSet{.Style = OutsideSlot,
                           .Sets = 1,
                           .Number = 4,
                           .HookAngle = 5,
                           .HoleDiameter = 0.5,
                           .BoltCircle = 16,
                           .StartAngle = 45,
                           .Width = 0.25};
    s.HasGeneral = kOn;
    s.General.NumberOfSaws = 2;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 4;
    s.General.FeedRate = 120;
    EntityList list = NewEntityList();
    GenerateTeeth(s, list, true);
    GenerateSlots(s, list);
    return s;
}

// One window under test, open on its saw and shown.
struct Subject {
    std::shared_ptr<QWidget> window;
    ValueBoxGroup* boxes = nullptr;
    // What the window holds, to tell whether anything changed.
    std::function<QByteArray()> held;
    // The window's box of a name.
    std::function<QLineEdit*(const QString&)> box;
    // Puts the focus into a control as the user does.
    std::function<void(QWidget*)> focus;
    // View > Dialog Boxes; unset in a window of one mode.
    std::function<void()> toggleMode;
    // The picture the window shows for the focused value; unset in a window without one.
    std::function<QString()> picture;
};

void Activate(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::setActiveWindow(w);
}

void FocusPlainly(QWidget* w) {
    w->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

template <class Editor> Subject EditorSubject(std::shared_ptr<Editor> ed, std::function<QByteArray()> held) {
    Subject s;
    s.window = ed;
    s.boxes = &ed->Boxes();
    s.held = std::move(held);
    s.box = [ed](const QString& name) { return ed->template findChild<QLineEdit*>(name); };
    s.focus = FocusPlainly;
    s.toggleMode = [ed] { ed->action(QStringLiteral("mnuItemDialogBoxes"))->trigger(); };
    Activate(ed.get());
    return s;
}

QByteArray Packed(const SawData& saw) {
    return PackSawData(saw);
}

Subject ToothEditor() {
    auto ed = std::make_shared<frmToothEd>();
    TransferToToothEditor(EveryValueSaw(), *ed);
    return EditorSubject(ed, [ed] { return Packed(ed->ToothSaw); });
}

Subject BoreEditor() {
    auto ed = std::make_shared<frmBoreEd>();
    TransferToBoreEditor(EveryValueSaw(), *ed);
    return EditorSubject(ed, [ed] {
        SawData s = ed->EditorSaw;
        s.Bore = ed->WorkBore;
        return Packed(s);
    });
}

// The bore editor on a lobe-spline bore, whose number of lobes is a whole field.
Subject LobeBoreEditor() {
    SawData saw = EveryValueSaw();
    saw.HasKeyways = kOff;
    saw.Bore = BoreData{};
    saw.Bore.BoreStyle = LobeSpline;
    saw.Bore.MajorDiameter = 5;
    saw.Bore.MinorDiameter = 4.5;
    saw.Bore.LobeDiameter = 0.53;
    saw.Bore.NumLobes = 20;
    auto ed = std::make_shared<frmBoreEd>();
    TransferToBoreEditor(saw, *ed);
    return EditorSubject(ed, [ed] {
        SawData s = ed->EditorSaw;
        s.Bore = ed->WorkBore;
        return Packed(s);
    });
}

Subject KeywayEditor() {
    auto ed = std::make_shared<frmKeywayEd>();
    TransferToKeywayEditor(EveryValueSaw(), *ed);
    return EditorSubject(ed, [ed] {
        SawData s;
        s.KeywaySet = ed->WorkKeyways;
        return Packed(s);
    });
}

Subject PinholeEditor() {
    auto ed = std::make_shared<frmPinholeEd>();
    TransferToPinholeEditor(EveryValueSaw(), *ed);
    return EditorSubject(ed, [ed] {
        SawData s;
        std::copy(ed->WorkPinholes.begin(), ed->WorkPinholes.end(), s.PinholeSet.begin());
        return Packed(s);
    });
}

Subject SlotEditor() {
    auto ed = std::make_shared<frmSlotEd>();
    TransferToSlotEditor(EveryValueSaw(), *ed);
    return EditorSubject(ed, [ed] { return Packed(ed->SlotSaw); });
}

// The slot editor on Simple slots, whose hole must lie below the gullet.
Subject SimpleSlotEditor() {
    SawData saw = EveryValueSaw();
    saw.SlotSet[0] = SlotSet{.Style = SimpleSlot,
                             .Sets = 1,
                             .Number = 4,
                             .HoleDiameter = 0.375,
                             .StartAngle = 45,
                             .Width = 0.125,
                             .TotalLength = 1.5};
    auto ed = std::make_shared<frmSlotEd>();
    TransferToSlotEditor(saw, *ed);
    return EditorSubject(ed, [ed] { return Packed(ed->SlotSaw); });
}

Subject VariablePitch() {
    SawData saw = WorkedExampleSaw(RoundBack);
    saw.HasTooth = kOn;
    saw.NumTeeth = 24;
    auto w = std::make_shared<frmVariable>();
    w->Tag = kVariableTagViewer;
    TransferToVariableEditor(saw, *w, w->Tag);
    Subject s;
    s.window = w;
    s.boxes = &w->Boxes();
    s.held = [w] {
        QByteArray b = Packed(w->Model().Saw());
        for (double a : w->Model().ToothAngle)
            b += QByteArray::number(a, 'g', 17);
        for (double d : w->Model().ToothDepth)
            b += QByteArray::number(d, 'g', 17);
        return b;
    };
    s.box = [w](const QString& name) { return w->findChild<QLineEdit*>(name); };
    s.focus = FocusPlainly;
    Activate(w.get());
    return s;
}

Subject GeneralWindow() {
    auto w = std::make_shared<frmGeneral>();
    TransferToGeneralEditor(EveryValueSaw(), *w);
    Subject s;
    s.window = w;
    s.boxes = &w->Boxes();
    s.held = [w] { return Packed(w->saw()); };
    s.box = [w](const QString& name) { return w->findChild<QLineEdit*>(name); };
    s.focus = FocusPlainly;
    s.picture = [w] { return w->pictureKey(); };
    Activate(w.get());
    return s;
}

Subject PowerWindow() {
    auto w = std::make_shared<frmPower>();
    TransferToPowerEditor(EveryValueSaw(), *w);
    Subject s;
    s.window = w;
    s.boxes = &w->Boxes();
    s.held = [w] { return Packed(w->saw()); };
    s.box = [w](const QString& name) { return w->findChild<QLineEdit*>(name); };
    s.focus = FocusPlainly;
    Activate(w.get());
    return s;
}

// The tabbed dialog with the choices a tab needs before its boxes take values.
Subject TabbedDialog(const std::function<void(Driver&)>& prepare) {
    Settings().DisplayPlaces = 3;
    auto d = std::make_shared<frmInputData>();
    Subject s;
    s.window = d;
    s.boxes = &d->fields().boxes();
    s.held = [d] { return Packed(d->saw()); };
    s.box = [d](const QString& name) { return d->box(name); };
    s.picture = [d] { return d->pictureKey(); };
    s.focus = [d](QWidget* w) {
        Driver in{*d};
        in.go(w->objectName().toLatin1().constData());
        QCoreApplication::processEvents();
    };
    Activate(d.get());
    Driver in{*d};
    if (prepare)
        prepare(in);
    return s;
}

void ChooseSquareBack(Driver& in) {
    in.go("cboToothStyle");
    in.choose("cboToothStyle", QStringLiteral("Square Back"));
}

void RoundBoreOf3(Driver& in) {
    in.go("cboBoreStyle");
    in.choose("cboBoreStyle", QStringLiteral("Round Bore"));
    in.typeEnter("txtBoreDia", QStringLiteral("3"));
}

void SimpleSlots(Driver& in) {
    ChooseSquareBack(in);
    in.go("cboSlotStyle(0)");
    in.choose("cboSlotStyle(0)", QStringLiteral("Simple Slot"));
}

// Shows the Power Requirements window's one message of its own: View Results, pressed with
// Return, before a percent is chosen.
void ViewWithoutPercent(Subject& s) {
    auto* view = s.window->findChild<QPushButton*>(QStringLiteral("cmdView"));
    s.focus(view);
    QTest::keyClick(view, Qt::Key_Return);
}

// What a box shows after a text that is no valid expression: the stored value again, the text
// as typed, or nothing.
enum class BadBox { Stored, Typed, Empty };

// A row of the table: a window, an entry it takes (typed, and answered in a prompt in dialog
// mode), an entry that brings a message, and a text that is no valid expression.
struct Case {
    const char* name;
    std::function<Subject()> open;
    bool AppSettings::*dialogMode = nullptr; // the window's mode setting; none for one mode
    const char* entryBox;
    const char* entryText;
    double answer; // the same box answered in its prompt (dialog mode)
    const char* toldBox;
    const char* toldText; // an entry answered with one message
    const char* badBox;   // takes "((1", told "Not a valid equation!" once
    // Instead of typing toldText into toldBox: what else brings the window's message.
    void (*tell)(Subject&) = nullptr;
    // The bad box's own "Not a valid value" follows the evaluator's message.
    bool badIsNoValidValue = false;
    // What the bad box shows after its Enter, and after it is left.
    BadBox afterBad = BadBox::Stored;
    BadBox afterLeaving = BadBox::Stored;
    // Help > Contents answers F1.
    bool contentsOnF1 = false;
    // Tab walks an order of the window's own, not the screen's (tested with the window).
    bool ownTabOrder = false;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"tooth editor", ToothEditor, &AppSettings::ToothShapeDialog, "txtHook", "22", 21, "txtNumTeeth", "2",
         "txtClear", nullptr, true},
        {"variable pitch", VariablePitch, nullptr, "txtToothAngle(0)", "15.5", 0, "txtToothAngle(1)", "abc",
         "txtToothSpace(0)"},
        {"bore editor", BoreEditor, &AppSettings::BoreDialog, "txtDiameter", "3.5", 3.25, "txtDiameter", "-2",
         "txtDiameter", nullptr, false, BadBox::Stored, BadBox::Stored, true},
        // The hub-set and slot editors empty a box whose text is no expression; leaving it shows
        // the value again.
        {"keyway editor", KeywayEditor, &AppSettings::KeywayDialog, "txtStartAngle_1", "170", 170,
         "txtNumber_0", "300", "txtWidth_0", nullptr, false, BadBox::Empty, BadBox::Stored, true},
        {"pinhole editor", PinholeEditor, &AppSettings::PinholeDialog, "txtStartAngle_0", "370", 370,
         "txtNumber_1", "30", "txtDiameter_0", nullptr, false, BadBox::Empty, BadBox::Stored, true},
        {"slot editor", SlotEditor, &AppSettings::SlotDialog, "txtStartAngle", "1", 1, "txtNumber", "-1",
         "txtHookAngle", nullptr, false, BadBox::Empty, BadBox::Stored},
        // The tabbed dialog's rows keep the text, rewrite the box or empty it, each as its own.
        {"tabbed dialog, General", [] { return TabbedDialog({}); }, nullptr, "txtPlateThick", "0.125", 0,
         "txtPlateThick", "abc", "txtKerf", nullptr, false, BadBox::Typed, BadBox::Typed},
        {"tabbed dialog, Power Requirements", [] { return TabbedDialog({}); }, nullptr, "txtHPSawOD", "20", 0,
         "txtHPSawOD", "((", "txtHPToothWidth", nullptr, false, BadBox::Typed, BadBox::Typed},
        {"tabbed dialog, Tooth Shape", [] { return TabbedDialog(ChooseSquareBack); }, nullptr, "txtDiameter",
         "20", 0, "txtDiameter", "1e9", "txtGulletRadius", nullptr, false, BadBox::Typed, BadBox::Typed},
        {"tabbed dialog, Bore", [] { return TabbedDialog(RoundBoreOf3); }, nullptr, "txtBoreDia", "2.5", 0,
         "txtBoreDia", "((", "txtBoreDia"},
        {"tabbed dialog, Slots", [] { return TabbedDialog(SimpleSlots); }, nullptr, "txtNumber(0)", "3", 0,
         "txtNumber(0)", "30", "txtHoleDia(0)", nullptr, false, BadBox::Empty, BadBox::Empty},
        {"tabbed dialog, Pinholes", [] { return TabbedDialog({}); }, nullptr, "txtPinNumber(1)", "6", 0,
         "txtPinNumber(1)", "30", "txtPinDiameter(0)", nullptr, false, BadBox::Empty, BadBox::Empty},
        {"tabbed dialog, Keyways", [] { return TabbedDialog(RoundBoreOf3); }, nullptr, "txtKeyNumber(0)", "2",
         0, "txtKeyNumber(0)", "300", "txtKeyWidth(0)", nullptr, false, BadBox::Empty, BadBox::Empty},
        {"General Information", GeneralWindow, nullptr, "txtPlateThick", "0.25", 0, "txtPlateThick", "abc",
         "txtKerf", nullptr, false, BadBox::Typed, BadBox::Typed},
        {"Power Requirements", PowerWindow, nullptr, "txtRPMs", "3000", 0, nullptr, nullptr, "txtRPMs",
         ViewWithoutPercent, false, BadBox::Stored, BadBox::Stored, false, true},
    };
    return cases;
}

// The bore editor on a lobe spline, as a row of its own (its number of lobes is a whole field).
const Case& LobeEditorCase() {
    static const Case lobeEditor{"bore editor, lobe spline", LobeBoreEditor, &AppSettings::BoreDialog,
                                 "txtNumLobes", "30", 30, "txtNumLobes", "((", "txtNumLobes"};
    return lobeEditor;
}

// A row of Cases() by its index; -1 for the lobe-spline bore editor.
const Case& CaseAt(int window) {
    return window == -1 ? LobeEditorCase() : Cases().at(static_cast<std::size_t>(window));
}

// A row of Cases() by its name, or one of the windows opened on another saw: the lobe-spline
// bore editor, the slot editor on Simple slots.
const Case& CaseNamed(const QString& name) {
    static const Case simpleSlots{"slot editor, Simple slots", SimpleSlotEditor, &AppSettings::SlotDialog,
                                  "txtLength", "1.75", 1.75, "txtLength", "0.2", "txtHookAngle"};
    for (const Case* c : {&LobeEditorCase(), &simpleSlots})
        if (name == QLatin1String(c->name))
            return *c;
    for (const Case& c : Cases())
        if (name == QLatin1String(c.name))
            return c;
    qFatal("no window %s", qPrintable(name));
}

struct Run {
    FakePlatform fakes;
    Subject s;
    Run(const Case& c, bool dialog) {
        Settings() = AppSettings{};
        Settings().DisplayPlaces = 3;
        Settings().DecimalPlaces = 5;
        if (c.dialogMode != nullptr)
            Settings().*c.dialogMode = dialog;
        s = c.open();
        fakes.messages.shown.clear();
    }
    QLineEdit* box(const char* name) {
        QLineEdit* b = s.box(QString::fromLatin1(name));
        if (b == nullptr)
            qFatal("no box %s", name);
        return b;
    }
    void typeOver(QLineEdit* b, const QString& text) {
        s.focus(b);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
    }
    void typeEnter(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        typeOver(b, text);
        QTest::keyClick(b, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void tell(const Case& c) {
        if (c.tell != nullptr)
            c.tell(s);
        else
            typeEnter(c.toldBox, QString::fromLatin1(c.toldText));
        QCoreApplication::processEvents();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    std::size_t messages() const { return fakes.messages.shown.size(); }
    QStringList texts() const {
        QStringList t;
        for (ValueBox* b : s.boxes->boxes())
            t << b->text();
        return t;
    }
    // Every box of the window shows what the window holds; a box whose text was told as no
    // valid expression shows what its window says of it (aBadEntryIsToldOnce).
    void everyBoxShowsWhatIsStored(const char* what) {
        for (ValueBox* b : s.boxes->boxes()) {
            if (b->toldBad())
                continue;
            const QByteArray where = QByteArray(what) + ": " + b->box()->objectName().toLatin1() +
                                     " shows \"" + b->text().toLatin1() + "\"";
            QVERIFY2(b->showsStored(), where.constData());
        }
    }
};

// One row per window of the table.
void WindowRows(bool withModesOnly = false) {
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < Cases().size(); ++i)
        if (!withModesOnly || Cases()[i].dialogMode != nullptr)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

const Case& ThisWindow() {
    QFETCH(int, window);
    return Cases().at(static_cast<std::size_t>(window));
}

// ---- The order of the controls on the screen, and the order Tab walks them in ----

// The control a focused widget stands for: a list or a spin box for its own line edit.
QWidget* ControlOf(QWidget* w) {
    QWidget* parent = w != nullptr ? w->parentWidget() : nullptr;
    if (auto* list = qobject_cast<QComboBox*>(parent); list != nullptr && list->lineEdit() == w)
        return list;
    if (qobject_cast<QAbstractSpinBox*>(parent) != nullptr)
        return parent;
    return w;
}

// The controls Tab can reach in a window: shown, enabled, taking the focus by Tab.
QList<QWidget*> TabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (ControlOf(w) != w || w->focusProxy() != nullptr)
            continue; // the line edit inside a list; a tab widget, whose tab bar takes its focus
        stops << w;
    }
    return stops;
}

QRect InWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

bool SameRow(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return 2 * overlap > std::min(a.height(), b.height());
}

// The controls of a window in the order the user reads them: a form of captions and boxes is
// read column by column, each column top to bottom and each row left to right. A column starts
// at the left edge of a caption (the label just left of a control, on its row); a control stands
// in the column whose start is the last one at or left of its own left edge, and a control left
// of every caption (a tab bar) comes first.
QList<QWidget*> ScreenOrder(QWidget* window) {
    const QList<QWidget*> stops = TabStops(window);
    QList<int> starts;
    for (const QWidget* stop : stops) {
        const QRect box = InWindow(stop);
        const QLabel* caption = nullptr;
        for (const QLabel* l : window->findChildren<QLabel*>()) {
            if (l->window() != window || !l->isVisible() || l->text().trimmed().isEmpty())
                continue;
            const QRect r = InWindow(l);
            if (r.left() >= box.left() || r.center().x() >= box.left() || !SameRow(r, box))
                continue;
            if (caption == nullptr || r.left() > InWindow(caption).left())
                caption = l;
        }
        if (caption != nullptr)
            starts << InWindow(caption).left();
    }
    std::sort(starts.begin(), starts.end());
    QList<int> columns; // caption lefts a few pixels apart start one column
    for (int x : starts)
        if (columns.isEmpty() || x - columns.back() > 16)
            columns << x;
    auto columnOf = [&columns](const QWidget* w) {
        const int left = InWindow(w).left();
        int c = 0;
        for (int x : columns)
            if (x <= left + 16)
                ++c;
        return c;
    };
    QList<QWidget*> order = stops;
    std::stable_sort(order.begin(), order.end(), [&](const QWidget* a, const QWidget* b) {
        const int ca = columnOf(a), cb = columnOf(b);
        if (ca != cb)
            return ca < cb;
        const QRect ra = InWindow(a), rb = InWindow(b);
        if (!SameRow(ra, rb))
            return ra.center().y() < rb.center().y();
        return ra.left() < rb.left();
    });
    return order;
}

// Tab pressed from `start` until the focus comes back to it: the controls passed, `start` first.
QList<QWidget*> TabCycle(QWidget* start) {
    QList<QWidget*> cycle;
    start->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* at = ControlOf(QApplication::focusWidget());
    while (at != nullptr && cycle.size() < 200) {
        cycle << at;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        at = ControlOf(QApplication::focusWidget());
        if (at == cycle.front())
            break;
    }
    return cycle;
}

QStringList Names(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* w : controls)
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName());
    return names;
}

// True when the control draws its focus: it looks otherwise without it.
bool FocusShows(QWidget* w) {
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    QCoreApplication::processEvents();
    const QImage plain = w->grab().toImage();
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return focused != plain;
}

} // namespace

class EveryWindowValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // An entry that brings a message: the user closes the message with Enter, whose press goes
    // to the message box and whose release reaches the window's focused box. That release
    // does nothing at all.
    void theEnterThatClosesAMessageDoesNothingMore_data() { WindowRows(); }
    void theEnterThatClosesAMessageDoesNothingMore() {
        const Case& c = ThisWindow();
        Run r(c, false);
        r.tell(c);
        QVERIFY2(r.messages() == 1, c.name);
        const QByteArray held = r.s.held();
        const QStringList texts = r.texts();
        QWidget* focus = r.focused();
        QVERIFY2(focus != nullptr, c.name);
        QTest::keyRelease(focus, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(r.messages() == 1, c.name);
        QVERIFY2(r.s.held() == held, c.name);
        QVERIFY2(r.texts() == texts, c.name);
        QVERIFY2(r.focused() == focus, c.name);
    }

    // A text that is no valid expression is told once (with the box's "Not a valid value" after
    // it where the box has one): the value stays, the box shows what its window says (the
    // stored value again, the text as typed, or nothing), and leaving the box after its Enter
    // tells nothing more.
    void aBadEntryIsToldOnce_data() { WindowRows(); }
    void aBadEntryIsToldOnce() {
        const Case& c = ThisWindow();
        Run r(c, false);
        // In the tabbed dialog merely passing through a box is an entry: the snapshot is
        // taken once the focus is in the bad box.
        r.s.focus(r.box(c.badBox));
        const QByteArray held = r.s.held();
        r.typeEnter(c.badBox, QStringLiteral("((1"));
        // The Power Requirements window reads its entry boxes as numbers: no message there.
        const std::size_t told = QByteArray(c.name) == "Power Requirements" ? 0 : c.badIsNoValidValue ? 2 : 1;
        QVERIFY2(r.messages() == told, c.name);
        if (told >= 1) {
            QCOMPARE(r.fakes.messages.shown.front().text, QStringLiteral("Not a valid equation!"));
            if (c.badIsNoValidValue)
                QCOMPARE(r.fakes.messages.lastText(), QStringLiteral("Not a valid value"));
            QVERIFY2(r.s.held() == held, c.name);
        }
        QLineEdit* bad = r.box(c.badBox);
        ValueBox* b = r.s.boxes->binderOf(bad);
        auto shows = [&](BadBox what, const char* when) {
            const QByteArray where = QByteArray(c.name) + ", " + when + ": \"" + bad->text().toLatin1() + "\"";
            switch (what) {
            case BadBox::Stored:
                QVERIFY2(b->showsStored() && !b->typedIn(), where.constData());
                break;
            case BadBox::Typed:
                QVERIFY2(bad->text() == QStringLiteral("((1"), where.constData());
                break;
            case BadBox::Empty:
                QVERIFY2(bad->text().isEmpty(), where.constData());
                // An emptied box keeps the focus.
                QVERIFY2(QByteArray(when) != "after Enter" || r.focused() == bad, where.constData());
                break;
            }
        };
        shows(c.afterBad, "after Enter");
        if (r.focused() == bad)
            QTest::keyClick(bad, Qt::Key_Tab);
        r.s.window->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY2(r.messages() == told, c.name);
        shows(c.afterLeaving, "after leaving");
    }

    // In dialog mode a click opens a value's prompt; Return and Space released in its locked
    // box open nothing and change nothing.
    void dialogModeKeysOpenNoPrompt_data() { WindowRows(true); }
    void dialogModeKeysOpenNoPrompt() {
        const Case& c = ThisWindow();
        Run r(c, true);
        QLineEdit* b = r.box(c.badBox);
        r.s.focus(b);
        const QByteArray held = r.s.held();
        const QStringList texts = r.texts();
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Space);
        QCoreApplication::processEvents();
        QVERIFY2(r.fakes.prompts.captions.isEmpty(), c.name);
        QVERIFY2(r.messages() == 0, c.name);
        QVERIFY2(r.s.held() == held, c.name);
        QVERIFY2(r.texts() == texts, c.name);
        QVERIFY2(r.focused() == b, c.name);
    }

    // Typing never confirmed with Enter is dropped by a switch of View > Dialog Boxes: the box
    // shows the stored value, in the new mode and back in the old one, and nothing is stored.
    void aModeSwitchDropsUnconfirmedTyping_data() { WindowRows(true); }
    void aModeSwitchDropsUnconfirmedTyping() {
        const Case& c = ThisWindow();
        Run r(c, false);
        const QByteArray held = r.s.held();
        QLineEdit* b = r.box(c.entryBox);
        const QString shown = b->text();
        r.typeOver(b, QStringLiteral("55"));
        r.s.toggleMode();
        QVERIFY2(b->text() == shown, c.name);
        r.s.window->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        r.s.toggleMode();
        QVERIFY2(b->text() == shown, c.name);
        QVERIFY2(r.s.held() == held, c.name);
        r.everyBoxShowsWhatIsStored(c.name);
    }

    // A switch of View > Dialog Boxes leaves the focus on the value it was on, in the control
    // that value shows in the new mode (its box, or its list in typing mode), visible: from the
    // control the window opened on, and from a box the user went to.
    void aModeSwitchKeepsTheFocusOnItsValue_data() { WindowRows(true); }
    void aModeSwitchKeepsTheFocusOnItsValue() {
        const Case& c = ThisWindow();
        Run r(c, true);
        auto valueOf = [&r](QWidget* w) -> ValueBox* {
            for (ValueBox* b : r.s.boxes->boxes())
                if (w != nullptr && (w == b->box() || (b->combo() != nullptr && (w == b->combo() ||
                                                                                   w->parentWidget() == b->combo()))))
                    return b;
            return nullptr;
        };
        QCoreApplication::processEvents();
        QWidget* opened = r.focused();
        for (QWidget* start : {opened, static_cast<QWidget*>(r.box(c.entryBox))}) {
            // A window may open on a control that is no value (the bore editor's style list).
            if (valueOf(start) == nullptr && start == opened)
                continue;
            r.s.focus(start);
            ValueBox* value = valueOf(r.focused());
            QVERIFY2(value != nullptr, c.name);
            // Focus given by the mouse shows as well.
            QVERIFY2(FocusShows(r.focused()), c.name);
            for (int flip = 0; flip < 3; ++flip) {
                r.s.toggleMode();
                QCoreApplication::processEvents();
                QWidget* now = r.focused();
                const QByteArray where = QByteArray(c.name) + ", switch " + QByteArray::number(flip + 1) + ": " +
                                         (now ? now->objectName().toLatin1() : QByteArray("no focus"));
                QVERIFY2(valueOf(now) == value, where.constData());
                QVERIFY2(now->isVisible() && now->hasFocus(), where.constData());
                QVERIFY2(FocusShows(now), where.constData());
            }
            // Clicked into again after another box (a list the user picks from).
            QWidget* again = r.focused();
            r.s.focus(r.box(c.badBox));
            r.s.focus(again);
            QVERIFY2(again->hasFocus() && FocusShows(again), c.name);
        }
    }

    // Tab walks the controls in the order they stand on the screen, round to the first again,
    // in both modes: every window, the tabbed dialog's every tab. A window with an order of its
    // own passes each of its controls once.
    void tabWalksTheControlsInTheirScreenOrder_data() { WindowRows(); }
    void tabWalksTheControlsInTheirScreenOrder() {
        const Case& c = ThisWindow();
        for (bool dialog : {false, true}) {
            if (dialog && c.dialogMode == nullptr)
                continue;
            Run r(c, dialog);
            // The tab of the entry box comes forward.
            r.s.focus(r.box(c.entryBox));
            const QList<QWidget*> shown = ScreenOrder(r.s.window.get());
            QVERIFY2(shown.size() > 2, c.name);
            const QStringList cycle = Names(TabCycle(shown.front()));
            const QByteArray where =
                QByteArray(c.name) + (dialog ? ", dialog mode" : ", typing mode") +
                "\n  Tab:    " + cycle.join(QLatin1Char(' ')).toLatin1() +
                "\n  screen: " + Names(ScreenOrder(r.s.window.get())).join(QLatin1Char(' ')).toLatin1();
            if (c.ownTabOrder) {
                QStringList once = cycle;
                QStringList all = Names(ScreenOrder(r.s.window.get()));
                once.sort();
                all.sort();
                QVERIFY2(once == all, where.constData());
            } else {
                QVERIFY2(cycle == Names(ScreenOrder(r.s.window.get())), where.constData());
            }
        }
    }

    // After a message the picture follows the focus: a message takes the activation from the
    // window, and a move of the focus made while it was up (Enter's move to the next box) is a
    // move like any other once the window is active again.
    void thePictureFollowsTheFocusAfterAMessage_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("picture");
        const struct {
            const char* name;
            int window; // index into Cases()
            const char* box;
            const char* typed;
            int key;
            const char* focus;
            const char* picture;
        } rows[] = {
            {"General Information, plate abc", 13, "txtPlateThick", "abc", Qt::Key_Return, "txtKerf",
             "TipKerf"},
            {"General tab, plate abc", 6, "txtPlateThick", "abc", Qt::Key_Return, "txtKerf", "TipKerf"},
            {"Tooth Shape tab, clearance xyz and Tab", 8, "txtClear", "xyz", Qt::Key_Tab, "txtGulletRadius",
             "GuRadius"},
            {"Tooth Shape tab, 70000 teeth", 8, "txtNumTeeth", "70000", Qt::Key_Return, "txtHook", "Hook"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.window << QString::fromLatin1(r.box) << QString::fromLatin1(r.typed)
                                  << r.key << QString::fromLatin1(r.focus) << QString::fromLatin1(r.picture);
    }
    void thePictureFollowsTheFocusAfterAMessage() {
        QFETCH(int, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, picture);
        const Case& c = Cases().at(static_cast<std::size_t>(window));
        Run r(c, false);
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        r.s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.s.window.get()));
        r.fakes.messages.whileShown = [&elsewhere] {
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        };
        QLineEdit* b = r.box(box.toLatin1().constData());
        r.typeOver(b, typed);
        QTest::keyClick(b, Qt::Key(key));
        r.fakes.messages.whileShown = nullptr;
        QVERIFY(!r.fakes.messages.shown.empty());
        Activate(r.s.window.get());
        QCoreApplication::processEvents();
        QCOMPARE(r.focused()->objectName(), focus);
        QCOMPARE(r.s.picture(), picture);
    }

    // F1 opens Help > Contents in the editors whose menu gives it that key, and only there.
    void helpContentsTakesF1WhereItsMenuSaysSo_data() { WindowRows(true); }
    void helpContentsTakesF1WhereItsMenuSaysSo() {
        const Case& c = ThisWindow();
        Run r(c, false);
        if (frmHelp* old = frmHelp::Instance())
            old->close();
        QCoreApplication::processEvents();
        auto* contents = r.s.window->findChild<QAction*>(QStringLiteral("mnuItemContents"));
        QVERIFY2(contents != nullptr, c.name);
        QCOMPARE(contents->shortcut(), c.contentsOnF1 ? QKeySequence(Qt::Key_F1) : QKeySequence());
        r.s.focus(r.box(c.entryBox));
        QTest::keyClick(r.focused(), Qt::Key_F1);
        QCoreApplication::processEvents();
        const bool opened = frmHelp::Instance() != nullptr && frmHelp::Instance()->isVisible();
        QVERIFY2(opened == c.contentsOnF1, c.name);
        if (opened) {
            QVERIFY(frmHelp::Instance()->CurrentPage().toString().endsWith(QStringLiteral("index.html")));
            frmHelp::Instance()->close();
        }
    }

    // After an entry every box shows what the window holds, corrected values included, typed
    // or answered in a prompt.
    void everyBoxShowsWhatIsStoredAfterAnEntry_data() { WindowRows(); }
    void everyBoxShowsWhatIsStoredAfterAnEntry() {
        const Case& c = ThisWindow();
        for (bool dialog : {false, true}) {
            if (dialog && c.dialogMode == nullptr)
                continue;
            Run r(c, dialog);
            r.everyBoxShowsWhatIsStored(c.name);
            const QByteArray before = r.s.held();
            if (dialog) {
                r.fakes.prompts.answerNumber(c.answer);
                QTest::mouseClick(r.box(c.entryBox), Qt::LeftButton);
            } else {
                r.typeEnter(c.entryBox, QString::fromLatin1(c.entryText));
            }
            QVERIFY2(r.s.held() != before, c.name);
            r.everyBoxShowsWhatIsStored(c.name);
            // And after a typed entry the window answered with a message.
            if (!dialog) {
                r.tell(c);
                r.everyBoxShowsWhatIsStored(c.name);
            }
        }
    }

    // The value dialog: a bad text is told once and the Enter that closed the message accepts
    // nothing; the yes/no dialog: a release whose press went elsewhere answers nothing.
    void thePromptDialogsTakeOnlyTheirOwnEnter() {
        FakePlatform fakes;
        frmCDialog value;
        value.SetupValueDialog(QStringLiteral("Enter it"), {QStringLiteral("1/8")}, 1,
                               QStringLiteral("GuRadius"), QStringLiteral("Gullet Radius"));
        Activate(&value);
        value.txtValue->setText(QStringLiteral("((1"));
        QTest::keyClick(value.txtValue, Qt::Key_Return);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QTest::keyRelease(value.txtValue, Qt::Key_Return);
        QVERIFY(value.isVisible());
        QVERIFY(value.Tag().isEmpty());
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        value.txtValue->setText(QStringLiteral("3/8"));
        QTest::keyClick(value.txtValue, Qt::Key_Return);
        QCOMPARE(value.Tag(), QStringLiteral("0.375"));

        frmBDialog yesNo;
        yesNo.SetupYesNoDialog(QStringLiteral("Seat?"), QStringLiteral("Seat"), QString());
        Activate(&yesNo);
        QTest::keyRelease(yesNo.optYes, Qt::Key_Return);
        QVERIFY(yesNo.isVisible());
        QVERIFY(yesNo.Tag().isEmpty());
        QTest::keyClick(yesNo.optYes, Qt::Key_Return);
        QVERIFY(!yesNo.isVisible());
        QVERIFY(!yesNo.Tag().isEmpty());
    }

    // One answer for the same typing in every window, from one rule: a set's count is its
    // whole part, held to the most with the word, and 0 (the set emptied) for a negative count;
    // a tooth count is its whole part.
    void theSameTypingGetsTheSameAnswer_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("told");
        const QString keyways = QStringLiteral("Only up to 4 keyways allowed");
        const QString pinholes = QStringLiteral("Only up to 24 pinholes allowed");
        const QString manySlots = QStringLiteral("Only up to 12 slots allowed");
        const QString negative = QStringLiteral("Negative value not allowed");
        struct Row {
            const char* name;
            int window; // index into Cases()
            const char* box;
            const char* typed;
            int count;
            QString told;
        };
        const Row rows[] = {
            {"keyway editor, 300", 3, "txtNumber_0", "300", 4, keyways},
            {"Keyways tab, 300", 12, "txtKeyNumber(0)", "300", 4, keyways},
            {"keyway editor, -1", 3, "txtNumber_0", "-1", 0, negative},
            {"Keyways tab, -1", 12, "txtKeyNumber(0)", "-1", 0, negative},
            {"keyway editor, 2.9", 3, "txtNumber_0", "2.9", 2, {}},
            {"Keyways tab, 2.9", 12, "txtKeyNumber(0)", "2.9", 2, {}},
            {"pinhole editor, 30", 4, "txtNumber_1", "30", 24, pinholes},
            {"Pinholes tab, 30", 11, "txtPinNumber(1)", "30", 24, pinholes},
            {"pinhole editor, -1", 4, "txtNumber_1", "-1", 0, negative},
            {"Pinholes tab, -1", 11, "txtPinNumber(1)", "-1", 0, negative},
            {"slot editor, 13", 5, "txtNumber", "13", 12, manySlots},
            {"Slots tab, 13", 10, "txtNumber(0)", "13", 12, manySlots},
            {"slot editor, -0.5", 5, "txtNumber", "-0.5", 0, negative},
            {"Slots tab, -0.5", 10, "txtNumber(0)", "-0.5", 0, negative},
            {"tooth editor, 24.9 teeth", 0, "txtNumTeeth", "24.9", 24, {}},
            {"Tooth Shape tab, 24.9 teeth", 8, "txtNumTeeth", "24.9", 24, {}},
            {"Power tab, 24.9 teeth", 7, "txtHPNumTeeth", "24.9", 24, {}},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.window << QString::fromLatin1(r.box) << QString::fromLatin1(r.typed)
                                  << r.count << r.told;
    }
    void theSameTypingGetsTheSameAnswer() {
        QFETCH(int, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, told);
        const Case& c = Cases().at(static_cast<std::size_t>(window));
        Run r(c, false);
        const QByteArray name = box.toLatin1();
        r.typeEnter(name.constData(), typed);
        // Leaving the box after it takes nothing more.
        r.s.window->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(r.fakes.messages.shown.size(), std::size_t(told.isEmpty() ? 0 : 1));
        if (!told.isEmpty())
            QCOMPARE(r.fakes.messages.lastText(), told);
        ValueBox* b = r.s.boxes->binderOf(r.box(name.constData()));
        QVERIFY(b->stored);
        QCOMPARE(*b->stored(), double(count));
        QVERIFY(b->showsStored());
    }

    // A value beyond the whole-number field its box stores into (8, 16 or 32 bits, or the
    // 16-bit count a set's number is read as) is refused with a message naming the range the
    // box takes (a count of teeth from 4 to as many as the drawing holds, a set's count from 0
    // to its most, otherwise the field's own), in every window: nothing is stored, and the box
    // shows the value the field keeps. (The bore editor's number of lobes alone keeps its number
    // without a word: frmBoreEd_qtest.)
    void aValueBeyondItsFieldIsRefused_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("most");
        const int int32 = 32, teeth = -1; // the field's range, or the teeth drawn
        struct Row {
            const char* name;
            int window; // index into Cases(), or -1 for the bore editor's lobe spline
            const char* box;
            const char* valid; // a value the field takes first, which it keeps
            const char* typed;
            int most; // the range named: 0 to `most`, or one of the marks above
        };
        const Row rows[] = {
            {"tooth editor, teeth", 0, "txtNumTeeth", "36", "40000", teeth},
            {"keyway editor, keyways", 3, "txtNumber_0", "3", "40000", 4},
            {"pinhole editor, pinholes", 4, "txtNumber_1", "5", "-40000", 24},
            {"slot editor, slots", 5, "txtNumber", "6", "40000", 12},
            {"General tab, saws", 6, "txtNumberOfSaws", "7", "99999999999", int32},
            {"Power tab, teeth", 7, "txtHPNumTeeth", "36", "40000", teeth},
            {"Power tab, shaft speed", 7, "txtRPMs", "3600", "3e9", int32},
            {"Tooth Shape tab, teeth", 8, "txtNumTeeth", "36", "70000", teeth},
            {"Slots tab, slots", 10, "txtNumber(0)", "6", "40000", 12},
            {"Pinholes tab, pinholes", 11, "txtPinNumber(1)", "5", "40000", 24},
            {"Keyways tab, keyways", 12, "txtKeyNumber(0)", "3", "40000", 4},
            {"General Information, saws", 13, "txtNumberOfSaws", "7", "99999999999", int32},
            {"Power Requirements, shaft speed", 14, "txtRPMs", "3000", "3e9", int32},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.window << QString::fromLatin1(r.box) << QString::fromLatin1(r.valid)
                                  << QString::fromLatin1(r.typed) << r.most;
    }
    void aValueBeyondItsFieldIsRefused() {
        QFETCH(int, window);
        QFETCH(QString, box);
        QFETCH(QString, valid);
        QFETCH(QString, typed);
        QFETCH(int, most);
        const Case& c = CaseAt(window);
        Run r(c, false);
        const QByteArray name = box.toLatin1();
        QLineEdit* b = r.box(name.constData());
        QWidget* ok = r.s.window->findChild<QWidget*>(QStringLiteral("cmdOK"));
        r.typeEnter(name.constData(), valid);
        ok->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY2(r.fakes.messages.shown.empty(), qPrintable(r.fakes.messages.lastText()));
        r.s.focus(b);
        const QByteArray held = r.s.held();
        r.typeEnter(name.constData(), typed);
        ok->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        SawData saw;
        QVERIFY(UnpackSawData(held, saw));
        const QString range = most == 16   ? QStringLiteral("-32768 to 32767")
                              : most == 32 ? QStringLiteral("-2147483648 to 2147483647")
                              : most == -1 ? QStringLiteral("4 to %1").arg(MostTeethDrawn(saw))
                                           : QStringLiteral("0 to %1").arg(most);
        QCOMPARE(r.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(r.fakes.messages.lastText(),
                 QStringLiteral("Not a valid value\n\nThe box holds whole numbers from ") + range +
                     QLatin1Char('.'));
        QVERIFY(r.s.held() == held);
        ValueBox* binder = r.s.boxes->binderOf(b);
        QVERIFY2(binder->showsStored() && !binder->typedIn(), qPrintable(b->text()));
    }

    // After a refusal, a message about a typed value, or a text that is no valid expression, the
    // value typed next replaces whatever the box was left showing: the window holds it as typed,
    // and nothing more is told. The message takes the activation from the window while it is up,
    // as a message box does; where the window moves the focus on, the user clicks back into the
    // box. Kinds: a rule of the blade, a set against another set, a count beyond its box, a text
    // that is no valid expression.
    void aValueTypedAfterARefusalReplacesWhatItLeft_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first"); // an entry taken before, as "box=text"
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<double>("stored");
        const struct {
            const char* window; // a name of Cases(), or of CaseNamed's own windows
            const char* first;
            const char* box;
            const char* refused;
            const char* retyped;
            double stored;
        } rows[] = {
            {"tooth editor", "", "txtNumTeeth", "2", "30", 30},
            {"tooth editor", "", "txtNumTeeth", "40000", "30", 30},
            {"tooth editor", "", "txtClear", "((1", "12", 12},
            {"bore editor", "", "txtDiameter", "-2", "3.5", 3.5},
            {"bore editor", "", "txtDiameter", "((1", "2.5", 2.5},
            {"bore editor, lobe spline", "", "txtNumLobes", "((1", "24", 24},
            {"keyway editor", "", "txtWidth_0", "3", "0.4", 0.4},
            {"keyway editor", "txtNumber_1=4", "txtWidth_1", "2", "0.4", 0.4},
            {"keyway editor", "", "txtNumber_0", "40000", "3", 3},
            {"keyway editor", "", "txtWidth_0", "((1", "0.4", 0.4},
            {"pinhole editor", "", "txtBoltCircle_0", "3", "8.5", 8.5},
            {"pinhole editor", "txtStartAngle_1=0", "txtBoltCircle_1", "7.9", "6.5", 6.5},
            {"pinhole editor", "txtBoltCircle_1=8", "txtStartAngle_1", "58", "15", 15},
            {"pinhole editor", "", "txtNumber_1", "40000", "5", 5},
            {"pinhole editor", "", "txtDiameter_0", "((1", "0.4", 0.4},
            {"slot editor, Simple slots", "", "txtLength", "0.2", "1.75", 1.75},
            {"slot editor", "", "txtNumber", "40000", "6", 6},
            {"slot editor", "", "txtHookAngle", "((1", "6", 6},
            {"tabbed dialog, General", "", "txtKerf", "((1", "0.2", 0.2},
            {"tabbed dialog, Tooth Shape", "", "txtNumTeeth", "70000", "36", 36},
            {"tabbed dialog, Slots", "", "txtHoleDia(0)", "((1", "0.5", 0.5},
            {"tabbed dialog, Pinholes", "", "txtPinNumber(1)", "40000", "6", 6},
            {"tabbed dialog, Keyways", "", "txtKeyNumber(0)", "40000", "2", 2},
            {"General Information", "", "txtKerf", "((1", "0.2", 0.2},
            {"General Information", "", "txtNumberOfSaws", "99999999999", "3", 3},
            {"Power Requirements", "", "txtRPMs", "3e9", "3000", 3000},
        };
        for (const auto& r : rows) {
            const QString first = QString::fromLatin1(r.first);
            const QByteArray name = QByteArray(r.window) + ", " + r.box + " " + r.refused +
                                    (first.isEmpty() ? QByteArray() : " after " + first.toLatin1());
            QTest::newRow(name.constData()) << QString::fromLatin1(r.window) << first << QString::fromLatin1(r.box)
                                            << QString::fromLatin1(r.refused) << QString::fromLatin1(r.retyped)
                                            << r.stored;
        }
    }
    void aValueTypedAfterARefusalReplacesWhatItLeft() {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, box);
        QFETCH(QString, refused);
        QFETCH(QString, retyped);
        QFETCH(double, stored);
        const Case& c = CaseNamed(window);
        Run r(c, false);
        if (!first.isEmpty()) {
            const QStringList entry = first.split(QLatin1Char('='));
            r.typeEnter(entry[0].toLatin1().constData(), entry[1]);
            QVERIFY2(r.messages() == 0, qPrintable(r.fakes.messages.lastText()));
        }
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        Activate(r.s.window.get());
        r.fakes.messages.whileShown = [&elsewhere] {
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        };
        const QByteArray name = box.toLatin1();
        r.typeEnter(name.constData(), refused);
        r.fakes.messages.whileShown = nullptr;
        const std::size_t told = r.messages();
        QVERIFY2(told >= 1, name.constData());
        Activate(r.s.window.get());
        QCoreApplication::processEvents();

        QLineEdit* b = r.box(name.constData());
        if (r.focused() != b)
            r.s.focus(b);
        const QString left = b->text();
        QTest::keyClicks(b, retyped);
        QTest::keyClick(b, Qt::Key_Return);
        QCoreApplication::processEvents();
        const QByteArray where = name + " left \"" + left.toLatin1() + "\", then read \"" + b->text().toLatin1() +
                                 "\"; told: " + r.fakes.messages.lastText().toLatin1();
        QVERIFY2(r.messages() == told, where.constData());
        ValueBox* binder = r.s.boxes->binderOf(b);
        QVERIFY(binder != nullptr && binder->stored && binder->stored());
        QVERIFY2(*binder->stored() == stored, (where + ", holds " + QByteArray::number(*binder->stored())).constData());
    }

    // A text longer than its field is refused with a message in every window that takes one,
    // never cut silently.
    void aTextLongerThanItsFieldIsRefusedWithAMessage() {
        for (const int window : {13, 6}) {
            const Case& c = Cases().at(static_cast<std::size_t>(window));
            Run r(c, false);
            auto* type = r.s.window->findChild<QComboBox*>(QStringLiteral("cboType"));
            r.s.focus(type);
            type->lineEdit()->selectAll();
            QTest::keyClicks(type->lineEdit(), QString(25, QLatin1Char('x')));
            QCOMPARE(r.fakes.messages.shown.size(), std::size_t(0));
            QTest::keyClick(type->lineEdit(), Qt::Key_Y);
            QCOMPARE(r.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(r.fakes.messages.lastText(),
                     QStringLiteral("The type of saw can be at most 25 characters long."));
            QCOMPARE(type->currentText(), QString(25, QLatin1Char('x')));
        }
    }
};

VANTREL_QTEST_MAIN(EveryWindowValuesTest)
#include "EveryWindowValues_qtest.moc"
