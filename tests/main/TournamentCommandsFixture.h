#pragma once
// What the tests of the "Datei" commands start from: the program folder with a table set of
// two tournament types (type 1 "Halle" of two classes, type 3 "3D" of one), "turniere" as
// DataDir, and a main window that records what the commands show in it.
#include "CommandFixture.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "main/TournamentCommands.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

struct RecordingWindow : TournamentWindow {
    void EnableTournamentItems() override { ++enabled; }
    void SetCaption(const QString& c) override { caption = c; }
    void SetLastFileItem(const QString& c) override { lastFileItem = c; }
    int enabled = 0;
    QString caption;
    QString lastFileItem = QStringLiteral("(unverändert)");
};

inline const QString Title = QStringLiteral("ZORMEK 8.20           Turnier: ");

class TournamentCommandsTest : public MenuCommandTest {
protected:
    void Prepare() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("TABEL"));
        DataDir = dir.path() + QStringLiteral("/turniere");
        WriteTypes(QStringLiteral("  10  12\n   1   1\n"));
        WriteTable(QStringLiteral("zormdist.TST"), QStringLiteral("001  \" 18  18        \"\n"));
        WriteTable(QStringLiteral("zormklae.TST"),
                   QStringLiteral("010  \"Recurve\"\n012  \"Compound\"\n014  \"Blankbogen\"\n"));
        WriteTable(QStringLiteral("zormklam.TST"), QStringLiteral("001  \"Mannschaft\"\n"));
    }

    void WriteTable(const QString& name, QString text)
    {
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        testsupport::WriteBytes(dir.path() + QStringLiteral("/TABEL/") + name, text.toLatin1());
    }
    // Type 1 with two classes (the lists given), type 3 with one class 14.
    void WriteTypes(const QString& type1Lists)
    {
        WriteTable(
            QStringLiteral("zormturn.TST"),
            QStringLiteral("# 1 %1 2 30  2  1 3 3 10 9\n").arg(QStringLiteral("Halle"), -34) + type1Lists
                + QStringLiteral("   1\n# 3 %1 2 24  1  0 3 3 11 D\n  14\n   1\n").arg(QStringLiteral("3D"), -34));
    }
    QString Path(const QString& name) const { return DataDir + QStringLiteral("/") + name; }

    // Creates "name.td8" through "Neues Turnier..." with type 1 and `groups` groups, each
    // with `archers` places in use.
    void Create(const QString& name, int groups = 1, int archers = 4)
    {
        dialogs().answers.push_back(Path(name));
        NewTournamentCommand(window, 1, QStringLiteral("TST"));
        ASSERT_EQ(TournamentFilePath, Path(name + QStringLiteral(".td8")));
        GroupCount = groups;
        for (int g = 1; g <= groups; ++g) {
            for (int s = 1; s <= archers; ++s) {
                ArcherRecord& a = Archers[ArcherIndex(g, s)];
                SetText(a.Name, QStringLiteral("Schütze %1/%2").arg(g).arg(s));
                SetText(a.ClassText, QStringLiteral("12"));
                a.Status = StatusRegistered;
                a.RoundScore[0] = 100 * g + s;
            }
            GroupArcherCount[g - 1] = archers;
        }
        SaveTournamentFile(TournamentFilePath);
    }

    void Open(const QString& file, LoadKind kind = LoadKind::Plain)
    {
        dialogs().answers.push_back(Path(file));
        LoadTournamentCommand(window, kind);
    }

    RecordingWindow window;
};
