/*
 * Builds the presentation window. After the form, the readouts and fixed texts get starting values
 * and the first page shows. Then the contour plot's mouse is wired and the three plots are set up
 * in turn.
 */
#include "mainwindow.h"

#include "mainwindowform.h"
#include "readouts.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <qcustomplot.h>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new MainWindowForm())
    , vertical(nullptr)
    , vertical3(nullptr)
    , hLine(nullptr)
    , tracer(nullptr)
    , sourceLabel(nullptr)
    , hLine3(nullptr)
{
    // Every later step reaches widgets through ui, so the form is set up before them.
    ui->setupForm(this);

    showInitialDecibelReadouts(*ui);
    ui->stackedWidget->setCurrentIndex(0);
    setupSlider();
    ui->lineEdit->setText(fixedFrequencyText());
    ui->lineEdit->setReadOnly(true);
    showInitialContourReadouts(*ui);
    ui->lineEdit_2->setReadOnly(true);
    ui->lineEdit_6->setText(QStringLiteral("f ="));

    // The reference line is the first object on any plot; the mouse is wired
    // before any contour is drawn.
    vertical = new QCPCurve(ui->widget->xAxis, ui->widget->yAxis2);
    connect(ui->widget, &QCustomPlot::mousePress, this, &MainWindow::slotMousePress);
    connect(ui->widget, &QCustomPlot::mouseMove, this, &MainWindow::slotMouseMove);

    QSharedPointer<QCPAxisTickerLog> frequencyTicker;
    QSharedPointer<QCPAxisTickerLog> intensityTicker;
    // Both tickers start null; setupContourPlot fills them through its references and
    // setupListeningPlot then shares them, so this order must hold.
    setupContourPlot(frequencyTicker, intensityTicker);
    setupListeningPlot(frequencyTicker, intensityTicker);
    setupDecibelPlot();
}

MainWindow::~MainWindow()
{
    delete ui;
}
