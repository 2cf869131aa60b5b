/*
 * Each public function takes a page's texts from readouttext.h and hands them to that page's
 * writer, which puts them into its four line edits.
 */
#include "readouts.h"

#include "mainwindowform.h"

#include <QLineEdit>

namespace {
void write(QLineEdit* f, QLineEdit* L, QLineEdit* I, QLineEdit* p, const ReadoutTexts& texts)
{
    f->setText(texts.frequency);
    L->setText(texts.level);
    I->setText(texts.intensity);
    p->setText(texts.pressure);
}

void writeContourPage(MainWindowForm& ui, const ReadoutTexts& texts)
{
    write(ui.lineEdit_2, ui.lineEdit_5, ui.lineEdit_4, ui.lineEdit_3, texts);
}

void writeDecibelPage(MainWindowForm& ui, const ReadoutTexts& texts)
{
    write(ui.lineEdit_7, ui.lineEdit_9, ui.lineEdit_8, ui.lineEdit_10, texts);
}
}

void showContourReadouts(MainWindowForm& ui, double frequency, double level)
{
    writeContourPage(ui, contourReadoutTexts(frequency, level));
}

void showDecibelReadouts(MainWindowForm& ui, double level)
{
    writeDecibelPage(ui, decibelReadoutTexts(level));
}

void showInitialDecibelReadouts(MainWindowForm& ui)
{
    writeDecibelPage(ui, initialDecibelReadoutTexts());
}

void showInitialContourReadouts(MainWindowForm& ui)
{
    writeContourPage(ui, initialContourReadoutTexts());
}
