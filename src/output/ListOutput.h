#pragma once
// The single entry of the output layer: every list is a sequence of ListOutput calls
// between ListOpOpen and ListOpClose, sent to the medium of OutputMedium (screen, printer,
// list file). The list code builds its lines with wide printf formats.
#include "data/Records.h"

#include <cstdint>

enum ListOp : int {
    ListOpOpen = 0,
    ListOpLine = 1,
    ListOpPageBreak = 2,
    ListOpKeepTogether = 3,
    ListOpEndBlock = 5,
    ListOpClose = 6,
    ListOpLineAlt = 7,
    ListOpRule = 8,
};

void ListOutput(const wchar_t* line, int arg, int op);
int ListPageControl(int n);
void PrintListHeader(int mode, const ListHeader* header);

extern int32_t OutputOpen;
extern int32_t PrintLineNo;
extern int32_t PrintLinesPerPage;
extern int32_t PrintLineHeight;
