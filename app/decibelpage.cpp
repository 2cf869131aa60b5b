// Decibel-scale page: the source list moves the level line, name and marker.
#include "mainwindow.h"

#include "decibelpage.h"
#include "mainwindowform.h"
#include "readouts.h"

#include <qcustomplot.h>

void MainWindow::on_comboBox_2_activated(int index)
{
    // The list passes only its own indices; anything else has no source.
    if (index < 0 || index >= sourceCount)
        return;

    showSource(index);
    ui->widget_3->replot(QCustomPlot::rpRefreshHint);
    showDecibelReadouts(*ui, sourceLevels[index]);
}

// The level line, the name and the marker of source `index`; the set-up
// places the first source with it too.
void MainWindow::showSource(int index)
{
    const double level = sourceLevels[index];
    QCustomPlot* plot = ui->widget_3;

    hLine3->setData(QVector<double>{frequencyAxisLow, frequencyAxisHigh}, QVector<double>{level, level});

    sourceLabel->position->setCoords(sourceLabelFrequency, level + sourceLabelRise);
    sourceLabel->setText(QString::fromUtf8(sourceNames[index]));

    const QVector<double> key{scaleFrequency};
    const QVector<double> value{level};
    plot->graph(markerRing)->setData(key, value, false);
    plot->graph(markerCentre)->setData(key, value, false);
}
