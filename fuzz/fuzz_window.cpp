// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the fuzz targets that drive the main window: the window is made
// once, before the first input, so that no input is charged with making it.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    mainWindow();
    return 0;
}
