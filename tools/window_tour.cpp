// Opens every window of the program over the main window, on the display it runs on, and saves
// the whole screen (window manager frames included) as FOLDER/NAME.png for each: the main
// window, the editors, the tabbed dialog's tabs, general information, power and its estimates,
// the value and yes/no prompts, options, printing, About and Splash. It prints a line for every
// window that leaves the screen's free area and for every shown text that its control cuts.
// Run it on a real display (Xvfb with a window manager) at the screen size and scale to look at:
//   QT_SCALE_FACTOR=2 window_tour FOLDER [SAW]
#include "document/SawData.h"
#include "document/Settings.h"
#include "mainwindow/frmViewer.h"
#include "mainwindow/modMain.h"
#include "qtplatform/QtPlatform.h"
#include "prompts/PromptRoutines.h"
#include "prompts/QtPrompts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

using namespace vantrel;

namespace {

QString gFolder;
int gFaults = 0;

void Note(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void Fault(const QString& shot, const QString& line) {
    ++gFaults;
    Note(QStringLiteral("  FAULT %1: %2").arg(shot, line));
}

QString Name(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Texts that their controls cut, and controls that leave their parent, below `w`.
void CheckChildren(const QString& shot, const QWidget* w) {
    for (const QObject* o : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (c == nullptr || c->isWindow() || !c->isVisible())
            continue;
        // Pages that scroll inside their frames: the information panel's, the power estimates' and
        // that of a window larger than the screen.
        static const QStringList scrolled{QStringLiteral("picSawData"), QStringLiteral("picPowerEst"),
                                          QStringLiteral("screenFitPage")};
        if (!w->rect().adjusted(-1, -1, 1, 1).contains(c->geometry()) && !scrolled.contains(c->objectName()))
            Fault(shot, QStringLiteral("%1 leaves %2 (%3,%4 %5x%6 in %7x%8)")
                            .arg(Name(c), Name(w))
                            .arg(c->x())
                            .arg(c->y())
                            .arg(c->width())
                            .arg(c->height())
                            .arg(w->width())
                            .arg(w->height()));
        const QFontMetrics fm(c->font());
        if (const auto* l = qobject_cast<const QLabel*>(c);
            l != nullptr && !l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty()) {
            QString text = l->text();
            text.remove(QLatin1Char('&'));
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (fm.horizontalAdvance(line) > l->contentsRect().width())
                    Fault(shot, QStringLiteral("label %1 \"%2\" cut (%3 > %4)")
                                    .arg(Name(l), line)
                                    .arg(fm.horizontalAdvance(line))
                                    .arg(l->contentsRect().width()));
            if (text.count(QLatin1Char('\n')) * fm.lineSpacing() + fm.height() > l->contentsRect().height())
                Fault(shot, QStringLiteral("label %1 \"%2\" cut in height").arg(Name(l), text));
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(c);
                   b != nullptr && !b->text().isEmpty() && qobject_cast<const QToolButton*>(b) == nullptr) {
            // The style's minimum button width is no need of the text: only the text and its margins.
            QString text = b->text();
            text.remove(QLatin1Char('&'));
            const int room = b->width() - (qobject_cast<const QPushButton*>(b) != nullptr ? 8 : 20);
            if (fm.horizontalAdvance(text) > room || fm.height() > b->height())
                Fault(shot, QStringLiteral("button %1 \"%2\" cut (%3 > %4)")
                                .arg(Name(b), text)
                                .arg(fm.horizontalAdvance(text))
                                .arg(room));
        } else if (const auto* e = qobject_cast<const QLineEdit*>(c);
                   e != nullptr && !e->text().isEmpty() && qobject_cast<const QComboBox*>(w) == nullptr) {
            // A typed text longer than its box scrolls in it, as in any text box: told, not cut.
            const int room = e->width() - 8;
            if (fm.horizontalAdvance(e->text()) > room)
                Note(QStringLiteral("  note %1: box %2 \"%3\" scrolls (%4 > %5)")
                         .arg(shot, Name(e), e->text())
                         .arg(fm.horizontalAdvance(e->text()))
                         .arg(room));
        } else if (const auto* cb = qobject_cast<const QComboBox*>(c); cb != nullptr && !cb->currentText().isEmpty()) {
            QStyleOptionComboBox opt;
            opt.initFrom(cb);
            opt.editable = cb->isEditable();
            opt.frame = cb->hasFrame();
            const int field =
                cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb).width() - 2;
            // A name typed into an editable list scrolls like a typed text; an entry must fit.
            const bool typed = cb->isEditable() && cb->findText(cb->currentText()) < 0;
            if (fm.horizontalAdvance(cb->currentText()) > field && typed)
                Note(QStringLiteral("  note %1: list %2 \"%3\" scrolls").arg(shot, Name(cb), cb->currentText()));
            else if (fm.horizontalAdvance(cb->currentText()) > field)
                Fault(shot, QStringLiteral("list %1 \"%2\" cut (%3 > %4)")
                                .arg(Name(cb), cb->currentText())
                                .arg(fm.horizontalAdvance(cb->currentText()))
                                .arg(field));
        }
        CheckChildren(shot, c);
    }
}

// Saves the screen and checks the windows shown: each inside the screen's free area, whole.
void Shot(const QString& name) {
    QApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString path = gFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = screen->grabWindow(0).save(path);
    Note(QStringLiteral("%1 %2").arg(saved ? QStringLiteral("wrote") : QStringLiteral("could not write"), path));
    const QRect free = screen->availableGeometry();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue;
        if (!free.contains(w->frameGeometry()))
            Fault(name, QStringLiteral("window %1 \"%2\" at %3,%4 %5x%6 leaves the screen's %7x%8")
                            .arg(Name(w), w->windowTitle())
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height())
                            .arg(free.width())
                            .arg(free.height()));
    }
    // The main window's texts once, every other window's in each shot it is in.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<QMainWindow*>(w) == nullptr || name == QLatin1String("main")))
            CheckChildren(name + QLatin1Char('/') + Name(w), w);
}

// Closes a modal window as Cancel would.
void CloseModal() {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr)
        return;
    for (const char* name : {"cmdCancel", "cmdOK", "cmdOk"})
        if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name)); b != nullptr && b->isVisible()) {
            if (QString::fromLatin1(name) == QLatin1String("cmdCancel") || w->findChild<QPushButton*>(
                                                                               QStringLiteral("cmdCancel")) == nullptr) {
                b->click();
                return;
            }
        }
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Runs `then` inside the modal window that `open` shows, once it has settled.
void InModal(const std::function<void()>& open, const std::function<void()>& then, int wait = 1200) {
    // A window that opens with the busy animation keeps the timer waiting until it has played.
    QTimer::singleShot(wait, [then] {
        then();
        QTimer::singleShot(200, CloseModal);
    });
    open();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SAW]\n", argv[0]);
        return 2;
    }
    gFolder = args[0];
    QDir().mkpath(gFolder);
    InstallQtPlatform();
    InstallQtPrompts();
    auto viewer = Main(args.size() > 1 ? args[1] : QString());
    frmViewer& w = *viewer;
    const auto trigger = [&w](const char* action) { return [&w, action] { w.action(QString::fromLatin1(action))->trigger(); }; };

    QTimer::singleShot(1500, [&] {
        // General information and power data with the longest texts their fields hold.
        SawGeneralData& g = w.CurrentSaw.General;
        w.CurrentSaw.HasGeneral = kOn;
        g.NumberOfSaws = 12;
        g.TypeOfSaw = "Double arbor edger saws";
        g.TipSize = 0.3125;
        g.TipType = 1;
        g.PlateThickness = 0.125;
        g.TipKerf = 0.1875;
        g.FaceBevel = 10;
        g.FaceAlternating = "Left and right";
        g.Tension = 2;
        w.CurrentSaw.HasPower = kOn;
        g.RPM = 1800;
        g.MaxDepthOfCut = 4;
        g.FeedRate = 120;
        g.WoodType = "Cedar (Northern White)";
        w.UpdateSawDisplayData();
        Shot(QStringLiteral("main"));
        const struct {
            const char* action;
            const char* shot;
        } windows[] = {{"mnuItemToothShape", "tooth"}, {"mnuItemPinholes", "pinholes"},
                       {"mnuItemKeyways", "keyways"},   {"mnuItemSlots", "slots"},
                       {"mnuItemVariable", "variable"}, {"mnuItemGeneral", "general"},
                       {"mnuItemOptions", "options"},  {"mnuItemPrint", "print"},
                       {"mnuAboutItem", "about"}};
        for (const auto& win : windows)
            InModal(trigger(win.action), [shot = QString::fromLatin1(win.shot)] { Shot(shot); }, 3000);
        // The bore editor with a value prompt, a choice prompt and a yes/no prompt over it.
        InModal(trigger("mnuItemBore"), [] {
            Shot(QStringLiteral("bore"));
            double clearance = 0.02;
            InModal([&clearance] { EnterTipClearance(clearance); }, [] { Shot(QStringLiteral("prompt-value")); });
            std::int16_t style = 1;
            InModal([&style] { EnterToothStyle(style); }, [] { Shot(QStringLiteral("prompt-choice")); });
            Flag16 centred = kOn;
            InModal([&centred] { EnterSlotHoleCentered(centred); }, [] { Shot(QStringLiteral("prompt-yesno")); });
        }, 3000);
        // Power requirements and its estimates.
        InModal(trigger("mnuItemPower"), [] {
            QWidget* power = QApplication::activeModalWidget();
            if (auto* percent = power->findChild<QComboBox*>(QStringLiteral("cboPercent")); percent && percent->count() > 1)
                percent->setCurrentIndex(1);
            Shot(QStringLiteral("power"));
            if (auto* view = power->findChild<QPushButton*>(QStringLiteral("cmdView")))
                InModal([view] { view->click(); }, [] { Shot(QStringLiteral("power-estimates")); });
        });
        // The tabbed dialog, tab by tab.
        InModal(trigger("mnuItemNewTabbed"), [] {
            QWidget* d = QApplication::activeModalWidget();
            if (auto* tabs = d != nullptr ? d->findChild<QTabWidget*>() : nullptr)
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    Shot(QStringLiteral("tabbed-%1").arg(i + 1));
                }
        });
        InModal(trigger("mnuItemsplash"), [] { Shot(QStringLiteral("splash")); }, 500);
        Note(QStringLiteral("%1 faults").arg(gFaults));
        QApplication::exit(gFaults == 0 ? 0 : 1);
    });
    return QApplication::exec();
}
