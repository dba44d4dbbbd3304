// Club list, name list, start-fee list and invoices, their sorts, and what the dialog
// "Vorbereitungslisten" produces for each list.
#include "PrepListsFixture.h"
#include "ResultsFixture.h"

#include "platform/Printer.h"
#include "results/ClubNameFeeLists.h"
#include "results/PlaceOrders.h"
#include "results/PreparationLists.h"

#include <set>
#include <string>

using namespace preplists;

namespace {

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::u16string Key(const char16_t* name)
{
    char16_t key[NameSortKeySize];
    NameSortKey(key, name);
    return key;
}

std::vector<QString> NamesOf(const std::vector<int>& slots)
{
    std::vector<QString> names;
    for (int i : slots)
        names.push_back(ToQString(Archers[i].Name));
    return names;
}

// The texts drawn on each printed sheet, footers left out; whether any footer was drawn.
struct Printed {
    std::vector<QStringList> pages;
    bool pageNumbers = false;
};

Printed PrintInvoices(std::set<int> selected)
{
    ResetOutputLayer();
    auto& printer = platform::RecordingPrinterDouble();
    printer.Clear();
    printer.answers.push_back(platform::PrintRange{});
    OutputMedium = MediumPrinter;
    bool cleared = false;
    SetClubRowSelection([selected](int row) { return selected.count(row) > 0; }, [&cleared] { cleared = true; });
    PrintPreparationList(PrepFeeInvoices, [] { return true; });
    EXPECT_TRUE(cleared);
    SetClubRowSelection(nullptr, nullptr);
    Printed printed;
    printed.pages.emplace_back();
    for (const QString& op : printer.canvas.ops) {
        if (op == QStringLiteral("page"))
            printed.pages.emplace_back();
        else if (op.contains(QStringLiteral("Seite")))
            printed.pageNumbers = true;
        else if (op.startsWith(QStringLiteral("text ")))
            printed.pages.back() << op.section(u'|', 1, 1).trimmed();
    }
    ResetOutputLayer();
    return printed;
}

class PrepLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildPrepTournament();
        ResetOutputLayer();
    }
    void TearDown() override
    {
        SetClubRowSelection(nullptr, nullptr);
        ResetOutputLayer();
    }
};

TEST_F(PrepLists, GoldenFiles)
{
    struct Case {
        const char* golden;
        int list;
        int allGroups;
    };
    // Checked by hand:
    // - prep_clubs_*.lst: sorted by country, club and place; an empty line and country
    //   and club before each club's first place, 34 blanks before the others; a blank club
    //   is a club of its own.
    // - prep_names_all_groups.lst: by the name key ("Ärger" among the "Ae"; "Koch," before
    //   "Koch-"); "Müller" and "Mueller" have the same key.
    // - prep_fees_all_clubs.lst: the row of "=" and the club's sum under the fee column,
    //   an empty line after it, 0.00 for a class not in the table, the grand sum 68.00.
    const Case cases[] = {
        {"prep_clubs_all_groups.lst", PrepClubs, 1},
        {"prep_clubs_current_group.lst", PrepClubs, 0},
        {"prep_names_all_groups.lst", PrepNames, 1},
        {"prep_fees_all_clubs.lst", PrepFeesAll, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ListAllGroups = c.allGroups;
        EXPECT_GOLDEN(RunToListFile([&] { PrintPreparationList(c.list, {}); }),
                      QStringLiteral("results/golden/") + QString::fromLatin1(c.golden));
    }
}

TEST_F(PrepLists, InvoicesGoldenFileForClubsTwoAndFour)
{
    // Rows: 1 AT Bogensportfreunde, 2 AT SV Adler, 3 DE (no club), 4 DE BC Falke,
    // 5 DE SV Adler, 6 DE sv adler.
    SetClubRowSelection([](int row) { return row == 2 || row == 4; }, {});
    // Checked by hand: an empty line first, then per chosen club the tournament's header,
    // the title with country and club, an empty line, the rows, the sum line and an empty
    // line; the clubs not chosen print nothing.
    EXPECT_GOLDEN(RunToListFile([] { PrintPreparationList(PrepFeeInvoices, [] { return true; }); }),
                  QStringLiteral("results/golden/prep_invoices.lst"));
}

TEST_F(PrepLists, NameSortKeys)
{
    const struct {
        const char16_t* name;
        const char16_t* key;
    } cases[] = {
        {u"Müller, Hans", u"mueller, hans"},
        {u"ÄÖÜäöüß", u"aeoeueaeoeuesz"},
        {u"ÉLAN Zoë", u"Élan zoë"},  // only A..Z are folded
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(c.name), std::u16string(c.key));

    // Forty umlauts give eighty characters and the NUL; nothing beyond the name's 40.
    std::u16string name(45, u'Ü');
    char16_t key[NameSortKeySize + 4];
    std::fill(std::begin(key), std::end(key), u'#');
    NameSortKey(key, name.c_str());
    std::u16string expected;
    for (int i = 0; i < 40; ++i)
        expected += u"ue";
    EXPECT_EQ(std::u16string(key), expected);
    EXPECT_EQ(key[NameSortKeySize], u'#');
}

TEST_F(PrepLists, NameOrder)
{
    std::vector<int> slots = ListPlaces(1);
    SortSlotsByName(slots.data(), static_cast<int>(slots.size()));
    const std::vector<QString> names = NamesOf(slots);
    // "Ärger" among the names beginning with "Ae", "Koch," before "Koch-", and Müller and
    // Mueller next to each other (equal keys, in the order the sort leaves them).
    const std::vector<QString> expected = {
        QStringLiteral("Adler, Anna"),
        QStringLiteral("Ärger, Otto"),
        QStringLiteral("Berger, Max"),
        QStringLiteral("Koch, Peter"),
        QStringLiteral("Koch-Berg, Ina"),
        QStringLiteral("Müller, Hans"),
        QStringLiteral("Mueller, Hans"),
        QStringLiteral("Riese, Tom"),
        QStringLiteral("Schmidt, Eva"),
        QStringLiteral("Zeller, Ute"),
    };
    EXPECT_EQ(names, expected);
}

TEST_F(PrepLists, ClubOrder)
{
    std::vector<int> slots = ListPlaces(1);
    ASSERT_EQ(slots.size(), 10u);

    SortSlotsByClub(slots.data(), static_cast<int>(slots.size()), 1);
    EXPECT_EQ(slots, (std::vector<int>{398, 2, 8, 3, 6, 399, 1, 7, 397, 5}));

    // Without country: the empty club first, capitals before the lower-case club, ties by
    // index.
    SortSlotsByClub(slots.data(), static_cast<int>(slots.size()), 0);
    EXPECT_EQ(slots, (std::vector<int>{8, 3, 6, 399, 398, 1, 2, 7, 397, 5}));

    int one = 5;
    SortSlotsByClub(&one, 1, 1);
    SortSlotsByClub(nullptr, 0, 1);
    SortSlotsByName(nullptr, 0);
    EXPECT_EQ(one, 5);
}

TEST_F(PrepLists, ClubRowsCoverAllGroupsInClubOrder)
{
    ListAllGroups = 0;
    CountryScoring = 1;
    std::vector<QString> rows;
    for (const ClubRow& r : ClubRows())
        rows.push_back(r.country + u'|' + r.club);
    const std::vector<QString> expected = {
        QStringLiteral("AT|Bogensportfreunde Oberhausen 1921"),
        QStringLiteral("AT|SV Adler"),
        QStringLiteral("DE|"),
        QStringLiteral("DE|BC Falke"),
        QStringLiteral("DE|SV Adler"),
        QStringLiteral("DE|sv adler"),
    };
    EXPECT_EQ(rows, expected);

    CountryScoring = 0;
    EXPECT_EQ(ClubRows().size(), 5u);  // SV Adler of both countries is one row
}

TEST_F(PrepLists, ClubSumIsUnderTheFeeColumnAndTheNextClubFollowsAnEmptyLine)
{
    const QStringList lines = Lines(RunToListFile([] {
        ListOutput(L"", 0, ListOpOpen);
        PrintStartFeeList(1, 1);
        ListOutput(L"", 0, ListOpClose);
    }));
    const qsizetype adler =
        lines.indexOf(QStringLiteral("                                                                            "
                                     "=========================   22.50"));
    ASSERT_GE(adler, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[adler].mid(102, 7), QStringLiteral("  22.50"));  // characters 103..109
    EXPECT_EQ(lines[adler - 1].mid(40, 11), QStringLiteral("Adler, Anna"));
    EXPECT_TRUE(lines[adler + 1].isEmpty());
    EXPECT_TRUE(lines[adler + 2].startsWith(QStringLiteral("DE sv adler")));
}

TEST_F(PrepLists, EmptyTournament)
{
    ClearTournamentData();
    GroupCount = 2;
    CurrentGroup = 1;
    const QStringList fees = Lines(RunToListFile([] {
        ListOutput(L"", 0, ListOpOpen);
        PrintStartFeeList(1, 1);
        ListOutput(L"", 0, ListOpClose);
    }));
    const QStringList expected = {
        QString(),
        QString(76, u' ') + QStringLiteral("=========================    0.00"),
        QString(),
        QStringLiteral("   Gesamtsumme Startgeld") + QString(78, u' ') + QStringLiteral("   0.00"),
        QString(),
    };
    EXPECT_EQ(fees, expected);

    const auto justOpenAndEnd = QStringList{QString(), QString()};
    for (auto list : {PrintClubParticipantList, PrintNameList}) {
        const QStringList lines = Lines(RunToListFile([list] {
            ListOutput(L"", 0, ListOpOpen);
            list(1);
            ListOutput(L"", 0, ListOpClose);
        }));
        EXPECT_EQ(lines, justOpenAndEnd);
    }
    EXPECT_TRUE(ClubRows().empty());
}

TEST_F(PrepLists, InvoicesOnThePrinterBreakPagesBetweenClubsOnly)
{
    const Printed printed = PrintInvoices({2, 4});
    EXPECT_FALSE(printed.pageNumbers);
    ASSERT_EQ(printed.pages.size(), 2u);
    const QString titles[] = {QStringLiteral("Startgeldrechnung für Verein:  AT SV Adler"),
                              QStringLiteral("Startgeldrechnung für Verein:  DE BC Falke")};
    const QString sums[] = {QStringLiteral("10.00"), QStringLiteral("25.00")};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QStringList& page = printed.pages[static_cast<size_t>(p)];
        EXPECT_TRUE(page.contains(QStringLiteral("Kreismeisterschaft"))
                    || page.contains(QStringLiteral("K r e i s m e i s t e r s c h a f t")));
        EXPECT_TRUE(page.contains(titles[p])) << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(sums[p])) << page.join(u'|').toStdString();
    }
    EXPECT_TRUE(printed.pages[0].contains(QStringLiteral("Schmidt, Eva")));
    EXPECT_FALSE(printed.pages[0].contains(QStringLiteral("Mueller, Hans")));
    EXPECT_TRUE(printed.pages[1].contains(QStringLiteral("Riese, Tom")));

    // Nothing selected: no invoice, no page.
    const Printed none = PrintInvoices({});
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_FALSE(none.pages[0].join(u'|').contains(QStringLiteral("Startgeldrechnung")));
}

TEST_F(PrepLists, FeesOfAClubWrittenAsOneBlankCountInTheTotal)
{
    // A club of one blank sorts before every named club and never opens a block of its
    // own; its fees still belong in the grand total.
    SetText(Archers[ArcherIndex(1, 8)].Club, u" ");
    SetText(Archers[ArcherIndex(1, 8)].ClassText, u"1");
    CountryScoring = 0;
    const QStringList lines = Lines(RunToListFile([] {
        ListOutput(L"", 0, ListOpOpen);
        PrintStartFeeList(1, 1);
        ListOutput(L"", 0, ListOpClose);
    }));
    ASSERT_GE(lines.size(), 2);
    // Six at 7.50, two at 10.00, two at 5.25.
    EXPECT_EQ(lines[lines.size() - 2].right(7), QStringLiteral("  75.50"));
}

TEST_F(PrepLists, EachListTakesItsHeaderAndItsGroups)
{
    ListAllGroups = 0;
    struct Case {
        int list;
        const ListHeader* header;
    };
    const Case cases[] = {
        {PrepTargets, &GroupHeaders[0]},
        {PrepTeams, &TournamentHeader},
        {PrepClubs, &GroupHeaders[0]},
        {PrepNames, &GroupHeaders[0]},
        {PrepClasses, &GroupHeaders[0]},
        {PrepFeesAll, &GroupHeaders[0]},
        {PrepOverview, &TournamentHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EditedListHeader = nullptr;
        const QByteArray bytes = RunToListFile([&] { PrintPreparationList(c.list, {}); });
        EXPECT_EQ(EditedListHeader, c.header);
        // The header printed is the one chosen: the group's title or the tournament's.
        const QByteArray title = c.header == &TournamentHeader
                                     ? QByteArray("                           K r e i s m e i s t e r s c h a f t \r\n")
                                     : QByteArray("                             G r u p p e   V o r m i t t a g \r\n");
        EXPECT_TRUE(bytes.startsWith(title)) << bytes.left(80).toStdString();
    }
    ListAllGroups = 0;
    const QString names = QString::fromLatin1(RunToListFile([] { PrintPreparationList(PrepNames, {}); }));
    EXPECT_TRUE(names.contains(QStringLiteral("Zeller, Ute")));
    EXPECT_FALSE(names.contains(QStringLiteral("Riese, Tom")));
}

TEST_F(PrepLists, CancelledDialogsProduceNothing)
{
    // Save dialog cancelled: nothing written, the output not left open.
    OutputMedium = MediumFile;
    platform::RecordingFileDialogsDouble().Clear();
    PrintPreparationList(PrepClubs, {});
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);

    // Club choice cancelled: the save dialog is not even asked for.
    platform::RecordingFileDialogsDouble().Clear();
    PrintPreparationList(PrepFeeInvoices, [] { return false; });
    EXPECT_TRUE(platform::RecordingFileDialogsDouble().requests.empty());
}

TEST_F(PrepLists, GroupChoiceForcedByTheList)
{
    struct Case {
        int list;
        int groups;
        int shown;
        bool enabled;
        int index;
        int allGroupsAfter;  // ListAllGroups starts at 7 to show when it is left alone
    };
    const Case cases[] = {
        {PrepTargets, 2, 1, false, 0, 0},
        {PrepTeams, 2, 0, false, 1, 1},
        {PrepClubs, 2, 1, true, 1, 7},
        {PrepNames, 2, 0, true, 0, 7},
        {PrepClasses, 2, 1, true, 1, 7},
        {PrepFeesAll, 2, 0, false, 1, 1},
        {PrepFeeInvoices, 2, 0, false, 1, 1},
        {PrepOverview, 2, 0, false, 1, 1},
        {PrepFeeInvoices, 1, 0, false, 0, 7},
        {PrepTargets, 1, 1, false, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " groups " << c.groups);
        ListAllGroups = 7;
        const GroupChoice choice = ForcePreparationGroupChoice(c.list, c.groups, c.shown);
        EXPECT_EQ(choice.enabled, c.enabled);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(ListAllGroups, c.allGroupsAfter);
    }
}

}  // namespace
