#include "BenchStores.h"
#include "HeapProbe.h"

#include "Services/Labels/DymoImportService.h"

#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kDymoBenchObjects = 20'000;
constexpr qsizetype kDymoBenchPictureBytes = 4 * 1024 * 1024;

// What every object carries besides its own content.
QByteArray dymoBenchLayout(int at)
{
    return "<OutlineThickness>1</OutlineThickness><IsOutlined>False</IsOutlined><IsMirrored>False</IsMirrored>"
           "<ObjectLayout><DYMOPoint><X>" + QByteArray::number((at % 10) * 0.35) + "</X><Y>"
        + QByteArray::number((at / 10 % 10) * 0.11) + "</Y></DYMOPoint><Size><Width>0.3</Width>"
        "<Height>0.1</Height></Size></ObjectLayout>";
}

// A label as large as the software writes: 20,000 objects of every kind and
// one picture of 4 MiB, its Base64 broken into lines: 13 MB (12.6 MiB).
QByteArray dymoBenchFile()
{
    QByteArray objects;
    for (int at = 0; at < kDymoBenchObjects; ++at) {
        switch (at % 4) {
        case 0:
            objects += "<TextObject><Name>T</Name><Rotation>Rotation90</Rotation><FormattedText>"
                       "<HorizontalAlignment>Center</HorizontalAlignment><LineTextSpan><TextSpan><Text>Part "
                + QByteArray::number(at)
                + "</Text><FontInfo><FontName>Segoe UI</FontName><FontSize>10</FontSize><IsBold>True</IsBold>"
                  "</FontInfo></TextSpan></LineTextSpan></FormattedText>"
                + dymoBenchLayout(at) + "</TextObject>\n";
            break;
        case 1:
            objects += "<CounterObject><Name>C</Name><Prefix>SN-</Prefix><Start>1</Start>" + dymoBenchLayout(at)
                + "</CounterObject>\n";
            break;
        case 2:
            objects += "<BarcodeObject><Name>B</Name><Text>QB-" + QByteArray::number(at)
                + "</Text><Type>Code128Auto</Type>" + dymoBenchLayout(at) + "</BarcodeObject>\n";
            break;
        default:
            objects += "<ShapeObject><Name>S</Name><ShapeType>Rectangle</ShapeType>" + dymoBenchLayout(at)
                + "</ShapeObject>\n";
            break;
        }
    }
    QByteArray picture(kDymoBenchPictureBytes, Qt::Uninitialized);
    QRandomGenerator generator(55);
    generator.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    const QByteArray base64 = picture.toBase64();
    QByteArray data;
    for (qsizetype at = 0; at < base64.size(); at += 76)
        data += base64.mid(at, 76) + "\n";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DesktopLabel Version=\"1\"><DYMOLabel Version=\"3\">"
           "<LabelName>Address30252</LabelName><DYMORect><DYMOPoint><X>0.23</X><Y>0.06</Y></DYMOPoint>"
           "<Size><Width>3.5</Width><Height>1.125</Height></Size></DYMORect><DynamicLayoutManager><LabelObjects>\n"
        + objects + "<ImageObject><Name>Logo</Name><Data>\n" + data + "</Data>" + dymoBenchLayout(0)
        + "</ImageObject>\n</LabelObjects></DynamicLayoutManager></DYMOLabel></DesktopLabel>\n";
}

// Reading and parsing that file as the import does on the main thread
// before its preview opens. The target is under 1 s.
void BM_DymoParseLargeFile(benchmark::State& state)
{
    const QString path = BenchStores::freshPath() + QStringLiteral(".dymo");
    const QByteArray file = dymoBenchFile();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        std::abort();
    out.close();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const HeapProbe probe;
        state.ResumeTiming();
        const Result<DymoParseResult> result = DymoImportService::parseFile(path);
        if (!result || result.value().elements.size() != kDymoBenchObjects + 1
            || result.value().imageDataEntries.value(0).data.size() != kDymoBenchPictureBytes)
            std::abort();
        state.PauseTiming();
        peak = std::max(peak, probe.peakGrowthMB());
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(file.size()) / 1e6;
    state.counters["peak_MB"] = peak;
}

// Files of 16 MiB, the most the import reads, made to cost the reader
// memory: one text of 16 million characters, elements nested as deep as
// the file allows, and as many tiny objects as fit. Each must stay within
// a few tens of MB besides the file's own bytes (peak_MB).
QByteArray dymoHostileFile(int kind)
{
    const QByteArray head = "<?xml version=\"1.0\"?><DesktopLabel><DYMOLabel><LabelName>X</LabelName><DYMORect><DYMOPoint>"
                            "<X>0</X><Y>0</Y></DYMOPoint><Size><Width>2</Width><Height>1</Height></Size></DYMORect>"
                            "<DynamicLayoutManager><LabelObjects>";
    const QByteArray tail = "</LabelObjects></DynamicLayoutManager></DYMOLabel></DesktopLabel>";
    const qsizetype room = DymoImportService::kMaximumFileSize - head.size() - tail.size();
    switch (kind) {
    case 0: {
        const QByteArray open = "<TextObject><FormattedText><LineTextSpan><TextSpan><Text>";
        const QByteArray close = "</Text></TextSpan></LineTextSpan></FormattedText></TextObject>";
        return head + open + QByteArray(room - open.size() - close.size(), 'x') + close + tail;
    }
    case 1:
        return head + QByteArray("<N>").repeated(room / 7) + QByteArray("</N>").repeated(room / 7) + tail;
    default:
        return head + QByteArray("<TextObject/>").repeated(room / 13) + tail;
    }
}

void BM_DymoParseHostileFiles(benchmark::State& state)
{
    const QByteArray file = dymoHostileFile(int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const HeapProbe probe;
        state.ResumeTiming();
        benchmark::DoNotOptimize(DymoImportService::parseData(file));
        state.PauseTiming();
        peak = std::max(peak, probe.peakGrowthMB());
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(file.size()) / 1e6;
    state.counters["peak_MB"] = peak;
}

}

BENCHMARK(BM_DymoParseLargeFile)->Unit(benchmark::kMillisecond);
// 0: one long text; 1: deep nesting; 2: many tiny objects.
BENCHMARK(BM_DymoParseHostileFiles)->Unit(benchmark::kMillisecond)->DenseRange(0, 2)->Iterations(1);
