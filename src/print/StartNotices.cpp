#include "print/StartNotices.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/StartCardCode.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "print/Barcode.h"
#include "results/PlaceOrders.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

int32_t StartCardMode = StartCardsAll;
int32_t StartCardSlots[StartCardSlotsSize] = {};
int32_t StartCardCount = 0;

const ListLayout StartCardLayout = {1, 0, 10, {1}, {42}, {0}, {176}, L"l"};

namespace {

// Room for the longest line: the whole extra text (240 characters) without a line break.
constexpr size_t LineSize = 600;

std::wstring Format(const wchar_t* format, ...)
{
    wchar_t buffer[LineSize];
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, LineSize, format, args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(n));
}

// Every line is printed whole: the one column takes the line's length.
void SendLine(const std::wstring& text)
{
    if (!text.empty())
        ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(text.size());
    ListOutput(text.c_str(), 1, ListOpLine);
}

// The first four lines of an extra text. Lines end at line feeds, and a run of line feeds
// counts as one; a carriage return ends its line's text. Missing lines are empty.
std::vector<std::wstring> ExtraLines(const ListHeader& header)
{
    const std::wstring text = ToWide(header.ExtraText);
    std::vector<std::wstring> lines;
    size_t at = 0;
    while (lines.size() < 4) {
        at = text.find_first_not_of(L'\n', at);
        if (at == std::wstring::npos)
            break;
        const size_t stop = std::min(text.find(L'\n', at), text.size());
        std::wstring piece = text.substr(at, stop - at);
        piece = piece.substr(0, piece.find(L'\r'));
        lines.push_back(piece);
        at = stop;
    }
    lines.resize(4);
    return lines;
}

// The group of a place: its record's, or, when a damaged file left no valid group there, the
// group its index lies in, so that the header looked up is always one of the six.
int PlaceGroup(int index)
{
    const int g = Archers[index].Group;
    return g >= 1 && g <= MaxGroups ? g : (index - 1) / SlotsPerGroup + 1;
}

void PrintNotice(int index, int runningNo, bool numbered)
{
    const ArcherRecord& a = Archers[index];
    const int g = PlaceGroup(index);
    const ListHeader h = GroupHeaders[g - 1];
    const int classIndex = ClassIndexOfCode(LeadingInt(a.ClassText, std::size(a.ClassText)));
    const std::wstring className =
        classIndex >= 0 && classIndex < ClassTableSize ? ToWide(ClassName[classIndex]) : std::wstring();

    SendLine(L"");
    SendLine(Format(L"%ls", ToWide(h.Title).c_str()));
    SendLine(Format(L"%ls", ToWide(h.Subtitle).c_str()));
    SendLine(L"");
    if (numbered)
        SendLine(Format(L"S t a r t k a r t e                        Lfd.Nr. %d", runningNo));
    else
        SendLine(L"S t a r t k a r t e ");
    SendLine(L"");
    SendLine(Format(L"Verein:         %-30.30ls   %ls", ToWide(a.Club).c_str(), ToWide(a.Country).c_str()));
    SendLine(Format(L"Name:           %-35.35ls", ToWide(a.Name).c_str()));
    SendLine(Format(L"Klasse:         %ls", className.c_str()));
    SendLine(Format(L"Disziplin:      %ls", ToWide(h.Discipline).c_str()));
    SendLine(L"");
    SendLine(Format(L"Ort:            %ls", ToWide(h.Place).c_str()));
    SendLine(Format(L"Datum:          %ls", ToWide(h.Date).c_str()));
    SendLine(Format(L"Einschießen:    %ls", ToWide(h.Practice).c_str()));
    SendLine(Format(L"Bogenkontrolle: %ls", ToWide(h.BowCheck).c_str()));
    SendLine(Format(L"Beginn:         %ls", ToWide(h.StartTime).c_str()));
    SendLine(Format(L"Scheibe:        %ls", ToWide(a.TargetLabel).c_str()));
    SendLine(Format(L"Gruppe:         %i", g));
    SendLine(L"");
    for (const std::wstring& line : ExtraLines(h))
        SendLine(line);
}

// The seven data digits of a place's barcode: the target from the first two characters of
// its start label, the position from its index.
QString PlaceCode(int index)
{
    const ArcherRecord& a = Archers[index];
    const int target = LeadingInt(a.TargetLabel, 2);
    return StartCardCode(PlaceGroup(index), target, (index - 1) % 4 + 1);
}

// Whether a typed text starts with a whole number (blanks and a sign before it allowed).
bool StartsWithNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    return i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128;
}

}  // namespace

void CollectStartCardSlots()
{
    StartCardCount = 0;
    const int last = std::clamp(GroupCount, 0, MaxGroups) * SlotsPerGroup;
    for (int i = 1; i <= last; ++i)
        if (Archers[i].Status > 0)
            StartCardSlots[StartCardCount++] = i;
}

void PrintStartCards(const int slots[], int first, int end, int* half, bool barcode)
{
    ActiveListLayout = StartCardLayout;
    const int h = PrintLinesPerPage / 2;
    for (int i = first; i < end; ++i) {
        const int p = slots[i];
        PrintNotice(p, i + 1, end != 1);
        if (OutputMedium == MediumPrinter && barcode) {
            BarcodeCardsIssued = 1;
            DrawEan8Barcode(PlaceCode(p), *half);
        }
        if (*half == 0) {
            // Fill the upper half of the page. The count goes on from wherever the last
            // output left it: on the screen and in a file only these lines move it.
            while (PrintLineNo++ < h)
                ListOutput(L"", 1, ListOpLine);
        } else if (i != end - 1) {
            ListOutput(nullptr, 0, ListOpPageBreak);
        }
        *half = 1 - *half;
    }
}

void PrintSingleStartCard(const QString& groupText, const QString& labelText, bool barcode)
{
    const int g = LeadingInt(groupText);
    const int j = TargetLabelToSlot(labelText);
    if (j <= 0 || g < 1 || g > GroupCount || g > MaxGroups)
        return;
    StartCardSlots[0] = ArcherIndex(g, j);
    ListOutput(nullptr, -1, ListOpOpen);
    if (OutputCancelled)
        return;
    int half = 0;
    PrintStartCards(StartCardSlots, 0, 1, &half, barcode);
    ListOutput(nullptr, 0, ListOpClose);
}

bool PrintStartCardList(int mode, const QString& fromText, const QString& toText, bool barcode)
{
    if (StartCardCount <= 0)
        return true;
    int first = 0;
    int end = StartCardCount;
    if (mode == StartCardsRange) {
        // A start below 1 would address places before the list; refuse it before anything
        // is opened.
        if (!StartsWithNumber(fromText) || !StartsWithNumber(toText) || LeadingInt(fromText) < 1) {
            ShowWarning(QStringLiteral("Ungültige laufende Nummer"));
            return false;
        }
        first = LeadingInt(fromText) - 1;
        end = std::min(LeadingInt(toText), StartCardCount);
    }
    SortSlotsByClub(StartCardSlots, StartCardCount, CountryScoring);
    ListOutput(nullptr, -1, ListOpOpen);
    int half = 0;
    if ((OutputOpen || OutputMedium == MediumScreen) && !OutputCancelled) {
        PrintStartCards(StartCardSlots, first, end, &half, barcode);
        ListOutput(nullptr, 0, ListOpClose);
    }
    if (barcode) {
        BarcodeCardsIssued = 1;
        SaveTournamentFile(TournamentFilePath);
    }
    return true;
}
