#include "readouts.h"

#include "edition.h"
#include "mainwindowform.h"

#include <QLineEdit>
#include <cmath>
#include <limits>

namespace {
const QString frequencyUnit = QString::fromUtf8(EDITION_TEXT(" Гц", " Hz"));
const QString levelUnit = QString::fromUtf8(EDITION_TEXT(" дБ", " dB"));
const QString intensityUnit = QString::fromUtf8(EDITION_TEXT(" Вт/м", " W/m")) + QChar(0x00B2);
const QString pressureUnit = QString::fromUtf8(EDITION_TEXT(" Па", " Pa"));

// Pressure at 0 dB, sqrt(417 * 1e-12).
constexpr double thresholdPressure = 2.0420577856662136e-05;

QString number(double value, char format, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, format, decimals, QLatin1Char(' '));
}
}

double intensityFromLevel(double level)
{
    return std::pow(10.0, level / 10.0) * referenceIntensity;
}

double pressureFromIntensity(double intensity)
{
    return std::pow(intensity * airImpedance, 0.5);
}

int truncatedFrequency(double frequency)
{
    if (std::isnan(frequency))
        return 0;
    if (frequency >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (frequency <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(frequency);
}

QString frequencyText(int frequency)
{
    return QStringLiteral("f = ") + QString::number(frequency, 10) + frequencyUnit;
}

QString levelText(double level, int decimals)
{
    return QStringLiteral("L = ") + number(level, 'f', decimals) + levelUnit;
}

QString intensityText(double intensity, int decimals)
{
    return QStringLiteral("I = ") + number(intensity, 'E', decimals) + intensityUnit;
}

QString pressureText(double pressure)
{
    return QStringLiteral("p = ") + number(pressure, 'E', 2) + pressureUnit;
}

QString fixedFrequencyText()
{
    return frequencyText(1000);
}

void showContourReadouts(MainWindowForm& ui, double frequency, double level)
{
    ui.lineEdit_2->setText(frequencyText(truncatedFrequency(frequency)));
    ui.lineEdit_5->setText(levelText(level, 2));
    const double intensity = intensityFromLevel(level);
    const double pressure = pressureFromIntensity(intensity);
    ui.lineEdit_4->setText(intensityText(intensity, 2));
    ui.lineEdit_3->setText(pressureText(pressure));
}

void showDecibelReadouts(MainWindowForm& ui, double level)
{
    ui.lineEdit_7->setText(fixedFrequencyText());
    ui.lineEdit_9->setText(levelText(level, 0));
    const double intensity = intensityFromLevel(level);
    const double pressure = pressureFromIntensity(intensity);
    ui.lineEdit_8->setText(intensityText(intensity, 0));
    ui.lineEdit_10->setText(pressureText(pressure));
}

void showInitialDecibelReadouts(MainWindowForm& ui)
{
    ui.lineEdit_7->setText(fixedFrequencyText());
    ui.lineEdit_9->setText(QStringLiteral("L = 0") + levelUnit);
    ui.lineEdit_8->setText(intensityText(referenceIntensity, 0));
    ui.lineEdit_10->setText(pressureText(thresholdPressure));
}

void showInitialContourReadouts(MainWindowForm& ui)
{
    ui.lineEdit_2->setText(fixedFrequencyText());
    ui.lineEdit_5->setText(QStringLiteral("L = 0.00") + levelUnit);
    ui.lineEdit_4->setText(intensityText(referenceIntensity, 2));
    ui.lineEdit_3->setText(pressureText(thresholdPressure));
}
