#pragma once
// Pens, fonts and dots the three plots are drawn with.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QWidget>
#include <qcustomplot.h>

// A pen of a solid colour, width in pixels, square caps and bevel joins.
inline QPen plotPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// Grid zero lines are not drawn.
inline QPen noPen()
{
    return QPen(Qt::NoPen);
}

// The window's own font family at a point size, default weight, upright.
inline QFont plotFont(const QWidget* window, int pointSize)
{
    return QFont(window->font().family(), pointSize);
}

// The contour plot's two contour pens: every contour, and the chosen one.
inline QPen contourPen()
{
    return plotPen(Qt::blue, 2.5);
}

inline QPen highlightPen()
{
    return plotPen(Qt::red, 3.0);
}

// A dot is a graph of one point drawn as a filled disc in a plain pen's colour.
struct DotLook {
    Qt::GlobalColor color;
    double size;
};

inline void setDotLook(QCPGraph* dot, DotLook look)
{
    dot->setPen(QPen(look.color));
    dot->setLineStyle(QCPGraph::lsNone);
    dot->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, look.size));
}
