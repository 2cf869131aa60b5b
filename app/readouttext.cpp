#include "readouttext.h"

#include "edition.h"

#include <cmath>
#include <limits>

namespace {
const QString frequencyUnit = QString::fromUtf8(EDITION_TEXT(" Гц", " Hz"));
const QString levelUnit = QString::fromUtf8(EDITION_TEXT(" дБ", " dB"));
// The squared unit appends U+00B2 as a character, so both editions end in the same superscript
// two.
const QString intensityUnit = QString::fromUtf8(EDITION_TEXT(" Вт/м", " W/m")) + QChar(0x00B2);
const QString pressureUnit = QString::fromUtf8(EDITION_TEXT(" Па", " Pa"));

QString number(double value, char format, int decimals)
{
    // Field width 0 adds no padding, so the fill character is never used.
    return QStringLiteral("%1").arg(value, 0, format, decimals, QLatin1Char(' '));
}
}

double intensityFromLevel(double level)
{
    // For 60 dB: 10^6 times 1e-12 gives 1e-6 W/m².
    return std::pow(10.0, level / 10.0) * referenceIntensity;
}

double pressureFromIntensity(double intensity)
{
    // For 1e-6 W/m²: sqrt(417 × 1e-6) ≈ 0.0204 Pa, shown as 2.04E-02.
    return std::pow(intensity * airImpedance, 0.5);
}

int truncatedFrequency(double frequency)
{
    // The checks come before the cast, since converting NaN or an out-of-range double to int is
    // undefined. For example, 1234.9 gives 1234 and -0.5 gives 0.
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

ReadoutTexts contourReadoutTexts(double frequency, double level)
{
    const double intensity = intensityFromLevel(level);
    return {frequencyText(truncatedFrequency(frequency)), levelText(level, 2), intensityText(intensity, 2),
            pressureText(pressureFromIntensity(intensity))};
}

ReadoutTexts decibelReadoutTexts(double level)
{
    const double intensity = intensityFromLevel(level);
    return {fixedFrequencyText(), levelText(level, 0), intensityText(intensity, 0),
            pressureText(pressureFromIntensity(intensity))};
}

ReadoutTexts initialContourReadoutTexts()
{
    // These read I = 1.00E-12 and p = 2.04E-05, the values at 0 dB.
    return {fixedFrequencyText(), QStringLiteral("L = 0.00") + levelUnit, intensityText(referenceIntensity, 2),
            pressureText(thresholdPressure)};
}

ReadoutTexts initialDecibelReadoutTexts()
{
    return {fixedFrequencyText(), QStringLiteral("L = 0") + levelUnit, intensityText(referenceIntensity, 0),
            pressureText(thresholdPressure)};
}
