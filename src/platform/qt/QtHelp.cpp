#include "platform/qt/QtHelp.h"

#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

void QtHelp::ShowContext(const QString& helpFile, int context)
{
    (void)context;  // the viewers found here open a file, not a topic number
    QString viewer;
    for (const char* name : {"xchm", "kchmviewer", "chmsee"}) {
        viewer = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!viewer.isEmpty())
            break;
    }
    if (!QFileInfo(helpFile).isFile()) {
        Messages().Ask(QStringLiteral("Hilfe"),
                       QStringLiteral("Keine Hilfe verfügbar: Die Hilfedatei \"%1\" ist nicht vorhanden.").arg(helpFile),
                       Buttons::Ok, Icon::Information);
        return;
    }
    if (viewer.isEmpty() || !QProcess::startDetached(viewer, {helpFile})) {
        Messages().Ask(QStringLiteral("Hilfe"),
                       QStringLiteral("Keine Hilfe verfügbar: Es ist kein Programm zum Anzeigen der Hilfedatei "
                                      "\"%1\" installiert.")
                           .arg(helpFile),
                       Buttons::Ok, Icon::Information);
    }
}

void InstallHelpKey(QWidget* form, int context)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), form);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, form, [context] { ShowHelp(context); });
}

}  // namespace platform
