#pragma once
// One table-driven way to check how the window is set up: a row per object
// and setting, with the value expected.
//
// An object is a widget or a layout named by its object name, or an axis of a
// plot named "<plot>/<axis>", the axis being x, y, x2, y2, or left1 for the
// second axis on the left.
//
// A setting is a Qt property of the object, enumerations read by their key
// names ("Box", "stLogarithmic"), or one of these, read as text where a
// property would not show a difference exactly:
//   widgets  font      "window's" when the widget has no font of its own and
//                      shows the window's; else "12 pt", "12 pt bold",
//                      "14 pt italic", "12 pt in Family"
//            sizePolicy "Expanding, Preferred", then ", stretch 1, 0" if any
//            parent    the parent widget's name
//            layout    the installed layout, "QGridLayout gridLayout_10"
//            children  the names of the child widgets, in the order made
//            page      "stackedWidget 2": the stack it is a page of, and where
//   layouts  items     the class, then one line per item in the order added:
//                      a widget or layout by name, hspacer or vspacer for
//                      the form's spacers, with "@row,column" and
//                      "span RxC" in a grid, "stretch N" in a box, the
//                      alignment as "[right,bottom]", and "on <name>" for a
//                      widget that is not on the layout's own widget
//            margins   the margin when all four are the same, else "l, t, r, b"
//   axes     range     as axisRange(lower, upper) writes it, to the last bit
//            upperEnding, lowerEnding  "none", or "spike arrow, 8 wide, 10 long"
//            ticker    "log", "plain" (the library's own) or "other", and
//                      ticker.logBase, ticker.subTickCount, ticker.tickCount,
//                      ticker.strategy ("readability", "meetTickCount")
//            grid.<property>  a property of the axis's grid
// Numbers with a fraction are compared to the last bit. An axis font is
// expected as windowFontAt(points): the window's family at that size.
#include "plotlook.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMetaProperty>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <qcustomplot.h>

struct WindowFont {
    int pointSize;
};
Q_DECLARE_METATYPE(WindowFont)

inline QVariant windowFontAt(int pointSize)
{
    return QVariant::fromValue(WindowFont{pointSize});
}

namespace settingtable {

inline QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

inline QString rangeText(double lower, double upper)
{
    return exact(lower) + QStringLiteral(" .. ") + exact(upper);
}

inline QString fontText(const QWidget* widget, const QWidget* window)
{
    const QFont font = widget->font();
    if (!widget->testAttribute(Qt::WA_SetFont) && font == window->font())
        return QStringLiteral("window's");
    QString text = QStringLiteral("%1 pt").arg(font.pointSize());
    if (font.weight() == QFont::Bold)
        text += QStringLiteral(" bold");
    else if (font.weight() != QFont::Normal)
        text += QStringLiteral(" weight %1").arg(font.weight());
    if (font.italic())
        text += QStringLiteral(" italic");
    if (font.family() != window->font().family())
        text += QStringLiteral(" in ") + font.family();
    if (!widget->testAttribute(Qt::WA_SetFont))
        text = QStringLiteral("inherited ") + text;
    return text;
}

inline QString policyName(QSizePolicy::Policy policy)
{
    switch (policy) {
    case QSizePolicy::Fixed:
        return QStringLiteral("Fixed");
    case QSizePolicy::Minimum:
        return QStringLiteral("Minimum");
    case QSizePolicy::Maximum:
        return QStringLiteral("Maximum");
    case QSizePolicy::Preferred:
        return QStringLiteral("Preferred");
    case QSizePolicy::Expanding:
        return QStringLiteral("Expanding");
    case QSizePolicy::MinimumExpanding:
        return QStringLiteral("MinimumExpanding");
    case QSizePolicy::Ignored:
        return QStringLiteral("Ignored");
    }
    return QString::number(int(policy));
}

inline QString sizePolicyText(const QSizePolicy& policy)
{
    QString text = policyName(policy.horizontalPolicy()) + QStringLiteral(", ") + policyName(policy.verticalPolicy());
    if (policy.horizontalStretch() || policy.verticalStretch())
        text += QStringLiteral(", stretch %1, %2").arg(policy.horizontalStretch()).arg(policy.verticalStretch());
    return text;
}

inline QString alignmentText(Qt::Alignment alignment)
{
    struct Word {
        Qt::AlignmentFlag flag;
        const char* word;
    };
    const Word words[] = {{Qt::AlignLeft, "left"}, {Qt::AlignRight, "right"},   {Qt::AlignHCenter, "hcenter"},
                          {Qt::AlignTop, "top"},   {Qt::AlignBottom, "bottom"}, {Qt::AlignVCenter, "vcenter"}};
    QStringList parts;
    Qt::Alignment rest = alignment;
    for (const Word& w : words) {
        if (alignment & w.flag) {
            parts << QLatin1String(w.word);
            rest &= ~Qt::Alignment(w.flag);
        }
    }
    if (rest)
        parts << QStringLiteral("other %1").arg(int(rest));
    return parts.join(QLatin1Char(','));
}

// The form's spacers are 40 x 20 expanding sideways, or 20 x 40 expanding downwards.
inline QString itemName(QLayoutItem* item)
{
    if (QWidget* widget = item->widget())
        return widget->objectName();
    if (QLayout* layout = item->layout())
        return layout->objectName();
    QSpacerItem* spacer = item->spacerItem();
    if (!spacer)
        return QStringLiteral("unknown item");
    const QSizePolicy policy = spacer->sizePolicy();
    if (spacer->sizeHint() == QSize(40, 20) && policy.horizontalPolicy() == QSizePolicy::Expanding
        && policy.verticalPolicy() == QSizePolicy::Minimum)
        return QStringLiteral("hspacer");
    if (spacer->sizeHint() == QSize(20, 40) && policy.horizontalPolicy() == QSizePolicy::Minimum
        && policy.verticalPolicy() == QSizePolicy::Expanding)
        return QStringLiteral("vspacer");
    return QStringLiteral("other spacer");
}

inline QStringList layoutItems(QLayout* layout)
{
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    QStringList entries{QString::fromLatin1(layout->metaObject()->className())};
    if (grid)
        entries.first() += QStringLiteral(" %1x%2").arg(grid->rowCount()).arg(grid->columnCount());
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString entry = itemName(item);
        if (grid) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            entry += QStringLiteral(" @%1,%2").arg(row).arg(column);
            if (rowSpan != 1 || columnSpan != 1)
                entry += QStringLiteral(" span %1x%2").arg(rowSpan).arg(columnSpan);
        }
        if (box && box->stretch(i))
            entry += QStringLiteral(" stretch %1").arg(box->stretch(i));
        if (item->alignment())
            entry += QStringLiteral(" [%1]").arg(alignmentText(item->alignment()));
        if (QWidget* widget = item->widget())
            if (widget->parentWidget() != layout->parentWidget())
                entry += QStringLiteral(" on ")
                         + (widget->parentWidget() ? widget->parentWidget()->objectName() : QStringLiteral("nothing"));
        entries << entry;
    }
    return entries;
}

inline QVariant marginsOf(const QLayout* layout)
{
    const QMargins m = layout->contentsMargins();
    if (m.left() == m.top() && m.top() == m.right() && m.right() == m.bottom())
        return m.left();
    return QStringLiteral("%1, %2, %3, %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

inline QString endingText(const QCPLineEnding& ending)
{
    if (ending.style() == QCPLineEnding::esNone)
        return QStringLiteral("none");
    const QString style = ending.style() == QCPLineEnding::esSpikeArrow
                              ? QStringLiteral("spike arrow")
                              : QStringLiteral("style %1").arg(int(ending.style()));
    return QStringLiteral("%1, %2 wide, %3 long%4")
        .arg(style, exact(ending.width()), exact(ending.length()),
             ending.inverted() ? QStringLiteral(", inverted") : QString());
}

inline QCPAxis* axisNamed(QCustomPlot* plot, const QString& name)
{
    if (name == QLatin1String("x"))
        return plot->xAxis;
    if (name == QLatin1String("y"))
        return plot->yAxis;
    if (name == QLatin1String("x2"))
        return plot->xAxis2;
    if (name == QLatin1String("y2"))
        return plot->yAxis2;
    if (name == QLatin1String("left1") && plot->axisRect()->axisCount(QCPAxis::atLeft) > 1)
        return plot->axisRect()->axis(QCPAxis::atLeft, 1);
    return nullptr;
}

// The object of a row, or null with the reason.
inline QObject* objectNamed(QWidget* window, const QString& name, QString* error)
{
    const int slash = name.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        auto* plot = window->findChild<QCustomPlot*>(name.left(slash));
        QCPAxis* axis = plot ? axisNamed(plot, name.mid(slash + 1)) : nullptr;
        if (!axis)
            *error = QStringLiteral("no axis ") + name;
        return axis;
    }
    if (auto* widget = window->findChild<QWidget*>(name))
        return widget;
    if (auto* layout = window->findChild<QLayout*>(name))
        return layout;
    *error = QStringLiteral("no widget or layout named ") + name;
    return nullptr;
}

inline QVariant propertyOf(const QObject* object, const QString& setting, QString* error)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(qPrintable(setting));
    if (index < 0) {
        *error = QStringLiteral("%1 has no setting %2").arg(QLatin1String(meta->className()), setting);
        return QVariant();
    }
    const QMetaProperty property = meta->property(index);
    const QVariant value = property.read(object);
    if (!property.isEnumType())
        return value;
    bool ok = false;
    int number = value.toInt(&ok);
    if (!ok && QMetaType::sizeOf(value.userType()) == int(sizeof(int)))
        number = *static_cast<const int*>(value.constData());
    const QMetaEnum enumerator = property.enumerator();
    return QString::fromLatin1(enumerator.isFlag() ? enumerator.valueToKeys(number)
                                                   : QByteArray(enumerator.valueToKey(number)));
}

inline QVariant axisSetting(const QCPAxis* axis, const QString& setting, QString* error)
{
    if (setting == QLatin1String("range"))
        return rangeText(axis->range().lower, axis->range().upper);
    if (setting == QLatin1String("upperEnding"))
        return endingText(axis->upperEnding());
    if (setting == QLatin1String("lowerEnding"))
        return endingText(axis->lowerEnding());
    if (setting.startsWith(QLatin1String("grid.")))
        return propertyOf(axis->grid(), setting.mid(5), error);
    if (setting.startsWith(QLatin1String("ticker"))) {
        const QSharedPointer<QCPAxisTicker> ticker = axis->ticker();
        if (!ticker) {
            *error = QStringLiteral("no ticker");
            return QVariant();
        }
        const auto* log = dynamic_cast<const QCPAxisTickerLog*>(ticker.data());
        if (setting == QLatin1String("ticker"))
            return QString::fromLatin1(log ? "log" : typeid(*ticker) == typeid(QCPAxisTicker) ? "plain" : "other");
        if (setting == QLatin1String("ticker.tickCount"))
            return ticker->tickCount();
        if (setting == QLatin1String("ticker.strategy"))
            return QString::fromLatin1(ticker->tickStepStrategy() == QCPAxisTicker::tssReadability ? "readability"
                                                                                                   : "meetTickCount");
        if (log && setting == QLatin1String("ticker.logBase"))
            return log->logBase();
        if (log && setting == QLatin1String("ticker.subTickCount"))
            return log->subTickCount();
        *error = QStringLiteral("no ticker setting ") + setting;
        return QVariant();
    }
    return propertyOf(axis, setting, error);
}

inline QVariant widgetSetting(QWidget* window, const QWidget* widget, const QString& setting, QString* error)
{
    if (setting == QLatin1String("font"))
        return fontText(widget, window);
    if (setting == QLatin1String("sizePolicy"))
        return sizePolicyText(widget->sizePolicy());
    if (setting == QLatin1String("parent"))
        return widget->parentWidget() ? widget->parentWidget()->objectName() : QStringLiteral("none");
    if (setting == QLatin1String("layout"))
        return widget->layout() ? QStringLiteral("%1 %2").arg(
                   QLatin1String(widget->layout()->metaObject()->className()), widget->layout()->objectName())
                                : QStringLiteral("none");
    if (setting == QLatin1String("page")) {
        auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
        return stack
                   ? QStringLiteral("%1 %2").arg(stack->objectName()).arg(stack->indexOf(const_cast<QWidget*>(widget)))
                   : QStringLiteral("none");
    }
    if (setting == QLatin1String("children")) {
        QStringList names;
        for (const QObject* object : widget->children())
            if (object->isWidgetType())
                names << object->objectName();
        return names;
    }
    return propertyOf(widget, setting, error);
}

inline QVariant settingOf(QWidget* window, QObject* object, const QString& setting, QString* error)
{
    if (auto* axis = qobject_cast<QCPAxis*>(object))
        return axisSetting(axis, setting, error);
    if (auto* layout = qobject_cast<QLayout*>(object)) {
        if (setting == QLatin1String("items"))
            return layoutItems(layout);
        if (setting == QLatin1String("margins"))
            return marginsOf(layout);
        return propertyOf(layout, setting, error);
    }
    return widgetSetting(window, static_cast<QWidget*>(object), setting, error);
}

inline QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QPen: {
        const QPen pen = value.value<QPen>();
        return QStringLiteral("pen %1, width %2, style %3, cap %4, join %5, brush style %6%7")
            .arg(pen.color().name(QColor::HexArgb), exact(pen.widthF()))
            .arg(int(pen.style()))
            .arg(int(pen.capStyle()))
            .arg(int(pen.joinStyle()))
            .arg(int(pen.brush().style()))
            .arg(pen.isCosmetic() ? QStringLiteral(", cosmetic") : QString());
    }
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QFont:
        return value.value<QFont>().toString();
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    }
    case QMetaType::QStringList:
        return QLatin1Char('{') + value.toStringList().join(QStringLiteral(" | ")) + QLatin1Char('}');
    case QMetaType::Double:
        return exact(value.toDouble()) + QStringLiteral(" (double)");
    default:
        return QStringLiteral("%1 (%2)").arg(value.toString(), QLatin1String(value.typeName()));
    }
}

inline bool sameValue(const QVariant& actual, const QVariant& expected)
{
    if (actual.userType() != expected.userType())
        return false;
    if (expected.userType() == QMetaType::Double)
        return actual.toDouble() == expected.toDouble();
    return actual == expected;
}

} // namespace settingtable

// An axis's range as the table reads it.
inline QVariant axisRange(double lower, double upper)
{
    return settingtable::rangeText(lower, upper);
}

// The columns of a table of settings.
inline void addSettingColumns()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QVariant>("expected");
}

inline void settingRow(const char* object, const char* setting, const QVariant& expected)
{
    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(object), QLatin1String(setting))))
        << QString::fromLatin1(object) << QString::fromLatin1(setting) << expected;
}

// Several settings of one object, a row each.
inline void settingRows(const char* object, std::initializer_list<std::pair<const char*, QVariant>> settings)
{
    for (const auto& [setting, expected] : settings)
        settingRow(object, setting, expected);
}

// Reads one setting as a row names it, or an invalid value with the reason.
inline QVariant readSetting(QWidget* window, const QString& object, const QString& setting, QString* error)
{
    QObject* target = settingtable::objectNamed(window, object, error);
    return target ? settingtable::settingOf(window, target, setting, error) : QVariant();
}

// Checks the current row of a table of settings against the window.
inline void verifySetting(QWidget* window)
{
    QFETCH(QString, object);
    QFETCH(QString, setting);
    QFETCH(QVariant, expected);

    if (expected.userType() == qMetaTypeId<WindowFont>())
        expected = expectedFont(window, expected.value<WindowFont>().pointSize);
    QString error;
    const QVariant actual = readSetting(window, object, setting, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(settingtable::sameValue(actual, expected),
             qPrintable(QStringLiteral("%1 %2 is %3, expected %4")
                            .arg(object, setting, settingtable::valueText(actual), settingtable::valueText(expected))));
}
