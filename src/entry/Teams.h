#pragma once
// The team editor apart from its widgets: which team is edited, the members it holds and the
// club they must share, and the checks and stores of every field of the team window. Every
// store goes into Teams[EditedTeam - 1] and sets DataModified; with no team chosen yet
// (EditedTeam 0) nothing is stored.
#include "data/Records.h"

#include <QString>

constexpr int TeamMemberRows = 5;

// The editor's values; they live for the program run.
extern int32_t EditedTeam;                       // team 1..99 being edited; 0 before the first choice
extern int32_t ShownTeam;                        // team last shown or stored into; -1 after opening
extern QString TeamClub;                         // club that new members must belong to
extern int32_t TeamMemberIndex[TeamMemberRows];  // Archers index of each row's member, 0 = none
extern int32_t TeamMemberCount;                  // rows that hold a member

// The state above as it is at program start (no team chosen, nothing shown); tests use it.
void ResetTeamEditorState();
// Every opening of the window: nothing shown yet, no club, no member indexes.
void BeginTeamEditing();

// Member rows the tournament's team size allows (0..5).
int TeamRowsInUse();
// The record being edited, nullptr while no team 1..99 is chosen.
TeamRecord* EditedTeamRecord();

// Archers index of place `slot` (1..396) of the 0-based group `group0` (0..5); 0 for a
// reference that names no place, as an empty slot does. Team records come from files, so
// every reference goes through here before Archers is touched.
int MemberArcherIndex(int group0, int slot);

// The team number in a typed text: its first two characters read as a number.
int ReadTeamNumber(const QString& text);

// What the window shows of one member row and of a team.
struct TeamMemberView {
    QString group;                  // group field (MemberGroup + 1)
    QString label;                  // start-label field
    QString name, club, classText;  // display edits
};
struct TeamView {
    bool inUse = false;
    QString name, classText;
    TeamMemberView members[TeamMemberRows];
};

// Makes team n (1..99) the edited and shown one and reads its members into TeamMemberIndex,
// TeamMemberCount and TeamClub (the club of the last row with a member). A team whose name is
// blank shows nothing and leaves no members.
TeamView ShowTeamData(int n);

// Stores the name (at most 30 characters) into the edited team; false when no team is chosen.
bool StoreTeamName(const QString& text);

// Index of the team class whose code the text names, -1 when the tournament has none such.
int FindTeamClass(const QString& text);
enum class TeamClassResult { NoTeam, Invalid, Stored };
// Checks a typed team-class number and stores it; `stored` is the text the record and the
// list now hold. A valid number whose text does not fit the record is stored as its plain
// number.
TeamClassResult StoreTeamClass(const QString& text, QString& stored);

// Takes the member of row i out of the team. `clearGroup` also resets its MemberGroup.
void RemoveTeamMember(int row, bool clearGroup);

enum class MemberGroupResult { NoTeam, OutOfRange, Stored };
// A typed group for row i: the row's member is removed first, then the group 1..GroupCount
// is stored.
MemberGroupResult StoreMemberGroup(int row, const QString& text);

enum class MemberResult { NoTeam, Removed, InvalidLabel, GroupOutOfRange, WrongClub, Duplicate, Accepted };
// A start label typed for row i with the row's group field text. An empty label removes the
// member. A label that names no place, or a group outside the tournament's groups, is refused
// and the row keeps its member. A member of another club (unless clubCheckOff) or one already
// in the team is refused and the row loses its member. `shown` gets the display texts of the
// archer that was looked up.
MemberResult EnterTeamMember(int row, const QString& groupText, const QString& labelText, bool clubCheckOff,
                             TeamMemberView& shown);

// Deletes the edited team after the question was answered with OK; false when none is chosen.
bool DeleteEditedTeam();
