// Runs one compute request on the real main window under the offscreen
// platform, answering its boxes from the command line, and prints what it
// showed as one line of JSON.

#include "commandbutton.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "label.h"
#include "picturebox.h"
#include "recordingobserver.h"
#include "programinfo.h"
#include "runtime.h"
#include "scripteddialogs.h"
#include "textbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] =
    "usage: compute_driver [--scalar] START VERTICES [VERTICES ...]\n"
    "\n"
    "Clicks \"Вычисления\" once on the main window (offscreen) and answers its input\n"
    "boxes from the arguments, in order: the first argument answers the start radius\n"
    "question, each later one the next question asked. A start radius that is refused\n"
    "is asked for again, so the next argument is taken as the new start radius before\n"
    "the vertex counts; a refused vertex count takes the next argument likewise.\n"
    "Every message box is answered with OK.\n"
    "\n"
    "--scalar walks the circles one point after another, as on a processor\n"
    "without vector instructions; what is printed stays the same.\n"
    "\n"
    "Prints one line of JSON: answer, vertices, start, radius (the texts of txt1,\n"
    "lbl4, lbl6, lbl1), trials (clears of the plot), points, lines and prints (drawing\n"
    "calls on the plot) and messages (the prompts of the message boxes, in order).\n"
    "Exit status 0 when the request ran to its end, 1 when a runtime error ended the\n"
    "program, 2 when the arguments ran out before the request ended.\n";

} // namespace

int main(int argc, char *argv[])
{
    // Recognised only as the sole argument.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    const bool scalar = argc > 1 && std::strcmp(argv[1], "--scalar") == 0;
    const int firstAnswer = scalar ? 2 : 1;
    // A start radius and at least one vertex count are required. With --scalar they begin at
    // argument 2, so argc must be at least 4.
    if (argc < firstAnswer + 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Has to precede the runtime, because Qt reads the variable when its application object is
    // created. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Runtime runtime(argc, argv, programInfo());

    QStringList answers;
    // Kept as text in the order given, so refused input such as a word can be tried as well.
    for (int i = firstAnswer; i < argc; ++i)
        answers << QString::fromLocal8Bit(argv[i]);
    forms::Session &session = runtime.session();
    ScriptedDialogs dialogs(session.dialogs(), answers);

    // Declared before frm1, which keeps a reference to it; locals are destroyed in reverse order,
    // so the reference stays valid for the window's whole life.
    forms::FormRef<Frm2> frm2(session);
    Frm1 frm1(session, frm2);
    // Only the instruction set is given; faultAtPoint keeps its default of -1, and points count
    // from 0, so no fault is staged.
    frm1.setWalkOptions({scalar ? forms::Instructions::Baseline : forms::Instructions::Fastest});
    frm1.showForm();
    auto *picGraph = frm1.control<forms::PictureBox>(QStringLiteral("picGraph"));
    // Attached after the window is shown and before the click, so that the counts cover the
    // request. Counts alone are kept, since a search may draw a great many points.
    RecordingObserver drawing(*picGraph, RecordingObserver::Keep::CountsOnly);

    // The click handler runs the whole request before it returns, so the labels and counts read
    // below are final.
    frm1.control<forms::CommandButton>(QStringLiteral("cmd1"))->click();

    // The texts are taken from the controls as displayed, not from the window's numbers, so the
    // output also reflects how the values were formatted.
    const QJsonObject result{
        {QStringLiteral("answer"), frm1.control<forms::TextBox>(QStringLiteral("txt1"))->boxText()},
        {QStringLiteral("vertices"), frm1.control<forms::Label>(QStringLiteral("lbl4"))->caption()},
        {QStringLiteral("start"), frm1.control<forms::Label>(QStringLiteral("lbl6"))->caption()},
        {QStringLiteral("radius"), frm1.control<forms::Label>(QStringLiteral("lbl1"))->caption()},
        {QStringLiteral("trials"), drawing.clears},
        {QStringLiteral("points"), drawing.points},
        {QStringLiteral("lines"), drawing.lines},
        {QStringLiteral("prints"), drawing.prints},
        {QStringLiteral("messages"), QJsonArray::fromStringList(dialogs.messagePrompts())},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    // A Yes to the exit question cannot be the cause here: the driver clicks only cmd1, whose
    // handler never asks it.
    return session.hasEnded() ? 1 : 0;
}
