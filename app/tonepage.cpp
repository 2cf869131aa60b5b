// Listening page: the slider readout, the slider tone and the eight fixed tones.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "readouts.h"
#include "tone.h"

#include <QSlider>
#include <qcustomplot.h>

void MainWindow::setupSlider() {}
void MainWindow::on_horizontalSlider_actionTriggered(int) {}
void MainWindow::on_pushButton_4_clicked() {}
void MainWindow::on_pushButton_9_clicked() {}
