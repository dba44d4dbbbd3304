#include "platform/qt/QtHelp.h"

#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

namespace platform {

namespace {

// The CHM viewers looked for on the PATH, in this order. Only xchm opens a topic by its
// context number ("-c <number>"); the others can only show the file from its start page.
struct Viewer {
    const char* program;
    bool takesContext;
};
constexpr Viewer Viewers[] = {{"xchm", true}, {"kchmviewer", false}, {"chmsee", false}};

QStringList ViewerArguments(const Viewer& viewer, const QString& helpFile, int context)
{
    // Context 0 is the main topic, which is where every viewer opens the file anyway.
    if (viewer.takesContext && context != 0)
        return {QStringLiteral("-c"), QString::number(context), helpFile};
    return {helpFile};
}

void SayNoHelp(const QString& why)
{
    Messages().Ask(
        QStringLiteral("Hilfe"), QStringLiteral("Keine Hilfe verfügbar: ") + why, Buttons::Ok, Icon::Information);
}

}  // namespace

void QtHelp::ShowContext(const QString& helpFile, int context)
{
    if (!QFileInfo(helpFile).isFile()) {
        SayNoHelp(QStringLiteral("Die Hilfedatei \"%1\" ist nicht vorhanden.").arg(helpFile));
        return;
    }
    // The viewer is started with an argument list, never through a shell, so that no
    // character of the path can change the command.
    for (const Viewer& viewer : Viewers) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(viewer.program));
        if (!program.isEmpty() && QProcess::startDetached(program, ViewerArguments(viewer, helpFile, context)))
            return;
    }
    SayNoHelp(QStringLiteral("Es ist kein Programm zum Anzeigen der Hilfedatei \"%1\" installiert.").arg(helpFile));
}

void InstallHelpKey(QWidget* form, int context)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), form);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, form, [context] { ShowHelp(context); });
}

}  // namespace platform
