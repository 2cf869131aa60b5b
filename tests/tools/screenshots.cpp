// Renders every page of the window at 1920 x 1080 into PNG files, so that the
// pages can be looked at after a test run: <folder>/<edition>_<nn>_<page>.png.
// It first prints the colours the desktop hands the application, before the
// window sets its own, so that a run under a desktop theme can show it took.
#include "edition_text.h"
#include "mainwindow.h"
#include "windowtest.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStackedWidget>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const QPalette desktop = QApplication::palette();
    std::printf("desktop palette: text %s on %s\n", qPrintable(desktop.color(QPalette::WindowText).name()),
                qPrintable(desktop.color(QPalette::Window).name()));

    MainWindow window;
    if (!showOnScreen(&window))
        return 1;

    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* inner = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
    struct Shot {
        int page;
        int inner;
        const char* name;
    };
    const Shot shots[] = {
        {0, 0, "title"},       {1, 1, "warning"},        {1, 0, "listening"}, {2, 0, "contours"},
        {3, 0, "definitions"}, {4, 0, "loudness_level"}, {5, 0, "authors"},   {6, 0, "decibel_scale"},
    };
    int number = 0;
    for (const Shot& shot : shots) {
        stack->setCurrentIndex(shot.page);
        inner->setCurrentIndex(shot.inner);
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2_%3_%4.png")
                                 .arg(folder, QLatin1String(editionName()))
                                 .arg(number++, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(shot.name));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
