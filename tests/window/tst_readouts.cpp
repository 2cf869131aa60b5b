// The readout fields: the page writers put each page's texts into its fields,
// and every field opens with its first text and is read-only. The texts
// themselves are tested on numbers in tst_readout_text.
#include "mainwindow.h"
#include "mainwindowform.h"
#include "readouts.h"
#include "units.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QtTest>

using namespace unit;

// Tests the two page writers on given numbers, then each readout field's first text and read-only
// state on a fresh window.
class ReadoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void pageFillers();
    void initialTexts_data();
    void initialTexts();
};

void ReadoutsTest::pageFillers()
{
    MainWindow window;
    // Only the eight contour and decibel fields are set, taken from the window's own children, so
    // the writers are tested on exactly these fields.
    MainWindowForm ui{};
    ui.lineEdit_2 = child<QLineEdit>(&window, "lineEdit_2");
    ui.lineEdit_5 = child<QLineEdit>(&window, "lineEdit_5");
    ui.lineEdit_4 = child<QLineEdit>(&window, "lineEdit_4");
    ui.lineEdit_3 = child<QLineEdit>(&window, "lineEdit_3");
    ui.lineEdit_7 = child<QLineEdit>(&window, "lineEdit_7");
    ui.lineEdit_9 = child<QLineEdit>(&window, "lineEdit_9");
    ui.lineEdit_8 = child<QLineEdit>(&window, "lineEdit_8");
    ui.lineEdit_10 = child<QLineEdit>(&window, "lineEdit_10");

    // 999.6 shows as 999 because the frequency is cut to a whole number, not rounded; -7 shows
    // with two decimals.
    showContourReadouts(ui, 999.6, -7);
    QCOMPARE(ui.lineEdit_2->text(), "f = 999" + Hz);
    QCOMPARE(ui.lineEdit_5->text(), "L = -7.00" + dB);
    QCOMPARE(ui.lineEdit_4->text(), "I = 2.00E-13" + Wm2);
    QCOMPARE(ui.lineEdit_3->text(), "p = 9.12E-06" + Pa);

    // The decibel page always shows 1000 for f; only the level and the values derived from it
    // change.
    showDecibelReadouts(ui, 180);
    QCOMPARE(ui.lineEdit_7->text(), "f = 1000" + Hz);
    QCOMPARE(ui.lineEdit_9->text(), "L = 180" + dB);
    QCOMPARE(ui.lineEdit_8->text(), "I = 1E+06" + Wm2);
    QCOMPARE(ui.lineEdit_10->text(), "p = 2.04E+04" + Pa);
}

// Each row holds a field's object name and the text it shows on a window that has just been built.
void ReadoutsTest::initialTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("lineEdit_7") << "lineEdit_7"
                                << "f = 1000" + Hz;
    QTest::newRow("lineEdit_9") << "lineEdit_9"
                                << "L = 0" + dB;
    QTest::newRow("lineEdit_8") << "lineEdit_8"
                                << "I = 1E-12" + Wm2;
    QTest::newRow("lineEdit_10") << "lineEdit_10"
                                 << "p = 2.04E-05" + Pa;
    QTest::newRow("lineEdit") << "lineEdit"
                              << "f = 1000" + Hz;
    QTest::newRow("lineEdit_2") << "lineEdit_2"
                                << "f = 1000" + Hz;
    QTest::newRow("lineEdit_5") << "lineEdit_5"
                                << "L = 0.00" + dB;
    QTest::newRow("lineEdit_4") << "lineEdit_4"
                                << "I = 1.00E-12" + Wm2;
    QTest::newRow("lineEdit_3") << "lineEdit_3"
                                << "p = 2.04E-05" + Pa;
    // lineEdit_6 opens as "f =" without the trailing blank it gets once a sequence has started.
    QTest::newRow("lineEdit_6, no trailing blank") << "lineEdit_6"
                                                   << "f =";
}

// Each row builds its own window, so no earlier row's state carries over.
void ReadoutsTest::initialTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    MainWindow window;
    auto* edit = child<QLineEdit>(&window, qPrintable(field));
    QCOMPARE(edit->text(), text);
    QVERIFY(edit->isReadOnly());
}

QTEST_MAIN(ReadoutsTest)
#include "tst_readouts.moc"
