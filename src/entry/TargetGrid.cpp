#include "entry/TargetGrid.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/PlaceTests.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"

char16_t LastClub[36];
char16_t LastClass[4];
char16_t LastCountry[3];

void ResetTargetGridState()
{
    LastClub[0] = 0;
    LastClass[0] = 0;
    LastCountry[0] = 0;
}

namespace {

bool IsKnownClass(int code)
{
    for (int k = 0; k < ClassCount; ++k)
        if (ClassCode[k] == code)
            return true;
    return false;
}

bool IsRepeat(const QString& text) { return text.size() == 1 && text.at(0) == QChar(RepeatChar); }

}  // namespace

QString TargetCellText(int column, int slot)
{
    const ArcherRecord& a = Archers[ArcherIndex(CurrentGroup, slot)];
    switch (column) {
    case ColStartLabel: return SlotLabel(slot);
    case ColName: return ToQString(a.Name);
    case ColClub: return ToQString(a.Club);
    case ColClass: return ToQString(a.ClassText);
    case ColCountry: return ToQString(a.Country);
    default: return {};
    }
}

TargetCellResult ValidateTargetCell(int column, int row, QString& text, bool nameAndClubCellsEmpty)
{
    TargetCellResult result;
    ArcherRecord& x = Archers[ArcherIndex(CurrentGroup, row)];
    DataModified = 1;

    switch (column) {
    case ColName: {
        // The cell keeps the typed text (at most 40 characters); the place takes it without
        // trailing blanks. A cell of blanks is no empty cell for the class check.
        text = text.left(TargetGridFieldLength[ColName]);
        SetText(x.Name, text);
        CopyTrimmed(x.Name, x.Name);
        if (ToQString(x.Name).contains(QLatin1Char('*')))
            SetText(x.Marker, QStringLiteral("*"));
        else
            FillBlanks(x.Marker, 2);
        break;
    }
    case ColClub: {
        if (IsRepeat(text)) {
            text = ToQString(LastClub);
            SetText(x.Club, LastClub);
        } else {
            text = text.left(TargetGridFieldLength[ColClub]);
            SetText(x.Club, text);
            CopyTrimmed(x.Club, x.Club);
            SetText(LastClub, x.Club);
        }
        // Another place of the group with exactly this name and club: the new entry is
        // refused by emptying its place. Every such place is named once; the comparison
        // keeps the name and club as entered, also after the place has been emptied.
        const QString name = ToQString(x.Name);
        const QString club = ToQString(x.Club);
        if (name.isEmpty() && club.isEmpty())
            break;  // nothing that could be a second entry of someone
        for (int i = 1; i <= SlotsPerGroup; ++i) {
            if (i == row || !IsSlotOccupied(i, CurrentGroup))
                continue;
            const ArcherRecord& other = Archers[ArcherIndex(CurrentGroup, i)];
            if (ToQString(other.Name) != name || ToQString(other.Club) != club)
                continue;
            ShowWarning(QStringLiteral("Teilnehmer schon vorhanden auf ") + ToQString(other.TargetLabel));
            ClearArcher(row, CurrentGroup);
            result.emptyRow = true;
            text.clear();
            result.valid = false;
        }
        break;
    }
    case ColClass: {
        bool valid = false;
        if (nameAndClubCellsEmpty && text.isEmpty()) {
            valid = true;
        } else {
            if (IsRepeat(text))
                text = ToQString(LastClass);
            valid = IsKnownClass(LeadingInt(text));
        }
        if (!valid) {
            if (IsSlotOccupied(row, CurrentGroup)) {
                ShowWarning(QStringLiteral("Ungültige Einzelklasse"));
                // The place keeps its class number, and the cell shows it again, ready
                // for a correction.
                result.focusCell = true;
                text = ToQString(x.ClassText);
                result.valid = true;
            } else {
                result.valid = false;
            }
            break;
        }
        text = text.left(TargetGridFieldLength[ColClass]);
        SetText(x.ClassText, text);
        SetText(LastClass, text);
        result.unmarkClass = true;
        break;
    }
    case ColCountry: {
        if (IsRepeat(text)) {
            text = ToQString(LastCountry);
            SetText(x.Country, LastCountry);
        } else {
            text = text.left(TargetGridFieldLength[ColCountry]);
            SetText(x.Country, text);
            SetText(LastCountry, text);
        }
        break;
    }
    default: break;
    }
    return result;
}

std::vector<int> UnknownClassPlaces(int n)
{
    std::vector<int> places;
    for (int p = 1; p <= n && p <= SlotsPerGroup; ++p) {
        if (!IsSlotOccupied(p, CurrentGroup))
            continue;
        const ArcherRecord& a = Archers[ArcherIndex(CurrentGroup, p)];
        if (!IsKnownClass(LeadingInt(a.ClassText, 4)))
            places.push_back(p);
    }
    return places;
}
