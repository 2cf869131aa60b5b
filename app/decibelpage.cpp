// Decibel-scale page: the source list moves the level line, name and marker.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "readouts.h"
#include "sourcenames.h"

#include <qcustomplot.h>

namespace {
// Level in dB of each source, by its place in the list. The last step is
// 20 dB: the sonic weapon stands at 200, not 190.
const double sourceLevels[sourceCount] = {
    0, 10, 20, 30, 40, 50, 60, 70, 80, 90,
    100, 110, 120, 130, 140, 150, 160, 170, 180, 200,
};
}

void MainWindow::on_comboBox_2_activated(int index)
{
    // The list passes only its own indices; anything else has no source.
    if (index < 0 || index >= sourceCount)
        return;

    const double level = sourceLevels[index];
    QCustomPlot* plot = ui->widget_3;

    hLine3->setData(QVector<double>{25, 2000}, QVector<double>{level, level});

    sourceLabel->position->setCoords(850, level + 2.0);
    sourceLabel->setText(QString::fromUtf8(sourceNames[index]));

    const QVector<double> key{1000};
    const QVector<double> value{level};
    plot->graph(20)->setData(key, value, false);
    plot->graph(21)->setData(key, value, false);

    plot->replot(QCustomPlot::rpRefreshHint);

    showDecibelReadouts(*ui, level);
}
