#pragma once
// The code on a start notice's EAN-8 barcode: seven data digits "200", the group (one digit),
// the target number (two digits) and the position (1 to 4 for a to d), and the EAN-8 check
// digit as the eighth. The start notices print it; the check-in reads it back from a barcode
// reader.
#include <QString>

// The seven data digits of a place: "200", then group, target / 10, target % 10, position.
// The caller gives a group 1..6, a target 1..99 and a position 1..4.
QString StartCardCode(int group, int target, int position);

// The EAN-8 check digit of seven digits: weights 3, 1, 3, 1, 3, 1, 3 from the left, summed;
// (10 - sum mod 10) mod 10. -1 when the text is not exactly seven digits.
int Ean8CheckDigit(const QString& sevenDigits);

// The eight digits printed under the bars: the seven data digits and the check digit.
QString Ean8Text(const QString& sevenDigits);

enum class StartCardScan {
    Ok,
    BadPlace,  // the number names group 0 or above 6, target 00, or a position outside 1..4
};

struct StartCardPlace {
    int group = 0;     // 1..6
    int target = 0;    // 1..99
    int position = 0;  // 1..4
};

// Reads the code a barcode reader typed. The first character stands for the "2" of "200" and
// is read as "0", and the text is cut to seven characters, so the check digit is not looked
// at; the rest is read as a number, group * 1000 + target * 10 + position (a text that does
// not start with digits reads as 0). Only with Ok is `place` filled, and then group, target
// and position lie in the ranges above. Whether the group exists in the tournament is the
// caller's question.
StartCardScan DecodeStartCard(const QString& scanned, StartCardPlace& place);
