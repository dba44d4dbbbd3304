/*
 * Shared helpers for the tournament tables: numbers and texts in fixed NUL-terminated char16_t
 * buffers, start labels and place numbers, and place status and group counts derived from the
 * entries. It also clears places, teams and class texts, copies list headers and shows warnings
 * and fatal errors. Place functions take slot 1..396 and group 1..6, and several of them also
 * write the status they read.
 */
#include "data/Helpers.h"

#include "data/Text.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

#include <algorithm>
#include <climits>
#include <cstring>

QString IntToText(int value)
{
    return QString::number(value);
}

int64_t SumOverRounds(const int32_t values[4])
{
    // The values are widened to 64 bits before adding, so four values near the int limit cannot
    // overflow; ClampedToInt brings such a sum back into range.
    return static_cast<int64_t>(values[0]) + values[1] + values[2] + values[3];
}

int ClampedToInt(int64_t value)
{
    // Values typed or read without checks may be as large as an int holds; a sum of them
    // stops at the int range rather than wrapping around to a wrong total.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

void FillBlanks(char16_t* text, int n)
{
    int i = 0;
    // n is the buffer size with the terminator: n 3 gives two blanks and a NUL, and n 1 or less
    // leaves only the NUL at text[0].
    for (; i < n - 1; ++i)
        text[i] = u' ';
    text[i] = 0;
}

int TrimmedLength(const char16_t* text)
{
    int n = static_cast<int>(TextLength(text));
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n;
}

void CopyTrimmed(char16_t* dst, const char16_t* src)
{
    int n = TrimmedLength(src);
    // memmove allows dst and src to overlap, so a text can be trimmed in place.
    std::memmove(dst, src, static_cast<size_t>(n) * sizeof(char16_t));
    dst[n] = 0;
}

int CopySubstring(char16_t* dst, const char16_t* src, int start, int n)
{
    int copied = 0;
    while (copied < n && src[start + copied] != 0) {
        dst[copied] = src[start + copied];
        ++copied;
    }
    dst[copied] = 0;
    return copied;
}

void SplitArcherName(char16_t* turned, char16_t* firstName, char16_t* surname, const char16_t* name)
{
    // A name is at most 40 characters; the outputs hold 41 units each.
    const std::u16string text(name, TextLength(name, 40));
    const char16_t sep = text.find(u',') != std::u16string::npos ? u',' : u' ';

    size_t begin = 0;
    while (begin < text.size() && text[begin] == sep)
        ++begin;
    size_t end = text.find(sep, begin);
    if (end == std::u16string::npos)
        end = text.size();
    const std::u16string sur = text.substr(begin, end - begin);
    const bool hasFirst = end < text.size() && end + 1 < text.size();

    std::u16string first;
    std::u16string turn;
    if (hasFirst) {
        first = text.substr(end + 1);
        if (!first.empty() && first[0] == u' ')
            first.erase(0, 1);
        while (!first.empty() && first.back() == u' ')
            first.pop_back();
        turn = first + u' ';
    }
    if (!sur.empty())
        turn += sur;
    else
        turn.clear();

    auto put = [](char16_t* dst, const std::u16string& s) {
        std::memcpy(dst, s.data(), s.size() * sizeof(char16_t));
        dst[s.size()] = 0;
    };
    put(firstName, first);
    put(turned, turn);
    put(surname, sur);
}

int TargetLabelToSlot(const char16_t* label)
{
    const size_t len = TextLength(label);
    if (len < 2)
        return -1;
    char16_t t[3];
    // A two-character label, or one whose third character is a blank, is read as a one-digit
    // target, so "2a" and "2a " become " 2a"; otherwise the first three characters count, as in
    // "12b".
    if (len == 2 || label[2] == u' ') {
        t[0] = u' ';
        t[1] = label[0];
        t[2] = label[1];
    } else {
        t[0] = label[0];
        t[1] = label[1];
        t[2] = label[2];
    }
    const int n = LeadingInt(t, 3);
    if (n < 1 || n > 99)
        return 0;
    if (t[2] < u'a' || t[2] > u'd')
        return 0;
    if (t[1] < u'0' || t[1] > u'9')
        return 0;
    if (t[0] != u' ' && (t[0] < u'0' || t[0] > u'9'))
        return 0;
    // Four places per target, a to d: " 2a" gives 4*2-3+0 = 5 and "12b" gives 48-3+1 = 46. A label
    // shorter than two characters gives -1, and one that does not fit the pattern gives 0.
    return 4 * n - 3 + (t[2] - u'a');
}

int TargetLabelToSlot(const QString& label)
{
    return TargetLabelToSlot(reinterpret_cast<const char16_t*>(label.utf16()));
}

int ClassIndexOfCode(int classCode)
{
    for (int i = 0; i < ClassCount; ++i)
        if (ClassCode[i] == classCode)
            return i;
    return ClassCount;
}

int IsSlotOccupied(int slot, int group)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    // A place counts as taken when its name, club or class has more than trailing blanks. An empty
    // status becomes registered, and a positive score total makes it present. A place that is not
    // taken is set back to empty.
    if (TrimmedLength(a.Name) + TrimmedLength(a.Club) + TrimmedLength(a.ClassText) > 0) {
        if (a.Status == StatusEmpty)
            a.Status = StatusRegistered;
        if (SumOverRounds(a.RoundScore) > 0)
            a.Status = StatusPresent;
        return 1;
    }
    a.Status = StatusEmpty;
    return 0;
}

int CountGroupArchers(int group)
{
    int last = 0;
    for (int slot = SlotsPerGroup; slot >= 1; --slot) {
        if (IsSlotOccupied(slot, group)) {
            last = slot;
            break;
        }
    }
    // The count is rounded up to whole targets of four: a last taken place of 9 gives (9+3)/4*4 =
    // 12, and no taken place gives 0.
    const int count = (last + 3) / 4 * 4;
    GroupArcherCount[group - 1] = count;
    CurrentGroupArcherCount = count;
    // The first scan stopped at the last taken place, so this second pass updates the status of
    // every place up to the count.
    for (int slot = count; slot >= 1; --slot)
        IsSlotOccupied(slot, group);
    return count;
}

int TargetInUse(int slot, int warn)
{
    // first is place a of the slot's target, e.g. slot 7 gives 5. The result is 4 minus the
    // position of the first taken place: 4 when place a is taken, 1 when only d is taken, 0 when
    // the target is empty. Only CurrentGroup is looked at.
    const int first = (slot - 1) / 4 * 4 + 1;
    for (int k = 0; k < 4; ++k) {
        if (IsSlotOccupied(first + k, CurrentGroup)) {
            if (warn == 1)
                ShowWarning(QStringLiteral("Scheibe ist nicht leer!"));
            return 4 - k;
        }
    }
    return 0;
}

QString SlotLabel(int slot)
{
    // Slot 46 gives target 12 and letter b, since (46+3)%4 = 1, so the label is "12b"; slot 5
    // gives " 2a", the number padded to two characters.
    const int target = (slot + 3) / 4;
    const QChar letter(u'a' + (slot + 3) % 4);
    return QStringLiteral("%1%2").arg(target, 2).arg(letter);
}

void ClearArcherScores(int slot, int group)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    for (int r = 0; r < 4; ++r) {
        a.RoundScore[r] = 0;
        a.RoundHits[r] = 0;
        a.RoundCountA[r] = 0;
        a.RoundCountB[r] = 0;
    }
    a.EnteredTotal = 0;
}

void ClearArcher(int slot, int group)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    a.Group = group;
    SetText(a.TargetLabel, SlotLabel(slot));
    a.Name[0] = 0;
    a.Club[0] = 0;
    a.ClassText[0] = 0;
    a.Country[0] = 0;
    FillBlanks(a.Marker, 2);
    a.Status = StatusEmpty;
    ClearArcherScores(slot, group);
}

void ClearTeam(int teamIndex)
{
    TeamRecord& t = Teams[teamIndex];
    t.Name[0] = 0;
    t.ClassText[0] = 0;
    for (int m = 0; m < 5; ++m) {
        t.MemberSlot[m] = 0;
        t.MemberGroup[m] = 0;
    }
}

void ClearTournamentData()
{
    for (int g = 1; g <= MaxGroups; ++g)
        for (int s = 1; s <= SlotsPerGroup; ++s)
            ClearArcher(s, g);
    // Only teams 0..98 are cleared; entry 99 of Teams is left as it is.
    for (int t = 0; t < 99; ++t)
        ClearTeam(t);
    std::memset(&TournamentHeader, 0, sizeof TournamentHeader);
}

void FreeClassNames()
{
    // The texts live in fixed buffers; releasing them means emptying the entries that the
    // counts they were made with cover, sentinels included.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    for (int i = 0; i <= classes; ++i) {
        ClassDistanceText[i][0] = 0;
        ClassName[i][0] = 0;
    }
    for (int i = 0; i <= teamClasses; ++i)
        TeamClassName[i][0] = 0;
    ClassNamesAllocated = 0;
}

void CopyListHeader(ListHeader* dst, const ListHeader* src, int mode)
{
    // Mode 1 copies all nine texts, mode 0 only discipline through extra text, and a negative mode
    // only title through place.
    if (mode != 0) {
        SetText(dst->Title, src->Title);
        SetText(dst->Subtitle, src->Subtitle);
        SetText(dst->Date, src->Date);
        SetText(dst->Place, src->Place);
    }
    if (mode >= 0) {
        SetText(dst->Discipline, src->Discipline);
        SetText(dst->Practice, src->Practice);
        SetText(dst->BowCheck, src->BowCheck);
        SetText(dst->StartTime, src->StartTime);
        SetText(dst->ExtraText, src->ExtraText);
    }
}

int ShowWarning(const QString& text)
{
    platform::Messages().Warning(text);
    return 0;
}

void FatalError(const QString& text)
{
    platform::Messages().Error(text);
    // The end of the program is requested only after the error has been shown.
    platform::RequestProgramEnd();
}
