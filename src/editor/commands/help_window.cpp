// The help window and its browser.
#include "editor/commands/help_window.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/commands/help_pages.h"
#include "editor/language/interface_texts.h"
#include "reading/interface_language.h"

namespace tolvik::editor {

namespace {

// Page requests become local file addresses, with the folder chosen by interface language, and the
// browser loads them, putting a message in place of a file that does not exist. The folder must be
// stored before load runs, because load, the home button and a change of language all work from
// it. Back and forward follow the browser's own history, whose signals keep those buttons in step,
// while each change of source refreshes the title.
const char* const kBrowserStyle =
    "h1 { font-size: 30px; } h2 { font-size: 25px; } h3 { font-size: 21px; } h3 .en { font-size: 18px; }"
    "body { line-height: 140%; } pre { line-height: 110%; }";

// The context of the window's texts in the translations.
constexpr const char* kContext = "tolvik::editor::HelpWindow";

}  // namespace

// The path is escaped because the message is HTML: a "&" or "<" in a folder name would otherwise
// be read as markup.
QString missingHelpPageText(const QString& file) {
    return HelpWindow::tr(
               "<h2>找不到這一頁說明</h2><p>說明檔 <code>%1</code> 不見了。</p>"
               "<p>請按「說明首頁」回到首頁；如果首頁也打不開，請老師重新安裝 Tolvik。</p>")
        .arg(file.toHtmlEscaped());
}

// The choice is made page by page: for "help/" and "Limit.htm" the result is "help/en/" only if
// the interface is English and help/en/Limit.htm exists, otherwise "help/". Both results end with
// "/", so callers can append the page name directly.
QString pageFolder(const QString& helpFolder, const QString& page) {
    const QString english = helpFolder + QStringLiteral("en/");
    if (interfaceLanguage() == InterfaceLanguage::English && QFileInfo::exists(english + page)) return english;
    return helpFolder;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("helpBrowser"));
    // Addresses on the web open in the browser, when there is one.
    setOpenExternalLinks(true);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // Resolved before the base call, which changes source(). A link to "Command.htm" on a page in
    // en/ thus becomes a full address in en/, which the file check below needs.
    const QUrl address = name.isRelative() ? source().resolved(name) : name;
    QTextBrowser::doSetSource(address, type);
    // The history keeps the address, so back and forward pass the missing page too.
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile()))
        setHtml(missingHelpPageText(address.toLocalFile()));
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Tolvik 說明"));
    resize(900, 700);
    browser_ = new HelpBrowser(this);
    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QString(), browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    setInterfaceText(back, TextRole::Text, kContext, QT_TR_NOOP("← 上一頁"));
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(QString(), browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    setInterfaceText(forward, TextRole::Text, kContext, QT_TR_NOOP("下一頁 →"));
    forward->setShortcut(QKeySequence::Forward);
    QAction* home = bar->addAction(QString(), this, [this] {
        if (!helpFolder_.isEmpty()) load(QString::fromLatin1(kMainHelpPage), {});
    });
    home->setObjectName(QStringLiteral("helpHome"));
    setInterfaceText(home, TextRole::Text, kContext, QT_TR_NOOP("說明首頁"));
    // There is no history yet, and the signals connected below report only later changes, so both
    // buttons have to start disabled.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
}

void HelpWindow::showTitle() {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Tolvik 說明") : title);
}

void HelpWindow::showPage(const QString& helpFolder, const QString& page, const QString& anchor) {
    helpFolder_ = helpFolder;
    // The text browser does not follow the pages' <link> to their style sheet; it
    // takes the sheet as the default of every page instead, with the heading sizes
    // and line spacing that its own defaults would otherwise set. The English
    // pages share the sheet.
    QFile styleSheet(helpFolder + QStringLiteral("help.css"));
    // This has to come before load, since a default style sheet affects only HTML set after it.
    // The built-in rules are appended last so that they win over equal ones in the file; if the
    // file cannot be opened, the previous sheet stays.
    if (styleSheet.open(QIODevice::ReadOnly))
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(styleSheet.readAll()) +
                                                   QString::fromLatin1(kBrowserStyle));
    load(page, anchor);
    show();
    raise();
    activateWindow();
}

void HelpWindow::load(const QString& page, const QString& anchor) {
    QUrl address = QUrl::fromLocalFile(pageFolder(helpFolder_, page) + page);
    // The anchor travels as the address's fragment, so "Command.htm" with anchor "x" loads as
    // Command.htm#x.
    if (!anchor.isEmpty()) address.setFragment(anchor);
    browser_->setSource(address);
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate(this);
        showTitle();
        // Only the file name and anchor are kept, so that load picks the folder afresh:
        // en/Limit.htm#x becomes Limit.htm#x in Chinese. Before the first page, or on a web
        // address, nothing is reloaded.
        const QUrl shown = browser_->source();
        if (!helpFolder_.isEmpty() && shown.isLocalFile())
            load(QFileInfo(shown.toLocalFile()).fileName(), shown.fragment());
    }
    QWidget::changeEvent(event);
}

HelpWindow* HelpWindow::instance() {
    static QPointer<HelpWindow> window;
    // The guarded pointer turns null if the window is destroyed, and the next call then makes a
    // new one.
    if (!window) {
        window = new HelpWindow;
        // Without this, an open help window would keep the program running after its last other
        // window closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return window;
}

}  // namespace tolvik::editor
