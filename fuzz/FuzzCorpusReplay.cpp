#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Every input of the target's corpus through its entry point, which stops
// the process on a broken rule: what a fuzz run found once stays mended.
TEST(FuzzCorpus, EveryInputRunsThrough)
{
    const QFileInfoList inputs = QDir(QStringLiteral(QUENBRIDGE_FUZZ_CORPUS)).entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(inputs.isEmpty()) << QUENBRIDGE_FUZZ_CORPUS;
    for (const QFileInfo& input : inputs) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << input.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(input.fileName().toStdString());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    }
}
