#pragma once
// Stand-in for the output layer's column layout until it is merged; removed then.
#include <cstdint>

struct ListLayout {
    int32_t ColumnCount;
    int32_t FontIndex;
    int32_t FontSize;
    int32_t ColumnStart[15];
    int32_t ColumnLength[15];
    int32_t ColumnX[15];
    int32_t ColumnWidth[15];
    wchar_t ColumnAlign[16];
};

extern ListLayout ActiveListLayout;
