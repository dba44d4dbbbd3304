#include "entry/Teams.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"

#include <algorithm>

int32_t EditedTeam = 0;
int32_t ShownTeam = -1;
QString TeamClub;
int32_t TeamMemberIndex[TeamMemberRows] = {};
int32_t TeamMemberCount = 0;

namespace {

constexpr int TeamNameLength = 30;
constexpr int TeamClassTextLength = static_cast<int>(std::size(TeamRecord{}.ClassText)) - 1;

void ClearMemberIndexes()
{
    for (int32_t& x : TeamMemberIndex)
        x = 0;
}

bool ValidRow(int row) { return row >= 0 && row < TeamMemberRows; }

int Groups() { return std::clamp<int>(GroupCount, 1, MaxGroups); }

// One member fewer; the club is free again once the team has none.
void LowerMemberCount()
{
    TeamMemberCount = std::max(0, TeamMemberCount - 1);
    if (TeamMemberCount == 0)
        TeamClub.clear();
}

void FillMemberView(TeamMemberView& view, const ArcherRecord& a)
{
    view.label = ToQString(a.TargetLabel);
    view.name = ToQString(a.Name);
    view.club = ToQString(a.Club);
    view.classText = ToQString(a.ClassText);
}

}  // namespace

void ResetTeamEditorState()
{
    EditedTeam = 0;
    BeginTeamEditing();
    TeamMemberCount = 0;
}

void BeginTeamEditing()
{
    ShownTeam = -1;
    TeamClub.clear();
    ClearMemberIndexes();
}

int TeamRowsInUse() { return std::clamp<int>(TeamSize, 0, TeamMemberRows); }

TeamRecord* EditedTeamRecord()
{
    if (EditedTeam < 1 || EditedTeam > 99)
        return nullptr;
    return &Teams[EditedTeam - 1];
}

int MemberArcherIndex(int group0, int slot)
{
    if (group0 < 0 || group0 >= MaxGroups || slot < 1 || slot > SlotsPerGroup)
        return 0;
    return ArcherIndex(group0 + 1, slot);
}

int ReadTeamNumber(const QString& text) { return LeadingInt(text.left(2)); }

TeamView ShowTeamData(int n)
{
    TeamView view;
    if (n < 1 || n > 99)
        return view;
    ShownTeam = EditedTeam = n;
    TeamMemberCount = 0;
    TeamClub.clear();
    ClearMemberIndexes();
    const TeamRecord& t = Teams[n - 1];
    if (TrimmedLength(t.Name) <= 0)
        return view;

    view.inUse = true;
    view.name = ToQString(t.Name);
    view.classText = ToQString(t.ClassText);
    for (int i = 0; i < TeamRowsInUse(); ++i) {
        TeamMemberView& m = view.members[i];
        m.group = QString::number(static_cast<qint64>(t.MemberGroup[i]) + 1);
        if (t.MemberSlot[i] <= 0)
            continue;
        // A reference outside the tournament's places counts as no member.
        const int x = MemberArcherIndex(t.MemberGroup[i], t.MemberSlot[i]);
        if (x == 0)
            continue;
        FillMemberView(m, Archers[x]);
        TeamClub = m.club;
        ++TeamMemberCount;
        TeamMemberIndex[i] = x;
    }
    return view;
}

bool StoreTeamName(const QString& text)
{
    TeamRecord* t = EditedTeamRecord();
    if (!t)
        return false;
    SetText(t->Name, text.left(TeamNameLength));
    DataModified = 1;
    return true;
}

int FindTeamClass(const QString& text)
{
    const int code = LeadingInt(text);
    const int count = std::clamp<int>(TeamClassCount, 0, MaxClassCount);
    for (int i = 0; i < count; ++i)
        if (TeamClassCode[i] == code)
            return i;
    return -1;
}

TeamClassResult StoreTeamClass(const QString& text, QString& stored)
{
    TeamRecord* t = EditedTeamRecord();
    if (!t)
        return TeamClassResult::NoTeam;
    DataModified = 1;
    const int index = FindTeamClass(text);
    if (index < 0)
        return TeamClassResult::Invalid;
    // The record holds three characters: a longer spelling of a valid number (leading
    // zeros, trailing text) is kept as the plain number, and a number that does not fit
    // even so cannot be stored.
    stored = text.size() <= TeamClassTextLength ? text : IntToText(TeamClassCode[index]);
    if (stored.size() > TeamClassTextLength)
        return TeamClassResult::Invalid;
    SetText(t->ClassText, stored);
    return TeamClassResult::Stored;
}

void RemoveTeamMember(int row, bool clearGroup)
{
    TeamRecord* t = EditedTeamRecord();
    if (!t || !ValidRow(row))
        return;
    if (clearGroup)
        t->MemberGroup[row] = 0;
    t->MemberSlot[row] = 0;
    const bool held = TeamMemberIndex[row] != 0;
    TeamMemberIndex[row] = 0;
    if (held)
        LowerMemberCount();
}

MemberGroupResult StoreMemberGroup(int row, const QString& text)
{
    TeamRecord* t = EditedTeamRecord();
    if (!t || !ValidRow(row))
        return MemberGroupResult::NoTeam;
    DataModified = 1;
    RemoveTeamMember(row, false);
    const int g = LeadingInt(text);
    if (g < 1 || g > Groups())
        return MemberGroupResult::OutOfRange;
    t->MemberGroup[row] = g - 1;
    ShownTeam = EditedTeam;
    return MemberGroupResult::Stored;
}

MemberResult EnterTeamMember(int row, const QString& groupText, const QString& labelText, bool clubCheckOff,
                             TeamMemberView& shown)
{
    TeamRecord* t = EditedTeamRecord();
    if (!t || !ValidRow(row))
        return MemberResult::NoTeam;
    DataModified = 1;
    if (labelText.isEmpty()) {
        RemoveTeamMember(row, true);
        return MemberResult::Removed;
    }
    const int slot = TargetLabelToSlot(labelText);
    if (slot <= 0)
        return MemberResult::InvalidLabel;

    // With one group every member comes from it, whatever a hidden group field still
    // holds. A typed group the tournament does not have names no place and is refused
    // here too, since the group field is only checked once a team class is set.
    int group0 = 0;
    if (Groups() > 1) {
        group0 = std::max(0, LeadingInt(groupText) - 1);
        if (group0 >= Groups())
            return MemberResult::GroupOutOfRange;
    }

    if (TeamMemberIndex[row] != 0)
        TeamMemberCount = std::max(0, TeamMemberCount - 1);  // the member is being replaced
    const int x = MemberArcherIndex(group0, slot);
    const ArcherRecord& a = Archers[x];
    FillMemberView(shown, a);
    shown.group = IntToText(group0 + 1);
    t->MemberSlot[row] = slot;
    // The stored group is the one the member was looked up in, so that the record names
    // the archer the window shows.
    t->MemberGroup[row] = group0;
    ShownTeam = EditedTeam;
    ++TeamMemberCount;
    if (TeamMemberCount == 1)
        TeamClub = shown.club;

    MemberResult refused = MemberResult::Accepted;
    if (shown.club != TeamClub && !clubCheckOff) {
        refused = MemberResult::WrongClub;
    } else {
        for (int k = 0; k < TeamMemberRows; ++k)
            if (k != row && TeamMemberIndex[k] == x)
                refused = MemberResult::Duplicate;
    }
    if (refused != MemberResult::Accepted) {
        t->MemberGroup[row] = 0;
        t->MemberSlot[row] = 0;
        TeamMemberIndex[row] = 0;
        LowerMemberCount();
        return refused;
    }
    TeamMemberIndex[row] = x;
    return MemberResult::Accepted;
}

bool DeleteEditedTeam()
{
    if (!EditedTeamRecord())
        return false;
    ClearTeam(EditedTeam - 1);
    DataModified = 1;
    TeamClub.clear();
    ClearMemberIndexes();
    TeamMemberCount = 0;
    ShownTeam = EditedTeam;
    return true;
}
