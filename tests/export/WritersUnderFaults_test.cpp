// The files written for other programs under a disk that fails them: the text, Excel and
// HTML exports, both certificate files and the name list. Whatever the fault (the sync
// refused through the seam, a real full disk, a real read-only disk), the user gets a German
// error, the file that was there keeps every byte, no temporary file is left beside it and
// no writer reports success.
#include "export/CertificateFiles.h"
#include "export/ResultExport.h"
#include "export/SheetWorkbook.h"

#include "data/Globals.h"
#include "data/Clearing.h"
#include "data/Text.h"
#include "platform/FileDialogs.h"
#include "results/ResultsFixture.h"
#include "support/DiskFaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using resultsfixture::SetArcher;
using resultsfixture::SetTeam;
using testsupport::Boxes;
using testsupport::DiskFaults;
using testsupport::FaultyDisk;

namespace {

const QString CannotWrite = QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.");

class WritersUnderFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        platform::RecordingFileDialogsDouble().Clear();
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path();
        TournamentName = QStringLiteral("kreis");
        MaxTeams = 99;
        GroupCount = 1;
        CurrentGroup = 1;
        RoundCount = 1;
        TeamSize = 3;
        TeamScoredCount = 3;
        ClassCount = 1;
        ClassCode[0] = 1;
        SetText(ClassName[0], u"Recurve");
        TeamClassCount = 1;
        TeamClassCode[0] = 1;
        SetText(TeamClassName[0], u"Recurve");
        TeamClassSelected[0] = 1;
        SetArcher(1, 1, u"Weber, Anna", u"SV Adler", u"1", u"DE", 280);
        SetTeam(0, u"SV Adler", u"1", {{0, 1}});
        GroupArcherCount[0] = 4;
        testsupport::WriteBytes(dir.filePath(QStringLiteral("ergebnis.lst")), "Ergebnisliste\r\n");
    }

    // Answers the next save (or open) dialog with `path`.
    static void Answer(const QString& path) { platform::RecordingFileDialogsDouble().answers.push_back(path); }

    QTemporaryDir dir;
};

platform::SheetTexts NameList() { return {{"Verein", "Name"}, {"SV Adler", "Weber", "Anna"}}; }

// One writer: the file it writes, the writer itself (its result: success reported), and the
// command around it that asks for the file (after `listFirst`, the list the HTML page is made
// of) and shows the error.
struct Writer {
    const char* name;
    QString file;
    std::function<bool(const QString& path)> write;
    std::function<void()> command;  // none for the name list: its dialog shows the error
    QString listFirst = {};
};

TEST_F(WritersUnderFaultsTest, EveryWriterKeepsTheEarlierFileAndReportsTheFault)
{
    const Writer writers[] = {
        {"text export",
         QStringLiteral("kreis.txt"),
         [](const QString& p) { return ExportResultsText(p); },
         [] { RunResultExport(false); }},
        {"Excel export",
         QStringLiteral("kreis.xls"),
         [](const QString& p) { return ExportResultsSheet(p); },
         [] { RunResultExport(true); }},
        {"HTML page",
         QStringLiteral("ergebnis.html"),
         nullptr,
         [] { RunListToHtml(); },
         dir.filePath(QStringLiteral("ergebnis.lst"))},
        {"certificates of individuals",
         QStringLiteral("kreis.ude"),
         [](const QString& p) { return WriteIndividualCertificateFile(p, 0); },
         [] { SaveIndividualCertificateFile(0); }},
        {"certificates of teams",
         QStringLiteral("kreis.udm"),
         [](const QString& p) { return WriteTeamCertificateFile(p); },
         [] { SaveTeamCertificateFile(); }},
        {"name list",
         QStringLiteral("namen.xls"),
         [](const QString& p) { return WriteSheetTexts(p, NameList()); },
         nullptr},
    };
    const QByteArray earlier = "the file as it was before";
    for (const auto& fault : DiskFaults) {
        const QString folder = dir.filePath(QStringLiteral("platte"));
        FaultyDisk disk(fault.fault, folder);
        if (!disk.Ready()) {
            std::cout << "[ NOTE     ] " << fault.name << " not tried: " << disk.WhyNot().toStdString() << "\n";
            continue;
        }
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + " on " + fault.name);
            const QString path = QDir(folder).filePath(writer.file);
            testsupport::WriteBytes(path, earlier);
            const QStringList names = disk.Names();
            Boxes().Clear();
            disk.Arm();
            if (writer.write) {
                EXPECT_FALSE(writer.write(path));
            }
            if (writer.command) {
                if (!writer.listFirst.isEmpty())
                    Answer(writer.listFirst);
                Answer(path);
                writer.command();
            }
            disk.Disarm();
            EXPECT_EQ(testsupport::ReadBytes(path), earlier);
            EXPECT_EQ(disk.Names(), names);
            if (writer.command) {
                EXPECT_EQ(Boxes().Texts(), QStringList{CannotWrite.arg(path)});
                EXPECT_EQ(Boxes().shown.empty() ? QString() : Boxes().shown[0].kind, QStringLiteral("Fehler"));
            }
            // Once the disk is sound again, the writer replaces the file.
            if (writer.write) {
                EXPECT_TRUE(writer.write(path));
                EXPECT_NE(testsupport::ReadBytes(path), earlier);
            }
        }
    }
}

}  // namespace
