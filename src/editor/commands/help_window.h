// The help window (objectName "frmHelp"): the help pages shown inside the program,
// in a text browser that reads our HTML and CSS, with back, forward and the main
// page on its tool bar and the links between the pages working. One window serves
// the whole program. A page that cannot be found shows a message that says so.
// The pages are in the interface language: the English ones in the help folder's
// en/, under the same names and with the same anchors; a page not translated yet
// shows in Chinese.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace tolvik::editor {

// The browser inside the help window (objectName "helpBrowser"): a link to a page
// that does not exist shows the missing-page message instead of an empty page.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `page` of `helpFolder` (ending with "/") at `anchor` (or its top), and
    // brings the window to the front.
    void showPage(const QString& helpFolder, const QString& page, const QString& anchor = {});

    HelpBrowser* browser() const { return browser_; }

    // The one help window of the program, made at its first use.
    static HelpWindow* instance();

protected:
    // A switch of language: the buttons, and the page shown in the new language.
    void changeEvent(QEvent* event) override;

private:
    void load(const QString& page, const QString& anchor);
    void showTitle();

    HelpBrowser* browser_;
    QString helpFolder_;  // the Chinese pages' folder, the en/ folder's parent
};

// The folder that holds `page` in the interface language: `helpFolder` or its en/.
QString pageFolder(const QString& helpFolder, const QString& page);

// The text the help window shows for a page that cannot be found.
QString missingHelpPageText(const QString& file);

}  // namespace tolvik::editor
