// The tool bar's icons: the theme's, or drawings on a 20 by 20 grid scaled to the
// size asked for.
#include "editor/tool_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cstring>

namespace tolvik::editor {

namespace {

// Finds a button's icon by name: toolIcon() takes the theme's where themeHasExactly() agrees, and
// otherwise drawnToolIcon() looks the name up in kDrawings and wraps its function in a
// DrawnIconEngine. The engine scales the painter, so the drawing functions work in grid units
// whatever size is asked for. Those functions share these colours and the helpers below, and set
// their own pen and brush before drawing.
const QColor kInk(64, 64, 64);
const QColor kPaper(Qt::white);
const QColor kBlue(40, 100, 190);
const QColor kGreen(40, 150, 60);
const QColor kYellow(240, 190, 50);
const QColor kBrown(150, 100, 50);

// Only sets the pen and brush; they stay on the painter for every shape that follows until
// changed.
void outline(QPainter& p, const QColor& fill, qreal width = 1.2) {
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// The top right corner is cut off and the fold drawn over it: for page(p, 4, 2, 12, 16) the cut
// runs from (12, 2) to (16, 6).
void page(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    outline(p, kPaper);
    const qreal fold = 4;
    p.drawPolygon(QPolygonF({{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}}));
    p.drawPolyline(QPolygonF({{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}}));
}

// A filled triangle pointing left (-1) or right (+1), its tip at (x, y).
void arrowHead(QPainter& p, qreal x, qreal y, int direction, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The base lies five units behind the tip: a right arrow with its tip at x = 8 starts at x =
    // 3.
    const qreal back = x - direction * 5;
    p.drawPolygon(QPolygonF({{x, y}, {back, y - 4}, {back, y + 4}}));
}

void drawNew(QPainter& p) {
    page(p, 4, 2, 12, 16);
    p.setPen(QPen(kGreen, 2));
    p.drawLine(QPointF(10, 9), QPointF(10, 15));
    p.drawLine(QPointF(7, 12), QPointF(13, 12));
}

void drawOpen(QPainter& p) {
    outline(p, kYellow.darker(115));
    p.drawPolygon(QPolygonF({{2, 4}, {8, 4}, {10, 6}, {17, 6}, {17, 16}, {2, 16}}));
    // The front is drawn last, so that it covers the lower part of the back.
    outline(p, kYellow);
    p.drawPolygon(QPolygonF({{2, 16}, {5, 9}, {19, 9}, {17, 16}}));
}

void drawSave(QPainter& p) {
    outline(p, kBlue);
    p.drawRoundedRect(QRectF(2, 2, 16, 16), 1.5, 1.5);
    outline(p, kPaper, 1);
    p.drawRect(QRectF(5, 2, 10, 6));
    p.setBrush(kInk.lighter(150));
    p.drawRect(QRectF(6, 12, 8, 6));
}

void drawPrint(QPainter& p) {
    outline(p, kPaper);
    p.drawRect(QRectF(5, 2, 10, 6));
    outline(p, QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(2, 7, 16, 8), 1.5, 1.5);
    // The printed sheet comes after the body, to lie over its lower edge.
    outline(p, kPaper);
    p.drawRect(QRectF(5, 12, 10, 6));
    p.drawLine(QPointF(7, 15), QPointF(13, 15));
}

void drawCut(QPainter& p) {
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 12.5), QPointF(14, 2));
    p.drawLine(QPointF(12.5, 12.5), QPointF(6, 2));
    // Without a brush the handles stay open rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 1.8));
    p.drawEllipse(QPointF(6, 15), 2.8, 2.8);
    p.drawEllipse(QPointF(14, 15), 2.8, 2.8);
}

void drawCopy(QPainter& p) {
    page(p, 2, 2, 10, 12);
    // The second page's paper fill hides the corner of the first that it overlaps.
    page(p, 8, 6, 10, 12);
}

void drawPaste(QPainter& p) {
    outline(p, kBrown);
    p.drawRoundedRect(QRectF(3, 3, 14, 16), 1.5, 1.5);
    outline(p, kPaper, 1);
    p.drawRect(QRectF(5, 6, 10, 11));
    outline(p, QColor(190, 190, 190));
    p.drawRoundedRect(QRectF(7, 1.5, 6, 3.5), 1, 1);
    p.setPen(QPen(kInk, 1));
    for (qreal y : {9.0, 12.0, 15.0}) p.drawLine(QPointF(7, y), QPointF(13, y));
}

void drawFind(QPainter& p) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first, so that the rim of the lens covers its inner end.
    p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    outline(p, QColor(200, 225, 250), 1.8);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
}

// A curved arrow turning back to the left (undo) or on to the right (redo).
void drawTurn(QPainter& p, int direction) {
    p.save();
    // Redo is undo mirrored, x becoming 20 - x: the tip at 1.5 lands at 18.5. The restore at the
    // end keeps the mirroring from the caller's painter.
    if (direction > 0) {
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(6, 8);
    curve.cubicTo(13, 8, 17, 10, 16, 17);
    p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    arrowHead(p, 1.5, 8, -1, kBlue);
    p.restore();
}

void drawRun(QPainter& p) {
    outline(p, kGreen);
    p.drawPolygon(QPolygonF({{5, 3}, {17, 10}, {5, 17}}));
}

// Text lines, the middle ones moved in, and an arrow saying which way they go.
void drawIndent(QPainter& p, int direction) {
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(QPointF(2, 3), QPointF(18, 3));
    // The middle lines start at 10 to leave the left side free for the arrow.
    for (qreal y : {8.0, 12.0}) p.drawLine(QPointF(10, y), QPointF(18, y));
    p.drawLine(QPointF(2, 17), QPointF(18, 17));
    if (direction > 0)
        arrowHead(p, 8, 10, 1, kBlue);
    else
        arrowHead(p, 2, 10, -1, kBlue);
}

// A brush, as the format painter; pasting adds the stroke it paints.
void drawBrush(QPainter& p, bool painting) {
    outline(p, kBrown);
    p.drawRect(QRectF(9, 9, 2.5, 9));
    outline(p, kYellow);
    p.drawRoundedRect(QRectF(4, 2, 12, 7), 1.5, 1.5);
    if (!painting) return;
    p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 12), QPointF(6, 12));
    p.drawLine(QPointF(14, 12), QPointF(18, 12));
}

// A plain function pointer, so a lambda in the table must capture nothing.
struct Drawing {
    const char* name;
    void (*draw)(QPainter&);
};

// Searched from the top for an exact match of the name; a name without a row here has no drawn
// picture.
const Drawing kDrawings[] = {
    {"document-new", drawNew},
    {"document-open", drawOpen},
    {"document-save", drawSave},
    {"document-print", drawPrint},
    {"edit-cut", drawCut},
    {"edit-copy", drawCopy},
    {"edit-paste", drawPaste},
    {"edit-find", drawFind},
    {"edit-undo", [](QPainter& p) { drawTurn(p, -1); }},
    {"edit-redo", [](QPainter& p) { drawTurn(p, 1); }},
    {"media-playback-start", drawRun},
    {"format-indent-less", [](QPainter& p) { drawIndent(p, -1); }},
    {"format-indent-more", [](QPainter& p) { drawIndent(p, 1); }},
    {kCopyFormatIcon, [](QPainter& p) { drawBrush(p, false); }},
    {kPasteFormatIcon, [](QPainter& p) { drawBrush(p, true); }},
};

// Draws at any size, faded when disabled, and answers to the standard name.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(QString name, void (*draw)(QPainter&)) : name_(std::move(name)), draw_(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The opacity, scale and pens set here must not leak into the painter that Qt lends.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        painter->translate(rect.topLeft());
        // Comes after the move to the corner, so that the offset is not scaled too. In a 40 by 40
        // rectangle a pen of 1.2 units is 2.4 wide; a rectangle that is not square stretches the
        // drawing.
        painter->scale(rect.width() / 20.0, rect.height() / 20.0);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // A new pixmap's contents are undefined, so it is cleared before the drawing goes on.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(name_, draw_); }
    // QIcon::name() asks the engine for this, so a drawn icon reports the same name as a themed
    // one.
    QString iconName() override { return name_; }

private:
    QString name_;
    void (*draw_)(QPainter&);
};

// The start of the names of our own icons, which no theme has.
const QLatin1String kOwnIconPrefix("tolvik-");

// Whether the theme has an icon called `name` itself. A theme without it answers
// with the icon of the name's first part ("edit-redo" as "edit"): the same
// picture as that shorter name gives.
bool themeHasExactly(const QString& name) {
    if (!QIcon::hasThemeIcon(name)) return false;
    // Only the last part is dropped: "format-indent-more" is compared with "format-indent", not
    // "format".
    const qsizetype dash = name.lastIndexOf(u'-');
    if (dash < 0) return true;
    const QIcon shorter = QIcon::fromTheme(name.left(dash));
    if (shorter.isNull()) return true;
    const QSize size(20, 20);
    // Compared by pixels at one size; a theme whose two icons look the same there counts as
    // lacking the longer name, and the drawn picture is used.
    return QIcon::fromTheme(name).pixmap(size).toImage() != shorter.pixmap(size).toImage();
}

}  // namespace

// The QIcon takes ownership of the engine, so nothing here deletes it.
QIcon drawnToolIcon(const char* name) {
    for (const Drawing& drawing : kDrawings)
        if (std::strcmp(drawing.name, name) == 0)
            return QIcon(new DrawnIconEngine(QString::fromLatin1(name), drawing.draw));
    return {};
}

QIcon toolIcon(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    // The prefix is tested first, so the theme is not consulted for our own names. A name found
    // neither in the theme nor in the table gives a null icon.
    if (wanted.startsWith(kOwnIconPrefix) || !themeHasExactly(wanted)) return drawnToolIcon(name);
    return QIcon::fromTheme(wanted);
}

}  // namespace tolvik::editor
