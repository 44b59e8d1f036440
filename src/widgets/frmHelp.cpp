// The help window.
#include "widgets/frmHelp.h"

#include <QApplication>

#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// The help pages live in the GUI library, whose resources must be registered by name once.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace vantrel {

namespace {

// The browser's URL root for the pages; PageText and PageTitle open the same pages through the
// ":/vantrel/help/" file path, so the two prefixes must name the same resource folder.
const char* const kHelpRoot = "qrc:/vantrel/help/";

// The pages, in the order of the contents.
const char* const kPages[] = {"index.html",     "files.html",   "stepbystep.html", "tabbed.html",
                              "editing.html",   "viewing.html", "panel.html",      "power.html",
                              "estimates.html", "options.html", "support.html"};

// The one help window. The window deletes itself on close, and the QPointer then reads null, so
// the next Instance(true) builds a fresh one.
QPointer<frmHelp> gHelp;

// The help window is never made smaller than this to fit beside or over its caller.
constexpr QSize kLeastHelpSize(400, 300);

// Turns the page into plain text with QTextDocument so that Search matches only what the reader
// sees, not tag or attribute names. A page that cannot be opened gives empty text, which only an
// empty search matches.
QString PageText(const QString& page) {
    QFile f(QStringLiteral(":/vantrel/help/") + page);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText();
}

// The lazy match takes the first title element only; with no readable file or no title the file
// name itself is listed.
QString PageTitle(const QString& page) {
    QFile f(QStringLiteral(":/vantrel/help/") + page);
    if (!f.open(QIODevice::ReadOnly))
        return page;
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(html);
    return m.hasMatch() ? m.captured(1) : page;
}

} // namespace

// The wanted size is first grown to the least size, then cut to the work area. For example, 760 by
// 520 with least 400 by 300 on a 1920 by 1040 area stays 760 by 520.
QRect HelpPlacement(const QRect& caller, bool beside, const QRect& work, QSize want, QSize least) {
    want = want.expandedTo(least).boundedTo(work.size());
    if (beside) {
        // The room on each side of the caller, right first; the side that gives the largest
        // window wins, and none that gives less than the least size.
        constexpr int gap = 8;
        // Each room can be negative when the caller touches that edge; boundedTo then yields a
        // negative size, which the least-size test turns away.
        const int right = work.right() - caller.right() - gap, left = caller.left() - work.left() - gap;
        const int below = work.bottom() - caller.bottom() - gap, above = caller.top() - work.top() - gap;
        // Keeps the window level with the caller's top but pushes it up so its bottom stays on
        // screen. With work 0 to 1039, height 520 and caller top 800, the top becomes clamp(800,
        // 0, 520) = 520. The max keeps clamp's low bound at or under its high bound.
        const auto alongY = [&](int h) {
            return std::clamp(caller.top(), work.top(), std::max(work.top(), work.bottom() + 1 - h));
        };
        const auto alongX = [&](int w) {
            return std::clamp(caller.left(), work.left(), std::max(work.left(), work.right() + 1 - w));
        };
        QRect best;
        // Only a strictly larger area replaces the best, so on a tie the side tried first keeps
        // it: right, then left, below, above.
        const auto consider = [&](QSize room, auto at) {
            const QSize size = want.boundedTo(room);
            if (size.width() < least.width() || size.height() < least.height())
                return;
            if (best.isNull() || size.width() * size.height() > best.width() * best.height())
                best = QRect(at(size), size);
        };
        consider(QSize(right, work.height()),
                 [&](QSize s) { return QPoint(caller.right() + 1 + gap, alongY(s.height())); });
        consider(QSize(left, work.height()),
                 [&](QSize s) { return QPoint(caller.left() - gap - s.width(), alongY(s.height())); });
        consider(QSize(work.width(), below),
                 [&](QSize s) { return QPoint(alongX(s.width()), caller.bottom() + 1 + gap); });
        consider(QSize(work.width(), above),
                 [&](QSize s) { return QPoint(alongX(s.width()), caller.top() - gap - s.height()); });
        // No side with room for the least size, or a caller that is not a window, falls through to
        // covering the caller.
        if (!best.isNull())
            return best;
    }
    // Over the caller's area, from its top-left corner, as large as it allows and within the
    // screen.
    const QSize size = want.boundedTo(caller.size()).expandedTo(least).boundedTo(work.size());
    // The size is cut to the caller's size, raised to the least size, then cut to the work area,
    // so the screen limit wins over the least size. The corner is then clamped so the window does
    // not run past the right or bottom edge.
    QPoint at = caller.topLeft();
    at.setX(std::clamp(at.x(), work.left(), std::max(work.left(), work.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), work.top(), std::max(work.top(), work.bottom() + 1 - size.height())));
    return QRect(at, size);
}

// Contexts 707 to 711 open the options page at the anchor "c" followed by the number. Any other
// value, including the 0 used for the contents, gives the index page.
QUrl HelpTopicUrl(int context) {
    const QString root = QString::fromLatin1(kHelpRoot);
    switch (context) {
    case kHelpSupport:
        return QUrl(root + QStringLiteral("support.html"));
    case kHelpPanel:
        return QUrl(root + QStringLiteral("panel.html"));
    case 707:
    case 708:
    case 709:
    case 710:
    case 711: return QUrl(root + QStringLiteral("options.html#c%1").arg(context));
    default: return QUrl(root + QStringLiteral("index.html"));
    }
}

// The constructor registers the resources before any page is read; its closing Search with no
// words lists every page.
frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitHelpResources();
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(ProgramTitle() + QStringLiteral(" Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* split = new QSplitter(this);
    auto* side = new QWidget(split);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(new QLabel(QStringLiteral("Search:")));
    txtSearch = new QLineEdit(side);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    sv->addWidget(txtSearch);
    lstFound = new QListWidget(side);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    sv->addWidget(lstFound);
    txtPage = new QTextBrowser(split);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setOpenExternalLinks(false);
    split->setStretchFactor(1, 3);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { Search(txtSearch->text()); });
    // Clicking a found item shows its page. Search blocks this signal while it refills the list,
    // so the null item during a clear does not arrive from there.
    connect(lstFound, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr)
            txtPage->setSource(item->data(Qt::UserRole).toUrl());
    });
    Search(QString());
}

void frmHelp::Present(QWidget* owner) {
    // A modal dialog or editor blocks every window that is not its own, so help asked for while
    // one runs would be shown and never take a click or a key. The help window is that modal
    // window's own while it runs, and a window of its own again once no modal window is open.
    QWidget* modal = QApplication::activeModalWidget();
    // When help is itself the modal window, it must not become its own parent.
    if (modal == this)
        modal = nullptr;
    if (parentWidget() != modal) {
        // Reparenting hides a widget, so the visibility and position are saved first and restored
        // afterwards.
        const bool shown = isVisible();
        const QRect place = geometry();
        setParent(modal, Qt::Window);
        if (shown) {
            setGeometry(place);
            show();
        }
    }
    // Only a hidden window is placed; one already showing stays where the user left it.
    if (!isVisible() && owner != nullptr) {
        const QRect work = platform().screen().availableGeometry(owner);
        // For a window, its frame is used and help goes beside it; for a child widget, its screen
        // rectangle is used and help is placed over it.
        const QRect caller = owner->isWindow() ? owner->frameGeometry()
                                               : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        const QRect place = HelpPlacement(caller, owner->isWindow(), work, QSize(760, 520),
                                          minimumSizeHint().expandedTo(kLeastHelpSize));
        resize(place.size());
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
}

// Only a bare Escape closes; Escape with modifiers and every other key go to the base handler.
void frmHelp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHelp::ShowContents(QWidget* owner) {
    txtPage->setSource(HelpTopicUrl(0));
    Present(owner);
}

void frmHelp::ShowTopic(int context, QWidget* owner) {
    txtPage->setSource(HelpTopicUrl(context));
    Present(owner);
}

// Shows the contents page first, so the window exists and is presented, then puts the cursor in
// the search box.
void frmHelp::ShowSearch(QWidget* owner) {
    ShowContents(owner);
    txtSearch->setFocus(Qt::OtherFocusReason);
}

// A page is listed only when it contains every word, ignoring case; simplified collapses runs of
// spaces, so blank input lists all pages.
void frmHelp::Search(const QString& words) {
    const QStringList parts = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSignalBlocker block(lstFound);
    lstFound->clear();
    for (const char* page : kPages) {
        const QString name = QString::fromLatin1(page);
        const QString text = PageText(name);
        bool all = true;
        for (const QString& w : parts)
            all = all && text.contains(w, Qt::CaseInsensitive);
        if (!all)
            continue;
        auto* item = new QListWidgetItem(PageTitle(name), lstFound);
        item->setData(Qt::UserRole, QUrl(QString::fromLatin1(kHelpRoot) + name));
    }
    // With the signal blocked, the first hit is selected and shown here directly. An empty search
    // leaves the current page as it was.
    if (!parts.isEmpty() && lstFound->count() > 0) {
        lstFound->setCurrentRow(0);
        txtPage->setSource(lstFound->item(0)->data(Qt::UserRole).toUrl());
    }
}

QUrl frmHelp::CurrentPage() const { return txtPage->source(); }

// With create false this gives null when no help window is open.
frmHelp* frmHelp::Instance(bool create) {
    if (gHelp.isNull() && create)
        gHelp = new frmHelp(nullptr);
    return gHelp.data();
}

// Each entry point builds the window when needed, so callers never get null.
void ShowHelpContents(QWidget* owner) { frmHelp::Instance(true)->ShowContents(owner); }
void ShowHelpTopic(int context, QWidget* owner) { frmHelp::Instance(true)->ShowTopic(context, owner); }
void ShowHelpSearch(QWidget* owner) { frmHelp::Instance(true)->ShowSearch(owner); }

} // namespace vantrel
