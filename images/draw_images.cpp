// Draws the eight pictures that the presentation's pages load by file name:
// the two department emblems, the two portrait silhouettes and the four
// formulas. Everything is drawn here from code, so the pictures need nothing
// but Qt and the DejaVu fonts.
//
//   draw_images <dir>           writes the eight files into <dir> (created if missing)
//   draw_images --check <dir>   checks the eight files in <dir>; non-zero exit on a fault

#include "imagefiles.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// The window's style sheet paints every page in this colour; the formulas are
// opaque on it so that they sit on the page without a visible edge.
const QColor pageBackground(224, 235, 255);
const QColor formulaInk(0x1e, 0x1e, 0x1e);

enum class Kind { Emblem, Portrait, Formula };

// How a label shows its picture: stretched to the label's size, or at the
// picture's own size and cut off beyond the label's maximum.
enum class Fit { Stretched, Unscaled };

struct Picture {
    const char* file;
    Kind kind;
    Fit fit;
    QSize label; // the label's fixed or maximum size
    QSize drawn; // the size we draw at
};

// Stretched pictures are drawn at their label's aspect ratio (emblems and
// portraits at twice the size, so that the smooth scaling of the label keeps
// them crisp); unscaled ones are drawn at exactly the label's maximum.
const Picture pictures[] = {
    {imagefile::firstEmblem, Kind::Emblem, Fit::Stretched, {140, 140}, {280, 280}},
    {imagefile::secondEmblem, Kind::Emblem, Fit::Stretched, {180, 140}, {360, 280}},
    {imagefile::firstPortrait, Kind::Portrait, Fit::Stretched, {200, 200}, {400, 400}},
    {imagefile::secondPortrait, Kind::Portrait, Fit::Stretched, {200, 200}, {400, 400}},
    {imagefile::intensityFormula, Kind::Formula, Fit::Stretched, {124, 69}, {124, 69}},
    {imagefile::levelFormula, Kind::Formula, Fit::Stretched, {231, 77}, {231, 77}},
    // The Russian page cuts this one at 174 x 100, the English at 180 x 105.
    {imagefile::pressureFormula, Kind::Formula, Fit::Unscaled, {174, 100}, {174, 100}},
    {imagefile::loudnessLevelFormula, Kind::Formula, Fit::Unscaled, {239, 71}, {239, 71}},
};

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// ---------------------------------------------------------------------------
// Formula setting: a few boxes in the manner of a textbook formula. A box has
// its origin on the baseline at its left end; y grows downwards.

struct Piece {
    QString text; // empty for a rule
    QFont font;
    QPointF at; // the text's baseline origin, or the rule's top left
    QSizeF rule;
};

struct Box {
    qreal advance = 0;
    QRectF ink; // where the glyphs and rules actually cover, relative to the origin
    std::vector<Piece> pieces;

    void place(const Box& other, QPointF offset)
    {
        for (Piece p : other.pieces) {
            p.at += offset;
            pieces.push_back(p);
        }
        if (!other.ink.isNull())
            ink = ink.isNull() ? other.ink.translated(offset) : ink.united(other.ink.translated(offset));
    }
};

struct Style {
    int size; // pixel size of the main symbols

    QFont font(bool italic, qreal scale = 1.0) const
    {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(qRound(size * scale));
        f.setItalic(italic);
        f.setStyleStrategy(QFont::PreferAntialias);
        // Fixed hinting, so the result does not follow the desktop's font settings.
        f.setHintingPreference(QFont::PreferVerticalHinting);
        return f;
    }
    qreal em(qreal k) const { return k * size; }
};

Box text(const QString& s, const QFont& font)
{
    QFontMetricsF fm(font);
    Box b;
    b.advance = fm.horizontalAdvance(s);
    b.ink = fm.tightBoundingRect(s);
    b.pieces.push_back({s, font, QPointF(0, 0), QSizeF()});
    return b;
}

Box space(qreal width)
{
    Box b;
    b.advance = width;
    return b;
}

Box row(std::initializer_list<Box> parts)
{
    Box b;
    for (const Box& p : parts) {
        b.place(p, QPointF(b.advance, 0));
        b.advance += p.advance;
    }
    return b;
}

// A superscript raised by `raise` and/or a subscript lowered by `drop`, both
// starting `kern` after the base (italic letters lean into their scripts).
Box scripts(const Box& base, const Box* sup, qreal raise, const Box* sub, qreal drop, qreal kern)
{
    Box b;
    b.place(base, QPointF(0, 0));
    qreal end = base.advance;
    if (sup) {
        b.place(*sup, QPointF(base.advance + kern, -raise));
        end = std::max(end, base.advance + kern + sup->advance);
    }
    if (sub) {
        b.place(*sub, QPointF(base.advance + kern, drop));
        end = std::max(end, base.advance + kern + sub->advance);
    }
    b.advance = end;
    return b;
}

// The fraction bar sits on the maths axis, the height of the minus sign.
Box fraction(const Box& num, const Box& den, const Style& st)
{
    const qreal axis = QFontMetricsF(st.font(false)).tightBoundingRect(QStringLiteral("\u2212")).center().y();
    const qreal thickness = std::max(1, qRound(st.em(0.06)));
    const qreal gap = st.em(0.14);
    const qreal overhang = st.em(0.08);

    const qreal inner = std::max(num.ink.width(), den.ink.width());
    const qreal width = inner + 2 * overhang;
    const qreal barTop = axis - thickness / 2;

    Box b;
    b.advance = width;
    // Centre each part by its ink: italic letters lean right of their advance.
    b.place(num, QPointF(width / 2 - num.ink.center().x(), barTop - gap - num.ink.bottom()));
    b.place(den, QPointF(width / 2 - den.ink.center().x(), barTop + thickness + gap - den.ink.top()));
    Piece bar{QString(), QFont(), QPointF(0, barTop), QSizeF(width, thickness)};
    b.pieces.push_back(bar);
    b.ink = b.ink.united(QRectF(bar.at, bar.rule));
    return b;
}

// Spaces of the usual maths setting: around a relation, and beside an operator name.
qreal thickSpace(const Style& st)
{
    return st.em(5.0 / 18);
}
qreal thinSpace(const Style& st)
{
    return st.em(3.0 / 18);
}

// Sets a formula in the middle of an opaque picture of the page's colour.
// Fails if the formula does not fit with a margin: a cut formula is a fault.
bool setFormula(const Box& f, QSize size, QImage* out, QString* why)
{
    const int margin = 3;
    if (f.ink.width() > size.width() - 2 * margin || f.ink.height() > size.height() - 2 * margin) {
        *why = QStringLiteral("formula of %1 x %2 px does not fit in %3 x %4")
                   .arg(f.ink.width())
                   .arg(f.ink.height())
                   .arg(size.width())
                   .arg(size.height());
        return false;
    }
    // Whole-pixel offset, so the bars stay on pixel rows and look sharp.
    const QPointF offset(qRound(size.width() / 2.0 - f.ink.center().x()),
                         qRound(size.height() / 2.0 - f.ink.center().y()));

    QImage img(size, QImage::Format_RGB32);
    img.fill(pageBackground);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(formulaInk);
    for (const Piece& piece : f.pieces) {
        const QPointF at = piece.at + offset;
        if (piece.text.isEmpty()) {
            p.fillRect(QRectF(QPointF(qRound(at.x()), qRound(at.y())), piece.rule), formulaInk);
        } else {
            p.setFont(piece.font);
            p.drawText(QPointF(at.x(), qRound(at.y())), piece.text);
        }
    }
    p.end();
    *out = img;
    return true;
}

// Each formula is the one that the legend beside it explains.
using FormulaFn = std::function<Box(const Style&)>;

const Style formulaStyle{26};

Box intensityFormula(const Style& st) // I = P / S
{
    const QFont it = st.font(true), up = st.font(false);
    return row({text("I", it), space(thickSpace(st)), text("=", up), space(thickSpace(st)),
                fraction(text("P", it), text("S", it), st)});
}

Box levelFormula(const Style& st) // L = 10 lg (I / I0)
{
    const QFont it = st.font(true), up = st.font(false), small = st.font(false, 0.7);
    const Box zero = text("0", small);
    const Box den = scripts(text("I", it), nullptr, 0, &zero, st.em(0.2), st.em(0.02));
    return row({text("L", it), space(thickSpace(st)), text("=", up), space(thickSpace(st)), text("10", up),
                space(thinSpace(st)), text("lg", up), space(thinSpace(st)), fraction(text("I", it), den, st)});
}

Box pressureFormula(const Style& st) // I = <p^2>_t / Z
{
    const QFont it = st.font(true), up = st.font(false);
    const QFont smallIt = st.font(true, 0.7), small = st.font(false, 0.7);
    const Box two = text("2", small);
    const Box t = text("t", smallIt);
    const Box p2 = scripts(text("p", it), &two, st.em(0.38), nullptr, 0, st.em(0.04));
    const Box mean = row({text(QStringLiteral("\u27e8"), up), space(st.em(0.02)), p2, space(st.em(0.04)),
                          text(QStringLiteral("\u27e9"), up)});
    const Box num = scripts(mean, nullptr, 0, &t, st.em(0.28), st.em(0.02));
    return row(
        {text("I", it), space(thickSpace(st)), text("=", up), space(thickSpace(st)), fraction(num, text("Z", it), st)});
}

Box loudnessFormula(const Style& st) // Lh = 20 lg (pf / p0)
{
    const QFont it = st.font(true), up = st.font(false);
    const QFont smallIt = st.font(true, 0.7), small = st.font(false, 0.7);
    const Box h = text("h", smallIt), f = text("f", smallIt), zero = text("0", small);
    const Box lh = scripts(text("L", it), nullptr, 0, &h, st.em(0.2), st.em(-0.02));
    const Box pf = scripts(text("p", it), nullptr, 0, &f, st.em(0.2), st.em(0.03));
    const Box p0 = scripts(text("p", it), nullptr, 0, &zero, st.em(0.2), st.em(0.03));
    return row({lh, space(thickSpace(st)), text("=", up), space(thickSpace(st)), text("20", up), space(thinSpace(st)),
                text("lg", up), space(thinSpace(st)), fraction(pf, p0, st)});
}

FormulaFn formulaFor(const QString& file)
{
    if (file == imagefile::intensityFormula)
        return intensityFormula;
    if (file == imagefile::levelFormula)
        return levelFormula;
    if (file == imagefile::pressureFormula)
        return pressureFormula;
    return loudnessFormula;
}

// ---------------------------------------------------------------------------
// Emblems: original abstract marks, on a transparent ground.

QImage transparentCanvas(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A ring with a wavy band, and a tuning fork sending out sound arcs.
QImage firstEmblem(QSize size)
{
    const QColor navy(0x1f, 0x3f, 0x7a), gold(0xd0, 0x9e, 0x2c), paper(0xfb, 0xfc, 0xff);
    QImage img = transparentCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 280.0, size.height() / 280.0);
    const QPointF c(140, 140);

    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(c, 134, 134);
    p.setBrush(paper);
    p.drawEllipse(c, 122, 122);
    p.setBrush(QColor(0xee, 0xf3, 0xfc));
    p.drawEllipse(c, 93, 93);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 3));
    p.drawEllipse(c, 115, 115);
    p.drawEllipse(c, 93, 93);

    // A closed sine wave running round the band between the two gold rings.
    QPainterPath wave;
    const int steps = 720;
    for (int i = 0; i <= steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        const qreal r = 104 + 5 * std::sin(18 * a);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setPen(QPen(navy, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);

    // The fork: two prongs joined in a U, a stem and a foot.
    QPainterPath fork;
    fork.moveTo(127, 72);
    fork.lineTo(127, 146);
    fork.cubicTo(127, 170, 153, 170, 153, 146);
    fork.lineTo(153, 72);
    p.setPen(QPen(navy, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(fork);
    p.drawLine(QPointF(140, 164), QPointF(140, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(QPointF(140, 212), 10, 8);

    // Sound arcs on either side of the prongs, fading outwards.
    const QPointF source(140, 106);
    const qreal radii[] = {34, 49, 64};
    for (int i = 0; i < 3; ++i) {
        QColor col = gold;
        col.setAlphaF(1.0 - 0.22 * i);
        p.setPen(QPen(col, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF r(source.x() - radii[i], source.y() - radii[i], 2 * radii[i], 2 * radii[i]);
        p.drawArc(r, -30 * 16, 60 * 16); // right
        p.drawArc(r, 150 * 16, 60 * 16); // left
    }
    p.end();
    return img;
}

QPainterPath shieldPath(QRectF r)
{
    const qreal x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom(), cx = r.center().x();
    const qreal shoulder = y0 + r.height() * 0.45;
    QPainterPath s;
    s.moveTo(x0 + 10, y0);
    s.lineTo(x1 - 10, y0);
    s.quadTo(x1, y0, x1, y0 + 10);
    s.lineTo(x1, shoulder);
    s.cubicTo(x1, y0 + r.height() * 0.78, cx + r.width() * 0.22, y1 - r.height() * 0.08, cx, y1);
    s.cubicTo(cx - r.width() * 0.22, y1 - r.height() * 0.08, x0, y0 + r.height() * 0.78, x0, shoulder);
    s.lineTo(x0, y0 + 10);
    s.quadTo(x0, y0, x0 + 10, y0);
    s.closeSubpath();
    return s;
}

// A shield with a stylised ear, flanked by the bars of a sound spectrum.
QImage secondEmblem(QSize size)
{
    const QColor teal(0x12, 0x5e, 0x66), deepTeal(0x0b, 0x40, 0x47), gold(0xd0, 0x9e, 0x2c), cream(0xfb, 0xf6, 0xe6);
    QImage img = transparentCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 360.0, size.height() / 280.0);

    // Spectrum bars, tallest next to the shield, mirrored on both sides.
    const qreal heights[] = {150, 112, 128, 84, 56};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QColor col = i % 2 ? gold : teal;
        col.setAlphaF(1.0 - 0.12 * i);
        p.setBrush(col);
        const qreal w = 11, h = heights[i];
        const qreal dx = 102 + i * 16;
        for (int side : {-1, 1}) {
            const qreal x = 180 + side * dx - w / 2;
            p.drawRoundedRect(QRectF(x, 140 - h / 2, w, h), w / 2, w / 2);
        }
    }

    const QRectF box(98, 14, 164, 254);
    const QPainterPath shield = shieldPath(box);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, teal);
    fill.setColorAt(1, deepTeal);
    p.setBrush(fill);
    p.setPen(QPen(gold, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shield);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.drawPath(shieldPath(box.adjusted(10, 10, -10, -12)));

    // The ear: the outer rim curling down into the lobe, and the inner fold.
    p.setPen(QPen(cream, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath rim;
    rim.moveTo(150, 112);
    rim.cubicTo(146, 60, 214, 52, 218, 104);
    rim.cubicTo(221, 136, 192, 142, 193, 170);
    rim.cubicTo(194, 196, 166, 206, 156, 184);
    p.drawPath(rim);
    p.setPen(QPen(cream, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath fold;
    fold.moveTo(168, 112);
    fold.cubicTo(166, 86, 198, 84, 199, 108);
    fold.cubicTo(200, 124, 181, 126, 180, 144);
    p.drawPath(fold);

    // A small wave below the ear, fading at both ends.
    QPainterPath wave;
    for (int i = 0; i <= 200; ++i) {
        const qreal t = i / 200.0;
        const qreal x = 146 + 68 * t;
        const qreal env = std::sin(M_PI * t);
        const QPointF pt(x, 216 - 8 * env * std::sin(2 * M_PI * 2.5 * t));
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setPen(QPen(gold, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Portraits: neutral head-and-shoulders silhouettes, not anyone's likeness.

struct Sitter {
    QColor top, bottom; // background gradient
    QColor figure, hair;
    bool longHair;
};

QImage portrait(QSize size, const Sitter& s)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 400.0, size.height() / 400.0);

    QLinearGradient bg(0, 0, 0, 400);
    bg.setColorAt(0, s.top);
    bg.setColorAt(1, s.bottom);
    p.fillRect(QRectF(0, 0, 400, 400), bg);
    QRadialGradient glow(QPointF(200, 170), 210);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 400, 400), glow);

    // Head, neck and shoulders; the hair is drawn round the head.
    const QPointF head(200, 165);
    const qreal headRx = 64, headRy = 80;

    p.setPen(Qt::NoPen);
    if (s.longHair) {
        // Hair falling behind the head to the shoulders.
        QPainterPath back;
        back.moveTo(124, 175);
        back.cubicTo(112, 30, 288, 30, 276, 175);
        back.cubicTo(274, 230, 290, 268, 298, 296);
        back.cubicTo(246, 310, 154, 310, 102, 296);
        back.cubicTo(110, 268, 126, 230, 124, 175);
        back.closeSubpath();
        p.setBrush(s.hair);
        p.drawPath(back);
    }

    p.setBrush(s.figure);
    QPainterPath body;
    body.moveTo(30, 400);
    body.cubicTo(34, 326, 92, 292, 164, 284);
    body.lineTo(236, 284);
    body.cubicTo(308, 292, 366, 326, 370, 400);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRoundedRect(QRectF(171, 215, 58, 85), 18, 18);
    p.drawEllipse(head, headRx, headRy);

    p.setBrush(s.hair);
    QPainterPath top;
    if (s.longHair) {
        // A side-swept fringe over the forehead.
        top.moveTo(134, 182);
        top.cubicTo(120, 40, 280, 40, 268, 186);
        top.cubicTo(258, 140, 236, 118, 206, 118);
        top.cubicTo(186, 140, 160, 150, 134, 182);
    } else {
        // Short hair: a close cap down to the temples.
        top.moveTo(134, 168);
        top.cubicTo(122, 42, 278, 42, 266, 168);
        top.cubicTo(262, 140, 250, 120, 226, 116);
        top.cubicTo(206, 126, 176, 110, 156, 124);
        top.cubicTo(144, 134, 138, 150, 134, 168);
    }
    top.closeSubpath();
    p.drawPath(top);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------

bool fontsPresent()
{
    // Without the real faces Qt would silently substitute or slant another
    // font, and the formulas would come out wrong.
    bool ok = true;
    for (bool italic : {false, true}) {
        const QFont f = formulaStyle.font(italic);
        const QString family = QFontInfo(f).family();
        const QString styleName = QRawFont::fromFont(f).styleName();
        if (family != QLatin1String("DejaVu Serif") || (italic && !styleName.contains(QLatin1String("Italic")))) {
            err() << "draw_images: font \"DejaVu Serif\"" << (italic ? " Italic" : "") << " not found (got \"" << family
                  << "\" " << styleName << "); install fonts-dejavu-core and fonts-dejavu-extra\n";
            ok = false;
        }
    }
    return ok;
}

bool drawAll(const QString& dirName)
{
    QDir dir;
    if (!dir.mkpath(dirName)) {
        err() << "draw_images: cannot create " << dirName << "\n";
        return false;
    }
    if (!fontsPresent())
        return false;

    const Sitter first{QColor(0xd4, 0xe6, 0xf2), QColor(0x9c, 0xbf, 0xd8), QColor(0x3b, 0x58, 0x72),
                       QColor(0x26, 0x3c, 0x52), true};
    const Sitter second{QColor(0xf1, 0xe5, 0xd0), QColor(0xd3, 0xb9, 0x92), QColor(0x6a, 0x55, 0x45),
                        QColor(0x45, 0x35, 0x2a), false};

    bool ok = true;
    for (const Picture& pic : pictures) {
        const QString file(pic.file);
        QImage img;
        QString why;
        if (file == imagefile::firstEmblem)
            img = firstEmblem(pic.drawn);
        else if (file == imagefile::secondEmblem)
            img = secondEmblem(pic.drawn);
        else if (file == imagefile::firstPortrait)
            img = portrait(pic.drawn, first);
        else if (file == imagefile::secondPortrait)
            img = portrait(pic.drawn, second);
        else if (!setFormula(formulaFor(file)(formulaStyle), pic.drawn, &img, &why)) {
            err() << "draw_images: " << file << ": " << why << "\n";
            ok = false;
            continue;
        }
        const QString path = QDir(dirName).filePath(file);
        const bool jpeg = file.endsWith(QLatin1String(".jpg"));
        if (!img.save(path, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1)) {
            err() << "draw_images: cannot write " << path << "\n";
            ok = false;
        }
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Checks of the written files, as the pages will load them.

bool sameAspect(QSize a, QSize b)
{
    const qreal ra = qreal(a.width()) / a.height(), rb = qreal(b.width()) / b.height();
    return std::abs(ra / rb - 1) <= 0.01;
}

bool isDark(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 100;
}

QStringList checkOne(const QString& dirName, const Picture& pic)
{
    QStringList faults;
    const QString path = QDir(dirName).filePath(pic.file);
    QImageReader reader(path);
    const QByteArray format = reader.format();
    const QImage img = reader.read();
    if (img.isNull())
        return {QStringLiteral("cannot be loaded (%1)").arg(reader.errorString())};

    const QByteArray expected = QString(pic.file).endsWith(QLatin1String(".jpg")) ? "jpeg" : "png";
    if (format != expected)
        faults << QStringLiteral("is %1, not %2").arg(QString(format), QString(expected));

    const QSize sz = img.size();
    if (pic.fit == Fit::Stretched && !sameAspect(sz, pic.label))
        faults << QStringLiteral("%1 x %2 is not at the %3 : %4 of its label")
                      .arg(sz.width())
                      .arg(sz.height())
                      .arg(pic.label.width())
                      .arg(pic.label.height());
    if (pic.fit == Fit::Unscaled && (sz.width() > pic.label.width() || sz.height() > pic.label.height()))
        faults << QStringLiteral("%1 x %2 is cut off by its label of at most %3 x %4")
                      .arg(sz.width())
                      .arg(sz.height())
                      .arg(pic.label.width())
                      .arg(pic.label.height());

    // Count what is drawn: pixels that differ from the corner's colour.
    const QRgb corner = img.pixel(0, 0);
    int drawn = 0, dark = 0, onEdge = 0;
    for (int y = 0; y < sz.height(); ++y) {
        for (int x = 0; x < sz.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c != corner)
                ++drawn;
            if (isDark(c)) {
                ++dark;
                if (x < 2 || y < 2 || x >= sz.width() - 2 || y >= sz.height() - 2)
                    ++onEdge;
            }
        }
    }
    const int area = sz.width() * sz.height();

    switch (pic.kind) {
    case Kind::Formula:
        if (img.hasAlphaChannel() && qAlpha(corner) != 255)
            faults << QStringLiteral("is not opaque");
        if (QColor(corner).rgb() != pageBackground.rgb())
            faults << QStringLiteral("background %1 is not the page's %2")
                          .arg(QColor(corner).name(), pageBackground.name());
        // A formula's strokes cover a few per cent of the picture.
        if (dark < area / 100)
            faults << QStringLiteral("has almost no ink (%1 dark pixels)").arg(dark);
        if (onEdge > 0)
            faults << QStringLiteral("ink touches the edge: the formula is cut off");
        break;
    case Kind::Emblem:
        // On the light page the ground must be clear or light.
        if (qAlpha(corner) != 0 && qGray(corner) < 200)
            faults << QStringLiteral("its ground is neither transparent nor light");
        if (drawn < area / 4)
            faults << QStringLiteral("is nearly empty");
        break;
    case Kind::Portrait:
        if (drawn < area / 4)
            faults << QStringLiteral("is nearly empty");
        break;
    }
    return faults;
}

bool checkAll(const QString& dirName)
{
    bool ok = true;
    for (const Picture& pic : pictures) {
        for (const QString& fault : checkOne(dirName, pic)) {
            err() << pic.file << ": " << fault << "\n";
            ok = false;
        }
    }
    if (ok)
        QTextStream(stdout) << "all " << int(std::size(pictures)) << " pictures in " << dirName << " are fine\n";
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown, so no display is needed, whatever the caller's settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return drawAll(args[0]) ? 0 : 1;
    if (args.size() == 2 && args[0] == QLatin1String("--check"))
        return checkAll(args[1]) ? 0 : 1;
    err() << "usage: draw_images <output dir>\n"
             "       draw_images --check <dir>\n";
    return 2;
}
