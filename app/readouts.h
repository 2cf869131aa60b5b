#pragma once
// The readout fields of the contour and decibel-scale pages: each writer puts
// the texts of readouttext.h into a page's f, L, I and p fields, in that order.
#include "readouttext.h"

struct MainWindowForm;

// Contour page: f, L, I, p at the tracer.
void showContourReadouts(MainWindowForm& ui, double frequency, double level);
// Decibel-scale page: the chosen source's level, always at 1000 Hz.
void showDecibelReadouts(MainWindowForm& ui, double level);

// The texts the window opens with.
void showInitialDecibelReadouts(MainWindowForm& ui);
void showInitialContourReadouts(MainWindowForm& ui);
