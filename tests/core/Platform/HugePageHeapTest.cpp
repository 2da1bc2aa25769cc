#include "Platform/HugePageHeap.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <link.h>

namespace {

constexpr std::string_view kOnRequest = "always [madvise] never\n";

bool kernelGivesHugePagesOnRequest()
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return setting.open(QIODevice::ReadOnly) && setting.readAll().contains("[madvise]");
}

// The dynamic loader this test runs under, as the loader lists itself.
QString dynamicLoader()
{
    QString loader;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (name.contains(QStringLiteral("/ld-linux")))
                *static_cast<QString*>(found) = name;
            return 0;
        },
        &loader);
    return loader;
}

// The probe's two lines: whether it started again, and what its child saw.
QStringList runProbe(const QStringList& command, const std::optional<QString>& callerTunables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    environment.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (callerTunables)
        environment.insert(QStringLiteral("GLIBC_TUNABLES"), *callerTunables);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(command.first(), command.mid(1));
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromLocal8Bit(probe.readAllStandardError())};
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}

TEST(HugePageHeap, AsksForHugePagesOnlyWhenTheKernelGivesThemOnRequestAndNobodyElseChose)
{
    using HugePageHeap::Launch;
    struct Case {
        Launch launch;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {{std::nullopt, kOnRequest, "", true, false}, "glibc.malloc.hugetlb=1"},
        {{"", kOnRequest, "", true, false}, "glibc.malloc.hugetlb=1"},
        {{"glibc.malloc.tcache_count=0", kOnRequest, "", true, false},
         "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        // The user's own choice, even a refusal.
        {{"glibc.malloc.hugetlb=0", kOnRequest, "", true, false}, std::nullopt},
        // The kernel gives them anyway, never, or the setting cannot be read.
        {{std::nullopt, "[always] madvise never\n", "", true, false}, std::nullopt},
        {{std::nullopt, "always madvise [never]\n", "", true, false}, std::nullopt},
        {{std::nullopt, "", "", true, false}, std::nullopt},
        // Another allocator, a memory checker or a profiler.
        {{std::nullopt, kOnRequest, "/usr/lib/x86_64-linux-gnu/libjemalloc.so.2", true, false}, std::nullopt},
        // Started through the loader by hand: /proc/self/exe is the loader.
        {{std::nullopt, kOnRequest, "", false, false}, std::nullopt},
        // A debugger would meet main() twice.
        {{std::nullopt, kOnRequest, "", true, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.launch.tunables.value_or("(unset)")) + " | " + std::string(c.launch.kernelSetting)
                     + " | " + std::string(c.launch.preloaded) + " | " + std::to_string(c.launch.startedAsItsOwnFile)
                     + std::to_string(c.launch.traced));
        EXPECT_EQ(HugePageHeap::tunablesToStartWith(c.launch), c.expected);
    }
}

TEST(HugePageHeap, ChildrenSeeTheCallersEnvironmentAndTheLoaderStartsTheProgramOnce)
{
    const QString probe = QStringLiteral(QUENBRIDGE_HUGE_PAGE_PROBE);
    const QString again = kernelGivesHugePagesOnRequest() ? QStringLiteral("startedAgain=1")
                                                          : QStringLiteral("startedAgain=0");
    EXPECT_EQ(runProbe({probe}, std::nullopt), (QStringList{again, QStringLiteral("child=(unset)|(none)")}));
    EXPECT_EQ(runProbe({probe}, QString()), (QStringList{again, QStringLiteral("child=|(none)")}));
    EXPECT_EQ(runProbe({probe}, QStringLiteral("glibc.malloc.tcache_count=0")),
              (QStringList{again, QStringLiteral("child=glibc.malloc.tcache_count=0|(none)")}));
    EXPECT_EQ(runProbe({probe}, QStringLiteral("glibc.malloc.hugetlb=0")),
              (QStringList{QStringLiteral("startedAgain=0"), QStringLiteral("child=glibc.malloc.hugetlb=0|(none)")}));

    const QString loader = dynamicLoader();
    ASSERT_FALSE(loader.isEmpty());
    EXPECT_EQ(runProbe({loader, probe}, std::nullopt),
              (QStringList{QStringLiteral("startedAgain=0"), QStringLiteral("child=(unset)|(none)")}));
}
