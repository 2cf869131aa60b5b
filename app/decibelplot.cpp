// Decibel-scale plot: level, intensity and pressure axes, the twenty level
// dots, the level line, the source's name and the marker.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "plotstyle.h"

#include <qcustomplot.h>

void MainWindow::setupDecibelPlot() {}
