#pragma once
// The listening page's facts, shared by its plot's set-up and its slots.
#include "plotstyle.h"

// The tones the Start button plays, in order.
inline constexpr int toneCount = 8;
inline constexpr int toneFrequencies[toneCount] = {42, 70, 130, 560, 1000, 1850, 4300, 13500};
// Where their dots stand. The sixth is at 1800 Hz until the Start button
// plays its tone at 1850 Hz and moves it there.
inline constexpr double toneDotFrequencies[toneCount] = {42, 70, 130, 560, 1000, 1800, 4300, 13500};

inline constexpr unsigned fixedToneMs = 3000;
inline constexpr unsigned sliderToneMs = 1500;

// The dots, their highlights and the black line all stand at 60 dB.
inline constexpr double dotLevel = 60;

// Graphs of the listening plot, in the order they are added: the contours of
// 0 to 80 phon (louder ones would leave the plot), one dot per tone, and from
// the first Start on one centre dot per tone.
inline constexpr int listeningContourCount = 5;
inline constexpr int firstToneDot = listeningContourCount;
inline constexpr int firstCentreDot = firstToneDot + toneCount;

inline constexpr DotLook restingDot{Qt::black, 15};      // a tone dot at rest
inline constexpr DotLook soundingDot{Qt::red, 21};       // its tone sounding: a red ring ...
inline constexpr DotLook soundingCentre{Qt::yellow, 11}; // ... round a yellow centre
