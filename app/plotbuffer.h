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
// belongs to one plot size.
#include <QImage>
#include <QList>
#include <QSize>
#include <QVector>
#include <qcustomplot.h>

// The non-transparent runs of a premultiplied image, row by row.
struct BufferCopy {
    QSize size;              // the plot's size when it was taken; empty for no copy
    QVector<quint32> runs;   // per run: row << 16 | first column, then its length
    QVector<quint32> pixels; // the runs' pixels, one run after the other
};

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

// Copies are taken one screen pixel to a widget pixel; on a scaled screen the
// plots replot in full.
inline bool copiesWork(const QCustomPlot* plot)
{
    return plot->devicePixelRatioF() == 1.0;
}

// Taken at this plot's present size.
inline bool fits(const BufferCopy& copy, const QCustomPlot* plot)
{
    return !copy.size.isEmpty() && copy.size == plot->size();
}

// Copies what the plot's bottom buffer holds. To be called right after a
// full replot: `above` are the plot's buffered layers over the bottom buffer;
// they are emptied for the copy and drawn again afterwards, each by
// QCPLayer::replot, which draws that layer alone (and schedules a repaint of
// the same pixels) only while no buffer is marked stale. (Adding a layerable
// to a layer or taking one off, moving layers or changing their modes marks
// buffers stale until the next full replot; visibility, pens and pixmaps do
// not.)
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
