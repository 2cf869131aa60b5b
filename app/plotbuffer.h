#pragma once
// Reusing what a plot's bottom paint buffer holds.
//
// QCustomPlot draws its layers into paint buffers (adjacent logical layers
// share one, a buffered layer has one of its own) and its widget puts them on
// screen one over the other. A full replot clears every buffer and draws every
// layerable again. When the layerables of the bottom buffer, or the first of
// them, look as they did at an earlier replot, a replot can instead draw a copy
// of what the bottom buffer held then and leave those layerables out: an
// unscaled pixmap drawn onto the cleared, transparent buffer is copied pixel
// for pixel, and whatever follows is drawn onto the same pixels as before. The
// screen is then exactly what a full replot shows.
//
// A copy is taken from the widget itself (QWidget::render with the buffered
// layers above emptied), kept packed (only its non-transparent runs), and
// stands in only under the key it was taken at.
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QVector>
#include <qcustomplot.h>

// Everything that shapes a copy's pixels, apart from what the plot itself is
// set up with once (its pens, fonts and data) and what a page keys its copies
// apart by (the contours' pens).
struct CopyKey {
    QSize size;             // the plot's
    int dpiX = 0, dpiY = 0; // the paint buffers' logical DPI, which sizes their text
    qreal ratio = 0;        // the widget's device pixel ratio
    qreal bufferRatio = 0;  // the paint buffers' own (QCustomPlot keeps the one they were made at)
    QFont font;             // the application font: it fills in what the plot's fonts leave unset
};

// The key of the plot as its next replot draws it.
CopyKey copyKey(const QCustomPlot* plot);

// The runs number rows and columns in 16 bits.
constexpr int packedSideLimit = 1 << 16;

// The whole rule: a copy taken at `taken` may stand in for drawing at `now`
// only if nothing that shaped its pixels has changed, the copy is drawn one
// buffer pixel to a widget pixel to a screen pixel (on a scaled screen the
// plots replot in full), and its runs can address every pixel.
inline bool mayStandIn(const CopyKey& taken, const CopyKey& now)
{
    const bool unscaled = now.ratio == 1.0 && now.bufferRatio == 1.0;
    const bool addressed =
        !now.size.isEmpty() && now.size.width() <= packedSideLimit && now.size.height() <= packedSideLimit;
    return unscaled && addressed && taken.size == now.size && taken.dpiX == now.dpiX && taken.dpiY == now.dpiY
           && taken.ratio == now.ratio && taken.bufferRatio == now.bufferRatio && taken.font == now.font;
}

// Copies are taken at this key: one taken now could stand in now.
inline bool copiesWork(const CopyKey& key)
{
    return mayStandIn(key, key);
}

// The non-transparent runs of a premultiplied image, row by row.
struct BufferCopy {
    CopyKey key;             // what it was taken at; an empty size for no copy
    QVector<quint32> runs;   // per run: row << 16 | first column, then its length
    QVector<quint32> pixels; // the runs' pixels, one run after the other
};

// A copy of an image of the key's size, taken at that key; no copy when
// copies do not work there.
BufferCopy packImage(const QImage& image, const CopyKey& key);

// The image a copy was taken of.
QImage unpackImage(const BufferCopy& copy);

// The legend (hidden) and the overlay (the selection rectangle, never shown)
// draw nothing on these plots. Made logical and moved under the main layer
// they share the bottom buffer instead of holding buffers of their own, and
// leave the buffers above the bottom one to the layers that draw.
inline void shareBottomBuffer(QCustomPlot* plot)
{
    plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    for (const QString& empty : {QStringLiteral("legend"), QStringLiteral("overlay")})
        plot->moveLayer(plot->layer(empty), plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
}

// Copies what the plot's bottom buffer holds, at the plot's key; no copy
// where copies do not work. To be called right after a full replot: `above`
// are the plot's buffered layers over the bottom buffer; they are emptied for
// the copy and drawn again afterwards, each by QCPLayer::replot, which draws
// that layer alone (and schedules a repaint of the same pixels) only while no
// buffer is marked stale. (Adding a layerable to a layer or taking one off,
// moving layers or changing their modes marks buffers stale until the next
// full replot; visibility, pens and pixmaps do not.)
BufferCopy copyBottomBuffer(QCustomPlot* plot, const QList<QCPLayer*>& above);

// The item that draws copies: a hidden pixmap item on the bottom layer, made
// once with the plot. It stays on the plot, because taking an item off marks
// the bottom buffer stale, which would turn the next crosshair-only replot
// into a full one.
QCPItemPixmap* addCopyItem(QCustomPlot* plot);

// A full replot (QCustomPlot::replot with the given priority) in which the
// copy is drawn first into the bottom buffer and `replaced`, the layerables
// that it stands for, are left out. They are visible again, and the copy item
// hidden and empty, when it returns.
void replotOnCopy(QCustomPlot* plot, const BufferCopy& copy, const QList<QCPLayerable*>& replaced,
                  QCustomPlot::RefreshPriority priority = QCustomPlot::rpRefreshHint);

// Every layerable that draws into the bottom buffer, apart from the layout
// elements (the axis rect and the layout, which draw nothing here but carry
// the axes: hiding them would hide the axes too) and the copy item.
QList<QCPLayerable*> bottomBufferDrawers(const QCustomPlot* plot);
