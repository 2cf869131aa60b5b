#pragma once
// The contour page's facts, shared by its plot's set-up and its slots.
#include "contours.h"
#include "plotstyle.h"

// Graph k of the contour plot is the contour of 20*k phon, and item k of the
// level list chooses it. The chosen contour is red and thicker, the others blue.
inline void highlightContour(QCustomPlot* plot, int chosen)
{
    for (int k = 0; k < contourCount; ++k)
        plot->graph(k)->setPen(contourPen());
    plot->graph(chosen)->setPen(highlightPen());
}
