#include "entry/TargetGridCommands.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/PlaceTests.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "platform/MessageBoxes.h"

#include <algorithm>

int32_t ClickedRow;
int32_t SourceSlot;
int32_t SourceGroup;
int32_t MoveTargetGroup;
char16_t NewStartNumberKeys[MaxStartNumberKeys + 1];

void ResetTargetGridCommandState()
{
    ClickedRow = 0;
    SourceSlot = 0;
    SourceGroup = 0;
    MoveTargetGroup = 0;
    std::fill(std::begin(NewStartNumberKeys), std::end(NewStartNumberKeys), u'\0');
}

void CopyArcherData(ArcherRecord* dst, ArcherRecord src)
{
    // Each text is read within its own field, so a field without its NUL is cut, not overrun.
    SetText(dst->Name, ToQString(src.Name));
    SetText(dst->Club, ToQString(src.Club));
    SetText(dst->ClassText, ToQString(src.ClassText));
    SetText(dst->Country, ToQString(src.Country));
    SetText(dst->Marker, ToQString(src.Marker));
    dst->Status = src.Status;
    std::copy(std::begin(src.RoundScore), std::end(src.RoundScore), dst->RoundScore);
    std::copy(std::begin(src.RoundHits), std::end(src.RoundHits), dst->RoundHits);
    std::copy(std::begin(src.RoundCountA), std::end(src.RoundCountA), dst->RoundCountA);
    std::copy(std::begin(src.RoundCountB), std::end(src.RoundCountB), dst->RoundCountB);
    dst->EnteredTotal = src.EnteredTotal;
}

bool IsPlaceNumber(int slot) { return slot >= 1 && slot <= SlotsPerGroup; }

namespace {

constexpr int TeamEntries = 99;  // teams 1..99; the last entry of the table belongs to none
constexpr int MembersPerTeam = 5;
constexpr int LastTarget = SlotsPerGroup / 4;
constexpr int FirstPlaceOfLastTarget = SlotsPerGroup - 3;

ArcherRecord& Place(int slot, int group = CurrentGroup) { return Archers[ArcherIndex(group, slot)]; }

int FirstPlaceOfTarget(int p) { return (p + 3) / 4 * 4 - 3; }

// Calls f(team, member) for every member entry that refers to a place of `group` in
// `from..to`. Entries naming no place of a group (0, or a number a damaged file left
// beyond the places) are no references and stay untouched.
template <class F> void ForEachReference(int group, int from, int to, F f)
{
    for (int e = 0; e < TeamEntries; ++e) {
        TeamRecord& team = Teams[e];
        for (int k = 0; k < MembersPerTeam; ++k) {
            const int slot = team.MemberSlot[k];
            if (team.MemberGroup[k] == group - 1 && IsPlaceNumber(slot) && slot >= from && slot <= to)
                f(team, k);
        }
    }
}

bool Confirmed(const QString& text)
{
    return platform::Messages().Ask(QStringLiteral("Achtung"), text, platform::Buttons::OkCancel, platform::Icon::None)
           == platform::Answer::Ok;
}

void CopyPlace(int to, int from, ChangedRows& rows)
{
    CopyArcherData(&Place(to), Place(from));
    rows.push_back(to);
}

void ClearPlace(int slot, ChangedRows& rows)
{
    ClearArcher(slot, CurrentGroup);
    rows.push_back(slot);
}

}  // namespace

void RememberArcher(int p)
{
    if (!IsPlaceNumber(p))
        return;
    SetText(ClipboardArcher.TargetLabel, ToQString(Place(p).TargetLabel));
    CopyArcherData(&ClipboardArcher, Place(p));
    SourceSlot = p;
    SourceGroup = CurrentGroup;
    DataModified = 1;
}

bool InsertRememberedArcher(int p, ChangedRows& rows)
{
    if (!IsPlaceNumber(p))
        return false;
    if (IsSlotOccupied(p, CurrentGroup)) {
        ShowWarning(QStringLiteral("Platz ist belegt"));
        return false;
    }
    SetText(Place(p).TargetLabel, SlotLabel(p));
    CopyArcherData(&Place(p), ClipboardArcher);
    rows.push_back(p);
    // The remembered place may have been emptied since and be the destination now: the
    // archer has just arrived there and must stay.
    if (IsPlaceNumber(SourceSlot) && SourceSlot != p) {
        ClearPlace(SourceSlot, rows);
        ForEachReference(
            CurrentGroup, SourceSlot, SourceSlot, [p](TeamRecord& team, int k) { team.MemberSlot[k] = p; });
    }
    DataModified = 1;
    return true;
}

void DeleteArcher(int p, ChangedRows& rows)
{
    if (!IsPlaceNumber(p))
        return;
    const QString label = ToQString(Place(p).TargetLabel);
    if (!Confirmed(QStringLiteral("Starter %1 wirklich löschen?").arg(label)))
        return;
    ClearPlace(p, rows);
    ForEachReference(CurrentGroup, p, p, [](TeamRecord& team, int k) {
        team.MemberSlot[k] = 0;
        team.MemberGroup[k] = 0;
    });
    DataModified = 1;
}

void InsertTarget(int p, ChangedRows& rows)
{
    if (!IsPlaceNumber(p))
        return;
    if (!Confirmed(QStringLiteral("Vor der angeklickten Scheibe eine Scheibe einfügen?")))
        return;
    // Every target moves on by one, so the last one must be free: its archers and the team
    // entries that name its places would have no place to go.
    for (int s = FirstPlaceOfLastTarget; s <= SlotsPerGroup; ++s) {
        if (IsSlotOccupied(s, CurrentGroup)) {
            ShowWarning(QStringLiteral("Scheibe %1 ist nicht leer!").arg(LastTarget));
            return;
        }
    }
    bool referenced = false;
    ForEachReference(
        CurrentGroup, FirstPlaceOfLastTarget, SlotsPerGroup, [&referenced](TeamRecord&, int) { referenced = true; });
    if (referenced) {
        ShowWarning(QStringLiteral("Scheibe %1 ist noch einer Mannschaft zugeordnet!").arg(LastTarget));
        return;
    }

    const int f = FirstPlaceOfTarget(p);
    for (int j = SlotsPerGroup; j >= f + 4; --j)
        CopyPlace(j, j - 4, rows);
    for (int j = f; j < f + 4; ++j)
        ClearPlace(j, rows);
    ForEachReference(
        CurrentGroup, f, FirstPlaceOfLastTarget - 1, [](TeamRecord& team, int k) { team.MemberSlot[k] += 4; });
    // A remembered archer moves on with the others, so that "Einfuegen" clears its new place.
    if (IsPlaceNumber(SourceSlot) && SourceSlot >= f)
        SourceSlot += 4;
    DataModified = 1;
}

void RemoveTarget(int p, ChangedRows& rows)
{
    if (!IsPlaceNumber(p))
        return;
    if (!Confirmed(QStringLiteral("Soll die angeklickte Scheibe entfernt werden?")))
        return;
    if (TargetInUse(p, 1))
        return;

    const int f = FirstPlaceOfTarget(p);
    for (int j = f; j <= SlotsPerGroup - 4; ++j)
        CopyPlace(j, j + 4, rows);
    for (int j = FirstPlaceOfLastTarget; j <= SlotsPerGroup; ++j)
        ClearPlace(j, rows);
    // Team entries naming a place of the removed (empty) target name nobody: they become
    // empty rather than slip onto the previous target or below the first place.
    ForEachReference(CurrentGroup, f, f + 3, [](TeamRecord& team, int k) {
        team.MemberSlot[k] = 0;
        team.MemberGroup[k] = 0;
    });
    ForEachReference(CurrentGroup, f + 4, SlotsPerGroup, [](TeamRecord& team, int k) { team.MemberSlot[k] -= 4; });
    // The remembered place moves back with its archer; a remembered place of the removed
    // target is gone, and "Einfuegen" then has no place to clear.
    if (IsPlaceNumber(SourceSlot) && SourceSlot >= f)
        SourceSlot = SourceSlot >= f + 4 ? SourceSlot - 4 : 0;
    DataModified = 1;
}

void SwapWithRemembered(int q, ChangedRows& rows)
{
    const int s = SourceSlot;
    if (!IsPlaceNumber(q) || !IsPlaceNumber(s))
        return;
    CopyPlace(s, q, rows);
    CopyArcherData(&Place(q), ClipboardArcher);
    rows.push_back(q);

    // Only the last entry naming each place follows it; both are found before either changes.
    TeamRecord* teamOfS = nullptr;
    TeamRecord* teamOfQ = nullptr;
    int memberOfS = 0, memberOfQ = 0;
    ForEachReference(SourceGroup, 1, SlotsPerGroup, [&](TeamRecord& team, int k) {
        if (team.MemberSlot[k] == s) {
            teamOfS = &team;
            memberOfS = k;
        }
        if (team.MemberSlot[k] == q) {
            teamOfQ = &team;
            memberOfQ = k;
        }
    });
    if (teamOfS)
        teamOfS->MemberSlot[memberOfS] = q;
    if (teamOfQ)
        teamOfQ->MemberSlot[memberOfQ] = s;
    DataModified = 1;
}

bool MoveArcherToStartNumber(int p, const std::function<bool()>& showDialog, ChangedRows& rows)
{
    if (!IsPlaceNumber(p))
        return false;
    // The archer remembered by "Umsetzen" or "Tauschen mit..." stays remembered: the move
    // uses the shared values only while it runs, so that a later "Einfuegen" or
    // "Tauschpartner" does not clear or overwrite the place of the archer moved here.
    const int rememberedSlot = SourceSlot;
    const int rememberedGroup = SourceGroup;
    SourceGroup = CurrentGroup;
    SourceSlot = p;

    int s = 0;
    int g = 0;
    for (;;) {
        MoveTargetGroup = SourceGroup;
        ClickedRow = SourceSlot;
        if (!showDialog())
            break;
        s = TargetLabelToSlot(NewStartNumberKeys);
        g = MoveTargetGroup;
        if (s == -1)
            break;
        if (s == 0) {
            ShowWarning(QStringLiteral("Ungültige Startnummer"));
            continue;
        }
        if (g < 1 || g > GroupCount || g > MaxGroups) {
            ShowWarning(QStringLiteral("Gruppen-Nummer außerhalb Bereich"));
            continue;
        }
        if (IsSlotOccupied(s, g)) {
            ShowWarning(QStringLiteral("Platz ist belegt"));
            continue;
        }
        CopyArcherData(&Place(s, g), Place(SourceSlot, SourceGroup));
        if (g == SourceGroup)
            rows.push_back(s);
        ClearArcher(SourceSlot, SourceGroup);
        rows.push_back(SourceSlot);
        ForEachReference(SourceGroup, SourceSlot, SourceSlot, [s, g](TeamRecord& team, int k) {
            team.MemberGroup[k] = g - 1;
            team.MemberSlot[k] = s;
        });
        // The file keeps the places up to each group's count; the current group is counted
        // when the window closes, another group must cover the new place now.
        if (g != CurrentGroup)
            GroupArcherCount[g - 1] = std::max(GroupArcherCount[g - 1], (s + 3) / 4 * 4);
        DataModified = 1;

        SourceSlot = rememberedSlot;
        SourceGroup = rememberedGroup;
        if (rememberedGroup == CurrentGroup) {
            if (rememberedSlot == p)
                SourceSlot = g == CurrentGroup ? s : 0;  // the remembered archer has moved
            else if (rememberedSlot == s && g == CurrentGroup)
                SourceSlot = p;  // its emptied place now holds this archer, who must stay
        }
        ClickedRow = p;
        return true;
    }
    SourceSlot = rememberedSlot;
    SourceGroup = rememberedGroup;
    ClickedRow = p;
    return false;
}
