// The choice dialog with real key and mouse events: the question and the choices,
// the first choice shown, a picked choice, a typed text, confirming with "確定" or
// closing the window, and a dialog filled again for the next use.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>


#include "encoding/big5.h"
#include "encoding/big5_qstring.h"
#include "run_testing.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

// The dialog's parts, found as a tester finds them.
QComboBox* box(const ChoiceDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"));
}
QLabel* question(const ChoiceDialog& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("lblSelect"));
}
QPushButton* sure(const ChoiceDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("btnSure"));
}

std::string askGender(WindowHost& host) {
    return host.choose(big5("請問你是?"), {big5("男生"), big5("女生")}, big5("男生"));
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

}  // namespace

class TestChoiceDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The dialog shows the question, lists the choices and starts with the first,
    // the box holding the focus; confirmed at once it gives the first choice.
    void firstChoiceConfirmed() {
        StandInWindow window;
        QString title, asked, shown, button;
        QStringList listed;
        bool boxHasFocus = false, centred = false;
        whenModal<ChoiceDialog>(this, [&](ChoiceDialog& dialog) {
            title = dialog.windowTitle();
            asked = question(dialog)->text();
            listed = items(box(dialog));
            shown = box(dialog)->currentText();
            button = sure(dialog)->text();
            QWidget* focus = dialog.focusWidget();
            boxHasFocus = focus == box(dialog) || focus == box(dialog)->lineEdit();
            QPoint offset = dialog.frameGeometry().center() - dialog.screen()->geometry().center();
            centred = offset.manhattanLength() <= 2;
            QTest::mouseClick(sure(dialog), Qt::LeftButton);
        });
        QCOMPARE(askGender(*window.host), big5("男生"));
        QCOMPARE(title, QStringLiteral("請選擇"));
        QCOMPARE(asked, QStringLiteral("請問你是?"));
        QCOMPARE(listed, (QStringList{"男生", "女生"}));
        QCOMPARE(shown, QStringLiteral("男生"));
        QCOMPARE(button, QStringLiteral("確定"));
        QVERIFY(boxHasFocus);
        QVERIFY(centred);
        QVERIFY(!modalDialog());
    }

    // However the answer is made and the dialog closed, the answer is the box's
    // text; Enter and Esc in the box close nothing, and typing adds no choice.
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
        StandInWindow window;
        QFETCH(bool, pick);
        QFETCH(QString, typed);
        QFETCH(bool, closeWindow);
        QFETCH(QString, answer);
        bool stayedOpen = false;
        QStringList listed;
        whenModal<ChoiceDialog>(this, [&](ChoiceDialog& dialog) {
            QLineEdit* edit = box(dialog)->lineEdit();
            if (pick) QTest::keyClick(box(dialog), Qt::Key_Down);
            if (!typed.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, typed);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Escape);
            stayedOpen = dialog.isVisible();
            listed = items(box(dialog));
            if (closeWindow)
                dialog.close();
            else
                QTest::mouseClick(sure(dialog), Qt::LeftButton);
        });
        QCOMPARE(askGender(*window.host), toBig5(answer));
        QVERIFY(stayedOpen);
        QCOMPARE(listed, (QStringList{"男生", "女生"}));
    }

    // The next use fills the dialog again: a new question, and no choices (a count
    // of 0) empties the list while the box shows the text given.
    void filledAgainForTheNextUse() {
        StandInWindow window;
        whenModal<ChoiceDialog>(this, [](ChoiceDialog& dialog) { QTest::mouseClick(sure(dialog), Qt::LeftButton); });
        askGender(*window.host);
        QStringList listed{"x"};
        QString asked, shown;
        whenModal<ChoiceDialog>(this, [&](ChoiceDialog& dialog) {
            asked = question(dialog)->text();
            listed = items(box(dialog));
            shown = box(dialog)->currentText();
            QTest::mouseClick(sure(dialog), Qt::LeftButton);
        });
        QCOMPARE(window.host->choose(big5("問題"), {}, big5("舊的")), big5("舊的"));
        QCOMPARE(asked, QStringLiteral("問題"));
        QVERIFY(listed.isEmpty());
        QCOMPARE(shown, QStringLiteral("舊的"));
    }

    // Ctrl+Break in the dialog stops the program; the answer is the box's text.
    void breakStops() {
        StandInWindow window;
        whenModal<ChoiceDialog>(this, [](ChoiceDialog& dialog) {
            QTest::keyClick(box(dialog)->lineEdit(), Qt::Key_Pause, Qt::ControlModifier);
        });
        QCOMPARE(askGender(*window.host), big5("男生"));
        QVERIFY(window.host->stopRequested());
        QVERIFY(!modalDialog());
    }
};

QTEST_MAIN(TestChoiceDialog)
#include "test_choice_dialog.moc"
