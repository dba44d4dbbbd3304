#pragma once
// A core file that reaches up: the layer check must name line 4.
#include "platform/Seam.h"
#include "main/Top.h"
