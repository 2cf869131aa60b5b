// Contour page: the level list and the mouse pick on the contour plot.
#include "mainwindow.h"

#include "contourpage.h"
#include "edition.h"
#include "mainwindowform.h"
#include "plotbuffer.h"
#include "readouts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <qcustomplot.h>

// One for the program (contourpage.h).
double currentFrequency = 1000;

namespace {
// An everyday sound of each loudness level, in the order of the list.
const char* const contourSoundNames[contourCount] = {
    EDITION_TEXT("порог слышимости", "acoustic threshold"),
    EDITION_TEXT("шёпот", "whispering"),
    EDITION_TEXT("обычная речь", "normal conversation"),
    EDITION_TEXT("громкий разговор", "loud conversation"),
    EDITION_TEXT("крик", "passenger car"),
    EDITION_TEXT("метро", "underground railway"),
    EDITION_TEXT("болевой порог", "pain threshold"),
};

// Copies of the contour plot's bottom buffer, one for each contour drawn red.
// They belong to one plot; another plot starts them afresh, and a copy taken
// at another key (plotbuffer.h) is taken again.
struct ContourCopies {
    QPointer<QCustomPlot> plot;
    BufferCopy byHighlight[contourCount];
} contourCopies;

// The contour drawn with the highlight pen while all others have the contour
// pen; -1 for any other set of pens.
int highlightedContour(const QCustomPlot* plot)
{
    int found = -1;
    for (int k = 0; k < contourCount; ++k) {
        const QPen pen = plot->graph(k)->pen();
        if (pen == highlightPen() && found < 0)
            found = k;
        else if (pen != contourPen())
            return -1;
    }
    return found;
}

// A full replot of the contour plot with an immediate repaint. Its bottom
// buffer is drawn from a copy when one of these pens may stand in at the
// plot's present key, and copied after drawing otherwise.
void replotContours(QCustomPlot* plot, QCPItemTracer* tracer)
{
    if (contourCopies.plot != plot)
        contourCopies = ContourCopies{plot, {}};
    const int state = highlightedContour(plot);
    const CopyKey key = copyKey(plot);
    if (state < 0 || !copiesWork(key)) {
        plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    BufferCopy& copy = contourCopies.byHighlight[state];
    if (mayStandIn(copy.key, key)) {
        replotOnCopy(plot, copy, bottomBufferDrawers(plot));
    } else {
        plot->replot(QCustomPlot::rpRefreshHint);
        copy = copyBottomBuffer(plot, {tracer->layer(), plot->layer(QStringLiteral("axes"))});
    }
}

}

void MainWindow::on_comboBox_activated(int index)
{
    QCustomPlot* plot = ui->widget;
    // Two replots on purpose, not one too many: the crosshair is shown on the
    // new contour first, then the contours change colour; each replot is on
    // screen before the next step.
    tracer->setGraph(plot->graph(index));
    replotContours(plot, tracer);
    highlightContour(plot, index);
    replotContours(plot, tracer);

    // The thresholds of hearing and of pain are named in red.
    ui->label_29->setText(QString::fromUtf8(contourSoundNames[index]));
    const bool threshold = index == 0 || index == contourCount - 1;
    ui->label_29->setStyleSheet(threshold ? QStringLiteral("QLabel { color : red; }")
                                          : QStringLiteral("QLabel { color : blue; }"));

    showContourReadouts(*ui, currentFrequency, tracer->position->value());
}

void MainWindow::slotMousePress(QMouseEvent* event)
{
    QCustomPlot* plot = ui->widget;
    const double frequency = plot->xAxis->pixelToCoord(event->pos().x());
    currentFrequency = frequency;
    // The key alone does not move the tracer; place it before reading its level.
    tracer->setGraphKey(frequency);
    tracer->updatePosition();
    showContourReadouts(*ui, frequency, tracer->position->value());

    // Only the crosshair has moved: redraw its own layer and put the widget on
    // screen now, as a full replot would. (Should the plot's buffers be stale,
    // the layer falls back to a full replot by itself.)
    tracer->layer()->replot();
    plot->repaint();
}

void MainWindow::slotMouseMove(QMouseEvent* event)
{
    // Dragging with any button held keeps picking; a bare move does nothing.
    // The selection rectangle that the press started ends here, before
    // QCustomPlot would move it (see the plot's set-up).
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        ui->widget->selectionRect()->cancel();
        slotMousePress(event);
    }
}
