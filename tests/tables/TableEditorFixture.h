#pragma once
// A program folder with the table folder and the base tables of the set "TST" that the table
// editor edits: distances 1 and 2, classes 10 to 12, team classes 1 and 2. No type file yet.
#include "data/Globals.h"
#include "data/Text.h"
#include "support/TestSupport.h"
#include "tables/TableEditor.h"
#include "tables/TableFileText.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TableEditorFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ResetTableEditor();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("TABEL"));
        ProgramDir = dir.path();
        SetText(EditTableSetCode, QStringLiteral("TST"));
        Write(QStringLiteral("zormdist.TST"), QStringLiteral("001  \" 70  60  50  30\"\n002  \" 18  18        \"\n"));
        Write(QStringLiteral("zormklae.TST"),
              QString::fromUtf8("010  \"Recurve Herren\"\n011  \"Schüler\"\n012  \"Compound\"\n"));
        Write(QStringLiteral("zormklam.TST"), QStringLiteral("001  \"Recurve\"\n002  \"Compound\"\n"));
    }

    QString Path(const QString& name) const { return dir.path() + QStringLiteral("/TABEL/") + name; }
    void Write(const QString& name, const QString& text) { testsupport::WriteBytes(Path(name), Crlf(text)); }

    QTemporaryDir dir;
};
