#pragma once
// Table files as the tests write them: text with "\n" stored with CR LF in 8 bits, and the
// header line of a tournament type as the type file holds it.
#include <QByteArray>
#include <QString>

inline QByteArray Crlf(QString text)
{
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toLatin1();
}

// "#%2d %-34s " and the values.
inline QString Header(int no, const QString& name, const QString& values)
{
    return QStringLiteral("#%1 %2 %3\n").arg(no, 2).arg(name, -34).arg(values);
}
