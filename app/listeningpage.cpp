// Listening page: the slider readout, the slider tone and the eight fixed tones.
// Each tone blocks the GUI thread for its whole length; the plot is repainted
// at once before a tone starts, so its highlighted dot stays on screen.
#include "mainwindow.h"

#include "listeningpage.h"
#include "mainwindowform.h"
#include "plotbuffer.h"
#include "readouts.h"
#include "tone.h"

#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <qcustomplot.h>

namespace {
// Only the tone dots ever change on the listening plot, and they are drawn
// after everything else of the main layer. A copy of the bottom buffer as it
// stands just before the first dot is drawn serves every replot of a tone
// while it may stand in (plotbuffer.h).
struct BelowDots {
    QPointer<QCustomPlot> plot;
    BufferCopy copy;
} belowDots;

// What the plot draws before the first dot: the grids, the contours, the
// caption and the 60 dB line.
QList<QCPLayerable*> drawnBeforeDots(QCustomPlot* plot)
{
    QList<QCPLayerable*> drawers;
    for (QCPLayerable* layerable : bottomBufferDrawers(plot)) {
        if (layerable == plot->graph(firstToneDot))
            break;
        drawers << layerable;
    }
    return drawers;
}

// Draws the plot without its dots and copies its bottom buffer. The axes,
// which are drawn after the dots into the same buffer, get a buffer of their
// own for the copy and go back to the bottom one afterwards; the next replot
// sets the buffers up again.
BufferCopy copyBelowDots(QCustomPlot* plot)
{
    QList<QCPLayerable*> dots;
    for (int g = firstToneDot; g < plot->graphCount(); ++g)
        if (plot->graph(g)->visible()) {
            plot->graph(g)->setVisible(false);
            dots << plot->graph(g);
        }
    QCPLayer* axes = plot->layer(QStringLiteral("axes"));
    axes->setMode(QCPLayer::lmBuffered);
    plot->replot(QCustomPlot::rpQueuedRefresh);
    const BufferCopy copy = copyBottomBuffer(plot, {axes});
    axes->setMode(QCPLayer::lmLogical);
    for (QCPLayerable* dot : dots)
        dot->setVisible(true);
    return copy;
}

// A full replot of the listening plot with an immediate repaint, drawing its
// dots onto the copy of what lies below them.
void replotDots(QCustomPlot* plot)
{
    const CopyKey key = copyKey(plot);
    if (!copiesWork(key)) {
        plot->replot();
        return;
    }
    if (belowDots.plot != plot || !mayStandIn(belowDots.copy.key, key))
        belowDots = BelowDots{plot, copyBelowDots(plot)};
    replotOnCopy(plot, belowDots.copy, drawnBeforeDots(plot));
}
}

void MainWindow::setupSlider()
{
    ui->horizontalSlider->setMinimum(40);
    ui->horizontalSlider->setMaximum(13500);
    ui->horizontalSlider->setSingleStep(1);
    ui->horizontalSlider->setPageStep(250);
    // Counts as a slider move, so the readout is written from here already.
    ui->horizontalSlider->setSliderPosition(1000);
}

void MainWindow::on_horizontalSlider_actionTriggered(int action)
{
    if (action == QAbstractSlider::SliderNoAction)
        return;
    // The position, not the value: while dragging, the readout follows the handle.
    ui->lineEdit->setText(frequencyText(ui->horizontalSlider->sliderPosition()));
}

void MainWindow::on_pushButton_4_clicked()
{
    playTone(unsigned(ui->horizontalSlider->sliderPosition()), sliderToneMs);
}

void MainWindow::on_pushButton_9_clicked()
{
    QCustomPlot* plot = ui->widget_2;
    QVector<double> key(1);
    QVector<double> value(1, dotLevel);

    for (int i = 0; i < toneCount; ++i) {
        const int frequency = toneFrequencies[i];
        ui->lineEdit_6->setText(frequencyText(frequency));
        key[0] = frequency;

        // The centre dots are added on the first run and reused afterwards.
        if (plot->graphCount() <= firstCentreDot + i)
            plot->addGraph(plot->xAxis, plot->yAxis2);
        QCPGraph* dot = plot->graph(firstToneDot + i);
        QCPGraph* centre = plot->graph(firstCentreDot + i);

        dot->setData(key, value);
        setDotLook(dot, soundingDot);
        centre->setData(key, value);
        setDotLook(centre, soundingCentre);
        replotDots(plot);

        playTone(unsigned(frequency), fixedToneMs);

        if (i == toneCount - 1)
            ui->lineEdit_6->setText(QStringLiteral("f = "));
        setDotLook(dot, restingDot);
        // The centre keeps its size and hides inside the black dot.
        centre->setPen(QPen(restingDot.color));
        replotDots(plot);
    }
}
