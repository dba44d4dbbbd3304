#pragma once
// A form may use the core of every area, but not the forms of an area above its own.
#include "export/Core.h"
#include "print/forms/Higher.h"
#include "entry/forms/Sibling.h"
#include "platform/qt/Widget.h"
