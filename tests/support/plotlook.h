#pragma once
// What the tests expect of the plots' pens and fonts, built here from their
// parts rather than with the program's own helpers, so that a wrong pen or
// font in the program shows; and ways to reach a plot's contents.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QVector>
#include <QWidget>
#include <qcustomplot.h>

// The plots draw lines and axes with a solid brush of one colour, square caps
// and bevel joins.
inline QPen expectedPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// A dot is drawn in Qt's plain pen of its colour, whose width is Qt's default.
inline QPen expectedDotPen(const QColor& color)
{
    return QPen(color);
}

// Texts on a plot are in the window's family at a point size, and nothing else set.
inline QFont expectedFont(const QWidget* window, int pointSize)
{
    return QFont(window->font().family(), pointSize);
}

inline QCPItemTracer* tracerOf(QCustomPlot* plot)
{
    for (int i = 0; i < plot->itemCount(); ++i)
        if (auto* tracer = qobject_cast<QCPItemTracer*>(plot->item(i)))
            return tracer;
    return nullptr;
}

// The data of a graph or a curve as (key, value) points.
template <class Plottable>
QVector<QPointF> points(const Plottable* plottable)
{
    QVector<QPointF> result;
    for (auto it = plottable->data()->constBegin(); it != plottable->data()->constEnd(); ++it)
        result << QPointF(it->key, it->value);
    return result;
}

// Where a graph's data first differ from the keys and values given, to the
// last bit; empty when they are the same.
inline QString firstDifference(const QCPGraph* graph, const QVector<double>& keys, const QVector<double>& values)
{
    const auto data = graph->data();
    if (data->size() != keys.size() || keys.size() != values.size())
        return QStringLiteral("%1 points, %2 expected").arg(data->size()).arg(keys.size());
    int j = 0;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it, ++j)
        if (it->key != keys[j] || it->value != values[j])
            return QStringLiteral("point %1 is (%2, %3), (%4, %5) expected")
                .arg(j)
                .arg(it->key, 0, 'g', 17)
                .arg(it->value, 0, 'g', 17)
                .arg(keys[j], 0, 'g', 17)
                .arg(values[j], 0, 'g', 17);
    return QString();
}

inline QString firstDifference(const QCPGraph* graph, const QCPGraph* other)
{
    QVector<double> keys, values;
    for (auto it = other->data()->constBegin(); it != other->data()->constEnd(); ++it) {
        keys << it->key;
        values << it->value;
    }
    return firstDifference(graph, keys, values);
}
