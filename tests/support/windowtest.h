#pragma once
// Shared by the window's test suites: reaching widgets by object name,
// clicking them as a user would, and counting repaints.
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

template <class T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget named %s", name);
    return found;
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
