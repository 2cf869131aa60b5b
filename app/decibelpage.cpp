// Decibel-scale page: the source list moves the level line, name and marker.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "readouts.h"

#include <qcustomplot.h>

void MainWindow::on_comboBox_2_activated(int) {}
