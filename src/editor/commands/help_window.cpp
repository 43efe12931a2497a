// The help window and its browser.
#include "editor/commands/help_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/commands/help_pages.h"

namespace tolvik::editor {

namespace {

const char* const kBrowserStyle =
    "h1 { font-size: 30px; } h2 { font-size: 25px; } h3 { font-size: 21px; } h3 .en { font-size: 18px; }"
    "body { line-height: 140%; } pre { line-height: 110%; }";

}  // namespace

QString missingHelpPageText(const QString& file) {
    return QStringLiteral(
               "<h2>找不到這一頁說明</h2><p>說明檔 <code>%1</code> 不見了。</p>"
               "<p>請按「說明首頁」回到首頁；如果首頁也打不開，請老師重新安裝 Tolvik。</p>")
        .arg(file.toHtmlEscaped());
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("helpBrowser"));
    // Addresses on the web open in the browser, when there is one.
    setOpenExternalLinks(true);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QUrl address = name.isRelative() ? source().resolved(name) : name;
    QTextBrowser::doSetSource(address, type);
    // The history keeps the address, so back and forward pass the missing page too.
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile()))
        setHtml(missingHelpPageText(address.toLocalFile()));
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tolvik 說明"));
    resize(900, 700);
    browser_ = new HelpBrowser(this);
    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QStringLiteral("← 上一頁"), browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(QStringLiteral("下一頁 →"), browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    QAction* home = bar->addAction(QStringLiteral("說明首頁"), this, [this] {
        if (!mainPage_.isEmpty()) browser_->setSource(QUrl::fromLocalFile(mainPage_));
    });
    home->setObjectName(QStringLiteral("helpHome"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tolvik 說明") : title);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
}

void HelpWindow::showPage(const QString& helpFolder, const QString& page, const QString& anchor) {
    mainPage_ = helpFolder + QString::fromLatin1(kMainHelpPage);
    // The text browser does not follow the pages' <link> to their style sheet; it
    // takes the sheet as the default of every page instead, with the heading sizes
    // and line spacing that its own defaults would otherwise set.
    QFile styleSheet(helpFolder + QStringLiteral("help.css"));
    if (styleSheet.open(QIODevice::ReadOnly))
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(styleSheet.readAll()) +
                                                   QString::fromLatin1(kBrowserStyle));
    QUrl address = QUrl::fromLocalFile(helpFolder + page);
    if (!anchor.isEmpty()) address.setFragment(anchor);
    browser_->setSource(address);
    show();
    raise();
    activateWindow();
}

HelpWindow* HelpWindow::instance() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return window;
}

}  // namespace tolvik::editor
