// The report of a compute request: the answer box and the three value labels,
// over one request and over two in a row.

#include "computewindow.h"
#include "programtexts.h"
#include "testtables.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The answer box, then the labels for N, the start radius and the radius found.
QStringList shown(const ComputeWindow &window)
{
    return {window.answer(), window.vertexCount(), window.startRadius(), window.radiusFound()};
}

struct ReportRow : NamedRow
{
    QStringList answers;
    QStringList shown;
};

class AcceptedReport : public testing::TestWithParam<ReportRow>
{
};

TEST_P(AcceptedReport, ShowsClosingTextAndValues)
{
    const ReportRow &row = GetParam();
    ComputeWindow window;
    RequestDialogs dialogs(window, row.answers);

    window.clickCompute();

    EXPECT_EQ(shown(window), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Report, AcceptedReport,
    testing::Values(
        ReportRow{"firstTrialShowsStartRadiusTwice", {"2.72", "5"}, {texts::closing, "5", "2.72", "2.72"}},
        ReportRow{"laterTrialShowsShortestTextOfRadius", {"2.8", "5"}, {texts::closing, "5", "2.8", "2.68"}},
        ReportRow{"threeSidesRuleShowsRequestedCount", {"1.5", "4"}, {texts::closing, "4", "1.5", "1.5"}},
        ReportRow{"valuesAsReadNotAsTyped", {"02.720", "4.6"}, {texts::closing, "5", "2.72", "2.72"}}),
    RowName());

class SecondRequest : public testing::TestWithParam<ReportRow>
{
};

// After an accepted request from 2.72 with 5 vertices.
TEST_P(SecondRequest, WritesLabelsOnlyWhenAccepted)
{
    const ReportRow &row = GetParam();
    ComputeWindow window;
    RequestDialogs dialogs(window, {"2.72", "5"});
    window.clickCompute();
    ASSERT_EQ(shown(window), (QStringList{texts::closing, "5", "2.72", "2.72"}));

    dialogs.addInputs(row.answers);
    window.clickCompute();

    EXPECT_EQ(shown(window), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Report, SecondRequest,
    testing::Values(
        ReportRow{"noSolutionKeepsEarlierValues", {"2.7", "5"}, {texts::noSolution, "5", "2.72", "2.72"}},
        ReportRow{"acceptedOverwritesAllThree", {"1.5", "4"}, {texts::closing, "4", "1.5", "1.5"}}),
    RowName());

} // namespace
