// Measures whole compute requests on the real main window (offscreen) against
// a plain scalar walk of the same search run here, in the same process: the
// request with its drawing, without it, and on the baseline path.
//
//   search_bench [--json]
//
// --json prints one JSON line per case instead of readable text.

#include "commandbutton.h"
#include "computerequest.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "label.h"
#include "picturebox.h"
#include "programinfo.h"
#include "runtime.h"
#include "scripteddialogs.h"
#include "session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Both values stay text because they answer the input boxes; the plain walk parses the same text,
// so both sides start from one input.
struct Case
{
    const char *start;
    const char *vertices;
};

// What the plain walk found: the figures every run of the case must match.
struct Search
{
    long long trials = 0;
    long long points = 0;
    float radius = 0;
};

// The search with nothing but its arithmetic: two double square roots a
// point, no drawing, no floating-point status. The benchmark's yardstick.
Search plainSearch(float start, int vertices)
{
    const float up = 0.001f;
    const float down = static_cast<float>(-0.001);
    Search search;
    float next = start;
    // The last accepted point carries over from one trial to the next; only the count k starts
    // again.
    float lastX = -start;
    float lastY = 0;
    for (;;) {
        ++search.trials;
        const float radius = next;
        // The step is taken in double and narrowed back to float, because the radius found here is
        // later compared with the window's for exact equality.
        next = static_cast<float>(double(next) - 0.01);
        int k = 1;
        float x = 0;
        float h = 0;
        bool abandoned = false;
        for (int half = 0; half < 2 && !abandoned; ++half) {
            const float step = half == 0 ? up : down;
            const float bound = half == 0 ? radius : -radius;
            // The upper half runs from -radius to radius, the lower half back. Each sum is rounded
            // to float: near 32766.5 floats lie about 0.00195 apart, so adding 0.001 still reaches
            // the next one, while beyond 32768 it would round back to the same x and the loop
            // would not end.
            for (x = half == 0 ? -radius : radius; half == 0 ? x <= bound : x >= bound;
                 x = static_cast<float>(double(x) + double(step))) {
                ++search.points;
                // A product of two floats is exact in double and x stays within the radius, so the
                // root never gets a negative argument.
                h = static_cast<float>(std::sqrt(double(radius) * radius - double(x) * x));
                const float y = half == 0 ? h : -h;
                const double dy = double(y) - lastY;
                const double dx = double(x) - lastX;
                // With k = 1 a distance of 0.995 from the last accepted point is enough, with k =
                // 2 it takes 1.995, so every further side is one unit longer.
                if (double(k) - std::sqrt(dy * dy + dx * dx) > 0.005)
                    continue;
                // k - 1 points are accepted at any time. With 5 vertices the sixth acceptance
                // makes k 7, 7 - 2 equals 5, and this radius is given up for the next smaller one.
                if (++k - 2 == vertices) {
                    abandoned = true;
                    break;
                }
                lastX = x;
                lastY = y;
            }
        }
        if (abandoned)
            continue;
        // By now next holds the following radius, 0.01 below the current one, and the gap is
        // measured against that.
        const float gap = static_cast<float>(std::fabs(std::fabs(double(lastX)) - double(next)));
        if ((k - 1 == vertices && 0.01f > gap) || (k == 4 && vertices == 4)) {
            search.radius = radius;
            return search;
        }
        // Fewer points than vertices fitted, so the search ends with the radius left at 0. When
        // the count fits but the gap is too wide, the loop goes on with the next radius.
        if (vertices > k - 1)
            return search;
    }
}

// The resident set's high-water mark, in KiB.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   5120 kB": without its six-character label and the padding, the
    // number comes first.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets the next reading show the peak of what follows, not of the set-up.
void resetPeakResident()
{
    // Writing 5 makes Linux lower the recorded peak to the current resident size. If the file
    // cannot be opened, the old peak stands and only growth beyond it shows.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

struct Run
{
    double seconds;
    int frames;
    long growthKib;
    QString radius;
};

// The window is given frm2, so it must be declared after it: members are built in this order and
// destroyed in reverse.
class Bench
{
public:
    explicit Bench(forms::Session &session) : dialogs(session.dialogs()), frm2(session), window(session, frm2)
    {
        window.showForm();
        // Handles the events of the first showing now, so that they do not count in the first
        // measurement.
        QCoreApplication::processEvents();
    }

    Run request(const Case &c, forms::Instructions path, bool drawing)
    {
        auto *plot = window.control<forms::PictureBox>(QStringLiteral("picGraph"));
        window.setWalkOptions({path, -1});
        plot->setDrawingEnabled(drawing);
        dialogs.addInputs({QString::fromLatin1(c.start), QString::fromLatin1(c.vertices)});
        const int framesBefore = plot->canvas().framesShown();
        resetPeakResident();
        const long before = peakResidentKib();
        QElapsedTimer clock;
        clock.start();
        window.control<forms::CommandButton>(QStringLiteral("cmd1"))->click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        plot->setDrawingEnabled(true);
        return {seconds, plot->canvas().framesShown() - framesBefore, peakResidentKib() - before,
                window.control<forms::Label>(QStringLiteral("lbl1"))->caption()};
    }

private:
    ScriptedDialogs dialogs;
    forms::FormRef<Frm2> frm2;
    Frm1 window;
};

double secondsOf(const auto &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool json = argc > 1 && std::strcmp(argv[1], "--json") == 0;
    // Qt reads this when the application object is created, so it must be set before the runtime
    // is built; a platform chosen outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Runtime runtime(argc, argv, programInfo());
    Bench bench(runtime.session());

    int status = 0;
    for (const Case &c : {Case{"100", "5"}, Case{"1000", "5"}, Case{"10000", "5"}, Case{"32766.5", "5"}}) {
        Search plain;
        const double kernel = secondsOf([&] { plain = plainSearch(std::strtof(c.start, nullptr), std::atoi(c.vertices)); });
        const Run drawn = bench.request(c, forms::Instructions::Fastest, true);
        const Run bare = bench.request(c, forms::Instructions::Fastest, false);
        const Run scalar = bench.request(c, forms::Instructions::Baseline, true);
        // Nine significant digits are enough to tell any two floats apart.
        const QString radius = QString::number(plain.radius, 'g', 9);
        for (const Run &run : {drawn, bare, scalar}) {
            // Compared as floats without tolerance. A mismatch makes the exit status 1, but the
            // figures are still printed and the remaining cases still run.
            if (run.radius.toFloat() != plain.radius) {
                std::fprintf(stderr, "start %s: the request found %s, the plain walk %s\n", c.start,
                             qPrintable(run.radius), qPrintable(radius));
                status = 1;
            }
        }
        if (json) {
            const QJsonObject line{
                {QStringLiteral("start"), std::atof(c.start)},
                {QStringLiteral("vertices"), std::atoi(c.vertices)},
                {QStringLiteral("trials"), plain.trials},
                {QStringLiteral("points"), plain.points},
                {QStringLiteral("radius"), drawn.radius},
                {QStringLiteral("drawn_s"), drawn.seconds},
                {QStringLiteral("bare_s"), bare.seconds},
                {QStringLiteral("scalar_drawn_s"), scalar.seconds},
                {QStringLiteral("kernel_s"), kernel},
                {QStringLiteral("frames_per_s"), drawn.frames / drawn.seconds},
                {QStringLiteral("rss_growth_kib"), qint64(drawn.growthKib)},
            };
            std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        } else {
            std::printf("start %s, %s vertices: radius %s, %lld trials, %lld points\n", c.start, c.vertices,
                        qPrintable(drawn.radius), plain.trials, plain.points);
            std::printf("  plain scalar walk:     %7.3f s\n", kernel);
            std::printf("  drawn:                 %7.3f s  %5.2f x plain, %.0f frames/s, +%ld KiB resident\n",
                        drawn.seconds, drawn.seconds / kernel, drawn.frames / drawn.seconds, drawn.growthKib);
            std::printf("  not drawn:             %7.3f s  %5.2f x plain\n", bare.seconds, bare.seconds / kernel);
            std::printf("  baseline path, drawn:  %7.3f s  %5.2f x plain, %.0f frames/s\n", scalar.seconds,
                        scalar.seconds / kernel, scalar.frames / scalar.seconds);
        }
        // Shows each case as soon as it is done, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    return status;
}
