// Draws the program's pictures (splash, background tile, toolbar strip, button icons, cursor,
// About icon) into src/res. Run tools/make_pictures.sh after changing a drawing. A developer's
// tool built by that script outside CMake, never part of the program: it paints with Qt
// directly (docs/ARCHITECTURE.md).
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Destination folder for the pictures. main sets it before the first drawing call and Save puts it
// in front of each file name, so nothing may save before that.
QString g_out;

const QColor kBallOrange(214, 104, 28);
const QColor kBallDark(150, 62, 12);
const QColor kSeam(45, 22, 8);
const QColor kInk(74, 40, 14);
const QColor kCream(255, 244, 214);
const QColor kGold(251, 208, 38);
const QColor kRed(178, 44, 30);
const QColor kGreen(46, 128, 62);
const QColor kBlue(40, 86, 160);

// A failed write is reported on stderr and the run goes on to the next picture. The folder has to
// exist already, because QImage::save does not create directories.
void Save(const QImage& image, const QString& name)
{
    const QString path = g_out + "/" + name;
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A new QImage holds undefined pixels, so the transparent fill is what gives the icons and the
// strip a clean start. The premultiplied alpha format is the one QPainter blends into most
// directly.
QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A basketball centred at c with radius r.
void Ball(QPainter& p, QPointF c, double r, double seamWidth = -1)
{
    // The save and restore pair keeps the pen, brush and clip changes below away from the caller.
    // Without it, whatever a caller draws after a ball, such as the badge in GameTypeBall, would
    // be cut to the ball's circle.
    p.save();
    // The highlight sits up and to the left of the centre, about 0.53 r away. The far edge of the
    // ball is then about 1.53 r from the highlight, past the 1.4 r gradient, and takes the plain
    // end colour kBallDark.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(246, 158, 78));
    g.setColorAt(0.55, kBallOrange);
    g.setColorAt(1, kBallDark);
    p.setBrush(g);
    p.setPen(QPen(kSeam, std::max(1.0, r / 12)));
    p.drawEllipse(c, r, r);
    // A seam width of zero or less, such as the default -1, means one derived from the size: r /
    // 11, but at least 1 pixel. A radius of 56 gives about 5.1, while 4.5 would give 0.4 and is
    // raised to 1.
    const double w = seamWidth > 0 ? seamWidth : std::max(1.0, r / 11);
    p.setPen(QPen(kSeam, w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The side seams are ellipses centred outside the ball, reaching from 0.4 r to 2.3 r from its
    // middle, so the clip is needed to leave only their inner arcs. It is set after the outline is
    // drawn, since the outer half of that stroke lies beyond the circle.
    p.setClipRegion(QRegion(QRect(int(c.x() - r), int(c.y() - r), int(2 * r) + 1, int(2 * r) + 1), QRegion::Ellipse));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawEllipse(QPointF(c.x() - r * 1.35, c.y()), r * 0.95, r * 1.2);
    p.drawEllipse(QPointF(c.x() + r * 1.35, c.y()), r * 0.95, r * 1.2);
    p.restore();
}

// ---- the background tile: warm hardwood planks that repeat seamlessly ----

void DrawBackground()
{
    const int w = 240, h = 182;
    // No fill is needed for this opaque image: 14 planks of 13 rows cover all 182 rows, so the
    // loops below write each pixel. A new height should stay a multiple of the plank height, or
    // the last plank is cut short.
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed makes repeated runs of the same build draw the same tile. The generator's
    // sequence is set by the C++ standard but the distribution's is not, so another standard
    // library may give other shades.
    std::mt19937 rng(289);
    std::uniform_int_distribution<int> shade(-9, 9);
    QPainter p(&image);
    const int plank = 13;  // 14 planks of 13 pixels: 182 rows
    for (int row = 0; row * plank < h; ++row) {
        // Red varies by only 3 either way because the shade is divided, while green and blue vary
        // by up to 9. That keeps red within 233 to 239, green within 187 to 205 and blue within
        // 129 to 147.
        const QColor base(236 + shade(rng) / 3, 196 + shade(rng), 138 + shade(rng));
        // Each plank has a joint somewhere; the tile wraps, so joints stay inside.
        const int joint = 20 + int(rng() % 200);
        for (int x = 0; x < w; ++x) {
            for (int y = row * plank; y < std::min(h, row * plank + plank); ++y) {
                // The inner sine bends the long wave so the grain does not look regular, and the
                // row terms shift it so neighbouring planks differ. The two waves together add at
                // most 5.2 either way.
                const double grain = std::sin((x + row * 37) * 0.09 + std::sin(x * 0.023 + row) * 2.0) * 4.0 +
                                     std::sin(x * 0.31 + y * 0.7) * 1.2;
                // With the present colours the clamp never takes effect: the highest red is about
                // 239 + 5 and the lowest blue about 129 - 5. It matters when a base colour or the
                // grain strength is changed, as QColor accepts only 0 to 255.
                QColor c(std::clamp(int(base.red() + grain), 0, 255),
                         std::clamp(int(base.green() + grain * 1.2), 0, 255),
                         std::clamp(int(base.blue() + grain), 0, 255));
                image.setPixelColor(x, y, c);
            }
        }
        // The dividing lines come after the plank's pixels, which would otherwise overwrite them.
        // The darker one takes the plank's last row, for example y = 12 for the first plank.
        p.setPen(QColor(196, 146, 88));
        p.drawLine(0, row * plank + plank - 1, w - 1, row * plank + plank - 1);
        p.setPen(QColor(210, 164, 104));
        // The joint lies between x = 20 and x = 219, clear of both tile edges. It stops one row
        // above the darker line so as not to break it.
        p.drawLine(joint, row * plank, joint, row * plank + plank - 2);
    }
    p.end();
    Save(image, "bitmap289.png");
}

// ---- the splash picture ----

void DrawSplash()
{
    const int w = 520, h = 317;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(120, 44, 16));
    sky.setColorAt(0.55, QColor(196, 92, 30));
    sky.setColorAt(1, QColor(238, 164, 76));
    // This fill covers the whole canvas, so the uninitialised RGB32 image never shows through.
    // Everything after it is painted from back to front.
    p.fillRect(0, 0, w, h, sky);

    // Arena lights.
    for (int i = 0; i < 9; ++i) {
        // The lights are 58 pixels apart but 80 wide, so neighbouring glows overlap and brighten
        // each other. Both stops share one colour and differ only in alpha, which lets the glow
        // fade without changing hue.
        QRadialGradient glow(QPointF(30 + i * 58, 18), 40);
        glow.setColorAt(0, QColor(255, 236, 180, 90));
        glow.setColorAt(1, QColor(255, 236, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(30 + i * 58, 18), 40, 40);
    }

    // The court in perspective.
    QPainterPath court;
    court.moveTo(0, h);
    court.lineTo(70, 212);
    court.lineTo(w - 70, 212);
    court.lineTo(w, h);
    court.closeSubpath();
    QLinearGradient wood(0, 212, 0, h);
    wood.setColorAt(0, QColor(224, 170, 104));
    wood.setColorAt(1, QColor(242, 200, 140));
    p.setBrush(wood);
    p.setPen(Qt::NoPen);
    p.drawPath(court);
    p.setPen(QPen(QColor(206, 150, 88), 1));
    for (int i = 1; i < 14; ++i) {
        // Each board line joins the same fraction of the far edge, 380 pixels wide from x = 70,
        // and of the near edge, 520 wide. For i = 7 both ends are at x = 260 and the line is
        // vertical; for i = 1 it runs from about 97 out to 37. The 70 and 140 here must follow the
        // court path above.
        const double t = i / 14.0;
        p.drawLine(QPointF(70 + t * (w - 140), 212), QPointF(w * t, h));
    }
    p.setPen(QPen(QColor(255, 250, 236), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2.0, 262), 90, 26);
    p.drawLine(QPointF(w / 2.0, 212), QPointF(w / 2.0, h));

    // The hoop on the left.
    p.setPen(QPen(QColor(60, 60, 66), 6));
    p.drawLine(QPointF(60, 210), QPointF(60, 96));
    p.drawLine(QPointF(60, 100), QPointF(86, 100));
    p.setPen(QPen(QColor(250, 250, 250), 2));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(84, 70, 8, 58));
    p.setPen(QPen(QColor(220, 70, 30), 3));
    p.setBrush(Qt::NoBrush);
    // The rim spans x = 92 to 132, so its left end touches the right edge of the backboard at 84 +
    // 8.
    p.drawEllipse(QPointF(112, 112), 20, 5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (int i = 0; i < 7; ++i) {
        // Net strings start 6 pixels apart and end 4 apart, which narrows the net downwards. The
        // first runs from x = 94 to 100, the last from 130 to 124, and the middle one hangs
        // straight at 112.
        const double x = 94 + i * 6;
        p.drawLine(QPointF(x, 114), QPointF(100 + i * 4, 140));
    }

    // The flying ball and its trail.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 160, 30 + i * 16));
        // The trail follows a parabola that flattens towards the ball: i = 0 is at (200, 135) with
        // radius 10, i = 5 at (330, 80) with radius 21. Alpha grows from 30 to 110 on the way. The
        // ball is drawn afterwards and covers part of the last spot.
        p.drawEllipse(QPointF(200 + i * 26, 80 + (5 - i) * (5 - i) * 2.2), 10 + i * 2.2, 10 + i * 2.2);
    }
    Ball(p, QPointF(372, 96), 56);

    // Title.
    QFont title("Liberation Sans");
    title.setPixelSize(40);
    title.setWeight(QFont::Black);
    title.setItalic(true);
    p.setFont(title);
    const QRect titleBox(0, 146, w, 56);
    p.setPen(QColor(60, 20, 4, 180));
    // The translucent dark copy, moved by 3 pixels, must come first so that the cream text lies
    // over its own shadow.
    p.drawText(titleBox.translated(3, 3), Qt::AlignHCenter | Qt::AlignVCenter, "CORVANE BASKETBALL");
    p.setPen(kCream);
    p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, "CORVANE BASKETBALL");

    QFont small("Liberation Sans");
    small.setPixelSize(15);
    small.setWeight(QFont::Bold);
    p.setFont(small);
    p.setPen(QColor(88, 40, 10));
    // The two escaped bytes are the UTF-8 form of a middle dot. QString decodes them as one
    // character, whatever encoding the compiler assumes for the source.
    p.drawText(QRect(0, 288, w, 22), Qt::AlignHCenter | Qt::AlignVCenter,
               "Version 4.2   \xC2\xB7   League simulation and management");

    p.setPen(QPen(QColor(90, 30, 8), 4));
    p.setBrush(Qt::NoBrush);
    // A 4 pixel pen is centred on its path, so insetting the rectangle by 2 makes the frame fill
    // exactly the outer 4 pixels. It is drawn last to stay on top of the sky and court.
    p.drawRect(QRectF(2, 2, w - 4, h - 4));
    p.end();
    Save(image, "bitmap133.png");
}

// ---- small pictures, drawn on a 32 x 32 canvas ----

using Draw = std::function<void(QPainter&)>;

// Each drawing gets its own painter, so pens, brushes and fonts need not be put back by the symbol
// functions. The painter is ended before the image is returned because it must not outlive the
// image it paints on.
QImage Icon32(const Draw& draw)
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

QPen Pen(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Each symbol keeps to the middle rows (about 7 to 25): the screen buttons are 19 pixels high.
void Clipboard(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(196, 140, 80));
    p.drawRoundedRect(QRectF(8.5, 6.5, 15, 19), 2, 2);
    p.setBrush(kCream);
    p.drawRect(QRectF(10.5, 9.5, 11, 14));
    p.setBrush(QColor(120, 120, 128));
    p.drawRoundedRect(QRectF(12.5, 5.5, 7, 3), 1, 1);
    p.setPen(Pen(kBlue, 1.4));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(12.5, 12 + i * 3), QPointF(19.5 - (i % 2) * 2, 12 + i * 3));
}

// The lower arrow is the upper one mirrored in x and moved down 8 rows. Both are then shifted up
// by 2, which brings the lowest point from row 28 to 26. The colours are parameters so that two
// icons can share the shape.
void Arrows(QPainter& p, const QColor& a, const QColor& b)
{
    QPainterPath right;
    right.moveTo(5, 12);
    right.lineTo(20, 12);
    right.lineTo(20, 8);
    right.lineTo(27, 14);
    right.lineTo(20, 20);
    right.lineTo(20, 16);
    right.lineTo(5, 16);
    right.closeSubpath();
    p.setPen(Pen(kInk, 1));
    p.setBrush(a);
    p.drawPath(right.translated(0, -2));
    QPainterPath left;
    left.moveTo(27, 20);
    left.lineTo(12, 20);
    left.lineTo(12, 16);
    left.lineTo(5, 22);
    left.lineTo(12, 28);
    left.lineTo(12, 24);
    left.lineTo(27, 24);
    left.closeSubpath();
    p.setBrush(b);
    p.drawPath(left.translated(0, -2));
}

void Shield(QPainter& p)
{
    QPainterPath s;
    s.moveTo(16, 6);
    s.lineTo(25, 9);
    s.cubicTo(25, 18, 21, 23, 16, 26);
    s.cubicTo(11, 23, 7, 18, 7, 9);
    s.closeSubpath();
    QLinearGradient g(7, 6, 25, 26);
    g.setColorAt(0, QColor(70, 120, 196));
    g.setColorAt(1, QColor(26, 56, 120));
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(g);
    p.drawPath(s);
    p.setPen(Pen(kCream, 2));
    p.drawLine(QPointF(16, 9), QPointF(16, 22));
    p.drawLine(QPointF(10, 13), QPointF(22, 13));
}

void Trophy(QPainter& p)
{
    QLinearGradient g(8, 0, 24, 0);
    g.setColorAt(0, QColor(255, 230, 110));
    g.setColorAt(1, QColor(200, 150, 20));
    p.setPen(Pen(QColor(120, 84, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 90 and sweeping 180 gives the left half circle; starting at -90 gives the right one.
    p.drawArc(QRectF(5, 8, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(19, 8, 8, 8), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(9, 7);
    cup.lineTo(23, 7);
    cup.cubicTo(23, 15, 20, 18, 16, 19);
    cup.cubicTo(12, 18, 9, 15, 9, 7);
    p.setBrush(g);
    p.drawPath(cup);
    p.drawRect(QRectF(14.5, 19, 3, 3));
    p.drawRect(QRectF(11, 22, 10, 3.5));
}

void BarChart(QPainter& p)
{
    p.setPen(Pen(kInk, 1.4));
    p.drawLine(QPointF(6, 7), QPointF(6, 25));
    p.drawLine(QPointF(6, 25), QPointF(27, 25));
    const QColor colors[] = {kRed, kGold, kGreen, kBlue};
    const int heights[] = {8, 14, 11, 17};
    p.setPen(Pen(kInk, 0.8));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colors[i]);
        // Y grows downwards, so a bar's top is the common base 24.5 minus its height; the tallest,
        // 17, starts at 7.5. The 4.6 step leaves a gap of 1 between bars 3.6 wide. Colours and
        // heights pair up by index and must both match the loop count.
        p.drawRect(QRectF(8.5 + i * 4.6, 24.5 - heights[i], 3.6, heights[i]));
    }
}

void Calendar(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kCream);
    p.drawRoundedRect(QRectF(6.5, 7.5, 19, 18), 2, 2);
    p.setBrush(kRed);
    p.drawRect(QRectF(6.5, 7.5, 19, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(8.5 + c * 4.2, 14.5 + r * 3.6, 2.4, 2.2));
    p.setBrush(kBallOrange);
    p.drawEllipse(QPointF(19.8, 21.6), 2.2, 2.2);
}

void PlayArrows(QPainter& p)
{
    p.setPen(Pen(QColor(20, 84, 32), 1));
    p.setBrush(kGreen);
    QPolygonF a;
    a << QPointF(6, 8) << QPointF(16, 16) << QPointF(6, 24);
    p.drawPolygon(a);
    QPolygonF b;
    b << QPointF(16, 8) << QPointF(26, 16) << QPointF(16, 24);
    p.drawPolygon(b);
}

void UpDown(QPainter& p)
{
    p.setPen(Pen(kInk, 1));
    p.setBrush(kGreen);
    QPolygonF up;
    up << QPointF(10, 6) << QPointF(16, 13) << QPointF(12.5, 13) << QPointF(12.5, 22) << QPointF(7.5, 22)
       << QPointF(7.5, 13) << QPointF(4, 13);
    p.drawPolygon(up);
    p.setBrush(kRed);
    QPolygonF down;
    // These points are the up arrow turned by 180 degrees about (16, 16): its tip (10, 6) becomes
    // (22, 26). A change to one arrow needs the same change here to keep them matched.
    down << QPointF(22, 26) << QPointF(28, 19) << QPointF(24.5, 19) << QPointF(24.5, 10) << QPointF(19.5, 10)
         << QPointF(19.5, 19) << QPointF(16, 19);
    p.drawPolygon(down);
}

void Whistle(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    QLinearGradient g(0, 8, 0, 24);
    g.setColorAt(0, QColor(236, 236, 240));
    g.setColorAt(1, QColor(150, 150, 160));
    p.setBrush(g);
    p.drawEllipse(QPointF(13, 18), 7, 7);
    p.drawRect(QRectF(13, 11, 14, 5));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(13, 18), 2, 2);
    p.setPen(Pen(kRed, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 5, 10, 10), 60 * 16, 120 * 16);
}

void Podium(QPainter& p)
{
    p.setPen(Pen(kInk, 1));
    p.setBrush(QColor(200, 200, 210));
    // The three steps have different tops but share the bottom edge 25.5, for example 15.5 + 10
    // here and 9.5 + 16 for the middle one. Height and top have to change together.
    p.drawRect(QRectF(4.5, 15.5, 8, 10));
    p.setBrush(kGold);
    p.drawRect(QRectF(12.5, 9.5, 8, 16));
    p.setBrush(QColor(206, 132, 70));
    p.drawRect(QRectF(20.5, 18.5, 8, 7));
    QFont f("Liberation Sans");
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(12.5, 10, 8, 8), Qt::AlignCenter, "1");
    p.drawText(QRectF(4.5, 16, 8, 8), Qt::AlignCenter, "2");
    p.drawText(QRectF(20.5, 18.5, 8, 7), Qt::AlignCenter, "3");
}

void Gear(QPainter& p)
{
    QPainterPath gear;
    const QPointF c(16, 16);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // The circle is cut into 16 steps of 22.5 degrees, alternating between radius 10 for a
        // tooth and 7.5 for a gap. Each step adds an edge at its own radius, and the jump to the
        // next radius at the same angle forms the side of the tooth.
        const double a0 = (i * M_PI) / teeth, a1 = ((i + 1) * M_PI) / teeth;
        const double r = i % 2 == 0 ? 10.0 : 7.5;
        const QPointF p0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
        const QPointF p1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    // The circle becomes a second outline in the same path. Under QPainterPath's default odd-even
    // fill it is left unpainted, which makes the transparent hole in the middle.
    gear.addEllipse(c, 3.2, 3.2);
    QLinearGradient g(6, 6, 26, 26);
    g.setColorAt(0, QColor(190, 190, 200));
    g.setColorAt(1, QColor(96, 96, 108));
    p.setPen(Pen(kInk, 1));
    p.setBrush(g);
    p.drawPath(gear);
}

void Folder(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(232, 184, 80));
    QPainterPath f;
    f.moveTo(4, 9);
    f.lineTo(12, 9);
    f.lineTo(14, 11);
    f.lineTo(27, 11);
    f.lineTo(27, 25);
    f.lineTo(4, 25);
    f.closeSubpath();
    p.drawPath(f);
    p.setBrush(QColor(248, 210, 120));
    QPolygonF front;
    front << QPointF(4, 25) << QPointF(8, 15) << QPointF(30, 15) << QPointF(27, 25);
    p.drawPolygon(front);
    Ball(p, QPointF(20, 13), 4.5);
}

void Question(QPainter& p, const QColor& ring)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(ring);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    QFont f("Liberation Sans");
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kCream);
    p.drawText(QRectF(5, 5, 22, 22), Qt::AlignCenter, "?");
}

void StopSign(QPainter& p)
{
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts the corners either side of the axes, so the octagon has
        // flat top, bottom and side edges instead of standing on a corner.
        const double a = M_PI / 8 + i * M_PI / 4;
        oct << QPointF(16 + std::cos(a) * 11, 16 + std::sin(a) * 11);
    }
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kRed);
    p.drawPolygon(oct);
    p.setPen(Pen(kCream, 2.4));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void Star(QPainter& p)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Starting at -90 degrees points the first tip up, as y grows downwards. Even points use
        // radius 12 and odd ones 5. The centre is at 17, not 16, because the lower tips reach down
        // only about 9.7 rows while the top one reaches up 12.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 12 : 5;
        star << QPointF(16 + std::cos(a) * r, 17 + std::sin(a) * r);
    }
    p.setPen(Pen(QColor(130, 90, 10), 1));
    p.setBrush(kGold);
    p.drawPolygon(star);
}

void Jersey(QPainter& p)
{
    QPainterPath j;
    j.moveTo(10, 5);
    j.lineTo(13, 5);
    j.cubicTo(14, 9, 18, 9, 19, 5);
    j.lineTo(22, 5);
    j.lineTo(22, 11);
    j.lineTo(24, 13);
    j.lineTo(24, 27);
    j.lineTo(8, 27);
    j.lineTo(8, 13);
    j.lineTo(10, 11);
    j.closeSubpath();
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kRed);
    p.drawPath(j);
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kCream);
    p.drawText(QRectF(8, 12, 16, 13), Qt::AlignCenter, "23");
    // The same line is drawn twice, dark at 2.2 and then gold at 1.2, which leaves a dark edge of
    // half a pixel on each side.
    p.setPen(Pen(QColor(60, 60, 60), 2.2));
    p.drawLine(QPointF(29, 7), QPointF(21, 23));
    p.setPen(Pen(kGold, 1.2));
    p.drawLine(QPointF(29, 7), QPointF(21, 23));
}

void Scoreboard(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(40, 40, 46));
    p.drawRoundedRect(QRectF(3.5, 8.5, 25, 16), 2, 2);
    QFont f("DejaVu Sans Mono");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kGold);
    p.drawText(QRectF(4, 9, 12, 15), Qt::AlignCenter, "88");
    p.setPen(QColor(255, 120, 80));
    p.drawText(QRectF(16, 9, 12, 15), Qt::AlignCenter, "86");
}

void Lines(QPainter& p, bool results)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kCream);
    p.drawRect(QRectF(6.5, 5.5, 19, 22));
    QFont f("Liberation Sans");
    f.setPixelSize(6);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 4; ++i) {
        const double y = 9 + i * 4.5;
        // In results mode the rule starts at x = 14 to leave room for the W or L in front of it.
        // Otherwise the rules start at 9, and the first is red and thicker, like a heading.
        if (results) {
            p.setPen(i % 2 == 0 ? kGreen : kRed);
            p.drawText(QRectF(8, y - 2, 5, 5), Qt::AlignCenter, i % 2 == 0 ? "W" : "L");
            p.setPen(Pen(kInk, 1));
            p.drawLine(QPointF(14, y + 0.5), QPointF(23, y + 0.5));
        } else {
            p.setPen(Pen(i == 0 ? kRed : kInk, i == 0 ? 2 : 1));
            p.drawLine(QPointF(9, y + 0.5), QPointF(23, y + 0.5));
        }
    }
}

void Newspaper(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(236, 232, 220));
    p.drawRect(QRectF(4.5, 7.5, 23, 18));
    p.setBrush(kInk);
    p.drawRect(QRectF(7, 10, 18, 3));
    p.setPen(Pen(kInk, 0.9));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(7, 16 + i * 3), QPointF(15, 16 + i * 3));
        p.drawLine(QPointF(18, 16 + i * 3), QPointF(25, 16 + i * 3));
    }
}

void StatsSheet(QPainter& p)
{
    // The whole clipboard is drawn first and the green trend line goes over its text lines.
    // Changes to Clipboard therefore show up here as well.
    Clipboard(p);
    p.setPen(Pen(kGreen, 1.6));
    p.drawLine(QPointF(12, 21), QPointF(15, 17));
    p.drawLine(QPointF(15, 17), QPointF(17, 19));
    p.drawLine(QPointF(17, 19), QPointF(21, 13));
}

// A ball with a question mark beside it: which games to play.
void GameTypeBall(QPainter& p)
{
    Ball(p, QPointF(13, 15), 10);
    p.setPen(Pen(kBlue, 1.3));
    p.setBrush(kCream);
    p.drawEllipse(QPointF(23, 22), 7, 7);
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(16, 15, 14, 14), Qt::AlignCenter, "?");
}

void DrawIcons()
{
    // The number becomes part of the file name, so 184 is saved as icon184.png and a repeated
    // number would overwrite the earlier picture. Lambdas wrap the drawings that need more than a
    // painter, since Draw passes nothing else.
    const struct {
        int id;
        Draw draw;
    } icons[] = {
        {184, Clipboard},
        {194, [](QPainter& p) { Arrows(p, kGreen, kBlue); }},
        {197, Shield},
        {243, Trophy},
        {244, BarChart},
        {263, Calendar},
        {364, PlayArrows},
        {366, UpDown},
        {367, Whistle},
        {368, Podium},
        {372, Gear},
        {249, [](QPainter& p) { Ball(p, QPointF(16, 16), 14); }},
        // The Game Type and exhibition teams dialogs.
        {187, GameTypeBall},
        {247, [](QPainter& p) { Arrows(p, kRed, kBlue); }},
        // The Call Timeout and Defensive Assignments dialogs.
        {264, Whistle},
        {266, Shield},
    };
    for (const auto& icon : icons)
        Save(Icon32(icon.draw), QString("icon%1.png").arg(icon.id));

    // The cursor over the screen buttons: a small ball (its hot spot is the picture's centre).
    Save(Icon32([](QPainter& p) {
             p.setPen(QPen(QColor(255, 255, 255, 200), 3));
             p.setBrush(Qt::NoBrush);
             // The ring covers radii 7 to 10 and the ball with its outline reaches 8, so about 2
             // pixels of translucent white remain around it. This halo keeps the cursor visible
             // over dark areas.
             p.drawEllipse(QPointF(16, 16), 8.5, 8.5);
             Ball(p, QPointF(16, 16), 7.5, 1.0);
         }),
         "cursor106.png");
}

void DrawToolbar()
{
    // Open League, Game Type, Auto Play, Show Stats After Game, Exit Current Game, Create League,
    // Edit Players, Game Stats, Stats/Ratings, Leaders, Standings, View League Schedule, Team
    // Results, League News, Help.
    const Draw buttons[15] = {
        Folder,
        [](QPainter& p) {
            Ball(p, QPointF(12, 15), 8);
            // An alpha of 0 leaves the disc unfilled, so the ball stays visible behind the ring
            // and the large cream mark. The small badge that follows covers their lower right
            // part.
            Question(p, QColor(40, 86, 160, 0));
            p.setPen(Pen(kBlue, 1.3));
            p.setBrush(kCream);
            p.drawEllipse(QPointF(23, 21), 6, 6);
            QFont f("Liberation Sans");
            f.setPixelSize(9);
            f.setBold(true);
            p.setFont(f);
            p.setPen(kBlue);
            p.drawText(QRectF(17, 15, 12, 12), Qt::AlignCenter, "?");
        },
        PlayArrows,
        StatsSheet,
        StopSign,
        Star,
        Jersey,
        Scoreboard,
        BarChart,
        Trophy,
        Podium,
        Calendar,
        [](QPainter& p) { Lines(p, true); },
        Newspaper,
        [](QPainter& p) { Question(p, kBlue); },
    };
    // The strip has one 32 pixel cell per button, 15 * 32 = 480, and the array order fixes the
    // position: the last entry starts at x = 448. Adding a button means changing the array size,
    // this width and the loop count together. An array entry left without a drawing would be an
    // empty function, and calling it throws.
    QImage strip = Blank(480, 32);
    QPainter p(&strip);
    for (int i = 0; i < 15; ++i)
        p.drawImage(i * 32, 0, Icon32(buttons[i]));
    p.end();
    Save(strip, "bitmap363.png");
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first. The offscreen plugin lets the tool run without a display; the application object is
    // still needed for drawing text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument the folder is relative to the current directory, so the tool then has to
    // be started from the directory that contains src.
    g_out = argc > 1 ? QString(argv[1]) : QString("src/res");
    DrawBackground();
    DrawSplash();
    DrawIcons();
    DrawToolbar();
    return 0;
}
