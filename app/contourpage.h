#pragma once
// The contour page's facts, shared by its plot's set-up and its slots.
#include "contours.h"
#include "plotstyle.h"

// The frequency last picked with the mouse; always the tracer's key. It
// belongs to the program, not to one window, and starts at the tracer's 1000 Hz.
extern double currentFrequency;

// Graph k of the contour plot is the contour of 20*k phon, and item k of the
// level list chooses it. The chosen contour is red and thicker, the others blue.
inline void highlightContour(QCustomPlot* plot, int chosen)
{
    for (int k = 0; k < contourCount; ++k)
        plot->graph(k)->setPen(contourPen());
    plot->graph(chosen)->setPen(highlightPen());
}
