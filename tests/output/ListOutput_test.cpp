// Screen and list-file media of the output layer, and the list header's text form.
#include "OutputFixture.h"

namespace {

ListHeader SampleHeader()
{
    ListHeader h{};
    OutputTest::SetHeader(h, "Kreismeisterschaft", "Halle 2026", "14.12.2026", "Müllheim");
    return h;
}

// The same calls go to every medium; only the medium decides what comes out.
void SendSampleList()
{
    ListOutput(nullptr, 0, ListOpOpen);
    if (OutputCancelled)
        return;
    const ListHeader h = SampleHeader();
    PrintListHeader(1, &h);
    ListOutput(L"Zeile mit \u0141 und \u00e4", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpPageBreak);
    ListOutput(nullptr, 4, ListOpKeepTogether);
    ListOutput(nullptr, 1, ListOpRule);
    ListOutput(nullptr, 0, ListOpEndBlock);
    ListOutput(L"Ende", 1, ListOpLineAlt);
    ListOutput(nullptr, 0, ListOpClose);
}

}  // namespace

TEST_F(OutputTest, FileHoldsOnlyTextLinesLatin1WithCrLf)
{
    OutputMedium = MediumFile;
    const QString path = ListFile();
    SendSampleList();
    EXPECT_EQ(OutputOpen, 0);
    EXPECT_EQ(OutputCancelled, 0);
    // header.lst, checked by hand: the title letter-spaced after 45 - 18 blanks, the other
    // three header lines centred on 90 columns ((90 - length) / 2 blanks); "?" for a
    // character beyond ISO 8859-1; page break, keep-together and rule leave nothing in the
    // file; the end of block is an empty line; CR LF after every line.
    EXPECT_GOLDEN(testsupport::ReadBytes(path), QStringLiteral("output/golden/header.lst"));

    ASSERT_EQ(platform::RecordingFileDialogsDouble().requests.size(), 1u);
    const auto& r = platform::RecordingFileDialogsDouble().requests[0];
    EXPECT_EQ(r.directory, dir.path() + QStringLiteral("/listen"));
    EXPECT_EQ(r.filter, QStringLiteral("Listdatei (*.lst)|*.lst|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("lst"));
    EXPECT_EQ(r.fileName, QStringLiteral("kreis26"));
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

// Every character is one byte wherever it stands in a line, in lines of every length and in
// a list far longer than what the layer collects before it writes.
TEST_F(OutputTest, FileConvertsEveryCharacterWhereverItStands)
{
    OutputMedium = MediumFile;
    const QString path = ListFile();
    ListOutput(nullptr, 0, ListOpOpen);
    QByteArray expected;
    const wchar_t odd[] = {L'\u00ff', L'\u0100', L'\u20ac', static_cast<wchar_t>(0x1F3F9), static_cast<wchar_t>(-1)};
    const char oddBytes[] = {'\xff', '?', '?', '?', '?'};
    for (int length = 0; length < 70; ++length) {
        for (int at = -1; at < length; ++at) {
            std::wstring line(static_cast<size_t>(length), L'a');
            QByteArray bytes(length, 'a');
            for (int i = 0; i < length; ++i) {
                line[static_cast<size_t>(i)] = static_cast<wchar_t>(L' ' + (i * 7 + length) % 0xDF);
                bytes[i] = static_cast<char>(line[static_cast<size_t>(i)]);
            }
            if (at >= 0) {
                line[static_cast<size_t>(at)] = odd[at % 5];
                bytes[at] = oddBytes[at % 5];
            }
            ListOutput(line.c_str(), 1, ListOpLine);
            expected += bytes + "\r\n";
        }
    }
    const std::wstring longLine(100000, L'\u00e4');
    ListOutput(longLine.c_str(), 1, ListOpLine);
    expected += QByteArray(100000, '\xe4') + "\r\n";
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_GT(expected.size(), 150000);
    EXPECT_TRUE(testsupport::ReadBytes(path) == expected);
}

TEST_F(OutputTest, ScreenShowsTheSameLinesAsTheFile)
{
    OutputMedium = MediumScreen;
    OutputCancelled = 1;
    SendSampleList();
    EXPECT_EQ(OutputCancelled, 0);
    EXPECT_EQ(OutputOpen, 0);  // the screen has no open state
    ASSERT_EQ(RecordingListWindowDouble().shown.size(), 1u);
    const QStringList shown = RecordingListWindowDouble().shown[0];
    EXPECT_EQ(ScreenLineCount, 7);
    EXPECT_EQ(shown, ScreenLines());
    // The file form differs only in the character that ISO 8859-1 cannot hold.
    QStringList expected = QString::fromLatin1(testsupport::ReadGolden(QStringLiteral("output/golden/header.lst")))
                               .split(QStringLiteral("\r\n"));
    expected.removeLast();
    expected[4] = QStringLiteral("Zeile mit \u0141 und \u00e4");
    EXPECT_EQ(shown, expected);

    // A second screen list shows only its own lines.
    ListOutput(nullptr, 0, ListOpOpen);
    ListOutput(L"neu", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    ASSERT_EQ(RecordingListWindowDouble().shown.size(), 2u);
    EXPECT_EQ(RecordingListWindowDouble().shown[1], QStringList{QStringLiteral("neu")});
}

TEST_F(OutputTest, HeaderTextFormCentresEmptyAndFullFields)
{
    OutputMedium = MediumScreen;
    ListHeader h{};
    SetText(h.Title, QStringLiteral("ABC"));
    SetText(h.Subtitle, QString(30, QLatin1Char('x')));
    ListOutput(nullptr, 0, ListOpOpen);
    PrintListHeader(0, &h);  // mode 0 writes nothing
    EXPECT_EQ(ScreenLineCount, 0);
    PrintListHeader(1, &h);
    const QStringList& lines = ScreenLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString(42, QLatin1Char(' ')) + QStringLiteral("A B C "));
    EXPECT_EQ(lines[1], QString(30, QLatin1Char(' ')) + QString(30, QLatin1Char('x')));
    EXPECT_EQ(lines[2], QString(45, QLatin1Char(' ')));  // an empty field is a line of blanks
    EXPECT_EQ(lines[3], QString(45, QLatin1Char(' ')));
}

TEST_F(OutputTest, FileCancelledWritesNothing)
{
    OutputMedium = MediumFile;
    ListOutput(nullptr, 0, ListOpOpen);  // no answer queued: the dialog is cancelled
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);
    ListOutput(L"x", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("listen"))).isEmpty());
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(OutputTest, ListOfOnlyBreaksAndRulesLeavesAnEmptyFile)
{
    OutputMedium = MediumFile;
    const QString path = ListFile();
    ListOutput(nullptr, 0, ListOpOpen);
    ListOutput(nullptr, 1, ListOpRule);
    ListOutput(nullptr, 1, ListOpPageBreak);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray());
}

TEST_F(OutputTest, FileThatCannotBeCreatedIsReportedAndCountsAsCancelled)
{
    OutputMedium = MediumFile;
    platform::RecordingFileDialogsDouble().answers.push_back(dir.filePath(QStringLiteral("fehlt/liste.lst")));
    ListOutput(nullptr, 0, ListOpOpen);
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_TRUE(testsupport::Boxes().shown[0].text.contains(QStringLiteral("kann nicht angelegt werden")));
}

TEST_F(OutputTest, FileLostWhileWritingIsReportedAndNotLeftHalfWritten)
{
    OutputMedium = MediumFile;
    QDir(dir.path()).mkdir(QStringLiteral("weg"));
    const QString path = dir.filePath(QStringLiteral("weg/liste.lst"));
    platform::RecordingFileDialogsDouble().answers.push_back(path);
    ListOutput(nullptr, 0, ListOpOpen);
    ASSERT_EQ(OutputOpen, 1);
    ListOutput(L"Zeile", 1, ListOpLine);
    QDir(dir.filePath(QStringLiteral("weg"))).removeRecursively();
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(OutputOpen, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().shown[0].text.contains(QStringLiteral("nicht vollständig geschrieben")));
}

TEST_F(OutputTest, UnknownMediumAndCodesDoNothing)
{
    OutputMedium = 3;
    ListOutput(nullptr, 0, ListOpOpen);
    ListOutput(L"x", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    OutputMedium = MediumScreen;
    ListOutput(nullptr, 0, ListOpOpen);
    ListOutput(L"x", 1, 4);
    ListOutput(L"x", 1, 9);
    EXPECT_EQ(ScreenLineCount, 0);
    EXPECT_TRUE(RecordingListWindowDouble().shown.empty());
    EXPECT_TRUE(platform::RecordingFileDialogsDouble().requests.empty());
}
