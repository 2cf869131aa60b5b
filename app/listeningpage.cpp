// Listening page: the slider readout, the slider tone and the eight fixed tones.
// Each tone blocks the GUI thread for its whole length; the plot is repainted
// at once before a tone starts, so its highlighted dot stays on screen.
#include "mainwindow.h"

#include "listeningpage.h"
#include "mainwindowform.h"
#include "readouts.h"
#include "tone.h"

#include <QLineEdit>
#include <QSlider>
#include <qcustomplot.h>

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
        plot->replot();

        playTone(unsigned(frequency), fixedToneMs);

        if (i == toneCount - 1)
            ui->lineEdit_6->setText(QStringLiteral("f = "));
        setDotLook(dot, restingDot);
        // The centre keeps its size and hides inside the black dot.
        centre->setPen(QPen(restingDot.color));
        plot->replot();
    }
}
