// Equal-loudness contour tables and their sampling.
#pragma once

#include <QVector>

// Number of tabulated node frequencies per contour.
constexpr int contourNodeCount = 27;
// Number of contours: 0, 20, 40, 60, 80, 100 and 120 phon (row k is 20*k phon).
constexpr int contourCount = 7;
// Sampling range in whole hertz (inclusive) and the number of samples.
constexpr int contourFirstFrequency = 30;
constexpr int contourLastFrequency = 14000;
constexpr int contourSampleCount = contourLastFrequency - contourFirstFrequency + 1;
static_assert(contourSampleCount == 13971, "30 .. 14000 Hz in steps of 1 Hz");

// Node frequencies in Hz, strictly increasing (30 .. 14000). Same values in
// both editions.
extern const double contourFrequencies[contourNodeCount];

// Sound levels in dB: row k (0 .. 6) is the contour of 20*k phon; entry i
// belongs to contourFrequencies[i]. Same values in both editions.
extern const double contourLevels[contourCount][contourNodeCount];

// One sampled contour: keys are the frequencies 30, 31, ..., 14000 Hz (as
// doubles), values the levels in dB; entry j belongs to 30 + j Hz.
struct SampledContour {
    QVector<double> keys;
    QVector<double> values;
};

// Samples contour k (0 .. 6) at every whole hertz from 30 to 14000: builds a
// CubicSpline through row k of contourLevels, evaluates it at each key and
// destroys it. Each vector has contourSampleCount (13971) entries.
// For k outside 0 .. 6 both vectors are returned empty.
SampledContour sampleContour(int k);
