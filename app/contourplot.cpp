// Contour plot: the seven equal-loudness contours, their level labels, the
// 1000 Hz reference line, three axes and the crosshair tracer.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "plotstyle.h"

#include <qcustomplot.h>

void MainWindow::setupContourPlot(QSharedPointer<QCPAxisTickerLog>& frequencyTicker,
                                  QSharedPointer<QCPAxisTickerLog>& intensityTicker)
{
    frequencyTicker.reset(new QCPAxisTickerLog);
    intensityTicker.reset(new QCPAxisTickerLog);
}
