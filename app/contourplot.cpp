// Contour plot: the seven equal-loudness contours, their level labels, the
// 1000 Hz reference line, three axes and the crosshair tracer.
#include "mainwindow.h"

#include "contourpage.h"
#include "edition.h"
#include "mainwindowform.h"
#include "plotbuffer.h"

#include <qcustomplot.h>

namespace {

// Every contour reads 20*k dB at 1000 Hz; the labels start just right of the
// reference line and hang below that point.
constexpr double labelFrequency = 1030;
constexpr double captionLevel = 122;
}

void MainWindow::setupContourPlot(QSharedPointer<QCPAxisTickerLog>& frequencyTicker,
                                  QSharedPointer<QCPAxisTickerLog>& intensityTicker)
{
    QCustomPlot* plot = ui->widget;

    // The reference line runs from below the visible range to its top, so it
    // crosses the whole plot.
    vertical->setName(QStringLiteral("Vertical"));
    vertical->setData(QVector<double>{1000, 1000}, QVector<double>{-20, 130});
    vertical->setPen(plotPen(Qt::darkBlue, 2.0));

    for (int k = 0; k < contourCount; ++k) {
        const SampledContour contour = sampleContour(k);

        auto* label = new QCPItemText(plot);
        label->position->setAxes(plot->xAxis, plot->yAxis2);
        label->position->setCoords(labelFrequency, 20 * k - 1);
        label->setPositionAlignment(Qt::AlignLeft);
        label->setText(QString::number(20 * k));
        label->setFont(plotFont(this, 14));
        label->setColor(Qt::blue);

        QCPGraph* graph = plot->addGraph(plot->xAxis, plot->yAxis2);
        graph->setData(contour.keys, contour.values, false);
        graph->setPen(contourPen());
    }

    auto* caption = new QCPItemText(plot);
    caption->position->setAxes(plot->xAxis, plot->yAxis2);
    caption->position->setCoords(labelFrequency, captionLevel);
    caption->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    caption->setText(QStringLiteral("L") + QChar(0x2095) + QString::fromUtf8(EDITION_TEXT(", фон", ", phon")));
    caption->setFont(plotFont(this, 16));
    caption->setColor(Qt::blue);

    QCPAxis* frequencyAxis = plot->xAxis;
    frequencyAxis->setLabel(QString::fromUtf8(EDITION_TEXT("f, Гц", "f, Hz")));
    frequencyAxis->setLabelFont(plotFont(this, 16));
    frequencyAxis->setLabelColor(Qt::darkGreen);
    frequencyAxis->setTickLabelFont(plotFont(this, 16));
    frequencyAxis->setTickLabelColor(Qt::darkGreen);
    frequencyAxis->setScaleType(QCPAxis::stLogarithmic);
    frequencyAxis->setTickPen(plotPen(Qt::darkGreen, 3.5));
    frequencyAxis->setTickLengthIn(10);
    frequencyAxis->setSubTickLengthIn(5);
    frequencyAxis->setSubTickPen(plotPen(Qt::darkGreen, 2.5));
    frequencyAxis->setBasePen(plotPen(Qt::black, 2.5));
    frequencyAxis->grid()->setPen(plotPen(QColor(140, 140, 140), 1.2, Qt::DotLine));
    frequencyAxis->grid()->setSubGridPen(plotPen(QColor(170, 170, 170), 1.0, Qt::DotLine));
    frequencyAxis->grid()->setSubGridVisible(true);
    frequencyAxis->grid()->setZeroLinePen(noPen());

    // The level axis carries every curve but draws no grid of its own.
    QCPAxis* levelAxis = plot->yAxis2;
    levelAxis->setVisible(true);
    levelAxis->setLabel(QString::fromUtf8(EDITION_TEXT("L, дБ", "L, dB")));
    levelAxis->setLabelFont(plotFont(this, 16));
    levelAxis->setLabelColor(Qt::darkCyan);
    levelAxis->setTickLabelFont(plotFont(this, 16));
    levelAxis->setTickLabelColor(Qt::darkCyan);
    levelAxis->setTickPen(plotPen(Qt::darkCyan, 3.0));
    levelAxis->setTickLengthIn(10);
    levelAxis->setSubTickLengthIn(5);
    levelAxis->setSubTickPen(plotPen(Qt::darkCyan, 2.0));
    levelAxis->setBasePen(plotPen(Qt::darkCyan, 2.0));

    // The intensity axis only adds a scale: its ends are the intensities of
    // the level axis's ends, so both stay in register.
    QCPAxis* intensityAxis = plot->yAxis;
    intensityAxis->setLabel(QString::fromUtf8(EDITION_TEXT("I, Вт/м", "I, W/m")) + QChar(0x00B2));
    intensityAxis->setLabelFont(plotFont(this, 16));
    intensityAxis->setLabelColor(Qt::darkMagenta);
    intensityAxis->setTickLabelFont(plotFont(this, 16));
    intensityAxis->setTickLabelColor(Qt::darkMagenta);
    intensityAxis->setScaleType(QCPAxis::stLogarithmic);
    intensityAxis->setNumberFormat(QStringLiteral("eb"));
    intensityAxis->setNumberPrecision(0);
    intensityAxis->setTickPen(plotPen(Qt::darkMagenta, 2.5));
    intensityAxis->setTickLengthIn(10);
    intensityAxis->setSubTickLengthIn(5);
    intensityAxis->setSubTickPen(plotPen(Qt::darkMagenta, 1.0));
    intensityAxis->setBasePen(plotPen(Qt::darkMagenta, 2.0));
    intensityAxis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    intensityAxis->grid()->setPen(plotPen(QColor(170, 170, 170), 1.2, Qt::DotLine));
    intensityAxis->grid()->setSubGridPen(plotPen(QColor(200, 200, 200), 1.0, Qt::DotLine));
    intensityAxis->grid()->setSubGridVisible(true);
    intensityAxis->grid()->setZeroLinePen(noPen());

    // The frequency and intensity tickers are handed on to the listening plot,
    // which shares these very objects.
    frequencyTicker.reset(new QCPAxisTickerLog);
    frequencyTicker->setLogBase(10);
    frequencyTicker->setSubTickCount(10);
    frequencyTicker->setTickCount(10);
    QSharedPointer<QCPAxisTicker> levelTicker(new QCPAxisTicker);
    levelTicker->setTickCount(8);
    intensityTicker.reset(new QCPAxisTickerLog);
    intensityTicker->setLogBase(10);
    intensityTicker->setSubTickCount(5);
    intensityTicker->setTickCount(7);
    intensityAxis->setTicker(intensityTicker);
    frequencyAxis->setTicker(frequencyTicker);
    levelAxis->setTicker(levelTicker);

    // The fixed ranges replace the fitted ones.
    plot->rescaleAxes(false);
    frequencyAxis->setRange(25, 20000);
    levelAxis->setRange(-10, 130);
    intensityAxis->setRange(1e-13, 10);

    // The crosshair gets a buffered layer of its own, between the contours and
    // the axes, so that a pick redraws only the crosshair while every pixel
    // comes out as a full replot would draw it.
    plot->addLayer(QStringLiteral("tracer"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    plot->layer(QStringLiteral("tracer"))->setMode(QCPLayer::lmBuffered);
    // The axes get one too, so that the bottom buffer (grid, line, labels and
    // contours) can be copied alone (plotbuffer.h). The empty legend and
    // overlay join the bottom buffer: three buffers, one fewer than before,
    // holding the same pixels.
    plot->layer(QStringLiteral("axes"))->setMode(QCPLayer::lmBuffered);
    shareBottomBuffer(plot);

    // A press would make QCustomPlot hit-test every layerable (each contour
    // point by point) to find one to hand the event to, and a left-button
    // click would do so again on release to find something to select. With a
    // selection-rectangle mode of its own (srmCustom: QCustomPlot zooms or
    // selects nothing for it) a press starts the rectangle instead; the pick
    // cancels it at the first drag step, and it is never drawn. Nothing being
    // selectable, the release finds nothing without measuring a distance.
    plot->setSelectionRectMode(QCP::srmCustom);
    plot->selectionRect()->setVisible(false);
    for (int i = 0; i < plot->plottableCount(); ++i)
        plot->plottable(i)->setSelectable(QCP::stNone);
    for (int i = 0; i < plot->itemCount(); ++i)
        plot->item(i)->setSelectable(false);
    for (QCPAxis* axis : plot->axisRect()->axes())
        axis->setSelectableParts(QCPAxis::spNone);

    // The key is set before the graph, so the tracer is placed at once.
    tracer = new QCPItemTracer(plot);
    tracer->setLayer(QStringLiteral("tracer"));
    tracer->setGraphKey(1000);
    tracer->setGraph(plot->graph(0));
    tracer->setPen(plotPen(Qt::red, 1.5));
    tracer->setSelectable(false);

    // The list opens on its first level.
    highlightContour(plot, 0);
    addCopyItem(plot); // the level choice draws its copies with it (plotbuffer.h)

    plot->replot(QCustomPlot::rpRefreshHint);
}
