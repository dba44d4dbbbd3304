#pragma once
// The column layout record of printed lists and the active one.
#include "output/ListOutput.h"
