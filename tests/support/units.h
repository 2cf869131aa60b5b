#pragma once
// The edition's unit texts as the tests expect them, written out here rather
// than taken from the program, so that a wrong unit in the program shows.
#include "edition_text.h"

namespace unit {
inline const QString Hz = editionText(" Гц", " Hz");
inline const QString dB = editionText(" дБ", " dB");
inline const QString Wm2 = editionText(" Вт/м²", " W/m²");
inline const QString Pa = editionText(" Па", " Pa");
}
