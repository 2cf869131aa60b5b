#include "plotbuffer.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstring>

CopyKey copyKey(const QCustomPlot* plot)
{
    // The paint buffers are pixmaps, and a pixmap's DPI is the one text is
    // sized by when painted on it: the screen's, or 96 with Qt::AA_Use96Dpi,
    // read afresh at every replot. (The widget's own DPI ignores that flag.)
    const QPixmap buffer(1, 1);
    return CopyKey{plot->size(),
                   buffer.logicalDpiX(),
                   buffer.logicalDpiY(),
                   plot->devicePixelRatioF(),
                   plot->bufferDevicePixelRatio(),
                   QGuiApplication::font()};
}

// A copy keeps only the non-transparent runs of the image: the bottom buffer
// is mostly empty, and seven copies of a whole plot would take some 45 MB.
BufferCopy packImage(const QImage& premultiplied, const CopyKey& key)
{
    if (!copiesWork(key) || premultiplied.size() != key.size)
        return {};
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    BufferCopy copy;
    copy.key = key;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            // Mostly transparent: skip four pixels at a time.
            while (x + 4 <= width && (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) == 0)
                x += 4;
            while (x < width && row[x] == 0)
                ++x;
            const int first = x;
            while (x < width && row[x] != 0)
                ++x;
            if (x == first)
                continue;
            copy.runs << (quint32(y) << 16 | quint32(first)) << quint32(x - first);
            const int at = copy.pixels.size();
            copy.pixels.resize(at + (x - first));
            std::memcpy(copy.pixels.data() + at, row + first, size_t(x - first) * sizeof(quint32));
        }
    }
    copy.runs.squeeze();
    copy.pixels.squeeze();
    return copy;
}

QImage unpackImage(const BufferCopy& copy)
{
    QImage image(copy.key.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const quint32* pixel = copy.pixels.constData();
    for (int i = 0; i + 1 < copy.runs.size(); i += 2) {
        const int y = int(copy.runs[i] >> 16);
        const int x = int(copy.runs[i] & 0xffff);
        const int length = int(copy.runs[i + 1]);
        std::memcpy(reinterpret_cast<quint32*>(image.scanLine(y)) + x, pixel, size_t(length) * sizeof(quint32));
        pixel += length;
    }
    return image;
}

BufferCopy copyBottomBuffer(QCustomPlot* plot, const QList<QCPLayer*>& above)
{
    const CopyKey key = copyKey(plot);
    if (!copiesWork(key))
        return {};
    QList<QCPLayerable*> hidden;
    for (QCPLayer* layer : above)
        for (QCPLayerable* layerable : layer->children())
            if (layerable->visible()) {
                layerable->setVisible(false);
                hidden << layerable;
            }
    for (QCPLayer* layer : above)
        layer->replot();

    // The widget's own paint event puts the buffers onto the image; without
    // the background brush (QCustomPlot's white, which the program keeps) the
    // image receives the bottom buffer as it is.
    QImage image(plot->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    plot->setBackground(QBrush(Qt::NoBrush));
    plot->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    plot->setBackground(QBrush(Qt::white));

    for (QCPLayerable* layerable : hidden)
        layerable->setVisible(true);
    for (QCPLayer* layer : above)
        layer->replot();
    return packImage(image, key);
}

namespace {
// What the copy item holds between replots (a null pixmap it would complain about).
const QPixmap& emptyPixmap()
{
    static const QPixmap empty = [] {
        QPixmap pixmap(1, 1);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }();
    return empty;
}
}

QCPItemPixmap* addCopyItem(QCustomPlot* plot)
{
    // On the bottom layer, at the widget's origin, unclipped, and without the
    // half-pixel shift that QCPPainter applies when antialiasing.
    auto* item = new QCPItemPixmap(plot);
    item->setLayer(plot->layer(0));
    item->setClipToAxisRect(false);
    item->setAntialiased(false);
    item->setSelectable(false);
    item->topLeft->setType(QCPItemPosition::ptAbsolute);
    item->topLeft->setCoords(0, 0);
    item->setPixmap(emptyPixmap());
    item->setVisible(false);
    return item;
}

QCPItemPixmap* copyItemOf(const QCustomPlot* plot)
{
    for (int i = plot->itemCount() - 1; i >= 0; --i)
        if (auto* item = qobject_cast<QCPItemPixmap*>(plot->item(i)))
            return item;
    return nullptr;
}

void replotOnCopy(QCustomPlot* plot, const BufferCopy& copy, const QList<QCPLayerable*>& replaced,
                  QCustomPlot::RefreshPriority priority)
{
    QCPItemPixmap* item = copyItemOf(plot);
    item->setPixmap(QPixmap::fromImage(unpackImage(copy)));
    item->setVisible(true);
    QList<QCPLayerable*> hidden;
    for (QCPLayerable* layerable : replaced)
        if (layerable->visible()) {
            layerable->setVisible(false);
            hidden << layerable;
        }
    plot->replot(priority);
    for (QCPLayerable* layerable : hidden)
        layerable->setVisible(true);
    item->setVisible(false);
    item->setPixmap(emptyPixmap());
}

QList<QCPLayerable*> bottomBufferDrawers(const QCustomPlot* plot)
{
    QList<QCPLayerable*> drawers;
    for (int i = 0; i < plot->layerCount() && (i == 0 || plot->layer(i)->mode() == QCPLayer::lmLogical); ++i)
        for (QCPLayerable* layerable : plot->layer(i)->children())
            if (!qobject_cast<QCPLayoutElement*>(layerable) && !qobject_cast<QCPItemPixmap*>(layerable))
                drawers << layerable;
    return drawers;
}
