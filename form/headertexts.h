/*
 * Holds the rich-text strings that the title and authors pages share, each written in both
 * editions. EDITION_TEXT keeps one of the two at build time. Being inline constexpr, each constant
 * has one definition in every file that includes this header.
 */
#pragma once
// Texts that the title page and the authors page both show: the department
// names, the institution header and the program's title.
#include "edition.h"

// Each text is a whole HTML document with centred paragraphs and inline font styles, so size and
// alignment travel with the string itself.
inline constexpr const char* firstDepartmentText = EDITION_TEXT(
    "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt;\">Вельмора</span></p></body></html>",
    "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt;\">Velmora</span></p></body></html>");
inline constexpr const char* secondDepartmentText = EDITION_TEXT(
    "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt;\">Карроуби</span></p></body></html>",
    "<html><head/><body><p align=\"center\">Carrowby</p></body></html>");
// Four centred 12pt paragraphs, one per header line; the adjacent literals join into one string in
// each edition.
inline constexpr const char* institutionHeaderText =
    EDITION_TEXT("<html><head/><body>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">Тарнвик</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">имени Тарнвика</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">Брайтслайд по курсу лекций</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">ЛУМБРАЛ</span></p>"
                 "</body></html>",
                 "<html><head/><body>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">Tarnwick</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">Brightslide</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">Lecture course</span></p>"
                 "<p align=\"center\"><span style=\" font-size:12pt;\">LUMBRAL</span></p>"
                 "</body></html>");
// Set at 16pt and weight 600, the largest and boldest of these texts.
inline constexpr const char* programTitleText = EDITION_TEXT(
    "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt; font-weight:600;\">Квессиди</span></p></body></html>",
    "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt; font-weight:600;\">Quessidy</span></p></body></html>");
