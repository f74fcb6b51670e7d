#include "programinfo.h"
#include "qtprinters.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

// The tests' main starts the runtime with programInfo(), as the program does;
// the text it derives from the project version 1.0.0.0 must stay "1.00".
TEST(ProgramInfo, VersionTextIsMajorDotTwoDigitMinor)
{
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
}
