#include "main/forms/Application.h"

#include "data/Globals.h"
#include "main/forms/AboutDialog.h"
#include "main/forms/MainWindow.h"
#include "output/forms/ListScreenWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtPrinter.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <exception>

namespace {

void ShowException(const QString& message)
{
    platform::Messages().Ask(ProgramTitle, message, platform::Buttons::Ok, platform::Icon::Critical);
}

// An exception that leaves a handler is shown in a box and the program goes on.
class ZormekApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            ShowException(QString::fromLocal8Bit(ex.what()));
        } catch (...) {
            ShowException(QString());
        }
        return false;
    }
};

}  // namespace

int RunZormek(int argc, char** argv)
{
    ZormekApplication app(argc, argv);
    // Numbers in list lines use a decimal point whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");

    // German texts on Qt's own buttons and dialogs.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    platform::QtMessageBoxes boxes;
    platform::QtFileDialogs dialogs;
    platform::QtHelp help;
    platform::QtFonts fonts;
    platform::SetMessages(&boxes);
    platform::SetFileDialogs(&dialogs);
    platform::SetHelp(&help);
    platform::SetFonts(&fonts);
    platform::MapWindowsFontNames();
    platform::SetHelpFile(QString());

    int code = 0;
    try {
        MainWindow window;
        Form<AboutDialog>();
        // Lists go to the real list window and printer from now on.
        InstallAusgabe(&window);
        platform::InstallQtPrinter(&window);
        window.show();
        // Ask for the focus: without a window manager nothing else activates the window.
        window.activateWindow();
        code = QApplication::exec();
    } catch (const std::exception& ex) {
        ShowException(QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        ShowException(QString());
    }

    platform::SetMessages(nullptr);
    platform::SetFileDialogs(nullptr);
    platform::SetHelp(nullptr);
    platform::SetFonts(nullptr);
    return code;
}
