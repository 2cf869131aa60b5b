#include "mainwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Widgets draw with the raster engine only; without this the xcb platform
    // loads its OpenGL integration (and the GL libraries, about 50 MB
    // resident) on the first window, which nothing here uses.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication application(argc, argv);
    MainWindow window(nullptr);
    window.show();
    window.showFullScreen();
    return application.exec();
}
