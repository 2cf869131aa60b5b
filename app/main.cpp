#include "mainwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    MainWindow window(nullptr);
    window.show();
    window.showFullScreen();
    return application.exec();
}
