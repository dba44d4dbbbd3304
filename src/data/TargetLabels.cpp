/*
 * Converts between start labels and place numbers, four places (a to d) per target.
 */
#include "data/TargetLabels.h"

#include "data/Text.h"

int TargetLabelToSlot(const char16_t* label)
{
    const size_t len = TextLength(label);
    if (len < 2)
        return -1;
    char16_t t[3];
    // A two-character label, or one whose third character is a blank, is shifted right behind a
    // blank, so "1a" is read as " 1a".
    if (len == 2 || label[2] == u' ') {
        t[0] = u' ';
        t[1] = label[0];
        t[2] = label[1];
    } else {
        t[0] = label[0];
        t[1] = label[1];
        t[2] = label[2];
    }
    // t holds no NUL, so the capacity of 3 bounds the reading; the leading blank is skipped by
    // LeadingInt.
    const int n = LeadingInt(t, 3);
    if (n < 1 || n > 99)
        return 0;
    if (t[2] < u'a' || t[2] > u'd')
        return 0;
    if (t[1] < u'0' || t[1] > u'9')
        return 0;
    if (t[0] != u' ' && (t[0] < u'0' || t[0] > u'9'))
        return 0;
    // Example: "12c" gives 4·12 − 3 + 2 = 47, and SlotLabel(47) gives target 50/4 = 12 and letter
    // 'a' + 50%4 = 'c'.
    return 4 * n - 3 + (t[2] - u'a');
}

int TargetLabelToSlot(const QString& label)
{
    return TargetLabelToSlot(reinterpret_cast<const char16_t*>(label.utf16()));
}

QString SlotLabel(int slot)
{
    const int target = (slot + 3) / 4;
    const QChar letter(u'a' + (slot + 3) % 4);
    return QStringLiteral("%1%2").arg(target, 2).arg(letter);
}
