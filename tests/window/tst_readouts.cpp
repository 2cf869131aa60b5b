// Readout texts: the number formats and units of each edition, the values
// that follow from a level, and the texts the window opens with.
#include "edition.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "readouts.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QLocale>
#include <QtTest>
#include <limits>

namespace {
const QString Hz = QString::fromUtf8(EDITION_TEXT(" Гц", " Hz"));
const QString dB = QString::fromUtf8(EDITION_TEXT(" дБ", " dB"));
const QString Wm2 = QString::fromUtf8(EDITION_TEXT(" Вт/м²", " W/m²"));
const QString Pa = QString::fromUtf8(EDITION_TEXT(" Па", " Pa"));
}

class ReadoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void levelValues_data();
    void levelValues();
    void levelValuesIgnoreLocale_data() { levelValues_data(); }
    void levelValuesIgnoreLocale();
    void frequencyTruncation_data();
    void frequencyTruncation();
    void superscriptTwoIsOneAppendedCharacter();
    void pageFillers();
    void initialTexts_data();
    void initialTexts();
};

// The worked values: level, then the number parts of each readout.
void ReadoutsTest::levelValues_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("level2");
    QTest::addColumn<QString>("level0");
    QTest::addColumn<QString>("intensity2");
    QTest::addColumn<QString>("intensity0");
    QTest::addColumn<QString>("pressure");

    QTest::newRow("-7") << -7.0 << "-7.00" << "-7" << "2.00E-13" << "2E-13" << "9.12E-06";
    QTest::newRow("0") << 0.0 << "0.00" << "0" << "1.00E-12" << "1E-12" << "2.04E-05";
    QTest::newRow("10") << 10.0 << "10.00" << "10" << "1.00E-11" << "1E-11" << "6.46E-05";
    QTest::newRow("60") << 60.0 << "60.00" << "60" << "1.00E-06" << "1E-06" << "2.04E-02";
    QTest::newRow("120") << 120.0 << "120.00" << "120" << "1.00E+00" << "1E+00" << "2.04E+01";
    QTest::newRow("129") << 129.0 << "129.00" << "129" << "7.94E+00" << "8E+00" << "5.76E+01";
    QTest::newRow("200") << 200.0 << "200.00" << "200" << "1.00E+08" << "1E+08" << "2.04E+05";
}

void ReadoutsTest::levelValues()
{
    QFETCH(double, level);
    QFETCH(QString, level2);
    QFETCH(QString, level0);
    QFETCH(QString, intensity2);
    QFETCH(QString, intensity0);
    QFETCH(QString, pressure);

    const double intensity = intensityFromLevel(level);
    QCOMPARE(levelText(level, 2), "L = " + level2 + dB);
    QCOMPARE(levelText(level, 0), "L = " + level0 + dB);
    QCOMPARE(intensityText(intensity, 2), "I = " + intensity2 + Wm2);
    QCOMPARE(intensityText(intensity, 0), "I = " + intensity0 + Wm2);
    QCOMPARE(pressureText(pressureFromIntensity(intensity)), "p = " + pressure + Pa);
}

void ReadoutsTest::levelValuesIgnoreLocale()
{
    // A locale with a decimal comma and digit grouping changes nothing.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    levelValues();
    QCOMPARE(frequencyText(13500), "f = 13500" + Hz);
    QLocale::setDefault(previous);
}

void ReadoutsTest::frequencyTruncation_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("shown");

    QTest::newRow("999.6 Hz") << 999.6 << 999;
    QTest::newRow("0.7 Hz") << 0.7 << 0;
    QTest::newRow("27.4 Hz") << 27.4 << 27;
    QTest::newRow("14000.99 Hz") << 14000.99 << 14000;
    QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
    QTest::newRow("far below int") << -1e12 << std::numeric_limits<int>::min();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void ReadoutsTest::frequencyTruncation()
{
    QFETCH(double, frequency);
    QFETCH(int, shown);
    QCOMPARE(truncatedFrequency(frequency), shown);
    QCOMPARE(frequencyText(truncatedFrequency(frequency)), "f = " + QString::number(shown) + Hz);
}

void ReadoutsTest::superscriptTwoIsOneAppendedCharacter()
{
    const QString text = intensityText(1e-12, 2);
    QCOMPARE(text.back(), QChar(0x00B2));
    QCOMPARE(text.chopped(1), QString::fromUtf8(EDITION_TEXT("I = 1.00E-12 Вт/м", "I = 1.00E-12 W/m")));
}

void ReadoutsTest::pageFillers()
{
    MainWindow window;
    MainWindowForm ui{};
    ui.lineEdit_2 = child<QLineEdit>(&window, "lineEdit_2");
    ui.lineEdit_5 = child<QLineEdit>(&window, "lineEdit_5");
    ui.lineEdit_4 = child<QLineEdit>(&window, "lineEdit_4");
    ui.lineEdit_3 = child<QLineEdit>(&window, "lineEdit_3");
    ui.lineEdit_7 = child<QLineEdit>(&window, "lineEdit_7");
    ui.lineEdit_9 = child<QLineEdit>(&window, "lineEdit_9");
    ui.lineEdit_8 = child<QLineEdit>(&window, "lineEdit_8");
    ui.lineEdit_10 = child<QLineEdit>(&window, "lineEdit_10");

    showContourReadouts(ui, 999.6, -7);
    QCOMPARE(ui.lineEdit_2->text(), "f = 999" + Hz);
    QCOMPARE(ui.lineEdit_5->text(), "L = -7.00" + dB);
    QCOMPARE(ui.lineEdit_4->text(), "I = 2.00E-13" + Wm2);
    QCOMPARE(ui.lineEdit_3->text(), "p = 9.12E-06" + Pa);

    showDecibelReadouts(ui, 180);
    QCOMPARE(ui.lineEdit_7->text(), "f = 1000" + Hz);
    QCOMPARE(ui.lineEdit_9->text(), "L = 180" + dB);
    QCOMPARE(ui.lineEdit_8->text(), "I = 1E+06" + Wm2);
    QCOMPARE(ui.lineEdit_10->text(), "p = 2.04E+04" + Pa);
}

void ReadoutsTest::initialTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("lineEdit_7") << "lineEdit_7" << "f = 1000" + Hz;
    QTest::newRow("lineEdit_9") << "lineEdit_9" << "L = 0" + dB;
    QTest::newRow("lineEdit_8") << "lineEdit_8" << "I = 1E-12" + Wm2;
    QTest::newRow("lineEdit_10") << "lineEdit_10" << "p = 2.04E-05" + Pa;
    QTest::newRow("lineEdit") << "lineEdit" << "f = 1000" + Hz;
    QTest::newRow("lineEdit_2") << "lineEdit_2" << "f = 1000" + Hz;
    QTest::newRow("lineEdit_5") << "lineEdit_5" << "L = 0.00" + dB;
    QTest::newRow("lineEdit_4") << "lineEdit_4" << "I = 1.00E-12" + Wm2;
    QTest::newRow("lineEdit_3") << "lineEdit_3" << "p = 2.04E-05" + Pa;
    QTest::newRow("lineEdit_6, no trailing blank") << "lineEdit_6" << "f =";
}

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
