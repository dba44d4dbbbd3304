#include "main/forms/Application.h"

#include <QApplication>
#include <QMainWindow>
#include <clocale>

int RunZormek(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers in list lines use a decimal point whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZORMEK 8.xx"));
    window.show();
    return app.exec();
}
