// Decibel-scale plot: level, intensity and pressure axes, the twenty level
// dots, the level line, the source's name and the marker.
#include "mainwindow.h"

#include "decibelpage.h"
#include "edition.h"
#include "mainwindowform.h"
#include "plotbuffer.h"
#include "plotstyle.h"

#include <qcustomplot.h>

namespace {
// A dot is one point on the 1000 Hz line.
void addDot(QCustomPlot* plot, double level, DotLook look)
{
    QCPGraph* dot = plot->addGraph(plot->xAxis, plot->yAxis2);
    dot->setData(QVector<double>{scaleFrequency}, QVector<double>{level}, false);
    setDotLook(dot, look);
}
}

void MainWindow::setupDecibelPlot()
{
    QCustomPlot* plot = ui->widget_3;
    const QFont axisFont = plotFont(this, 16);

    // Frequency: only its title and base line show; 1000 Hz is all it carries.
    plot->xAxis->setLabel(QString::fromUtf8(EDITION_TEXT("f = 1000 Гц", "f = 1000 Hz")));
    plot->xAxis->setLabelFont(axisFont);
    plot->xAxis->setTicks(false);
    plot->xAxis->setTickLabels(false);
    plot->xAxis->setSubTicks(false);
    plot->xAxis->setLabelColor(Qt::darkGreen);
    plot->xAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->xAxis->setBasePen(plotPen(Qt::black, 2.5));
    plot->xAxis->grid()->setVisible(false);
    plot->xAxis->grid()->setSubGridVisible(false);
    plot->xAxis->grid()->setZeroLinePen(noPen());

    // Sound level on the right: everything is plotted against this axis.
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setLabel(QString::fromUtf8(EDITION_TEXT("L, дБ", "L, dB")));
    plot->yAxis2->setLabelFont(axisFont);
    plot->yAxis2->setTickLabelFont(axisFont);
    plot->yAxis2->setTickPen(plotPen(Qt::darkCyan, 3.0));
    plot->yAxis2->setTickLabelColor(Qt::darkCyan);
    plot->yAxis2->setLabelColor(Qt::darkCyan);
    plot->yAxis2->setTickLengthIn(10);
    plot->yAxis2->setSubTickLengthIn(5);
    plot->yAxis2->setSubTickPen(plotPen(Qt::darkCyan, 2.0));
    plot->yAxis2->setBasePen(plotPen(Qt::darkCyan, 2.0));

    // Intensity beside the plot; its grid is the only one drawn.
    plot->yAxis->setLabel(QString::fromUtf8(EDITION_TEXT("I, Вт/м", "I, W/m")) + QChar(0x00B2));
    plot->yAxis->setLabelFont(axisFont);
    plot->yAxis->setTickLabelFont(axisFont);
    plot->yAxis->setTickPen(plotPen(Qt::darkMagenta, 2.5));
    plot->yAxis->setTickLabelColor(Qt::darkMagenta);
    plot->yAxis->setLabelColor(Qt::darkMagenta);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setNumberFormat(QStringLiteral("eb"));
    plot->yAxis->setNumberPrecision(0);
    plot->yAxis->setTickLengthIn(10);
    plot->yAxis->setSubTickLengthIn(5);
    plot->yAxis->setSubTickPen(plotPen(Qt::darkMagenta, 1.0));
    plot->yAxis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    plot->yAxis->setBasePen(plotPen(Qt::darkMagenta, 2.0));
    plot->yAxis->grid()->setPen(plotPen(QColor(170, 170, 170), 1.2, Qt::DotLine));
    plot->yAxis->grid()->setSubGridPen(plotPen(QColor(200, 200, 200), 1.0, Qt::DotLine));
    plot->yAxis->grid()->setSubGridVisible(true);
    plot->yAxis->grid()->setZeroLinePen(noPen());

    // Pressure on a second left axis, outside the intensity axis. The window
    // keeps no pointer to it: it is the second axis on the left side.
    plot->axisRect(0)->addAxis(QCPAxis::atLeft)->setTickLabelColor(Qt::darkYellow);
    const auto pressureAxis = [plot] { return plot->axisRect(0)->axis(QCPAxis::atLeft, 1); };
    pressureAxis()->setScaleType(QCPAxis::stLogarithmic);
    pressureAxis()->setLabel(QString::fromUtf8(EDITION_TEXT("p, Па", "p, Pa")));
    pressureAxis()->setLabelFont(axisFont);
    pressureAxis()->setLabelColor(Qt::darkYellow);
    pressureAxis()->setTickLabelFont(axisFont);
    pressureAxis()->setNumberFormat(QStringLiteral("eb"));
    pressureAxis()->setNumberPrecision(0);
    pressureAxis()->setTickPen(plotPen(Qt::black, 2.5));
    pressureAxis()->setTickLengthIn(8);
    pressureAxis()->setSubTickLengthIn(5);
    pressureAxis()->setSubTickPen(plotPen(Qt::black, 1.0));
    pressureAxis()->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    pressureAxis()->setBasePen(plotPen(Qt::black, 2.0));

    // Tick generators of this plot alone; the axes keep them alive.
    QSharedPointer<QCPAxisTicker> levelTicker(new QCPAxisTicker);
    levelTicker->setTickCount(10);
    QSharedPointer<QCPAxisTickerLog> intensityTicker(new QCPAxisTickerLog);
    intensityTicker->setLogBase(10);
    intensityTicker->setSubTickCount(5);
    intensityTicker->setTickCount(6);
    QSharedPointer<QCPAxisTickerLog> pressureTicker(new QCPAxisTickerLog);
    pressureTicker->setLogBase(10);
    pressureTicker->setSubTickCount(5);
    pressureTicker->setTickCount(7);
    plot->yAxis->setTicker(intensityTicker);
    pressureAxis()->setTicker(pressureTicker);
    plot->yAxis2->setTicker(levelTicker);

    // The intensity range is that of the level range, -10 to 220 dB; the
    // pressure range is only close to its image.
    plot->xAxis->setRange(frequencyAxisLow, frequencyAxisHigh);
    plot->yAxis2->setRange(-10, 220);
    plot->yAxis->setRange(1e-13, 1e10);
    pressureAxis()->setRange(6e-6, 2e6);

    // The 1000 Hz line starts below the level axis so that it spans the plot.
    vertical3 = new QCPCurve(plot->xAxis, plot->yAxis2);
    vertical3->setName(QStringLiteral("Vertical3"));
    vertical3->setData(QVector<double>{scaleFrequency, scaleFrequency}, QVector<double>{-20, 220});
    vertical3->setPen(plotPen(Qt::darkBlue, 3.0));

    // The source's name ends at its position, just left of the 1000 Hz line.
    sourceLabel = new QCPItemText(plot);
    sourceLabel->position->setAxes(plot->xAxis, plot->yAxis2);
    sourceLabel->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
    sourceLabel->setFont(plotFont(this, 18));
    sourceLabel->setColor(Qt::blue);

    hLine3 = new QCPCurve(plot->xAxis, plot->yAxis2);
    hLine3->setName(QStringLiteral("HLine3"));
    hLine3->setPen(plotPen(Qt::red, 2.0));

    // One dot per source, and the marker over the chosen one's.
    Q_ASSERT(plot->graphCount() == 0);
    for (double level : sourceLevels)
        addDot(plot, level, sourceDot);
    Q_ASSERT(plot->graphCount() == markerRing);
    addDot(plot, sourceLevels[0], markerRingLook);
    addDot(plot, sourceLevels[0], markerCentreLook);

    // The page opens on the first source, the hearing threshold.
    showSource(0);

    shareBottomBuffer(plot);

    plot->replot(QCustomPlot::rpRefreshHint);
}
