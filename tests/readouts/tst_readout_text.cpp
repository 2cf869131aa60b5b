// Readout texts on numbers alone: the number formats and units of each
// edition, the values that follow from a level, and the texts each page's
// fields get.
#include "readouttext.h"
#include "units.h"

#include <QLocale>
#include <QtTest>
#include <limits>

using namespace unit;

// The slots are declared here and defined below; QTest runs them in this order.
class ReadoutTextTest : public QObject
{
    Q_OBJECT

private slots:
    void levelValues_data();
    void levelValues();
    // This reuses the same rows, so the locale run must produce exactly the same strings as
    // levelValues.
    void levelValuesIgnoreLocale_data() { levelValues_data(); }
    void levelValuesIgnoreLocale();
    void frequencyTruncation_data();
    void frequencyTruncation();
    void superscriptTwoIsOneAppendedCharacter();
    void pageTexts_data();
    void pageTexts();
};

// The worked values: level, then the number parts of each readout.
void ReadoutTextTest::levelValues_data()
{
    // Each row gives the level with 2 and with 0 decimals, the intensity mantissa with 2 and with
    // 0 decimals, and the pressure, which always has 2 decimals.
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("level2");
    QTest::addColumn<QString>("level0");
    QTest::addColumn<QString>("intensity2");
    QTest::addColumn<QString>("intensity0");
    QTest::addColumn<QString>("pressure");

    // The rows follow I = 1e-12 · 10^(L/10): −7 dB gives about 2.00E-13, 60 dB gives 1E-06 and 120
    // dB gives 1.
    QTest::newRow("-7") << -7.0 << "-7.00"
                        << "-7"
                        << "2.00E-13"
                        << "2E-13"
                        << "9.12E-06";
    QTest::newRow("0") << 0.0 << "0.00"
                       << "0"
                       << "1.00E-12"
                       << "1E-12"
                       << "2.04E-05";
    QTest::newRow("10") << 10.0 << "10.00"
                        << "10"
                        << "1.00E-11"
                        << "1E-11"
                        << "6.46E-05";
    // Pressure grows with the square root of intensity: 60 dB multiplies intensity by 1e6 over 0
    // dB and pressure by 1000, from 2.04E-05 to 2.04E-02.
    QTest::newRow("60") << 60.0 << "60.00"
                        << "60"
                        << "1.00E-06"
                        << "1E-06"
                        << "2.04E-02";
    QTest::newRow("120") << 120.0 << "120.00"
                         << "120"
                         << "1.00E+00"
                         << "1E+00"
                         << "2.04E+01";
    // With 0 decimals the mantissa 7.94 rounds to 8 rather than truncating to 7.
    QTest::newRow("129") << 129.0 << "129.00"
                         << "129"
                         << "7.94E+00"
                         << "8E+00"
                         << "5.76E+01";
    QTest::newRow("200") << 200.0 << "200.00"
                         << "200"
                         << "1.00E+08"
                         << "1E+08"
                         << "2.04E+05";
}

void ReadoutTextTest::levelValues()
{
    QFETCH(double, level);
    QFETCH(QString, level2);
    QFETCH(QString, level0);
    QFETCH(QString, intensity2);
    QFETCH(QString, intensity0);
    QFETCH(QString, pressure);

    // A single intensity value feeds both intensityText and pressureFromIntensity, so the whole
    // chain from level to intensity to pressure is checked.
    const double intensity = intensityFromLevel(level);
    QCOMPARE(levelText(level, 2), "L = " + level2 + dB);
    QCOMPARE(levelText(level, 0), "L = " + level0 + dB);
    QCOMPARE(intensityText(intensity, 2), "I = " + intensity2 + Wm2);
    QCOMPARE(intensityText(intensity, 0), "I = " + intensity0 + Wm2);
    QCOMPARE(pressureText(pressureFromIntensity(intensity)), "p = " + pressure + Pa);
}

void ReadoutTextTest::levelValuesIgnoreLocale()
{
    // A locale with a decimal comma and digit grouping changes nothing.
    const QLocale previous;
    // The German locale uses a decimal comma and groups digits with dots; it is set before
    // levelValues runs, so any locale-aware formatting would break the expected strings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    levelValues();
    // With grouping, 13500 would read "13.500"; the plain form shows frequencyText ignores the
    // locale.
    QCOMPARE(frequencyText(13500), "f = 13500" + Hz);
    // The previous default is restored so that later tests run under the original locale.
    QLocale::setDefault(previous);
}

void ReadoutTextTest::frequencyTruncation_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("shown");

    // Frequencies truncate toward zero, so 999.6 Hz shows as 999, not 1000.
    QTest::newRow("999.6 Hz") << 999.6 << 999;
    QTest::newRow("0.7 Hz") << 0.7 << 0;
    QTest::newRow("27.4 Hz") << 27.4 << 27;
    QTest::newRow("14000.99 Hz") << 14000.99 << 14000;
    // Values beyond the int range clamp to the int limits, and NaN gives 0.
    QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
    QTest::newRow("far below int") << -1e12 << std::numeric_limits<int>::min();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void ReadoutTextTest::frequencyTruncation()
{
    QFETCH(double, frequency);
    QFETCH(int, shown);
    QCOMPARE(truncatedFrequency(frequency), shown);
    // The text shows the truncated value exactly as QString::number writes it, so the clamped
    // INT_MIN keeps its minus sign.
    QCOMPARE(frequencyText(truncatedFrequency(frequency)), "f = " + QString::number(shown) + Hz);
}

void ReadoutTextTest::superscriptTwoIsOneAppendedCharacter()
{
    const QString text = intensityText(1e-12, 2);
    // The superscript two (U+00B2) must be a single trailing character; dropping it must leave the
    // edition's text ending in the metre unit.
    QCOMPARE(text.back(), QChar(0x00B2));
    QCOMPARE(text.chopped(1), editionText("I = 1.00E-12 Вт/м", "I = 1.00E-12 W/m"));
}

// The four texts of a page, in the order f, L, I, p.
void ReadoutTextTest::pageTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    const auto list = [](const ReadoutTexts& t) { return QStringList{t.frequency, t.level, t.intensity, t.pressure}; };

    // On the contour page the frequency is truncated and the level and intensity show two
    // decimals.
    QTest::newRow("contour page, 999.6 Hz at -7 dB")
        << list(contourReadoutTexts(999.6, -7))
        << QStringList{"f = 999" + Hz, "L = -7.00" + dB, "I = 2.00E-13" + Wm2, "p = 9.12E-06" + Pa};
    QTest::newRow("contour page, 27.4 Hz at 60 dB")
        << list(contourReadoutTexts(27.4, 60))
        << QStringList{"f = 27" + Hz, "L = 60.00" + dB, "I = 1.00E-06" + Wm2, "p = 2.04E-02" + Pa};
    // The decibel page always shows 1000 Hz, gives level and intensity with no decimals, and keeps
    // two decimals for pressure.
    QTest::newRow("decibel page, 180 dB")
        << list(decibelReadoutTexts(180))
        << QStringList{"f = 1000" + Hz, "L = 180" + dB, "I = 1E+06" + Wm2, "p = 2.04E+04" + Pa};
    QTest::newRow("decibel page, 200 dB")
        << list(decibelReadoutTexts(200))
        << QStringList{"f = 1000" + Hz, "L = 200" + dB, "I = 1E+08" + Wm2, "p = 2.04E+05" + Pa};
    // The first texts are what the pages show for 1000 Hz at 0 dB.
    QTest::newRow("contour page, first texts")
        << list(initialContourReadoutTexts())
        << QStringList{"f = 1000" + Hz, "L = 0.00" + dB, "I = 1.00E-12" + Wm2, "p = 2.04E-05" + Pa};
    QTest::newRow("decibel page, first texts")
        << list(initialDecibelReadoutTexts())
        << QStringList{"f = 1000" + Hz, "L = 0" + dB, "I = 1E-12" + Wm2, "p = 2.04E-05" + Pa};
    // The opening texts must equal an ordinary readout at 1000 Hz and 0 dB, so a page looks the
    // same before and after its first update.
    QTest::newRow("contour page at 1000 Hz, 0 dB, as it opens")
        << list(contourReadoutTexts(1000, 0)) << list(initialContourReadoutTexts());
    QTest::newRow("decibel page at 0 dB, as it opens")
        << list(decibelReadoutTexts(0)) << list(initialDecibelReadoutTexts());
}

void ReadoutTextTest::pageTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(texts, expected);
}

QTEST_MAIN(ReadoutTextTest)
#include "tst_readout_text.moc"
