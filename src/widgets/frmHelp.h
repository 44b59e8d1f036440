// The program's help: our own HTML pages shown in a help window, at the contents, at a topic
// chosen by its context number, or with the search box ready.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace vantrel {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Each of these shows the window; one not yet on the screen is placed over `owner` (the
    // drawing of the window that asks), never over that window's menu bar.
    void ShowContents(QWidget* owner = nullptr);
    // Shows the topic of a context number; an unknown number shows the contents.
    void ShowTopic(int context, QWidget* owner = nullptr);
    // Shows the contents with the search box focused.
    void ShowSearch(QWidget* owner = nullptr);
    // Lists the pages whose text holds every word of `words`; the first one is shown.
    void Search(const QString& words);

    // The page shown, as a resource address ("qrc:/vantrel/help/options.html#c707").
    QUrl CurrentPage() const;

    // The window in use, made when first asked for; nothing before that.
    static frmHelp* Instance(bool create = false);

    QTextBrowser* txtPage = nullptr;
    QLineEdit* txtSearch = nullptr;
    QListWidget* lstFound = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // Escape closes the window, wherever the focus is in it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Present(QWidget* owner);
};

// The address of a context number's topic.
QUrl HelpTopicUrl(int context);

// `owner`: the widget the help window is placed over when it opens (see frmHelp::ShowContents).
void ShowHelpContents(QWidget* owner = nullptr);
void ShowHelpTopic(int context, QWidget* owner = nullptr);
void ShowHelpSearch(QWidget* owner = nullptr);

} // namespace vantrel
