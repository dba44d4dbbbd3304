/*
 * Builds and reads the seven-digit start-card code and its EAN-8 check digit. Decoding ignores the
 * first and eighth characters and takes group, target and position from the number in between.
 */
#include "data/StartCardCode.h"

#include "data/Globals.h"
#include "data/Text.h"

namespace {

bool AllDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int Digit(const QString& text, int at) { return text.at(at).unicode() - u'0'; }

}  // namespace

QString StartCardCode(int group, int target, int position)
{
    return QStringLiteral("200") + IntToText(group) + IntToText(target / 10) + IntToText(target % 10)
           + IntToText(position);
}

int Ean8CheckDigit(const QString& sevenDigits)
{
    if (sevenDigits.size() != 7 || !AllDigits(sevenDigits))
        return -1;
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += Digit(sevenDigits, i) * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

QString Ean8Text(const QString& sevenDigits)
{
    const int check = Ean8CheckDigit(sevenDigits);
    return check < 0 ? sevenDigits : sevenDigits + IntToText(check);
}

StartCardScan DecodeStartCard(const QString& scanned, StartCardPlace& place)
{
    if (scanned.isEmpty())
        return StartCardScan::BadPlace;
    // Example: "20010119" gives "0001011", the number 1011, so group 1, target 1 and position 1; a
    // shorter scan is simply read as far as it goes.
    const QString data = (QStringLiteral("0") + scanned.mid(1)).left(7);
    const int n = LeadingInt(data);
    const StartCardPlace read{n / 1000, n % 1000 / 10, n % 10};
    if (read.group < 1 || read.group > MaxGroups || read.target < 1 || read.target > 99 || read.position < 1
        || read.position > 4)
        return StartCardScan::BadPlace;
    place = read;
    return StartCardScan::Ok;
}
