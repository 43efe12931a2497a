// The About box, its controls laid out at their places.
#include "editor/dialogs/about_box.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTransform>
#include <QUrl>

#include <algorithm>

#include "editor/fonts.h"
#include "editor/language/interface_texts.h"
#include "version.h"

namespace tolvik::editor {

namespace {

// The context of the box's texts in the translations.
constexpr const char* kContext = "tolvik::editor::AboutBox";

// The faces here can run a little wider than the ones the box was laid out for,
// and a translation longer than the text: such a text is narrowed to its place
// rather than cut off.
void fitToPlace(QLabel* label) {
    // Measuring starts from the font's natural width. A stretch left by an earlier call has to go
    // first, or a shorter text set later would stay narrowed for no reason.
    QFont font = label->font();
    font.setStretch(QFont::AnyStretch);
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    // The stretch is a percentage of the natural width, rounded down: a text 200 pixels wide in a
    // place of 174 gets 100 * 174 / 200 = 87. It stops at 50, where the letters are half as wide,
    // so a text more than twice as wide as its place still doesn't fit. An empty text measures 0
    // and never reaches the division.
    if (width > label->width()) font.setStretch(std::max(50, 100 * label->width() / width));
    label->setFont(font);
}

// A label whose text is a source text (QT_TR_NOOP), or none for a text that stays.
QLabel* label(QWidget* parent, const char* name, const QRect& place, const char* text, const QColor& color,
              const QString& family = QStringLiteral("Times New Roman"), int pixels = 16) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(pixelFont(family, pixels));
    setInterfaceText(label, TextRole::Text, kContext, text);
    // This reads the label's width, font and text, so it has to come after all three are set.
    fitToPlace(label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place, const char* text) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    setInterfaceText(button, TextRole::Text, kContext, text);
    button->setGeometry(place);
    button->setFont(pixelFont(QStringLiteral("Times New Roman"), 12));
    return button;
}

}  // namespace

// Draws the text as an outline rather than as glyphs, so that it can be scaled freely and be given
// both a border and a gradient. Both sides of `size` have to be larger than the 8 pixels of
// margin, or the scale isn't positive.
QPixmap aboutLogo(const QSize& size) {
    QPixmap logo(size);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = pixelFont(QStringLiteral("DejaVu Serif"), size.height() * 2 / 3);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Tolvik ") + QString::fromLatin1(kVersion));
    // Scaled to fit with a margin, and centred.
    const QRectF bounds = text.boundingRect();
    // The smaller of the two ratios keeps the proportions and fits both ways. In a logo of 248 by
    // 75, an outline of 300 by 50 gets min(240 / 300, 67 / 50) = 0.8 and becomes 240 by 40.
    const qreal scale = std::min((size.width() - 8) / bounds.width(), (size.height() - 8) / bounds.height());
    text = QTransform::fromScale(scale, scale).map(text);
    const QRectF scaled = text.boundingRect();
    // The outline was laid on a baseline at 0, so its top left corner isn't the origin and has to
    // be subtracted. An outline of 240 by 40 in 248 by 75 then starts at (4, 17.5).
    text.translate(QPointF(size.width() - scaled.width(), size.height() - scaled.height()) / 2 - scaled.topLeft());
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(0, 160, 160));
    fill.setColorAt(1, QColor(0, 60, 140));
    // Half of the two-pixel pen falls outside the outline, which the margin of 4 pixels on each
    // side leaves room for.
    painter.setPen(QPen(QColor(255, 200, 0), 2));
    painter.setBrush(fill);
    painter.drawPath(text);
    return logo;
}

// Draws the same picture once for each size, rather than shrinking one pixmap, so that the edges
// are smoothed for the size they are shown at.
QIcon applicationIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // From here on the coordinates are those of a 64 by 64 picture, whatever the side. At 16
        // the factor is 0.25, and the background from 2 to 62 lands on 0.5 to 15.5. Later shapes
        // cover earlier ones, so the order of drawing matters.
        painter.scale(side / 64.0, side / 64.0);
        QLinearGradient sky(0, 0, 0, 64);
        sky.setColorAt(0, QColor(0, 160, 160));
        sky.setColorAt(1, QColor(0, 60, 140));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sky);
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(8, 10, 48, 34), 3, 3);
        painter.setBrush(QColor(255, 200, 0));
        painter.drawPolygon(QPolygonF({{14, 36}, {24, 24}, {32, 32}, {40, 20}, {50, 36}}));
        painter.setBrush(QColor(255, 64, 64));
        painter.drawEllipse(QPointF(20, 18), 4, 4);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// CustomizeWindowHint drops the window's default decorations, so that only the title asked for
// beside it remains.
AboutBox::AboutBox(std::function<void()> openMainHelp, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Tolvik ") + QString::fromLatin1(kVersion));
    // The controls stand at fixed coordinates with no layout, so this size has to hold them all:
    // the lowest button ends at 304 + 25 = 329 of 335. A control added or moved needs its place
    // worked out by hand.
    setFixedSize(317, 335);
    setModal(true);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(34, 18, 248, 75);
    logo->setPixmap(aboutLogo(QSize(248, 75)));
    label(this, "Label1", {52, 100, 220, 21}, QT_TR_NOOP("中英文程式語言直譯器"), QColor(0, 128, 128),
          QStringLiteral("標楷體"), 21);
    label(this, "Label2", {70, 126, 175, 16}, "Vessik Basic V4.0  2001.2.6", Qt::black);
    QLabel* silverLine =
        label(this, "Label4", {47, 154, 244, 16}, QT_TR_NOOP("這是一個可以訓練您邏輯思考能力,"), QColor(0, 128, 0));
    // A label doesn't paint its own background by default. Without this the silver set in the
    // palette below would not show.
    silverLine->setAutoFillBackground(true);
    QPalette silver = silverLine->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silverLine->setPalette(silver);
    label(this, "Label5", {39, 178, 258, 16}, QT_TR_NOOP("甚至實現創意的軟體, 希望您喜歡它!!"), QColor(0, 128, 0));
    label(this, "Label7", {87, 203, 174, 16}, QT_TR_NOOP("!!!請開啟範例程式練習!!!"), Qt::red,
          QStringLiteral("新細明體"));
    label(this, "Label3", {82, 230, 156, 16}, QT_TR_NOOP("Tolvik 開發小組製作"), Qt::blue)
        ->setAlignment(Qt::AlignHCenter);
    label(this, "Label6", {68, 248, 194, 16}, QT_TR_NOOP("歡迎到專案網頁留下意見"), Qt::black)
        ->setAlignment(Qt::AlignHCenter);

    QPushButton* understood = button(this, "btnSure", {44, 272, 75, 25}, QT_TR_NOOP("知道了"));
    QPushButton* help = button(this, "Button1", {134, 272, 153, 25}, QT_TR_NOOP("本程式的說明"));
    QPushButton* homePage = button(this, "btnHomePage", {44, 304, 243, 25}, QT_TR_NOOP("到 Tolvik 網站下載新版本"));
    QPalette purple = homePage->palette();
    purple.setColor(QPalette::ButtonText, QColor(128, 0, 128));
    homePage->setPalette(purple);
    understood->setDefault(true);

    connect(understood, &QPushButton::clicked, this, &QDialog::close);
    // The function is moved into the connection and lives as long as that does. An empty one is
    // allowed: the test keeps the click from calling it, which would throw.
    connect(help, &QPushButton::clicked, this, [openMainHelp = std::move(openMainHelp)] {
        if (openMainHelp) openMainHelp();
    });
    // The address is asked for at each click, not when the box is built.
    connect(homePage, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(homePageAddress())); });
}

QString AboutBox::homePageAddress() {
    // A variable that is set but empty counts as not set, and gives the project's page.
    const QString configured = qEnvironmentVariable("TOLVIK_HOME_PAGE");
    return configured.isEmpty() ? QStringLiteral("https://tolvik.org/download") : configured;
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The new texts have to be in place before the labels are measured. The loop also meets
        // the logo's label, which has no text and so keeps its normal stretch.
        retranslate(this);
        for (QLabel* line : findChildren<QLabel*>()) fitToPlace(line);
    }
    QDialog::changeEvent(event);
}

// Runs at each showing, so a box that was moved is centred again the next time. With 1920 by 1040
// pixels available from the origin, the centres are (959, 519) and (158, 167), and the box goes to
// (801, 352). Without a primary screen it isn't moved.
void AboutBox::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

}  // namespace tolvik::editor
