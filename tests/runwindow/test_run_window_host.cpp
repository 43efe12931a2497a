// The host of a windowed run on its own: stop keys, the message, input and yes/no
// dialogs with their titles and texts, stopping (also from a dialog), and what
// 上網 opens. The key wait and the choice dialog have tests of their own.
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>


#include "encoding/big5.h"
#include "run_testing.h"
#include "runwindow/surface.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

class TestRunWindowHost : public QObject {
    Q_OBJECT

private slots:

    void stopKeys() {
        QVERIFY(isStopKey(Qt::Key_C, Qt::ControlModifier));
        QVERIFY(isStopKey(Qt::Key_Pause, Qt::ControlModifier));
        QVERIFY(isStopKey(Qt::Key_Cancel, Qt::ControlModifier));
        QVERIFY(isStopKey(0, Qt::ControlModifier, 0xFF6B));  // Break under X11
        QVERIFY(!isStopKey(Qt::Key_C, {}));
        QVERIFY(!isStopKey(Qt::Key_Pause, {}));
        QVERIFY(!isBreakKey(Qt::Key_C, Qt::ControlModifier));  // a dialog's copy key
    }

    // A message box titled "Tolvik4.0" with an OK button, its text shown as it is.
    void messageBox() {
        StandInWindow window;
        QString title, text;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        whenModal(this, [&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            format = box->textFormat();
            box->accept();
        });
        window.host->showMessage(big5("你好 <b>!</b>"));
        QCOMPARE(title, QStringLiteral("Tolvik4.0"));
        QCOMPARE(text, QStringLiteral("你好 <b>!</b>"));
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(window.presentations, 1);
    }

    // The input box with the caption and prompt given; OK gives the text, Cancel nothing.
    void inputBox() {
        StandInWindow window;
        QString title, label, initial;
        whenModal(this, [&](QWidget& modal) {
            auto* dialog = qobject_cast<QInputDialog*>(&modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            initial = dialog->textValue();
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("小明"));
            dialog->accept();
        });
        InputAnswer answer = window.host->inputBox(big5("輸入資料的對話框"), big5("請輸入 a"));
        QCOMPARE(title, QStringLiteral("輸入資料的對話框"));
        QCOMPARE(label, QStringLiteral("請輸入 a"));
        QCOMPARE(initial, QString());
        QVERIFY(answer.accepted);
        QCOMPARE(answer.text, big5("小明"));

        whenModal(this, [](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
        answer = window.host->inputBox(big5("輸入資料的對話框"), "?");
        QVERIFY(!answer.accepted);
        QCOMPARE(answer.text, std::string());
    }

    void yesNo() {
        StandInWindow window;
        QString title;
        whenModal(this, [&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            title = box->windowTitle();
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(window.host->askYesNo(big5("再玩一次?")));
        QCOMPARE(title, QStringLiteral("Tolvik4.0"));
        whenModal(this, [](QWidget& modal) { qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::No)->click(); });
        QVERIFY(!window.host->askYesNo(big5("再玩一次?")));
    }

    // Ctrl+Break in a statement's dialog closes it and stops the program.
    void breakInADialogStops() {
        StandInWindow window;
        whenModal(this, [](QWidget& modal) {
            QWidget* focus = modal.focusWidget() ? modal.focusWidget() : &modal;
            QTest::keyClick(focus, Qt::Key_Pause, Qt::ControlModifier);
        });
        window.host->showMessage("x");
        QVERIFY(window.host->stopRequested());
    }

    // A stop ends the wait that is on; afterwards nothing waits or shows.
    void stopEndsEverything() {
        StandInWindow window;
        QTimer::singleShot(0, this, [&] { window.host->requestStop(); });
        QCOMPARE(window.host->waitKey(0), big5("沒有"));
        QVERIFY(window.host->stopRequested());
        bool boxCameUp = false;
        whenModal(this, [&](QWidget& modal) {
            boxCameUp = true;
            modal.close();
        });
        window.host->showMessage("x");
        QCOMPARE(window.host->inputBox("c", "p").accepted, false);
        QCOMPARE(window.host->choose("q", {"a"}, "a"), std::string("a"));
        window.host->pause();
        QVERIFY(!boxCameUp);
    }

    void addresses() {
        QCOMPARE(addressUrl("http://tolvik.example/a b"), QUrl("http://tolvik.example/a b"));
        QCOMPARE(addressUrl("mailto:x@example.org").scheme(), QStringLiteral("mailto"));
        QCOMPARE(addressUrl("www.example.org"), QUrl("http://www.example.org"));
        QCOMPARE(addressUrl("help/main.htm"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("help/main.htm")));
        QCOMPARE(addressUrl("help\\main.htm"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("help/main.htm")));
        QCOMPARE(addressUrl("/tmp/a.htm"), QUrl::fromLocalFile("/tmp/a.htm"));
    }
};

QTEST_MAIN(TestRunWindowHost)
#include "test_run_window_host.moc"
