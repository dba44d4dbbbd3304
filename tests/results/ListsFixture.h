/*
 * ListsTest resets the program state, the output layer and the recording doubles before each test,
 * then sets up one group of a four-round tournament with every entry option on. TearDown resets
 * the output layer again. Archer writes one archer record and raises its group's count. ToFile,
 * ToScreen and ToPrinter each run a body between opening and closing one medium and return what
 * that medium recorded.
 */
#pragma once
// A small tournament for the result lists, and the output layer's seams recording; the lists
// caught in a file are compared with the golden files in tests/results/golden.
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// Lets gtest print QStrings in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ListsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ResetOutputLayer();
        RecordingListWindowDouble().shown.clear();
        platform::RecordingFileDialogsDouble().Clear();
        platform::RecordingPrinterDouble().Clear();
        // Files the program writes by itself go into the temporary folder, which QTemporaryDir
        // deletes with the fixture.
        ProgramDir = dir.path();
        TournamentName = QStringLiteral("kreis26");
        RoundCount = 4;
        ArrowsPerRound = 30;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        TeamSize = 4;
        TeamScoredCount = 3;
        MaxTeams = 99;
        GroupCount = 1;
        CurrentGroup = 1;
        ListFont = 1;
        for (auto& o : EntryOptions)
            o = 1;
    }
    void TearDown() override { ResetOutputLayer(); }

    static ArcherRecord& Archer(int group, int slot, const char* name, const char* club, int classCode,
                                std::initializer_list<int> scores, std::initializer_list<int> hits = {},
                                std::initializer_list<int> countA = {}, std::initializer_list<int> countB = {})
    {
        ArcherRecord& a = Archers[ArcherIndex(group, slot)];
        // The record is cleared first, so no field from an earlier call or test survives.
        a = ArcherRecord{};
        a.Group = group;
        SetText(a.TargetLabel, SlotLabel(slot));
        SetText(a.Name, QString::fromUtf8(name));
        SetText(a.Club, QString::fromUtf8(club));
        // The class is stored as its decimal text, so class 12 becomes "12".
        SetText(a.ClassText, QString::number(classCode));
        SetText(a.Marker, QStringLiteral(" "));
        a.Status = StatusRegistered;
        // Values are written from index 0 on; any later rounds keep the zero from the reset. For
        // example, scores {280, 290} fill rounds 1 and 2 only.
        auto fill = [](int32_t* dst, std::initializer_list<int> values) {
            int i = 0;
            for (int v : values)
                dst[i++] = v;
        };
        fill(a.RoundScore, scores);
        fill(a.RoundHits, hits);
        fill(a.RoundCountA, countA);
        fill(a.RoundCountB, countB);
        // The count only grows: slot 3 and then slot 1 leave 3, so the empty slot 2 still counts.
        if (GroupArcherCount[group - 1] < slot)
            GroupArcherCount[group - 1] = slot;
        return a;
    }

    // Opens a list file, runs the body, closes; returns the file's bytes.
    template <typename Body> QByteArray ToFile(Body body)
    {
        OutputMedium = MediumFile;
        const QString path = dir.filePath(QStringLiteral("liste.lst"));
        // The answer is queued before the open, so the save dialog returns this path.
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        ListOutput(nullptr, 0, ListOpOpen);
        // A failed open would let the body write nowhere, so it is checked here.
        EXPECT_EQ(OutputOpen, 1);
        body();
        ListOutput(nullptr, 0, ListOpClose);
        return testsupport::ReadBytes(path);
    }
    template <typename Body> QStringList ToScreen(Body body)
    {
        OutputMedium = MediumScreen;
        ListOutput(nullptr, 0, ListOpOpen);
        body();
        ListOutput(nullptr, 0, ListOpClose);
        // ScreenLines is read after the close, so it holds the whole list.
        return ScreenLines();
    }
    template <typename Body> QStringList ToPrinter(Body body)
    {
        OutputMedium = MediumPrinter;
        auto& p = platform::RecordingPrinterDouble();
        // A default print range is queued for the print dialog that the open shows.
        p.answers.push_back(platform::PrintRange{});
        ListOutput(nullptr, -1, ListOpOpen);
        body();
        ListOutput(nullptr, 0, ListOpClose);
        // The drawing ops recorded on the canvas are returned, not page images.
        return p.canvas.ops;
    }

    QTemporaryDir dir;
};
