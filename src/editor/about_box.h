// The About box, TfrmAbout: a fixed-size dialog without title-bar buttons, centred
// on the screen, with the logo, the program's name and version, a few words for
// the learner, and buttons for the help page and for new versions.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;

namespace tolvik::editor {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // `openMainHelp` is what "本程式的說明" does (the About box stays open).
    explicit TfrmAbout(std::function<void()> openMainHelp, QWidget* parent = nullptr);

    // The address that "btnHomePage" opens: TOLVIK_HOME_PAGE when set, else the
    // project's page.
    static QString homePageAddress();

    QLabel *Image1, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QPushButton *btnSure, *Button1, *btnHomePage;

    void btnSureClick() { close(); }
    void Button1Click();
    void btnHomePageClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> openMainHelp_;
};

// The logo: the program's name in a picture with a transparent background.
QPixmap aboutLogo(const QSize& size);
// The windows' icon: a picture on a screen, as in the desktop entry's icon.
QIcon applicationIcon();

}  // namespace tolvik::editor
