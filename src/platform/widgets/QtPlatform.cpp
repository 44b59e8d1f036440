// The platform services on Qt Widgets.
#include "platform/widgets/QtPlatform.h"

#include "platform/widgets/QtPrinter.h"
#include "platform/widgets/QtScreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QSpacerItem>

namespace vantrel {

namespace {
// The width a window button of a title bar takes, with its share of the bar's margins.
constexpr int kTitleButtonRoom = 24;

// Each message icon maps to its Qt icon; MsgIcon::None, and any value outside the listed cases,
// falls through to no icon.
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

// YesNo and YesNoDefaultNo give the same two buttons, because show() sets the No default apart. A
// value outside the listed cases gets a lone OK button.
QMessageBox::StandardButtons toQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The code exec() returned is mapped back button by button. Any other code becomes the declining
// answer of the set that was shown: No for the yes/no sets, Ok for a box with only OK, Cancel for
// the rest.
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
    // A layout that is not a grid, or an empty title, leaves the box as it is.
    if (grid == nullptr || box.windowTitle().isEmpty())
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // The title is measured in the bold form of the box's font, and room for six title buttons is
    // added. For example, a title 100 pixels wide asks for 100 + 6 × 24 = 244 pixels.
    const int want = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 6 * kTitleButtonRoom;
    // A zero-height spacer goes in a new row under every existing row and spans all columns. It
    // only raises the box's minimum width, and its Minimum policy lets the box grow wider still.
    grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

// The parent is the active window, which may be null. The box is widened before exec() so that it
// opens at its final width.
MsgAnswer QtMessageService::show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(toQt(icon), title, text, toQt(buttons), QApplication::activeWindow());
    if (buttons == MsgButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    KeepTitleWhole(box);
    return fromQt(box.exec(), buttons);
}

std::optional<QString> QtFileChooser::chooseOpen(const FileChoice& choice) {
    // Without a file name the dialog starts in the folder; with one, it starts on that file inside
    // the folder.
    const QString start = choice.fileName.isEmpty() ? choice.folder : QDir(choice.folder).filePath(choice.fileName);
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), choice.title, start, choice.filter);
    // The dialog returns an empty path when the user cancels, which is reported as no choice.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtFileChooser::chooseSave(const FileChoice& choice) {
    const QString start = choice.fileName.isEmpty() ? choice.folder : QDir(choice.folder).filePath(choice.fileName);
    QFileDialog::Options options;
    // Qt asks before overwriting by default, so the option is only ever added to switch the prompt
    // off.
    if (!choice.overwritePrompt)
        options |= QFileDialog::DontConfirmOverwrite;
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), choice.title, start,
                                                      choice.filter, nullptr, options);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool QtDesktop::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    // The program is started without waiting for it. The result only tells whether it could be
    // started.
    return QProcess::startDetached(program, arguments);
}

// The services are function-local statics, so the pointers handed to platform() stay valid for the
// rest of the program. A second call installs the same objects again.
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
