// The choice dialog with real key and mouse events: the question and the choices,
// the first choice shown, a picked choice, a typed text, confirming with "確定" or
// closing the window, and a dialog filled again for the next use.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "encoding/big5.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

std::string big5(const char* utf8) {
    return utf8ToBig5(utf8);
}

// Acts on the choice dialog once it is up as the modal window; `act` closes it.
void whenChoosing(QObject* owner, std::function<void(TfrmSelect&)> act) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        TfrmSelect& form = frmSelect();
        if (!form.isVisible() || QApplication::activeModalWidget() != &form) return;
        timer->stop();
        act(form);
    });
    timer->start(1);
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

}  // namespace

class TestChoiceDialog : public QObject {
    Q_OBJECT

    QWidget window;
    Surface screen{[] { return QSize(640, 480); }, processBuffers()};
    std::unique_ptr<WindowHost> host;

    std::string askGender() { return host->choose(big5("請問你是?"), {big5("男生"), big5("女生")}, big5("男生")); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        host = std::make_unique<WindowHost>(&window, screen, [] {});
    }
    void cleanup() { host.reset(); }

    // The dialog shows the question, lists the choices and starts with the first,
    // the box holding the focus; confirmed at once it gives the first choice.
    void firstChoiceConfirmed() {
        QString title, question, shown, sure;
        QStringList listed;
        bool boxHasFocus = false, centred = false;
        whenChoosing(this, [&](TfrmSelect& form) {
            title = form.windowTitle();
            question = form.lblSelect->text();
            listed = items(form.cmbSelect);
            shown = form.cmbSelect->currentText();
            sure = form.btnSure->text();
            QWidget* focus = form.focusWidget();
            boxHasFocus = focus == form.cmbSelect || focus == form.cmbSelect->lineEdit();
            QPoint offset = form.frameGeometry().center() - form.screen()->geometry().center();
            centred = offset.manhattanLength() <= 2;
            QTest::mouseClick(form.btnSure, Qt::LeftButton);
        });
        QCOMPARE(askGender(), big5("男生"));
        QCOMPARE(title, QStringLiteral("請選擇"));
        QCOMPARE(question, QStringLiteral("請問你是?"));
        QCOMPARE(listed, (QStringList{"男生", "女生"}));
        QCOMPARE(shown, QStringLiteral("男生"));
        QCOMPARE(sure, QStringLiteral("確定"));
        QVERIFY(boxHasFocus);
        QVERIFY(centred);
        QVERIFY(!frmSelect().isVisible());
    }

    // However the answer is made and the dialog closed, the answer is the box's
    // text; Enter and Esc in the box close nothing.
    void answers_data() {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closeWindow");
        QTest::addColumn<QString>("answer");
        QTest::newRow("picked, confirmed") << true << QString() << false << "女生";
        QTest::newRow("picked, window closed") << true << QString() << true << "女生";
        QTest::newRow("typed, confirmed") << false << "Teacher 2" << false << "Teacher 2";
        QTest::newRow("nothing, window closed") << false << QString() << true << "男生";
    }
    void answers() {
        QFETCH(bool, pick);
        QFETCH(QString, typed);
        QFETCH(bool, closeWindow);
        QFETCH(QString, answer);
        bool stayedOpen = false;
        whenChoosing(this, [&](TfrmSelect& form) {
            QLineEdit* edit = form.cmbSelect->lineEdit();
            if (pick) QTest::keyClick(form.cmbSelect, Qt::Key_Down);
            if (!typed.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, typed);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Escape);
            stayedOpen = form.isVisible();
            if (closeWindow)
                form.close();
            else
                QTest::mouseClick(form.btnSure, Qt::LeftButton);
        });
        QCOMPARE(askGender(), toBig5(answer));
        QVERIFY(stayedOpen);
        QCOMPARE(items(frmSelect().cmbSelect), (QStringList{"男生", "女生"}));  // typing adds no choice
    }

    // No choices (a count of 0): the list is emptied and the box shows the text given.
    void noChoices() {
        QStringList listed{"x"};
        QString shown;
        whenChoosing(this, [&](TfrmSelect& form) {
            listed = items(form.cmbSelect);
            shown = form.cmbSelect->currentText();
            QTest::mouseClick(form.btnSure, Qt::LeftButton);
        });
        QCOMPARE(host->choose(big5("問題"), {}, big5("舊的")), big5("舊的"));
        QVERIFY(listed.isEmpty());
        QCOMPARE(shown, QStringLiteral("舊的"));
        QCOMPARE(frmSelect().lblSelect->text(), QStringLiteral("問題"));
    }

    // Ctrl+Break in the dialog stops the program; the answer is the box's text.
    void breakStops() {
        whenChoosing(this, [](TfrmSelect& form) {
            QTest::keyClick(form.cmbSelect->lineEdit(), Qt::Key_Pause, Qt::ControlModifier);
        });
        QCOMPARE(askGender(), big5("男生"));
        QVERIFY(host->stopRequested());
        QVERIFY(!frmSelect().isVisible());
    }
};

QTEST_MAIN(TestChoiceDialog)
#include "test_choice_dialog.moc"
