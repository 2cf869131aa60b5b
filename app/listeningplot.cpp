// Listening plot: five contours, the 60 dB line and the eight tone dots.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "plotstyle.h"

#include <qcustomplot.h>

void MainWindow::setupListeningPlot(const QSharedPointer<QCPAxisTickerLog>&,
                                    const QSharedPointer<QCPAxisTickerLog>&)
{
}
