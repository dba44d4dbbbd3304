#pragma once
// The three records of a tournament. They are stored raw in the tournament file, so their
// byte layout is fixed: little-endian, no padding, texts as NUL-terminated UTF-16 arrays.
#include <cstddef>
#include <cstdint>

struct ArcherRecord {
    int32_t Group;            // group 1..6 of the place
    char16_t TargetLabel[4];  // start label, "%2d%c": " 1a" .. "99d"
    char16_t Name[41];        // "Name, Vorname"; a '*' marks out of competition
    char16_t Club[36];
    char16_t ClassText[4];  // class number as decimal text
    char16_t Country[3];
    char16_t Marker[2];  // "*" or one blank
    int32_t Status;      // StatusEmpty / StatusRegistered / StatusPresent
    int32_t RoundScore[4];
    int32_t RoundHits[4];
    int32_t RoundCountA[4];
    int32_t RoundCountB[4];
    int32_t EnteredTotal;  // running total as last typed; not used for rankings
};

struct TeamRecord {
    char16_t Name[36];
    char16_t ClassText[4];   // team-class number as decimal text
    int32_t MemberSlot[5];   // place 1..396 within the member's group; 0 = no member
    int32_t MemberGroup[5];  // group of the member minus 1 (0..5)
};

struct ListHeader {
    char16_t Title[31];
    char16_t Subtitle[31];
    char16_t Date[31];
    char16_t Place[31];
    char16_t Discipline[50];
    char16_t Practice[45];
    char16_t BowCheck[45];
    char16_t StartTime[45];
    char16_t ExtraText[241];
};

static_assert(sizeof(ArcherRecord) == 256);
static_assert(offsetof(ArcherRecord, TargetLabel) == 4);
static_assert(offsetof(ArcherRecord, Name) == 12);
static_assert(offsetof(ArcherRecord, Club) == 94);
static_assert(offsetof(ArcherRecord, ClassText) == 166);
static_assert(offsetof(ArcherRecord, Country) == 174);
static_assert(offsetof(ArcherRecord, Marker) == 180);
static_assert(offsetof(ArcherRecord, Status) == 184);
static_assert(offsetof(ArcherRecord, RoundScore) == 188);
static_assert(offsetof(ArcherRecord, RoundHits) == 204);
static_assert(offsetof(ArcherRecord, RoundCountA) == 220);
static_assert(offsetof(ArcherRecord, RoundCountB) == 236);
static_assert(offsetof(ArcherRecord, EnteredTotal) == 252);

static_assert(sizeof(TeamRecord) == 120);
static_assert(offsetof(TeamRecord, ClassText) == 72);
static_assert(offsetof(TeamRecord, MemberSlot) == 80);
static_assert(offsetof(TeamRecord, MemberGroup) == 100);

static_assert(sizeof(ListHeader) == 1100);
static_assert(offsetof(ListHeader, Subtitle) == 62);
static_assert(offsetof(ListHeader, Date) == 124);
static_assert(offsetof(ListHeader, Place) == 186);
static_assert(offsetof(ListHeader, Discipline) == 248);
static_assert(offsetof(ListHeader, Practice) == 348);
static_assert(offsetof(ListHeader, BowCheck) == 438);
static_assert(offsetof(ListHeader, StartTime) == 528);
static_assert(offsetof(ListHeader, ExtraText) == 618);

enum ArcherStatus : int32_t { StatusEmpty = 0, StatusRegistered = 1, StatusPresent = 2 };
