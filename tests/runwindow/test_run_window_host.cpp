// The host of a windowed run on its own: key names and stop keys, the dialogs
// with their titles and texts, keys typed ahead and the time-out of the key wait,
// stopping (also from a dialog), and what 上網 opens.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "encoding/big5.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

std::string big5(const char* utf8) {
    return utf8ToBig5(utf8);
}

// Acts on the modal dialog once one is up; `act` closes it.
void whenModal(QObject* owner, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        act(modal);
    });
    timer->start(1);
}

QPushButton* buttonCalled(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

}  // namespace

class TestRunWindowHost : public QObject {
    Q_OBJECT

    QWidget window;
    NullScreen screen{640, 480};
    int presentations = 0;
    std::unique_ptr<WindowHost> host;

private slots:
    void init() {
        presentations = 0;
        host = std::make_unique<WindowHost>(&window, screen, [this] { ++presentations; });
    }
    void cleanup() { host.reset(); }

    void keyNames() {
        QCOMPARE(keyName(Qt::Key_Return, {}), std::string("Enter"));
        QCOMPARE(keyName(Qt::Key_Enter, Qt::KeypadModifier), std::string("Enter"));
        QCOMPARE(keyName(Qt::Key_Escape, {}), std::string("Esc"));
        QCOMPARE(keyName(Qt::Key_Space, {}), big5("空白"));
        QCOMPARE(keyName(Qt::Key_Left, {}), big5("左"));
        QCOMPARE(keyName(Qt::Key_Up, {}), big5("上"));
        QCOMPARE(keyName(Qt::Key_Right, {}), big5("右"));
        QCOMPARE(keyName(Qt::Key_Down, {}), big5("下"));
        QCOMPARE(keyName(Qt::Key_F1, {}), std::string("F1"));
        QCOMPARE(keyName(Qt::Key_F9, {}), std::string("F9"));
        QCOMPARE(keyName(Qt::Key_F10, {}), big5("沒有"));
        QCOMPARE(keyName(Qt::Key_A, Qt::ShiftModifier), std::string("A"));
        QCOMPARE(keyName(Qt::Key_Z, {}), std::string("Z"));
        QCOMPARE(keyName(Qt::Key_7, {}), std::string("7"));
        QCOMPARE(keyName(Qt::Key_7, Qt::KeypadModifier), big5("沒有"));
        QCOMPARE(keyName(Qt::Key_Shift, Qt::ShiftModifier), big5("沒有"));
        QCOMPARE(keyName(Qt::Key_Semicolon, {}), big5("沒有"));
    }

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
        QString title, text;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        whenModal(this, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            format = box->textFormat();
            box->accept();
        });
        host->showMessage(big5("你好 <b>!</b>"));
        QCOMPARE(title, QStringLiteral("Tolvik4.0"));
        QCOMPARE(text, QStringLiteral("你好 <b>!</b>"));
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(presentations, 1);
    }

    // The input box with the caption and prompt given; OK gives the text, Cancel nothing.
    void inputBox() {
        QString title, label, initial;
        whenModal(this, [&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            initial = dialog->textValue();
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("小明"));
            dialog->accept();
        });
        InputAnswer answer = host->inputBox(big5("輸入資料的對話框"), big5("請輸入 a"));
        QCOMPARE(title, QStringLiteral("輸入資料的對話框"));
        QCOMPARE(label, QStringLiteral("請輸入 a"));
        QCOMPARE(initial, QString());
        QVERIFY(answer.accepted);
        QCOMPARE(answer.text, big5("小明"));

        whenModal(this, [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        answer = host->inputBox(big5("輸入資料的對話框"), "?");
        QVERIFY(!answer.accepted);
        QCOMPARE(answer.text, std::string());
    }

    void yesNo() {
        QString title;
        whenModal(this, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            title = box->windowTitle();
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(host->askYesNo(big5("再玩一次?")));
        QCOMPARE(title, QStringLiteral("Tolvik4.0"));
        whenModal(this, [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
        QVERIFY(!host->askYesNo(big5("再玩一次?")));
    }

    // The choice: the question, the choices in an editable box starting with the
    // text given; closed by the window system it gives the box's text; a typed
    // text confirmed with 確定 comes back as typed.
    void choice() {
        QString question;
        QStringList items;
        QString shown;
        whenModal(this, [&](QWidget* modal) {
            question = modal->findChild<QLabel*>()->text();
            auto* box = modal->findChild<QComboBox*>();
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            shown = box->currentText();
            modal->close();
        });
        std::string answer = host->choose(big5("請問你是?"), {big5("男生"), big5("女生")}, big5("男生"));
        QCOMPARE(question, QStringLiteral("請問你是?"));
        QCOMPARE(items, (QStringList{"男生", "女生"}));
        QCOMPARE(shown, QStringLiteral("男生"));
        QCOMPARE(answer, big5("男生"));

        whenModal(this, [](QWidget* modal) {
            modal->findChild<QComboBox*>()->setEditText(QStringLiteral("老師"));
            buttonCalled(modal, QStringLiteral("確定"))->click();
        });
        QCOMPARE(host->choose(big5("請問你是?"), {big5("男生")}, big5("男生")), big5("老師"));
    }

    // Keys pressed before a wait answer it in order; with none queued the wait
    // takes the next key, or ends with "沒有" at its time-out.
    void keyWait() {
        host->keyPressed("A");
        host->keyPressed(big5("上"));
        host->keyPressed("Enter");
        QCOMPARE(host->waitKey(0), std::string("A"));
        host->pause();
        QCOMPARE(host->waitKey(0), std::string("Enter"));
        QCOMPARE(host->queuedKeys(), size_t(0));
        QCOMPARE(host->waitKey(5), big5("沒有"));

        QTimer::singleShot(0, this, [this] { host->keyPressed("Esc"); });
        QTimer::singleShot(1, this, [this] { host->keyPressed("F1"); });
        QCOMPARE(host->waitKey(0), std::string("Esc"));
        QCOMPARE(host->waitKey(0), std::string("F1"));
    }

    // Ctrl+Break in a statement's dialog closes it and stops the program.
    void breakInADialogStops() {
        whenModal(this, [](QWidget* modal) {
            QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(focus, Qt::Key_Pause, Qt::ControlModifier);
        });
        host->showMessage("x");
        QVERIFY(host->stopRequested());
        QVERIFY(!host->keepRunning());
    }

    // A stop ends the wait that is on; afterwards nothing waits or shows.
    void stopEndsEverything() {
        QTimer::singleShot(0, this, [this] { host->requestStop(); });
        QCOMPARE(host->waitKey(0), big5("沒有"));
        QVERIFY(!host->keepRunning());
        bool boxCameUp = false;
        whenModal(this, [&](QWidget* modal) {
            boxCameUp = true;
            modal->close();
        });
        host->showMessage("x");
        QCOMPARE(host->inputBox("c", "p").accepted, false);
        QCOMPARE(host->choose("q", {"a"}, "a"), std::string("a"));
        host->pause();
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
