// The platform services on Qt Widgets.
#include "qtplatform/QtPlatform.h"

#include "platform/MessagePlacement.h"
#include "qtplatform/QtPrinter.h"
#include "qtplatform/QtScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>

#include <optional>
#include <vector>

namespace vantrel {

namespace {
// The width a window button of a title bar takes, with its share of the bar's margins.
constexpr int kTitleButtonRoom = 24;

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNoCancelDefaultNo:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

MsgAnswer fromQt(int button, MsgButtons buttons) {
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: break;
    }
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo ? MsgAnswer::No
           : buttons == MsgButtons::Ok                                          ? MsgAnswer::Ok
                                                                                : MsgAnswer::Cancel;
}
} // namespace

void KeepTitleWhole(QMessageBox& box) {
    // A short message makes a narrow box, whose title bar then cuts its title ("V... el"): the
    // box is made wide enough for the title and the window buttons beside it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || box.windowTitle().isEmpty())
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int want = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 6 * kTitleButtonRoom;
    grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

namespace {

bool CanStandOver(const QWidget* w) {
    if (w == nullptr || !w->isVisible() || w->isMinimized())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

// The windows that were active, the latest last.
std::vector<QPointer<QWidget>>& ActiveWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// The window a dialog was asked over: its parent's window, else the window that was active last
// and is still shown.
QWidget* AskedOver(const QWidget& dialog) {
    if (dialog.parentWidget() != nullptr)
        return dialog.parentWidget()->window();
    const auto& windows = ActiveWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != &dialog && CanStandOver(*it))
            return *it;
    return nullptr;
}

// Gives the keyboard back to the window a dialog or a question was asked over, once it has closed
// and no other dialog has come up meanwhile. A window manager gives the activation to the window
// the closed one stood over, or to none (openbox, after a question over a save dialog that
// closed with it, left it with the closed question): the program asks for it.
class KeyboardReturn final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* closed = static_cast<QWidget*>(watched);
        const Qt::WindowType type = closed->windowType();
        if (!closed->isWindow() || (type != Qt::Dialog && type != Qt::Sheet))
            return false;
        QWidget* over = AskedOver(*closed);
        if (over == nullptr)
            return false;
        QTimer::singleShot(0, over, [over] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!CanStandOver(over) || (modal != nullptr && modal != over))
                return;
            over->activateWindow();
        });
        return false;
    }
};

} // namespace

void FollowTheActivation() {
    static bool following = false;
    if (following || qApp == nullptr)
        return;
    following = true;
    qApp->installEventFilter(new KeyboardReturn());
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* active) {
        if (active == nullptr)
            return;
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == active)
                window = w;
        if (window == nullptr)
            return;
        auto& windows = ActiveWindows();
        std::erase_if(windows, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        windows.emplace_back(window);
    });
}

namespace {

// A message box that, once it knows its size, stands centred over the window it is asked over.
class PlacedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOverParent(*this);
    }
};

// The width past which a word of a message gets places to break: narrower than a message box
// lays its text out on any usual screen, so only a word that could not stand on a line is
// touched.
constexpr int kLongestUnbrokenWord = 300;

// A zero-width break opportunity: what the box shows is unchanged.
constexpr QChar kBreak(0x200B);

// Zero-width break opportunities inside the words of `text` too long for a line of a message
// box (a number of hundreds of digits): after each comma of a grouped number first, then, in a
// piece still too long, after every character. What the box shows is unchanged; it can wrap.
QString WithPlacesToBreak(const QString& text, const QFontMetrics& metrics) {
    if (text.contains(kBreak))
        return text; // a break of the text's own could not be told from one added
    const auto tooLong = [&metrics](const QString& piece) {
        return metrics.horizontalAdvance(piece) > kLongestUnbrokenWord;
    };
    QString out;
    QString word;
    const auto flush = [&] {
        if (!tooLong(word)) {
            out += word;
        } else {
            QString piece;
            const auto flushPiece = [&] {
                if (tooLong(piece))
                    for (const QChar c : piece)
                        out += c, out += kBreak;
                else
                    out += piece;
                piece.clear();
            };
            for (const QChar c : word) {
                piece += c;
                if (c == QLatin1Char(',')) {
                    flushPiece();
                    out += kBreak;
                }
            }
            flushPiece();
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

// While it lives, text copied from a message box (by the keys, the label's Copy or, on X11, the
// selection) goes to the clipboard as the message was written, without the break places the box
// added to its long words.
class CopiedAsWritten {
public:
    CopiedAsWritten() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        connection_ =
            QObject::connect(clipboard, &QClipboard::changed, clipboard, [clipboard](QClipboard::Mode mode) {
                if (!clipboard->text(mode).contains(kBreak))
                    return;
                // Once the copy that changed it has ended.
                QTimer::singleShot(0, clipboard, [clipboard, mode] {
                    QString text = clipboard->text(mode);
                    if (text.contains(kBreak))
                        clipboard->setText(text.remove(kBreak), mode);
                });
            });
    }
    ~CopiedAsWritten() { QObject::disconnect(connection_); }
    CopiedAsWritten(const CopiedAsWritten&) = delete;
    CopiedAsWritten& operator=(const CopiedAsWritten&) = delete;

private:
    QMetaObject::Connection connection_;
};

} // namespace

QWidget* AskingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); CanStandOver(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); CanStandOver(active))
        return active;
    const auto& windows = ActiveWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (CanStandOver(*it))
            return *it;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) != nullptr && CanStandOver(w))
            return w;
    return nullptr;
}

void CentreOverParent(QWidget& dialog) {
    QWidget* over = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    if (over == nullptr)
        return;
    const QRect overFrame = over->frameGeometry();
    const QRect overInside = over->geometry();
    const QMargins frame(overInside.left() - overFrame.left(), overInside.top() - overFrame.top(),
                         overFrame.right() - overInside.right(), overFrame.bottom() - overInside.bottom());
    const QScreen* screen = over->screen();
    const QRect usable = screen != nullptr ? screen->availableGeometry() : overFrame;
    dialog.move(CentredOver(overFrame, dialog.size().grownBy(frame), usable));
}

QtMessageService::QtMessageService() {
    FollowTheActivation();
}

MsgAnswer QtMessageService::show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) {
    PlacedMessageBox box(toQt(icon), title, text, toQt(buttons), AskingWindow());
    // A word longer than a line would run past the box's edge: it may break there instead.
    const QString shown = WithPlacesToBreak(text, QFontMetrics(box.font()));
    box.setText(shown);
    std::optional<CopiedAsWritten> copies;
    if (shown != text)
        copies.emplace();
    if (buttons == MsgButtons::YesNoDefaultNo || buttons == MsgButtons::YesNoCancelDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    KeepTitleWhole(box);
    return fromQt(box.exec(), buttons);
}

namespace {

// Where a file dialog starts: the proposed name in the initial folder.
QString StartPath(const FileChoice& choice) {
    return choice.fileName.isEmpty() ? choice.folder : QDir(choice.folder).filePath(choice.fileName);
}

std::optional<QString> Chosen(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Qt's own save dialog, which asks before it replaces a file: the question stands over the
// dialog, and Enter answers Yes, as the name was typed to be written; No leaves the dialog open.
// (Qt's own question would stand where the window manager puts it, with No for Enter.)
class ReplaceAskingFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        const QFileInfo file(chosen.isEmpty() ? QString() : chosen.first());
        if (!chosen.isEmpty() && file.exists() && !file.isDir()) {
            PlacedMessageBox box(
                QMessageBox::Warning, windowTitle(),
                QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .arg(file.fileName()),
                QMessageBox::Yes | QMessageBox::No, this);
            box.setDefaultButton(QMessageBox::Yes);
            KeepTitleWhole(box);
            if (box.exec() != QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }
};

} // namespace

bool QtDesktopFileDialogs::offered() const {
    // Qt shows the desktop's dialog where the platform gives it one, and then builds no view of
    // its own: a dialog made to see which it would show tells.
    static const bool offered = [] {
        QFileDialog probe;
        return probe.itemDelegate() == nullptr;
    }();
    return offered;
}

std::optional<QString> QtDesktopFileDialogs::chooseOpen(QWidget* over, const FileChoice& choice) {
    return Chosen(QFileDialog::getOpenFileName(over, choice.title, StartPath(choice), choice.filter));
}

std::optional<QString> QtDesktopFileDialogs::chooseSave(QWidget* over, const FileChoice& choice) {
    const QFileDialog::Options options =
        choice.overwritePrompt ? QFileDialog::Options() : QFileDialog::Options(QFileDialog::DontConfirmOverwrite);
    return Chosen(QFileDialog::getSaveFileName(over, choice.title, StartPath(choice), choice.filter, nullptr,
                                               options));
}

QtFileChooser::QtFileChooser(DesktopFileDialogs* desktop)
    : desktop_(desktop != nullptr ? desktop : &platformDialogs_) {
    FollowTheActivation();
}

std::optional<QString> QtFileChooser::chooseOpen(const FileChoice& choice) {
    if (desktop_->offered())
        return desktop_->chooseOpen(AskingWindow(), choice);
    return Chosen(QFileDialog::getOpenFileName(AskingWindow(), choice.title, StartPath(choice), choice.filter,
                                               nullptr, QFileDialog::DontUseNativeDialog));
}

std::optional<QString> QtFileChooser::chooseSave(const FileChoice& choice) {
    if (desktop_->offered())
        return desktop_->chooseSave(AskingWindow(), choice);
    if (!choice.overwritePrompt)
        return Chosen(QFileDialog::getSaveFileName(AskingWindow(), choice.title, StartPath(choice), choice.filter,
                                                   nullptr,
                                                   QFileDialog::DontConfirmOverwrite |
                                                       QFileDialog::DontUseNativeDialog));
    ReplaceAskingFileDialog dialog(AskingWindow(), choice.title, StartPath(choice), choice.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

bool QtDesktop::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void InstallQtPlatform() {
    static QtMessageService messages;
    static QtFileChooser files;
    static QtDesktop desktop;
    static IniSettingsStore settings;
    static QtPrinterService printer;
    static QtScreenService screen;
    Platform& p = platform();
    p.setMessages(&messages);
    p.setFiles(&files);
    p.setDesktop(&desktop);
    p.setSettings(&settings);
    p.setPrinter(&printer);
    p.setScreen(&screen);
}

} // namespace vantrel
