#include "platform/BiffNumbers.h"

#include <QDate>

#include <cmath>
#include <cstring>

namespace platform::biff {

namespace {

QString TwoDigits(long long value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

constexpr long long SecondsPerDay = 24 * 60 * 60;

// A date or time as Excel shows it: its whole days and the seconds after them, rounded to
// the second, so that half a second before midnight is 00:00:00 of the next day.
struct DayAndSeconds {
    double days = 0;
    long long seconds = 0;
};

DayAndSeconds SplitDay(double value)
{
    DayAndSeconds split{std::floor(value), 0};
    split.seconds = std::llround((value - split.days) * SecondsPerDay);
    if (split.seconds == SecondsPerDay) {
        split.days += 1;
        split.seconds = 0;
    }
    return split;
}

// "HH:MM:SS" of the seconds of a day.
QString TimeText(long long seconds)
{
    return TwoDigits(seconds / 3600) + QLatin1Char(':') + TwoDigits(seconds / 60 % 60) + QLatin1Char(':')
           + TwoDigits(seconds % 60);
}

// "YYYY-MM-DD" of whole days, or an empty text when they name no day of years 1900 to 9999.
QString DateText(double days, bool dates1904)
{
    constexpr double LastDay = 2958465;  // 9999-12-31 in days from 1900
    if (!(days >= 0 && days <= LastDay))
        return QString();
    const auto day = static_cast<qint64>(days);
    constexpr qint64 ExcelsLeapDay = 60;  // 1900-02-29, a day the calendar does not have
    QDate date;
    if (dates1904)
        date = QDate(1904, 1, 1).addDays(std::max<qint64>(day, 1));
    else if (day == ExcelsLeapDay)
        return QStringLiteral("1900-02-29");
    else
        date = QDate(1899, 12, day < ExcelsLeapDay ? 31 : 30).addDays(std::max<qint64>(day, 1));
    if (!date.isValid() || date.year() > 9999)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(date.month()), TwoDigits(date.day()));
}

QString PlainNumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

}  // namespace

NumberShape BuiltInFormatShape(uint32_t index)
{
    if (index >= 14 && index <= 17)
        return NumberShape::Date;
    if ((index >= 18 && index <= 21) || (index >= 45 && index <= 47))
        return NumberShape::Time;
    if (index == 22)
        return NumberShape::DateTime;
    return NumberShape::Plain;
}

NumberShape FormatCodeShape(const QString& code)
{
    int years = 0, months = 0, days = 0, hours = 0, seconds = 0;
    const auto count = [&](QChar c) {
        switch (c.toLower().unicode()) {
        case 'y': ++years; break;
        case 'm': ++months; break;
        case 'd': ++days; break;
        case 'h': ++hours; break;
        case 's': ++seconds; break;
        default: break;
        }
    };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // an escaped character, or the character whose width or fill it names
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            // Elapsed time ([h], [mm], [ss]) counts; a colour, a condition or a locale does not.
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size()
                && QStringLiteral("hms").contains(inside[0]))
                for (const QChar letter : inside)
                    count(letter);
            i = close < 0 ? code.size() : close;
        } else {
            count(c);
        }
    }
    if (years && months && days && hours)
        return NumberShape::DateTime;
    if ((years && months) || (months && days))
        return NumberShape::Date;
    if ((hours && months) || (months && seconds))
        return NumberShape::Time;
    return NumberShape::Plain;
}

double RkValue(uint32_t rk)
{
    const bool hundredths = rk & 0x01;
    double value = 0;
    if (rk & 0x02) {
        value = static_cast<int32_t>(rk) >> 2;  // an arithmetic shift keeps the sign
    } else {
        const uint64_t bits = uint64_t{rk & 0xFFFFFFFCu} << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return hundredths ? value / 100 : value;
}

QString NumberText(double value, NumberShape shape, bool dates1904)
{
    switch (shape) {
    case NumberShape::Plain: break;
    case NumberShape::Time:
        if (std::isfinite(value))
            return TimeText(SplitDay(value).seconds);
        break;
    case NumberShape::Date:
    case NumberShape::DateTime: {
        if (!std::isfinite(value) || value < 0)
            break;  // no day of the calendar
        const DayAndSeconds split = SplitDay(value);
        const QString date = DateText(split.days, dates1904);
        if (date.isEmpty())
            break;
        return shape == NumberShape::Date ? date : date + QLatin1Char(' ') + TimeText(split.seconds);
    }
    }
    return PlainNumberText(value);
}

}  // namespace platform::biff
