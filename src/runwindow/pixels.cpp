// The pixel rules of the drawing statements on an RGB32 image. Pixel (x, y) is the
// point (x, y): a one-pixel outline runs through the centres of the outermost pixels
// of a figure's area, and a wider pen is centred on that path. All coordinates are
// widened to 64 bits before any arithmetic, and every loop runs over rows or columns
// of the image only.
#include "runwindow/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace tolvik::runwindow::pixels {

namespace {

using i64 = long long;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Direct access to the rows of a 32-bit image, with clipped writes.
class Rows {
public:
    explicit Rows(QImage& image)
        : bits_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / 4),
          width_(image.width()),
          height_(image.height()) {}

    i64 width() const { return width_; }
    i64 height() const { return height_; }
    QRgb* row(i64 y) const { return bits_ + y * stride_; }

    void pixel(i64 x, i64 y, QRgb color) const {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) row(y)[x] = color;
    }

    // Columns xl..xr of row y, clipped.
    void span(i64 y, i64 xl, i64 xr, QRgb color) const {
        if (y < 0 || y >= height_) return;
        xl = std::max<i64>(xl, 0);
        xr = std::min<i64>(xr, width_ - 1);
        if (xl <= xr) std::fill(row(y) + xl, row(y) + xr + 1, color);
    }

    // The pixels origin + k of row y for the whole numbers k in [lo, hi]. Figures
    // computed in floating point work relative to a whole-number origin, so that
    // moving a figure moves its pixels and nothing else.
    void span(i64 y, i64 origin, double lo, double hi, QRgb color) const {
        if (!(lo <= hi)) return;
        constexpr double kFar = 1e15;  // well past any surface, well inside 64 bits
        span(y, origin + static_cast<i64>(std::ceil(std::max(lo, -kFar))),
             origin + static_cast<i64>(std::floor(std::min(hi, kFar))), color);
    }

    // The rows from `top` to `bottom` that lie on the image.
    i64 firstRow(i64 top) const { return std::max<i64>(top, 0); }
    i64 lastRow(i64 bottom) const { return std::min<i64>(bottom, height_ - 1); }

private:
    QRgb* bits_;
    i64 stride_;
    i64 width_;
    i64 height_;
};

// A figure's area: columns a..b and rows c..d, from two corners in any order with
// the right and bottom edges left out. Empty when the corners share an x or a y.
struct Area {
    i64 a, b, c, d;
};

bool areaOf(int x1, int y1, int x2, int y2, Area& area) {
    if (x1 == x2 || y1 == y2) return false;
    area = {std::min(x1, x2), i64{std::max(x1, x2)} - 1, std::min(y1, y2), i64{std::max(y1, y2)} - 1};
    return true;
}

// How far a pen reaches from the path it is centred on: from `lo` to `hi` pixels
// across it (a one-pixel pen covers the path only; an even width leans one pixel
// towards the smaller coordinates), and the square of its half width for round parts.
struct Reach {
    i64 lo, hi;
    double radiusSquared;
};

Reach reachOf(int width) {
    const i64 w = std::max(width, 1);
    return {-(w / 2), w - 1 - w / 2, static_cast<double>(w) * static_cast<double>(w) / 4};
}

// How far along a row a round corner reaches, `off` rows beyond the corner, at most
// `limit`: the largest k with k^2 + off^2 within the pen's half width squared.
i64 cornerReach(i64 off, i64 limit, double radiusSquared) {
    const double rest = radiusSquared - static_cast<double>(off) * static_cast<double>(off);
    if (rest <= 0) return 0;
    return std::min<i64>(limit, static_cast<i64>(std::floor(std::sqrt(rest))));
}

// A run of columns; empty when l > r.
struct Span {
    i64 l = 1;
    i64 r = 0;
    bool empty() const { return l > r; }
};

// The pixel centres of row y inside the ellipse around (cx, cy) with half axes ax, ay
// (cx and cy are whole or halves); a centre on the edge counts as inside.
struct Ellipse {
    double cx, cy, ax, ay;

    Span row(i64 y) const {
        constexpr double kOnTheEdge = 1e-9;  // far above the rounding of the square root
        if (ax <= 0 || ay <= 0) return {};
        const double v = (static_cast<double>(y) - cy) / ay;
        const double t = 1 - v * v;
        if (t < 0) return {};
        const double half = ax * std::sqrt(t) + kOnTheEdge;
        const double base = std::floor(cx), fraction = cx - base;
        return {static_cast<i64>(base + std::ceil(fraction - half)),
                static_cast<i64>(base + std::floor(fraction + half))};
    }

    // The pixels of row y whose four neighbours all lie inside too. A four-way fill
    // that starts there cannot leave the ellipse.
    Span interiorRow(i64 y) const {
        const Span s = row(y), up = row(y - 1), down = row(y + 1);
        if (s.empty() || up.empty() || down.empty()) return {};
        return {std::max({s.l + 1, up.l, down.l}), std::min({s.r - 1, up.r, down.r})};
    }
};

// A closed range of x; empty when lo > hi.
struct Range {
    double lo, hi;
    bool empty() const { return !(lo <= hi); }
};

// The x for which k * x + m lies in [lo, hi].
Range solve(double k, double m, double lo, double hi) {
    if (k == 0) return (m >= lo && m <= hi) ? Range{-kInfinity, kInfinity} : Range{1, 0};
    const double x1 = (lo - m) / k, x2 = (hi - m) / k;
    return {std::min(x1, x2), std::max(x1, x2)};
}

// The x of row y within `radius` of the point (px, py).
Range diskRow(double px, double py, double radius, double y) {
    const double dy = y - py;
    const double rest = radius * radius - dy * dy;
    if (rest < 0) return {1, 0};
    const double half = std::sqrt(rest);
    return {px - half, px + half};
}

// The one-pixel line: step i (0 <= i < major) lies i pixels from the start along the
// major axis and round(i * minor / major) pixels along the other, halves rounded
// up. Only the steps whose major coordinate is on the image are walked; the first of
// them is computed directly, so a clipped line has the same pixels as a whole one.
void thinLine(const Rows& rows, i64 x1, i64 y1, i64 x2, i64 y2, QRgb color) {
    const i64 dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const i64 major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const i64 minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (major == 0) return;  // the end point is the start point: nothing
    const i64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const i64 minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
    const i64 majorSize = xMajor ? rows.width() : rows.height();
    const i64 minorSize = xMajor ? rows.height() : rows.width();

    i64 first, last;
    if (majorStep > 0) {
        first = std::max<i64>(0, -majorStart);
        last = std::min(major - 1, majorSize - 1 - majorStart);
    } else {
        first = std::max<i64>(0, majorStart - (majorSize - 1));
        last = std::min(major - 1, majorStart);
    }
    if (first > last) return;

    // Minor offset q = floor((2 i minor + major) / (2 major)) and its remainder.
    const i64 denominator = 2 * major;
    const __int128 numerator = static_cast<__int128>(2) * first * minor + major;
    i64 q = static_cast<i64>(numerator / denominator);
    i64 remainder = static_cast<i64>(numerator % denominator);
    for (i64 i = first; i <= last; ++i) {
        const i64 m = majorStart + majorStep * i, n = minorStart + minorStep * q;
        if (minorStep > 0 ? n >= minorSize : n < 0) break;  // gone off the image for good
        if (xMajor)
            rows.pixel(m, n, color);
        else
            rows.pixel(n, m, color);
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++q;
        }
    }
}

// A wide line: the pixels within half the width of the segment, which gives the
// round caps. An even width moves the segment half a pixel up and left so that it
// covers exactly `width` rows or columns.
void wideLine(const Rows& rows, i64 x1, i64 y1, i64 x2, i64 y2, int width, QRgb color) {
    // Relative to the start pixel: p is the start, q the end.
    const double radius = width / 2.0, shift = width % 2 == 0 ? -0.5 : 0.0;
    const double px = shift, py = shift;
    const double qx = static_cast<double>(x2 - x1) + shift, qy = static_cast<double>(y2 - y1) + shift;
    const double dx = qx - px, dy = qy - py, length = std::hypot(dx, dy);
    const i64 top = rows.firstRow(y1 + static_cast<i64>(std::ceil(std::min(py, qy) - radius)));
    const i64 bottom = rows.lastRow(y1 + static_cast<i64>(std::floor(std::max(py, qy) + radius)));
    for (i64 y = top; y <= bottom; ++y) {
        const double fy = static_cast<double>(y - y1);
        Range cover{kInfinity, -kInfinity};
        auto add = [&cover](Range r) {
            if (r.empty()) return;
            cover.lo = std::min(cover.lo, r.lo);
            cover.hi = std::max(cover.hi, r.hi);
        };
        add(diskRow(px, py, radius, fy));
        add(diskRow(qx, qy, radius, fy));
        if (length > 0) {
            // Along the segment in [0, length] and across it in [-radius, radius].
            const double ux = dx / length, uy = dy / length;
            const Range along = solve(ux, (fy - py) * uy - px * ux, 0, length);
            const Range across = solve(-uy, (fy - py) * ux + px * uy, -radius, radius);
            add({std::max(along.lo, across.lo), std::min(along.hi, across.hi)});
        }
        rows.span(y, x1, cover.lo, cover.hi, color);
    }
}

}  // namespace

void fillRect(QImage& image, long long x1, long long y1, long long x2, long long y2, QRgb color) {
    const Rows rows(image);
    for (i64 y = rows.firstRow(y1); y <= rows.lastRow(y2); ++y) rows.span(y, x1, x2, color);
}

void rectangle(QImage& image, int x1, int y1, int x2, int y2, Pen pen, QRgb brush) {
    Area area;
    if (!areaOf(x1, y1, x2, y2, area)) return;
    const auto [a, b, c, d] = area;
    fillRect(image, a, c, b, d, brush);
    const Rows rows(image);
    const Reach reach = reachOf(pen.width);
    for (i64 y = rows.firstRow(c + reach.lo); y <= rows.lastRow(d + reach.hi); ++y) {
        if (y < c || y > d) {
            // Beyond the top or bottom edge: the edge's band with its round corners.
            const i64 off = y < c ? y - c : y - d;
            rows.span(y, a - cornerReach(off, -reach.lo, reach.radiusSquared),
                      b + cornerReach(off, reach.hi, reach.radiusSquared), pen.color);
        } else if (y - c <= reach.hi || y - d >= reach.lo) {
            rows.span(y, a + reach.lo, b + reach.hi, pen.color);
        } else {
            rows.span(y, a + reach.lo, a + reach.hi, pen.color);
            rows.span(y, b + reach.lo, b + reach.hi, pen.color);
        }
    }
}

void ellipse(QImage& image, int x1, int y1, int x2, int y2, Pen pen, QRgb brush) {
    Area area;
    if (!areaOf(x1, y1, x2, y2, area)) return;
    const double cx = (static_cast<double>(area.a) + static_cast<double>(area.b)) / 2;
    const double cy = (static_cast<double>(area.c) + static_cast<double>(area.d)) / 2;
    const double ax = (static_cast<double>(area.b) - static_cast<double>(area.a)) / 2;
    const double ay = (static_cast<double>(area.d) - static_cast<double>(area.c)) / 2;
    const double half = std::max(pen.width, 1) / 2.0;
    // The pen covers what lies inside `outer` but not inside the interior of `inner`;
    // for a one-pixel pen both are the ellipse through the outermost pixels.
    const Ellipse outer{cx, cy, ax + half, ay + half};
    const Ellipse inner{cx, cy, ax - half + 1, ay - half + 1};
    const Rows rows(image);
    const i64 top = rows.firstRow(static_cast<i64>(std::floor(cy - outer.ay)));
    const i64 bottom = rows.lastRow(static_cast<i64>(std::ceil(cy + outer.ay)));
    for (i64 y = top; y <= bottom; ++y) {
        const Span ring = outer.row(y);
        if (ring.empty()) continue;
        const Span inside = inner.interiorRow(y);
        if (inside.empty()) {
            rows.span(y, ring.l, ring.r, pen.color);
            continue;
        }
        rows.span(y, inside.l, inside.r, brush);
        rows.span(y, ring.l, inside.l - 1, pen.color);
        rows.span(y, inside.r + 1, ring.r, pen.color);
    }
}

void line(QImage& image, int x1, int y1, int x2, int y2, Pen pen) {
    const Rows rows(image);
    if (pen.width <= 1)
        thinLine(rows, x1, y1, x2, y2, pen.color);
    else
        wideLine(rows, x1, y1, x2, y2, pen.width, pen.color);
}

// A scan-line fill: each popped segment names a run of row y - dy that was filled;
// row y is searched below it for runs to fill, and a run that reaches past the
// segment's ends is also searched in the direction it came from.
void floodFill(QImage& image, int x, int y, QRgb color) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    const Rows rows(image);
    const QRgb old = rows.row(y)[x];
    if (old == color) return;
    const int height = image.height(), right = image.width() - 1;

    struct Segment {
        int y, x1, x2, dy;
    };
    std::vector<Segment> stack;
    stack.reserve(1024);
    auto push = [&](int sy, int x1, int x2, int dy) {
        if (sy + dy >= 0 && sy + dy < height) stack.push_back({sy, x1, x2, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int sy = s.y + s.dy, dy = s.dy, x1 = s.x1, x2 = s.x2;
        QRgb* row = rows.row(sy);
        int cx = x1;
        while (cx >= 0 && row[cx] == old) row[cx--] = color;
        bool inRun = cx < x1;
        int left = cx + 1;
        if (inRun) {
            if (left < x1) push(sy, left, x1 - 1, -dy);
            cx = x1 + 1;
        }
        for (;;) {
            if (inRun) {
                while (cx <= right && row[cx] == old) row[cx++] = color;
                push(sy, left, cx - 1, dy);
                if (cx > x2 + 1) push(sy, x2 + 1, cx - 1, -dy);
            }
            for (++cx; cx <= x2 && row[cx] != old; ++cx) {
            }
            if (cx > x2) break;
            left = cx;
            inRun = true;
        }
    }
}

void blit(QImage& target, long long x, long long y, const QImage& source) {
    const Rows rows(target);
    const i64 left = std::max<i64>(x, 0), right = std::min<i64>(x + source.width(), rows.width());
    if (left >= right || source.depth() != 32) return;
    for (i64 ty = rows.firstRow(y); ty <= rows.lastRow(y + source.height() - 1); ++ty) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(ty - y)));
        std::memcpy(rows.row(ty) + left, from + (left - x), static_cast<size_t>(right - left) * sizeof(QRgb));
    }
}

}  // namespace tolvik::runwindow::pixels
