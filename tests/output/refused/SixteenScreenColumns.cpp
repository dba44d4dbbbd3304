// Must not compile: a list table of more columns than a printed line has, shown only on the
// screen (no printer layout is made of it). The ctest entry that builds this file passes only
// when the compiler refuses it with the table's own message.
#include "output/ListColumns.h"

namespace {

struct Row {
    long long number = 0;
};

ListValue Number(const Row& r) { return NumberValue(r.number); }

const ListColumn<Row> SixteenColumns[] = {
    {L"1", 1, Whole(0, 3), {}, Number},
    {L"2", 1, Whole(1, 3), {}, Number},
    {L"3", 1, Whole(1, 3), {}, Number},
    {L"4", 1, Whole(1, 3), {}, Number},
    {L"5", 1, Whole(1, 3), {}, Number},
    {L"6", 1, Whole(1, 3), {}, Number},
    {L"7", 1, Whole(1, 3), {}, Number},
    {L"8", 1, Whole(1, 3), {}, Number},
    {L"9", 1, Whole(1, 3), {}, Number},
    {L"10", 1, Whole(1, 3), {}, Number},
    {L"11", 1, Whole(1, 3), {}, Number},
    {L"12", 1, Whole(1, 3), {}, Number},
    {L"13", 1, Whole(1, 3), {}, Number},
    {L"14", 1, Whole(1, 3), {}, Number},
    {L"15", 1, Whole(1, 3), {}, Number},
    {L"16", 1, Whole(1, 3), {}, Number},
};

}  // namespace

std::wstring SixteenColumnsOnTheScreen() { return ColumnLine<Row>(SixteenColumns, Row{7}); }
