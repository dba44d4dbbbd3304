/*
 * Converts tournament texts and fees between their stored form and the form the Info dialogs'
 * grids and memo show and take. Fee cells go through CheckFeeCell, which keeps the last typed
 * value for "#". They then go through LeadingFee, which StoreClassRow uses to store a row. Extra
 * texts switch between CR LF in the record and LF in the memo.
 */
#include "entry/InfoTexts.h"

#include "data/Globals.h"
#include "data/Text.h"

#include <cfloat>
#include <cstdlib>
#include <cwchar>

QString LastFeeEntry;

QString ClassCodeCell(int code)
{
    wchar_t buf[32];
    // Precision 2 pads to two digits and width 3 right-aligns: 5 gives " 05", 123 gives "123".
    std::swprintf(buf, 32, L"%3.2d", code);
    return QString::fromWCharArray(buf);
}

QString FeeCell(float fee)
{
    // Only a fee of exactly zero shows an empty cell.
    if (fee == 0.0f)
        return QString();
    wchar_t buf[64];
    if (std::swprintf(buf, 64, L"%5.2f", double(fee)) < 0)
        return QString();
    return QString::fromWCharArray(buf);
}

void CheckFeeCell(QString& text)
{
    // The whole text is compared, so " #" is not replaced and becomes the new LastFeeEntry.
    if (text == QStringLiteral("#"))
        text = LastFeeEntry;
    else
        LastFeeEntry = text;
}

float LeadingFee(const QString& text)
{
    // Only the plain decimal form is taken; the C library would also read exponents, "inf",
    // "nan" and hexadecimal numbers, none of which is a fee.
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QByteArray number;
    // At most one sign is taken; a sign without digits gives 0.
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    int digits = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        number += char(text[i++].unicode());
        ++digits;
    }
    // Digits after the point count too, so ".5" gives 0.5.
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0f;
    const double value = std::strtod(number.constData(), nullptr);
    // A value beyond the float range would be stored as infinity.
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return float(value);
}

void StoreClassRow(int index, const QString& name, const QString& distance, const QString& fee)
{
    if (index < 0 || index >= ClassTableSize)
        return;
    // An index outside the class table leaves the table untouched.
    ClassStartFee[index] = LeadingFee(fee);
    SetText(ClassName[index], name);
    SetText(ClassDistanceText[index], distance);
}

QString ExtraTextForMemo(const ListHeader& header)
{
    QString text = ToQString(header.ExtraText);
    // CR LF is replaced first, so a pair becomes one LF rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void StoreExtraText(ListHeader& header, const QString& memo)
{
    QString text = memo;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    SetText(header.ExtraText, text);
}

// Each LF counts twice because it becomes CR LF when stored: "ab\ncd" counts 6.
int ExtraTextLength(const QString& memo) { return int(memo.size() + memo.count(u'\n')); }
