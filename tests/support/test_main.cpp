// The main of every GoogleTest binary: the program's runtime on the offscreen
// platform unless a test is run under a real display on purpose.

#include "programinfo.h"
#include "runtime.h"

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    forms::Runtime runtime(argc, argv, programInfo());
    return RUN_ALL_TESTS();
}
