// The About box (objectName "frmAbout"): a fixed-size dialog without title-bar
// buttons, centred on the screen, with the logo, the program's name and version, a
// few words for the learner, and buttons for the help page and for new versions.
// Its controls carry their old names as object names: "Image1", "Label1" to
// "Label7", "btnSure" (知道了), "Button1" (本程式的說明) and "btnHomePage".
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>

#include <functional>

namespace tolvik::editor {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `openMainHelp` is what "本程式的說明" does (the About box stays open).
    explicit AboutBox(std::function<void()> openMainHelp, QWidget* parent = nullptr);

    // The address that the new-version button opens: TOLVIK_HOME_PAGE when set,
    // else the project's page.
    static QString homePageAddress();

protected:
    void showEvent(QShowEvent* event) override;
    // A switch of language: the texts, each fitted to its place again.
    void changeEvent(QEvent* event) override;
};

// The logo: the program's name in a picture with a transparent background.
QPixmap aboutLogo(const QSize& size);
// The windows' icon: a picture on a screen, as in the desktop entry's icon.
QIcon applicationIcon();

}  // namespace tolvik::editor
