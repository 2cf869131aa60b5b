#pragma once
// The decibel-scale page's facts, shared by its plot's set-up and its slot.
#include "plotstyle.h"
#include "sourcenames.h"

// Level in dB of each source, by its place in the list. The last step is
// 20 dB: the sonic weapon stands at 200, not 190.
inline constexpr double sourceLevels[sourceCount] = {
    0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 200,
};

// Everything stands on the 1000 Hz line.
inline constexpr double scaleFrequency = 1000;
// The frequency axis's range; the chosen source's level line spans it.
inline constexpr double frequencyAxisLow = 25;
inline constexpr double frequencyAxisHigh = 2000;
// Its name ends just left of the 1000 Hz line, a little above the level line.
inline constexpr double sourceLabelFrequency = 850;
inline constexpr double sourceLabelRise = 2;

// Graphs of the decibel plot, in the order they are added: one dot per
// source, then the marker, a red ring round a yellow centre.
inline constexpr int markerRing = sourceCount;
inline constexpr int markerCentre = sourceCount + 1;

inline constexpr DotLook sourceDot{Qt::darkBlue, 11};
inline constexpr DotLook markerRingLook{Qt::red, 21};
inline constexpr DotLook markerCentreLook{Qt::yellow, 11};
