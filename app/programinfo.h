#pragma once
// The program's title, version text and icon for the runtime; asking for them
// registers the program's resources, where the icon and the picture live.

#include "runtime.h"

forms::ProgramInfo programInfo();
