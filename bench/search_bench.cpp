// Measures whole compute requests on the real main window (offscreen): the
// search with its drawing on the plot canvas, and the same search with the
// drawing switched off, to show what the drawing costs.

#include "canvas.h"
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

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

struct Case
{
    const char *start;
    const char *vertices;
};

struct Run
{
    double seconds;
    int frames;
    long peakKib;
};

// The resident set's high-water mark, in KiB.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets the next reading show the peak of what follows, not of the set-up.
void resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void click(Frm1 &window, ScriptedDialogs &dialogs, const Case &c)
{
    dialogs.addInputs({QString::fromLatin1(c.start), QString::fromLatin1(c.vertices)});
    window.control<forms::CommandButton>(QStringLiteral("cmd1"))->click();
}

long long countPoints(Frm1 &window, ScriptedDialogs &dialogs, const Case &c)
{
    auto *plot = window.control<forms::PictureBox>(QStringLiteral("picGraph"));
    RecordingObserver counter(*plot, RecordingObserver::Keep::CountsOnly);
    click(window, dialogs, c);
    return counter.points;
}

Run timedRun(Frm1 &window, ScriptedDialogs &dialogs, const Case &c, bool drawing)
{
    auto *plot = window.control<forms::PictureBox>(QStringLiteral("picGraph"));
    plot->setDrawingEnabled(drawing);
    const int framesBefore = plot->canvas().framesShown();
    resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    click(window, dialogs, c);
    const double seconds = clock.nsecsElapsed() / 1e9;
    plot->setDrawingEnabled(true);
    return {seconds, plot->canvas().framesShown() - framesBefore, peakResidentKib()};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Runtime runtime(argc, argv, programInfo());
    forms::Session &session = runtime.session();
    ScriptedDialogs dialogs(session.dialogs());
    forms::FormRef<Frm2> frm2(session);
    Frm1 window(session, frm2);
    window.showForm();
    QCoreApplication::processEvents();

    double ratio = 0;
    for (const Case &c : {Case{"100", "5"}, Case{"10", "5"}}) {
        const long long points = countPoints(window, dialogs, c);
        const long beforeKib = peakResidentKib();
        const Run drawn = timedRun(window, dialogs, c, true);
        const Run bare = timedRun(window, dialogs, c, false);
        const QString radius = window.control<forms::Label>(QStringLiteral("lbl1"))->caption();
        std::printf("start %s, %s vertices: radius %s, %lld points\n", c.start, c.vertices,
                    qPrintable(radius), points);
        std::printf("  drawing on:  %.3f s, %.1f M points/s, %d frames, %.1f frames/s, peak RSS %ld KiB before, %ld KiB during\n",
                    drawn.seconds, points / drawn.seconds / 1e6, drawn.frames, drawn.frames / drawn.seconds,
                    beforeKib, drawn.peakKib);
        std::printf("  drawing off: %.3f s, %.1f M points/s, peak RSS %ld KiB during\n",
                    bare.seconds, points / bare.seconds / 1e6, bare.peakKib);
        if (ratio == 0)
            ratio = drawn.seconds / bare.seconds;
    }
    std::printf("time with drawing / time without, start 100: %.2f\n", ratio);
    return 0;
}
