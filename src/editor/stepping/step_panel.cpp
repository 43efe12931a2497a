// The panel reads the run's variable table directly: the rows are the table's
// pairs in use, in pair order.
#include "editor/stepping/step_panel.h"
#include "editor/run_window_link.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/language/interface_texts.h"
#include "editor/stepping/step_picture.h"
#include "encoding/big5_qstring.h"
#include "interpreter/variables.h"

namespace tolvik::editor {

namespace {

// Builds the dock that shows a stepped run: its picture on top, and below it the command buttons,
// the slow-motion speed, a status line, the variables and the open calls. The stepper's signals
// feed the picture and the key-waiting message directly; everything else is pulled from the
// stepper whenever showRun is called. cleared_ remembers whether the panel was last emptied or
// last showed a run, so that a switch of language can rebuild the same view in the new words.
const QColor kChanged(255, 236, 140);  // the lit line's colour: what this step did
constexpr int kButtonsPerRow = 4;
// The context of the panel's texts in the translations.
constexpr const char* kContext = "tolvik::editor::StepPanel";

// Makes a bold caption; only the weight changes, so family and size stay those of the label's own
// font.
QLabel* heading(const char* text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setInterfaceText(label, TextRole::Text, kContext, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

StepPanel::StepPanel(Stepper& stepper, const QTextDocument& document, std::span<QAction* const> buttons,
                     QWidget* parent)
    : QDockWidget(parent), stepper_(stepper), document_(document) {
    setObjectName(QStringLiteral("stepPanel"));
    setInterfaceText(this, TextRole::Text, kContext, QT_TR_NOOP("逐步執行"));
    // The picture above, the rest below; the learner can move the line between.
    auto* split = new QSplitter(Qt::Vertical, this);
    picture_ = new StepPicture(split);
    connect(&stepper, &Stepper::pictureShown, picture_, &StepPicture::setPicture);
    // An empty image wipes the last run's drawing as soon as a new run starts.
    connect(&stepper, &Stepper::started, picture_, [this] { picture_->setPicture(QImage()); });
    // The message stands in the status line until the key has come; then showGoingOn writes the
    // run's state over it.
    connect(&stepper, &Stepper::waitingForKey, this, [this](bool waiting) {
        if (waiting)
            where_->setText(tr("程式在等你按一個鍵：請直接按鍵盤上的鍵。"));
        else
            showGoingOn();
    });

    auto* body = new QWidget(split);
    auto* layout = new QVBoxLayout(body);

    // The buttons in rows, every one in view.
    auto* bar = new QWidget(body);
    bar->setObjectName(QStringLiteral("stepButtons"));
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (QAction* action : buttons) {
        auto* button = new QToolButton(bar);
        // The button takes its text and enabled state from the action and triggers it, so
        // switching the menu item switches the button too.
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Fills row by row: the fifth action, at 4, goes to row 1, column 0, and eight actions
        // make two full rows.
        grid->addWidget(button, at / kButtonsPerRow, at % kButtonsPerRow);
        ++at;
    }
    layout->addWidget(bar);

    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(body);
    setInterfaceText(speedLabel, TextRole::Text, kContext, QT_TR_NOOP("慢動作的速度:"));
    speedRow->addWidget(speedLabel);
    speed_ = new QSpinBox(body);
    speed_->setObjectName(QStringLiteral("slowSpeed"));
    speed_->setRange(Stepper::kSlowestLinesPerSecond, Stepper::kFastestLinesPerSecond);
    // Range and value are set before the connection is made, so filling the box does not send a
    // speed back to the stepper.
    speed_->setValue(stepper.linesPerSecond());
    connect(speed_, &QSpinBox::valueChanged, this, [this](int lines) { stepper_.setLinesPerSecond(lines); });
    speedRow->addWidget(speed_);
    speedRow->addStretch();
    layout->addLayout(speedRow);

    where_ = new QLabel(body);
    where_->setObjectName(QStringLiteral("stepWhere"));
    where_->setWordWrap(true);
    layout->addWidget(where_);

    layout->addWidget(heading(QT_TR_NOOP("變數"), body));
    variables_ = new QTableWidget(0, 2, body);
    variables_->setObjectName(QStringLiteral("variablesTable"));
    variables_->horizontalHeader()->setStretchLastSection(true);
    variables_->verticalHeader()->hide();
    variables_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    variables_->setSelectionMode(QAbstractItemView::NoSelection);
    // Stretch 3 here against 1 for the calls: the variables get three quarters of the height these
    // two share out.
    layout->addWidget(variables_, 3);

    layout->addWidget(heading(QT_TR_NOOP("執行中的副程式"), body));
    calls_ = new QListWidget(body);
    calls_->setObjectName(QStringLiteral("callStack"));
    calls_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(calls_, 1);

    // Fixes the order in the splitter, picture at 0 and body at 1, which the stretch factors below
    // refer to by index.
    split->addWidget(picture_);
    split->addWidget(body);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    setWidget(split);
    // Comes last because it writes into the speed box, the table, the status line, the call list
    // and the picture, which must all exist by now.
    showTexts();
}

// The texts that are not kept by their widgets: they are made here again at a
// switch of language.
void StepPanel::showTexts() {
    speed_->setSuffix(tr(" 行/秒"));
    variables_->setHorizontalHeaderLabels({tr("名字"), tr("內容")});
    // Without this test a switch of language would call showRun on an emptied panel and could
    // bring back the state of the run before.
    if (cleared_)
        clear();
    else
        showRun();
}

void StepPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Renews the texts set through setInterfaceText; showTexts then makes the ones this panel
        // composes itself.
        retranslate(this);
        showTexts();
    }
    QDockWidget::changeEvent(event);
}

QString StepPanel::beforeAnyRun() {
    return tr("按「逐步執行」(Shift+F9) 開始一行一行地執行。");
}

void StepPanel::showRun() {
    cleared_ = false;
    const int line = stepper_.currentLine();
    if (!stepper_.isRunning())
        where_->setText(line < 0 ? beforeAnyRun() : tr("程式執行完了。"));
    else if (stepper_.isPaused())
        where_->setText(tr("停在第 %1 行，這一行還沒有執行。").arg(line + 1));
    else
        where_->setText(tr("正在執行第 %1 行。").arg(line + 1));
    showVariables();
    showCalls();
}

void StepPanel::clear() {
    cleared_ = true;
    where_->setText(beforeAnyRun());
    variables_->setRowCount(0);
    calls_->clear();
    picture_->setPicture(QImage());
}

// showRun refreshes the whole panel first; only for a run going on by itself is its status line
// then replaced by the hint about F4. A held or ended run keeps showRun's text.
void StepPanel::showGoingOn() {
    showRun();
    if (stepper_.isRunning() && !stepper_.isPaused()) where_->setText(tr("程式正在執行。按 F4 可以讓它停住。"));
}

// Rewrites the rows in place and makes cells only where there are none. If five rows were shown
// and three names are in use now, rows 0 to 2 are overwritten and the final setRowCount removes
// the other two.
void StepPanel::showVariables() {
    const VariableTable* table = stepper_.variables();
    if (!table) return;  // after the run: what it left stays in view
    const auto& changed = stepper_.changedNames();
    int row = 0;
    for (int pair = 0; pair < VariableTable::kPairs; ++pair) {
        const std::string& name = table->nameAt(pair);
        // A pair without a name is not in use; skipping it leaves no gap, because row advances
        // only for pairs that are shown.
        if (name.empty()) continue;
        if (row >= variables_->rowCount()) variables_->insertRow(row);
        // The empty brush matters too: cells are reused, so it takes away the light left by an
        // earlier step.
        const QBrush light = changed.contains(name) ? QBrush(kChanged) : QBrush();
        const QString cells[] = {fromBig5(name), fromBig5(table->valueAt(pair))};
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = variables_->item(row, column);
            // The table owns the item from here on and deletes it with its row.
            if (!item) variables_->setItem(row, column, item = new QTableWidgetItem);
            item->setText(cells[column]);
            item->setBackground(light);
        }
        ++row;
    }
    variables_->setRowCount(row);
}

void StepPanel::showCalls() {
    calls_->clear();
    const std::vector<int>& open = stepper_.openCalls();
    // The innermost call on top.
    for (auto call = open.rbegin(); call != open.rend(); ++call) {
        // The text is read from the document as it stands now; a line number beyond its end gives
        // an empty text.
        const QString text = document_.findBlockByNumber(*call).text().trimmed();
        calls_->addItem(tr("第 %1 行 %2 → 做完回到第 %3 行").arg(*call + 1).arg(text).arg(*call + 2));
    }
}

}  // namespace tolvik::editor
