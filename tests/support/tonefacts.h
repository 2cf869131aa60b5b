#pragma once
// What the listening page plays, as the tests expect it: Start's eight tones
// in order, each for 3 s, and Play's one tone at the slider for 1.5 s.
inline constexpr int toneFrequencies[8] = {42, 70, 130, 560, 1000, 1850, 4300, 13500};
