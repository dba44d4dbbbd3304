#pragma once
// The options of the dialog "Optionen für Ringeingabe usw.": each take-over changes the
// options in memory and rewrites the settings file at once, so the file always holds the
// options as last changed.
#include <QString>

// The captions of the two count switches of the score entry for a tournament type. False
// when the type has no captions of its own: the switches then keep what they showed last.
bool CountSwitchLabels(int maxArrowValue, char16_t extraScoringChar, QString& tens, QString& second);

// Takes the five entry switches. At least one of "Ringe" and "Summe" must be on: then the
// tournament counts as changed and the settings file is written, and true comes back.
// Otherwise the switches are kept as given, the warning box is shown, and nothing is
// written or marked as changed.
bool TakeEntryOptions(const bool switches[5]);

// Takes the four options of the certificate files (typed counts read as their leading
// integer, 0 when none) and writes the settings file.
void TakeCertificateOptions(const QString& placesPerClass, const QString& placesPerTeamClass, bool semicolon,
                            bool swapNames);

// Takes the number of teams printed in detail (leading integer, 0 when none) and writes the
// settings file.
void TakeTeamDetailCount(const QString& typed);

// Country scoring: status panel 1, the settings file, and the tournament counts as changed.
void TakeCountryScoring(int index);
// Out-of-competition scoring: status panel 2 and the settings file.
void TakeOutOfCompetitionScoring(int index);
// Printer font of the result lists: the settings file.
void TakeListFont(int index);
