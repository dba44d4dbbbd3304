/*
 * Weak definitions of the tournament file reader and writer; any strong definition linked into the
 * program takes precedence. The file is a QDataStream of eight byte arrays: raw images of the
 * archer, team, class code, start fee, class name, header and group-count tables, then six 32-bit
 * values holding group count, type number, class count, country scoring and eight bytes of the
 * table-set code. Saving keeps backups beside TournamentBasePath.
 */
#pragma once
// Stand-in for the tournament file reader and writer while they are not in this build:
// weak definitions that keep the parts of the data model the commands touch, with the
// backup rotation of the real writer. The real functions replace them when linked.
#include "data/Globals.h"
#include "data/Helpers.h"
#include "platform/Files.h"

#include <QDataStream>
#include <QFile>
#include <cstring>

namespace fakefile {
inline QByteArray Raw(const void* p, size_t n) { return QByteArray(static_cast<const char*>(p), static_cast<qsizetype>(n)); }
// Copies the smaller of `n` and the array's size, so a short array leaves the rest of the target
// unchanged and a long one is cut.
inline void Take(const QByteArray& b, void* p, size_t n) { std::memcpy(p, b.constData(), std::min(n, static_cast<size_t>(b.size()))); }
}

__attribute__((weak)) int LoadTournamentFile(const QString& path)
{
    // Reset before opening, so even a file that cannot be opened clears this flag.
    Dbsv3dScoring = 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&f);
    QByteArray archers, teams, codes, fees, texts, header, groups, type;
    in >> archers >> teams >> codes >> fees >> texts >> header >> groups >> type;
    fakefile::Take(archers, Archers, sizeof Archers);
    fakefile::Take(teams, Teams, sizeof Teams);
    fakefile::Take(codes, ClassCode, sizeof ClassCode);
    fakefile::Take(fees, ClassStartFee, sizeof ClassStartFee);
    fakefile::Take(texts, ClassName, sizeof ClassName);
    fakefile::Take(header, &TournamentHeader, sizeof TournamentHeader);
    fakefile::Take(groups, GroupArcherCount, sizeof GroupArcherCount);
    // Zero-filled so a short or absent value array loads as zeros; values 4 and 5 carry the eight
    // code bytes.
    int32_t values[6] = {};
    fakefile::Take(type, values, sizeof values);
    GroupCount = values[0];
    TournamentTypeNo = values[1];
    ClassCount = values[2];
    CountryScoring = values[3];
    std::memcpy(TableSetCode, values + 4, 8);
    ClassNamesAllocated = 1;
    return 0;
}

__attribute__((weak)) int SaveTournamentFile(const QString& path)
{
    const QString ts8 = TournamentBasePath + QStringLiteral(".ts8");
    const QString tsa = TournamentBasePath + QStringLiteral(".tsa");
    // When `path` exists, the older .ts8 first moves to .tsa to free its name and the current file
    // becomes the new .ts8; after a good write .tsa is deleted, so .ts8 holds the file as it was
    // before this save. On an open failure the renamed backups stay and DataModified stays set.
    if (QFile::exists(path)) {
        if (QFile::exists(ts8))
            platform::RenameNoReplace(ts8, tsa);
        platform::RenameNoReplace(path, ts8);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FatalError(QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
        return 1;
    }
    int32_t values[6] = {GroupCount, TournamentTypeNo, ClassCount, CountryScoring, 0, 0};
    std::memcpy(values + 4, TableSetCode, 8);
    QDataStream out(&f);
    out << fakefile::Raw(Archers, sizeof Archers) << fakefile::Raw(Teams, sizeof Teams)
        << fakefile::Raw(ClassCode, sizeof ClassCode) << fakefile::Raw(ClassStartFee, sizeof ClassStartFee)
        << fakefile::Raw(ClassName, sizeof ClassName) << fakefile::Raw(&TournamentHeader, sizeof TournamentHeader)
        << fakefile::Raw(GroupArcherCount, sizeof GroupArcherCount) << fakefile::Raw(values, sizeof values);
    f.close();
    QFile::remove(tsa);
    DataModified = 0;
    return 0;
}
