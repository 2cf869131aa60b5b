#pragma once
// The edition's unit texts as the tests expect them, written out here rather
// than taken from the program, so that a wrong unit in the program shows.
#include "edition.h"

#include <QString>

namespace unit {
inline const QString Hz = QString::fromUtf8(EDITION_TEXT(" Гц", " Hz"));
inline const QString dB = QString::fromUtf8(EDITION_TEXT(" дБ", " dB"));
inline const QString Wm2 = QString::fromUtf8(EDITION_TEXT(" Вт/м²", " W/m²"));
inline const QString Pa = QString::fromUtf8(EDITION_TEXT(" Па", " Pa"));
}
