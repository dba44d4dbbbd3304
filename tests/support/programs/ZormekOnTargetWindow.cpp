// The program itself (RunZormek), for the tests that end it from outside: a shutdown, a
// logout or a closed terminal. Once its main window is up it opens the tournament file named
// on its command line ("Turnierdatei laden..."), opens "Scheiben...", types "Meier, Hans" into
// place 2 and leaves the cell, types "Schulz, Eva" into place 6 and leaves it in the cell
// editor, and then writes "ready" as a line on its standard output. From then on it is the
// program as a user left it; it ends when it is ended (after 60 s at the latest, with exit
// code 3, so that it never outlives the test that started it). The About box of the first
// activation is left out.
//
// Further arguments:
//  "beenden":          once ready, it chooses "Beenden".
//  "signals-after-end" (last): once the program has ended (its main window is gone, the process
//                      tears down), SIGHUP and SIGTERM come, as a session's stop sends them.
#include "data/Globals.h"
#include "entry/forms/TargetGridWindow.h"
#include "main/forms/Application.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Type(TargetGridWindow& form, int slot, const QString& name, bool leave)
{
    form.AGrid1->SetCurrentCell(1, slot);
    QLineEdit* editor = form.AGrid1->Editor();
    if (!editor)
        std::_Exit(4);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, name);
    if (leave)
        QTest::keyClick(editor, Qt::Key_Tab);
}

void TypeWhenShown()
{
    TargetGridWindow& form = Form<TargetGridWindow>();
    if (!form.isVisible()) {
        QTimer::singleShot(10, &TypeWhenShown);
        return;
    }
    Type(form, 2, QStringLiteral("Meier, Hans"), true);
    Type(form, 6, QStringLiteral("Schulz, Eva"), false);
    std::puts("ready");
    std::fflush(stdout);
    QTimer::singleShot(60000, [] { std::_Exit(3); });
    if (QCoreApplication::arguments().contains(QStringLiteral("beenden")))
        ZORMMAIN->Beenden1->trigger();
}

// Runs once the main window is up.
void Drive()
{
    if (!ZORMMAIN || !ZORMMAIN->isVisible()) {
        QTimer::singleShot(10, &Drive);
        return;
    }
    platform::SetFileDialogs(nullptr);
    platform::RecordingFileDialogsDouble().answers.push_back(QCoreApplication::arguments().value(1));
    ZORMMAIN->Turnierdateiladen1->trigger();
    if (TournamentFilePath.isEmpty())
        std::_Exit(5);
    QTimer::singleShot(0, &TypeWhenShown);
    ZORMMAIN->Scheiben1->trigger();
}

// Runs in the application object's constructor, before the main window exists.
void StartDriving()
{
    FirstActivation = 0;
    QTimer::singleShot(0, &Drive);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char** argv)
{
    const bool signalsAfterEnd = argc > 2 && std::strcmp(argv[argc - 1], "signals-after-end") == 0;
    const int code = RunZormek(argc, argv);
    if (signalsAfterEnd) {
        std::raise(SIGHUP);
        std::raise(SIGTERM);
    }
    return code;
}
