// The main of every GoogleTest binary: the program's runtime on the offscreen
// platform unless a test is run under a real display on purpose.

#include "resources.h"
#include "runtime.h"

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    resources::initialise();
    forms::Runtime runtime(argc, argv, {QStringLiteral("Вписанный многоугольник"), QStringLiteral("1.00"),
                                        QStringLiteral(":/resources/icon.ico")});
    return RUN_ALL_TESTS();
}
