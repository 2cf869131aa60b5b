#pragma once
// Shared by the window's test suites: reaching widgets by object name,
// showing the window and clicking it as a user would, counting repaints, and
// the table of texts that labels and buttons show.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaType>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>

template <class T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget named %s", name);
    return found;
}

// Shown at the size of a full-HD screen, or another size, and exposed.
inline bool showOnScreen(QWidget* window, QSize size = QSize(1920, 1080))
{
    window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Clicks a button only if the user could: it must be on the page shown.
inline bool clickVisible(QWidget* window, const char* buttonName)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(buttonName));
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Everything a user may try with the mouse on a widget: a press at one
// point, a drag to another with the button held, the release there, a
// double-click and a turn of the wheel back at the first.
inline void tryTheMouse(QWidget* widget, QPoint at, QPoint elsewhere)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent drag(QEvent::MouseMove, elsewhere, widget->mapToGlobal(elsewhere), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &drag);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The handle's centre in the slider's coordinates, as the style draws it.
inline QPoint sliderHandleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance() != (option.direction == Qt::RightToLeft);
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// What a label shows, without its markup.
inline QString visibleText(const QString& text)
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// How a text is written: exactly as expected (a button's, a plain label's,
// or an empty one), or as the form's rich text, paragraphs in an HTML body
// that show the text expected; a blank one shows nothing but white space.
enum class Written { Exactly, AsParagraphs };
Q_DECLARE_METATYPE(Written)

// The columns of a table of texts: one row per label or button.
inline void addTextColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Written>("written");
    QTest::addColumn<QString>("text");
}

inline void textRow(const char* name, Written written, const QString& text)
{
    QTest::newRow(name) << QString::fromLatin1(name) << written << text;
}

// Checks the current row of a table of texts against the window.
inline void verifyShownText(QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(Written, written);
    QFETCH(QString, text);

    QWidget* widget = child<QWidget>(window, qPrintable(name));
    const QVariant property = widget->property("text");
    QVERIFY2(property.isValid(), qPrintable(name + " has no text"));
    const QString raw = property.toString();
    if (written == Written::Exactly) {
        QCOMPARE(raw, text);
        return;
    }
    QVERIFY2(qobject_cast<QLabel*>(widget), qPrintable(name + " is no label"));
    QVERIFY2(raw.startsWith(QLatin1String("<html><head/><body><p")), qPrintable(raw));
    QVERIFY2(raw.endsWith(QLatin1String("</p></body></html>")), qPrintable(raw));
    if (text.isEmpty())
        QCOMPARE(visibleText(raw).trimmed(), QString());
    else
        QCOMPARE(visibleText(raw), text);
}
