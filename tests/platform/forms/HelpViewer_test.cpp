// Help through the real seam: a stand-in CHM viewer on the PATH records how it was started.
// F1 opens the window's own topic in a viewer that takes a context number, another viewer
// gets the file alone, and without a viewer or without the file a box says so.
#include "data/Globals.h"
#include "entry/forms/CheckInWindow.h"
#include "entry/forms/ScoreCorrectionDialog.h"
#include "entry/forms/TeamsWindow.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "main/forms/MainWindow.h"
#include "platform/Help.h"
#include "platform/qt/QtHelp.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class HelpViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString programDir, viewerDir, helpFile, record;
    QByteArray savedPath;
    platform::QtHelp help;

    // A viewer script that adds a line to `record` for each start: its arguments with a blank
    // between them, appended in one write, so a reader sees a start whole or not at all.
    void InstallViewer(const QString& name)
    {
        const QString script = viewerDir + QLatin1Char('/') + name;
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nPATH=/usr/bin:/bin\nline=\"$*\"\nprintf '%s\\n' \"$line\" >> '%1'\n")
                    .arg(record)
                    .toUtf8());
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }
    // The starts recorded so far, one line each.
    static QStringList RecordedStarts(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The viewer was started once since the last call, with `expected` as its arguments; a
    // start that should not have happened before it shows up as a line of its own.
    void ExpectViewerStarted(const QStringList& expected)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!RecordedStarts(record).isEmpty(), 10000);
        const QStringList starts = RecordedStarts(record);
        QFile::remove(record);
        QCOMPARE(starts, QStringList{expected.join(QLatin1Char(' '))});
    }
    void PressF1In(QWidget* window)
    {
        window->show();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F1);
    }
    static QString BoxText()
    {
        const auto& shown = testsupport::Boxes().shown;
        return shown.size() == 1 ? shown[0].kind + QStringLiteral(": ") + shown[0].text : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        programDir = dir.filePath(QStringLiteral("programm"));
        viewerDir = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(QDir().mkpath(viewerDir));
        QDir::setCurrent(programDir);
        programDir = QDir::currentPath();
        helpFile = programDir + QStringLiteral("/zorm80.chm");
        record = dir.filePath(QStringLiteral("viewer-arguments"));
        savedPath = qgetenv("PATH");
        qputenv("PATH", viewerDir.toLocal8Bit());
    }
    void cleanupTestCase()
    {
        qputenv("PATH", savedPath);
        platform::SetHelp(nullptr);
    }

    void init()
    {
        testsupport::ResetProgramState();
        platform::SetHelp(&help);
        QFile::remove(record);
        for (const QString& name : QDir(viewerDir).entryList(QDir::Files))
            QFile::remove(viewerDir + QLatin1Char('/') + name);
        testsupport::WriteBytes(helpFile, QByteArrayLiteral("ITSF"));
    }

    void f1OpensTheTopicOfTheActiveWindow()
    {
        InstallViewer(QStringLiteral("xchm"));
        FirstActivation = 0;
        MainWindow main;
        PressF1In(&main);
        ExpectViewerStarted(QStringList({"-c", "110", helpFile}));
        // "Hilfe" > "Inhalt": the main topic, where the viewer opens the file anyway.
        main.Inhalt1Click();
        ExpectViewerStarted(QStringList({helpFile}));

        const struct {
            std::unique_ptr<QWidget> form;
            int context;
        } forms[] = {
            {std::make_unique<ScoreEntryWindow>(&main), 610},
            {std::make_unique<CheckInWindow>(&main), 510},
            {std::make_unique<TeamsWindow>(&main), 420},
            {std::make_unique<ScoreCorrectionDialog>(&main), 620},
        };
        for (const auto& f : forms) {
            PressF1In(f.form.get());
            ExpectViewerStarted(QStringList({"-c", QString::number(f.context), helpFile}));
            f.form->hide();
        }
        QVERIFY(testsupport::Boxes().shown.empty());
    }

    void anotherViewerShowsTheFileWithoutATopic()
    {
        InstallViewer(QStringLiteral("kchmviewer"));
        help.ShowContext(helpFile, 610);
        ExpectViewerStarted(QStringList({helpFile}));
        QVERIFY(testsupport::Boxes().shown.empty());
    }

    void withoutViewerOrFileABoxSaysSo()
    {
        help.ShowContext(helpFile, 610);
        QCOMPARE(BoxText(),
                 QStringLiteral("Hilfe: Keine Hilfe verfügbar: Es ist kein Programm zum Anzeigen der "
                                "Hilfedatei \"%1\" installiert.")
                     .arg(helpFile));
        QCOMPARE(testsupport::Boxes().shown[0].icon, platform::Icon::Information);

        testsupport::Boxes().Clear();
        InstallViewer(QStringLiteral("xchm"));
        QFile::remove(helpFile);
        help.ShowContext(helpFile, 610);
        QCOMPARE(
            BoxText(),
            QStringLiteral("Hilfe: Keine Hilfe verfügbar: Die Hilfedatei \"%1\" ist nicht vorhanden.").arg(helpFile));
        // No viewer was started for the missing file: with the file back, the next call's
        // start is the only one recorded.
        testsupport::WriteBytes(helpFile, QByteArrayLiteral("ITSF"));
        help.ShowContext(helpFile, 620);
        ExpectViewerStarted(QStringList({"-c", "620", helpFile}));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "HelpViewer_test.moc"
