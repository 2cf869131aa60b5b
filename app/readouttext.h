#pragma once
// The four quantities of a sound and the texts the readout fields show: pure
// functions of numbers, in the edition's units. Intensity follows from the
// level and pressure from the intensity; nothing is ever computed back.
// Numbers are formatted on "%1", so every locale reads the same: a decimal
// point, no digit grouping.
#include <QString>

// Intensity at 0 dB, the hearing threshold, in W/m².
inline constexpr double referenceIntensity = 1e-12;
// Acoustic impedance of air in p = sqrt(Z * I).
inline constexpr double airImpedance = 417;
// Pressure at 0 dB, sqrt(417 * 1e-12), in Pa.
inline constexpr double thresholdPressure = 2.0420577856662136e-05;

double intensityFromLevel(double level);
double pressureFromIntensity(double intensity);

// A picked frequency as the whole number the f field shows: truncated toward
// zero, and held to the int range (NaN shows as 0) so that no pick is undefined.
int truncatedFrequency(double frequency);

QString frequencyText(int frequency);
QString levelText(double level, int decimals);
QString intensityText(double intensity, int decimals);
QString pressureText(double pressure);
// "f = 1000 Hz": the decibel page's f field, and the first text of the others.
QString fixedFrequencyText();

// The four texts of a page's f, L, I and p fields.
struct ReadoutTexts {
    QString frequency;
    QString level;
    QString intensity;
    QString pressure;
};

// Contour page: a picked frequency and the level at the tracer; L and I with
// two decimals.
ReadoutTexts contourReadoutTexts(double frequency, double level);
// Decibel-scale page: a source's level, always at 1000 Hz; L and I whole.
ReadoutTexts decibelReadoutTexts(double level);

// The texts the two pages open with: 1000 Hz at 0 dB, the level written as
// a fixed text.
ReadoutTexts initialContourReadoutTexts();
ReadoutTexts initialDecibelReadoutTexts();
