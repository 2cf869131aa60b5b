// Contour page: the level list and the mouse pick on the contour plot.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "readouts.h"

#include <qcustomplot.h>

void MainWindow::on_comboBox_activated(int) {}
void MainWindow::slotMousePress(QMouseEvent*) {}
void MainWindow::slotMouseMove(QMouseEvent*) {}
