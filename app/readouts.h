#pragma once
// The four quantities of a sound and the texts of the readout fields.
// Intensity follows from the level and pressure from the intensity; nothing
// is ever computed back. Numbers are formatted on "%1", so every locale reads
// the same: a decimal point, no digit grouping.
#include <QString>

struct MainWindowForm;

// Intensity at 0 dB, the hearing threshold, in W/m².
inline constexpr double referenceIntensity = 1e-12;
// Acoustic impedance of air in p = sqrt(Z * I).
inline constexpr double airImpedance = 417;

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

// Contour page: f, L, I, p at the tracer.
void showContourReadouts(MainWindowForm& ui, double frequency, double level);
// Decibel-scale page: the chosen source's level, always at 1000 Hz.
void showDecibelReadouts(MainWindowForm& ui, double level);

// The texts the window opens with.
void showInitialDecibelReadouts(MainWindowForm& ui);
void showInitialContourReadouts(MainWindowForm& ui);
