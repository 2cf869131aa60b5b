#pragma once
// The presentation's one window: builds the form and the three plots, switches
// pages, follows the contour page's list and mouse, plays the tones and moves
// the decibel scale's marker.
#include <QMainWindow>
#include <QSharedPointer>

struct MainWindowForm;
class QCPAxisTickerLog;
class QCPCurve;
class QCPItemText;
class QCPItemTracer;
class QMouseEvent;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_4_clicked();
    void slotMousePress(QMouseEvent* event);
    void slotMouseMove(QMouseEvent* event);
    void on_comboBox_activated(int index);
    void on_horizontalSlider_actionTriggered(int action);
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_12_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_11_clicked();
    void on_pushButton_10_clicked();
    void on_pushButton_15_clicked();
    void on_pushButton_13_clicked();
    void on_pushButton_16_clicked();
    void on_pushButton_17_clicked();
    void on_pushButton_19_clicked();
    void on_comboBox_2_activated(int index);
    void on_pushButton_20_clicked();

private:
    // Plot set-up, one per plot file. The contour plot hands its frequency and
    // intensity tick generators on to the listening plot, which shares them.
    void setupContourPlot(QSharedPointer<QCPAxisTickerLog>& frequencyTicker,
                          QSharedPointer<QCPAxisTickerLog>& intensityTicker);
    void setupListeningPlot(const QSharedPointer<QCPAxisTickerLog>& frequencyTicker,
                            const QSharedPointer<QCPAxisTickerLog>& intensityTicker);
    void setupDecibelPlot();
    void setupSlider();
    // Decibel-scale page: places the level line, name and marker of a source.
    void showSource(int index);

    MainWindowForm* ui;
    QCPCurve* vertical;
    QCPCurve* vertical3;
    QCPCurve* hLine;
    QCPItemTracer* tracer;
    QCPItemText* sourceLabel;
    QCPCurve* hLine3;
};
