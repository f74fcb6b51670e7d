// The input stage of a compute request: reading the two answers, the warnings
// and the questions asked again, and the plot's scale set from the start radius.

#include "computewindow.h"
#include "programtexts.h"
#include "recordingobserver.h"
#include "scripteddialogs.h"
#include "testtables.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using Kind = forms::DrawingCall::Kind;

// The asked questions and shown messages of one request, with the scale calls it made.
struct Request
{
    QStringList prompts;
    QStringList messagePrompts;
    std::vector<ShownMessage> messages;
    std::vector<forms::DrawingCall> scales;
    QString vertexCount;
    QString answer;
};

Request compute(const QStringList &answers)
{
    ComputeWindow window;
    RequestDialogs dialogs(window, answers);
    RecordingObserver drawing(window.plot());
    window.clickCompute();
    std::vector<forms::DrawingCall> scales;
    std::copy_if(drawing.calls.begin(), drawing.calls.end(), std::back_inserter(scales),
                 [](const forms::DrawingCall &call) { return call.kind == Kind::Scale; });
    return {dialogs.inputPrompts, dialogs.messagePrompts(), dialogs.messages, scales, window.vertexCount(), window.answer()};
}

// Every warning is an OK-only box with the program's title; a runtime error's
// report would show up here too, with its own style and title.
void expectPlainWarnings(const std::vector<ShownMessage> &messages)
{
    for (const ShownMessage &message : messages) {
        EXPECT_EQ(message.style, 0) << message.prompt.toStdString();
        EXPECT_EQ(message.title, texts::messageTitle) << message.prompt.toStdString();
    }
}

QStringList repeated(const QString &text, qsizetype times)
{
    QStringList list;
    for (qsizetype i = 0; i < times; ++i)
        list << text;
    return list;
}

// ---- Start radius ------------------------------------------------------------

struct StartRadiusRow : NamedRow
{
    QStringList startAnswers; // all but the last are refused
    float radius;
};

class StartRadius : public testing::TestWithParam<StartRadiusRow>
{
};

// The scale shows the start radius as read: (-R0, R0) to (R0, -R0), set once.
TEST_P(StartRadius, IsReadAndSetsTheScaleOnce)
{
    const StartRadiusRow &row = GetParam();
    const Request request = compute(row.startAnswers + QStringList{QStringLiteral("5")});

    const qsizetype refused = row.startAnswers.size() - 1;
    EXPECT_EQ(request.prompts,
              repeated(texts::startRadiusPrompt, row.startAnswers.size()) + QStringList{texts::vertexCountPrompt});
    EXPECT_EQ(request.messagePrompts, repeated(texts::startRadiusOutOfRange, refused));
    expectPlainWarnings(request.messages);
    ASSERT_EQ(request.scales.size(), 1u);
    const forms::DrawingCall &scale = request.scales.front();
    EXPECT_EQ(scale.x1, -row.radius);
    EXPECT_EQ(scale.y1, row.radius);
    EXPECT_EQ(scale.x2, row.radius);
    EXPECT_EQ(scale.y2, -row.radius);
}

// Every row ends after one trial, most with the no-solution text.
INSTANTIATE_TEST_SUITE_P(
    Input, StartRadius,
    testing::Values(
        StartRadiusRow{"commaIsNoDecimalPoint", {"2,68"}, 2.0f},
        StartRadiusRow{"pointReadsAsSingle", {"2.68"}, 2.68f},
        StartRadiusRow{"textThatIsNoNumberIsZero", {"abc"}, 0.0f},
        StartRadiusRow{"emptyOrCancelIsZero", {""}, 0.0f},
        StartRadiusRow{"negativeTakenAndFlipsTheScale", {"-3"}, -3.0f},
        StartRadiusRow{"lowestOfTheRangeTaken", {"-32766.5"}, -32766.5f},
        StartRadiusRow{"aboveTheRangeAskedAgain", {"32766.51", "2"}, 2.0f},
        StartRadiusRow{"belowTheRangeAskedAgain", {"-32766.51", "2"}, 2.0f},
        StartRadiusRow{"infinityAskedAgain", {"1e999", "2"}, 2.0f},
        StartRadiusRow{"negativeInfinityAskedAgain", {"-1e999", "2"}, 2.0f},
        StartRadiusRow{"askedAgainAsOftenAsRefused", {"40000", "1e999", "2"}, 2.0f}),
    RowName());

// ---- Vertex count --------------------------------------------------------------

struct VertexCountRow : NamedRow
{
    QStringList countAnswers; // all but the last are refused
    QStringList warnings;
    QString answer;      // txt1 at the end
    QString vertexCount; // lbl4 at the end
};

class VertexCount : public testing::TestWithParam<VertexCountRow>
{
};

// Start radius 1.5 is accepted with four vertices and has no solution with more,
// so the label tells which count was taken.
TEST_P(VertexCount, IsRoundedAndAskedAgainWhenOutOfRange)
{
    const VertexCountRow &row = GetParam();
    const Request request = compute(QStringList{QStringLiteral("1.5")} + row.countAnswers);

    EXPECT_EQ(request.prompts,
              QStringList{texts::startRadiusPrompt} + repeated(texts::vertexCountPrompt, row.countAnswers.size()));
    EXPECT_EQ(request.messagePrompts, row.warnings);
    expectPlainWarnings(request.messages);
    EXPECT_EQ(request.answer, row.answer);
    EXPECT_EQ(request.vertexCount, row.vertexCount);
}

INSTANTIATE_TEST_SUITE_P(
    Input, VertexCount,
    testing::Values(
        VertexCountRow{"halfRoundsUpToEven", {"3.5"}, {}, texts::closing, "4"},
        VertexCountRow{"halfRoundsDownToEven", {"4.5"}, {}, texts::closing, "4"},
        VertexCountRow{"halfRoundingBelowFourWarns", {"2.5", "4"}, {texts::tooFewVertices}, texts::closing, "4"},
        VertexCountRow{"minusHalfRoundsToZeroAndWarns", {"-0.5", "4"}, {texts::tooFewVertices}, texts::closing, "4"},
        VertexCountRow{"negativeWarnsWithoutOverflow", {"-7", "4"}, {texts::tooFewVertices}, texts::closing, "4"},
        VertexCountRow{"emptyOrCancelWarns", {"", "4"}, {texts::tooFewVertices}, texts::closing, "4"},
        VertexCountRow{"everyRefusalWarnsAgain", {"3", "0", "4"},
                       {texts::tooFewVertices, texts::tooFewVertices}, texts::closing, "4"},
        VertexCountRow{"highestTaken", {"255"}, {}, texts::noSolution, ""},
        VertexCountRow{"roundsDownToHighestTaken", {"255.4"}, {}, texts::noSolution, ""},
        VertexCountRow{"halfAboveHighestWarns", {"255.5", "4"}, {texts::tooManyVertices}, texts::closing, "4"},
        VertexCountRow{"aboveHighestWarnsWithoutOverflow", {"256", "4"}, {texts::tooManyVertices}, texts::closing, "4"},
        VertexCountRow{"infinityWarns", {"1e999", "4"}, {texts::tooManyVertices}, texts::closing, "4"},
        VertexCountRow{"bothWarningsInOneRequest", {"256", "2", "4"},
                       {texts::tooManyVertices, texts::tooFewVertices}, texts::closing, "4"}),
    RowName());

// ---- What a new request leaves of the last one --------------------------------

// Notes what the window shows whenever a question is asked.
class WatchingDialogs : public RequestDialogs
{
public:
    explicit WatchingDialogs(ComputeWindow &window) : RequestDialogs(window), window(window) {}

    QString inputBox(const QString &prompt, const QString &title) override
    {
        seen.push_back({window.answer(), window.vertexCount(), window.startRadius(), window.radiusFound()});
        return RequestDialogs::inputBox(prompt, title);
    }

    std::vector<QStringList> seen;

private:
    const ComputeWindow &window;
};

TEST(NewRequest, EmptiesTheAnswerBoxBeforeAskingAndKeepsTheLabels)
{
    ComputeWindow window;
    WatchingDialogs dialogs(window);
    dialogs.addInputs({"2.72", "5"});
    window.clickCompute();
    ASSERT_EQ(window.answer(), texts::closing);

    dialogs.addInputs({"1.5", "4"});
    window.clickCompute();

    ASSERT_EQ(dialogs.seen.size(), 4u);
    EXPECT_EQ(dialogs.seen[2], (QStringList{"", "5", "2.72", "2.72"}));
}

} // namespace
