// Listening plot: five contours, the 60 dB line and the eight tone dots.
// Everything is drawn against the frequency axis and the hidden level axis;
// the visible left axis is an intensity scale in register with the levels.
#include "mainwindow.h"

#include "contours.h"
#include "edition.h"
#include "listeningpage.h"
#include "mainwindowform.h"
#include "plotbuffer.h"
#include "plotstyle.h"

#include <qcustomplot.h>

void MainWindow::setupListeningPlot(const QSharedPointer<QCPAxisTickerLog>& frequencyTicker,
                                    const QSharedPointer<QCPAxisTickerLog>& intensityTicker)
{
    QCustomPlot* plot = ui->widget_2;

    for (int k = 0; k < listeningContourCount; ++k) {
        const SampledContour contour = sampleContour(k);
        QCPGraph* graph = plot->addGraph(plot->xAxis, plot->yAxis2);
        graph->setData(contour.keys, contour.values);
        graph->setPen(plotPen(Qt::blue, 3.0));
    }

    auto* caption = new QCPItemText(plot);
    caption->position->setAxes(plot->xAxis, plot->yAxis2);
    caption->position->setCoords(580, 90);
    caption->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    caption->setText(QString::fromUtf8(EDITION_TEXT("Кривые равной громкости", "Equal-loudness contours")));
    caption->setFont(plotFont(this, 14));
    caption->setColor(Qt::blue);

    // The same arrow head on both visible axes.
    const QCPLineEnding arrow(QCPLineEnding::esSpikeArrow, 8, 10, false);

    QCPAxis* frequencyAxis = plot->xAxis;
    frequencyAxis->setLabel(QString::fromUtf8(EDITION_TEXT("f, Гц", "f, Hz")));
    frequencyAxis->setLabelFont(plotFont(this, 14));
    frequencyAxis->setTickPen(plotPen(Qt::darkGreen, 3.5));
    frequencyAxis->setTickLabelColor(Qt::darkGreen);
    frequencyAxis->setLabelColor(Qt::darkGreen);
    frequencyAxis->setTickLabelFont(plotFont(this, 12));
    frequencyAxis->setScaleType(QCPAxis::stLogarithmic);
    frequencyAxis->setTicker(frequencyTicker);
    frequencyAxis->setTickLengthIn(10);
    frequencyAxis->setSubTickLengthIn(7);
    frequencyAxis->setSubTickPen(plotPen(Qt::darkGreen, 2.5));
    frequencyAxis->setBasePen(plotPen(Qt::black, 2.0));
    frequencyAxis->grid()->setPen(plotPen(QColor(100, 100, 100), 1.2, Qt::DotLine));
    frequencyAxis->grid()->setSubGridPen(plotPen(QColor(130, 130, 130), 1.0, Qt::DotLine));
    frequencyAxis->grid()->setSubGridVisible(true);
    frequencyAxis->grid()->setZeroLinePen(noPen());
    frequencyAxis->setUpperEnding(arrow);

    // The level axis carries every plottable but shows no numbers.
    plot->yAxis2->setVisible(false);

    QCPAxis* intensityAxis = plot->yAxis;
    intensityAxis->setLabel(QString::fromUtf8(EDITION_TEXT("I, Вт/м", "I, W/m")) + QChar(0x00B2));
    intensityAxis->setLabelFont(plotFont(this, 14));
    intensityAxis->setTickPen(plotPen(Qt::darkMagenta, 2.0));
    intensityAxis->setLabelColor(Qt::darkMagenta);
    intensityAxis->setScaleType(QCPAxis::stLogarithmic);
    intensityAxis->setTickLabels(false);
    intensityAxis->setTicker(intensityTicker);
    intensityAxis->setTickLengthIn(10);
    intensityAxis->setSubTickLengthIn(5);
    intensityAxis->setSubTickPen(plotPen(Qt::darkMagenta, 1.0));
    intensityAxis->setUpperEnding(arrow);
    intensityAxis->setBasePen(plotPen(Qt::black, 2.0));
    intensityAxis->grid()->setPen(plotPen(QColor(170, 170, 170), 1.2, Qt::DotLine));
    intensityAxis->grid()->setSubGridPen(plotPen(QColor(200, 200, 200), 1.0, Qt::DotLine));
    intensityAxis->grid()->setSubGridVisible(true);
    intensityAxis->grid()->setZeroLinePen(noPen());

    // 1e-13 and 0.01 W/m² are the intensities of -10 and 100 dB, so each
    // decade on the left is 10 dB on the hidden level axis.
    frequencyAxis->setRange(25, 15000);
    plot->yAxis2->setRange(-10, 100);
    intensityAxis->setRange(1e-13, 0.01);

    hLine = new QCPCurve(plot->xAxis, plot->yAxis2);
    hLine->setName(QStringLiteral("HLine"));
    hLine->setData(QVector<double>{25, 15000}, QVector<double>{dotLevel, dotLevel});
    hLine->setPen(plotPen(Qt::black, 2.0));

    // The tone dots follow the contours, so tone i's dot is graph firstToneDot + i.
    Q_ASSERT(plot->graphCount() == firstToneDot);
    QVector<double> key(1);
    QVector<double> value(1, dotLevel);
    for (double frequency : toneDotFrequencies) {
        key[0] = frequency;
        QCPGraph* dot = plot->addGraph(plot->xAxis, plot->yAxis2);
        dot->setData(key, value);
        setDotLook(dot, restingDot);
    }

    // One buffer for all; the axes, given a buffer of their own for a moment
    // (listeningpage.cpp), are then the only layer above the bottom one.
    shareBottomBuffer(plot);

    addCopyItem(plot); // the tones draw their dots on its copies (plotbuffer.h)

    plot->replot();
}
