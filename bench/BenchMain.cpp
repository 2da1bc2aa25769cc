#include "RatioReporter.h"
#include "ShopFixture.h"

#include "Platform/WebEngineSetup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Screens are measured offscreen unless told otherwise, with settings that never reach the user's own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    WebEngineSetup::prepareBeforeApplication();
    QApplication app(argc, argv);
    const WebEngineSetup::PageRelease webPages;

    // "--write-store=<path>": writes the benchmarks' shop as a store to try
    // the application on, and runs nothing else.
    constexpr const char* kWriteStore = "--write-store=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWriteStore, std::strlen(kWriteStore)) == 0) {
            const QString path = QString::fromLocal8Bit(argv[i] + std::strlen(kWriteStore));
            const bool written = ShopFixture::writeStore(path);
            std::fprintf(stderr, written ? "Wrote %s\n" : "Not written (exists or unwritable): %s\n",
                         path.toLocal8Bit().constData());
            return written ? 0 : 1;
        }
    }

    // "--shop=<path>": runs on a shop written earlier with --write-store
    // instead of building one (a profiler makes building take long).
    constexpr const char* kShop = "--shop=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kShop, std::strlen(kShop)) == 0)
            ShopFixture::useWritten(QString::fromLocal8Bit(argv[i] + std::strlen(kShop)));
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
