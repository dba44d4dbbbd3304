/*
 * Carries the options dialog's inputs into the global option values and writes the settings file
 * after each take-over. It also picks the captions of the score entry's two count switches from
 * the tournament's highest arrow value.
 */
#include "entry/Options.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/SettingsFile.h"
#include "data/StatusPanels.h"
#include "data/Text.h"

bool CountSwitchLabels(int maxArrowValue, char16_t extraScoringChar, QString& tens, QString& second)
{
    switch (maxArrowValue) {
    case 20:
        tens = QStringLiteral("20-er");
        second = QStringLiteral("16-er");
        return true;
    case 15:
        tens = QStringLiteral("15-er");
        second = QStringLiteral("X-er");
        return true;
    case 5:
        tens = QStringLiteral("5-er");
        second = QStringLiteral("X-er");
        return true;
    case 6:
        tens = QStringLiteral("5+6-er");
        second = QStringLiteral("6-er");
        return true;
    case 9:
        tens = QStringLiteral("9-er");
        second = QStringLiteral("7-er");
        return true;
    case 10:
        tens = QStringLiteral("Zehner");
        // Only the 10 type depends on the extra scoring character: '9' gives "9-er", any other
        // character gives "X-er".
        second = extraScoringChar == u'9' ? QStringLiteral("9-er") : QStringLiteral("X-er");
        return true;
    // Any other value leaves both captions untouched.
    default: return false;
    }
}

bool TakeEntryOptions(const bool switches[5])
{
    for (int i = 0; i < 5; ++i)
        EntryOptions[i] = switches[i] ? 1 : 0;
    // The refused case is switches 0 and 1 both off; the other three switches may all be off.
    if (EntryOptions[0] + EntryOptions[1] == 0) {
        ShowWarning(QStringLiteral("Von Ringen und Summe muss mindestens eines eingestellt sein"));
        return false;
    }
    DataModified = 1;
    WriteSettingsFile();
    return true;
}

void TakeCertificateOptions(const QString& placesPerClass, const QString& placesPerTeamClass, bool semicolon,
                            bool swapNames)
{
    // Example: a typed "3 Plätze" gives 3, and a text without leading digits gives 0.
    CertPlacesPerClass = LeadingInt(placesPerClass);
    CertPlacesPerTeamClass = LeadingInt(placesPerTeamClass);
    CertSeparator = semicolon ? 1 : 0;
    CertSwapNames = swapNames ? 1 : 0;
    WriteSettingsFile();
}

void TakeTeamDetailCount(const QString& typed)
{
    TeamDetailCount = LeadingInt(typed);
    WriteSettingsFile();
}

void TakeCountryScoring(int index)
{
    CountryScoring = index;
    SetStatusPanel(1, CountryScoring);
    WriteSettingsFile();
    // Unlike the out-of-competition scoring below, this change marks the tournament as modified.
    DataModified = 1;
}

void TakeOutOfCompetitionScoring(int index)
{
    OutOfCompetitionScoring = index;
    SetStatusPanel(2, OutOfCompetitionScoring);
    WriteSettingsFile();
}

void TakeListFont(int index)
{
    ListFont = index;
    WriteSettingsFile();
}
