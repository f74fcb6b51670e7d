// The compute driver: one request from the command line, printed as JSON.

#include "programtexts.h"
#include "testtables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One run of the driver: its command-line arguments and the complete JSON object it must print.
struct DriverRow : NamedRow
{
    QStringList arguments;
    QJsonObject printed;
};

class ComputeDriver : public testing::TestWithParam<DriverRow>
{
};

TEST_P(ComputeDriver, PrintsTheRequestAsJson)
{
    const DriverRow &row = GetParam();
    QProcess driver;
    driver.start(QStringLiteral(COMPUTE_DRIVER), row.arguments);
    // False if the driver fails to start or runs past 60 seconds, which ends the test before any
    // exit status or output is read.
    ASSERT_TRUE(driver.waitForFinished(60000));
    ASSERT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 0);

    QJsonParseError error;
    const QJsonDocument printed = QJsonDocument::fromJson(driver.readAllStandardOutput(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Whole maps are compared, so a missing or extra key fails too.
    EXPECT_EQ(printed.object().toVariantMap(), row.printed.toVariantMap());
}

// Only the messages vary between rows. The accepted radius rounds to 3, giving ticks -3 to 3: 7
// numbers on each of two axes make 14 prints, and 7 grid lines plus 2 axes leave 165 of the 174
// lines for the 33 trials.
QJsonObject acceptedThreeFive(const QStringList &messages)
{
    return {
        {"answer", texts::closing},
        {"vertices", "5"},
        {"start", "3"},
        {"radius", "2.6800003"},
        {"trials", 33},
        {"points", 374960},
        {"lines", 174},
        {"prints", 14},
        {"messages", QJsonArray::fromStringList(messages)},
    };
}

// In the last row 40000 is refused with one message, then 3 and 5 are read as usual.
INSTANTIATE_TEST_SUITE_P(
    Driver, ComputeDriver,
    testing::Values(DriverRow{"acceptedRequest", {"3", "5"}, acceptedThreeFive({})},
                    DriverRow{"scalarPathPrintsTheSame", {"--scalar", "3", "5"}, acceptedThreeFive({})},
                    DriverRow{"refusedStartRadiusTakesNextArgument", {"40000", "3", "5"},
                              acceptedThreeFive({texts::startRadiusOutOfRange})}),
    RowName());

} // namespace
