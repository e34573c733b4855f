// The main of every benchmark program: the windows need an application, and
// offscreen is enough to measure them. They get the program's look (its
// style above all), as the program's windows do: the toolkit's default style
// paints, and so costs, otherwise.
#include "look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bindsmith::applyApplicationLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
