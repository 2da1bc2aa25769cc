#include "Platform/PdfJoiner.h"

// qpdf's own pointer type is long replaced by std::shared_ptr, the only one used here.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<QPDF> readPart(const QByteArray& bytes, qsizetype index)
{
    auto part = std::make_shared<QPDF>();
    part->setSuppressWarnings(true);
    part->setAttemptRecovery(false);
    const std::string name = "part " + std::to_string(index + 1);
    part->processMemoryFile(name.c_str(), bytes.constData(), size_t(bytes.size()));
    return part;
}

}

namespace PdfJoiner {

Result<QByteArray> join(const QList<QByteArray>& parts)
{
    if (parts.isEmpty())
        return Error{QStringLiteral("there is no part to join")};
    try {
        // The parts' page content is copied when the joined file is written,
        // so they are kept until then; their bytes are the caller's.
        std::vector<std::shared_ptr<QPDF>> read;
        read.reserve(size_t(parts.size()));
        QPDF joined;
        joined.emptyPDF();
        joined.setSuppressWarnings(true);
        QPDFPageDocumentHelper pages(joined);
        for (qsizetype index = 0; index < parts.size(); ++index) {
            read.push_back(readPart(parts.at(index), index));
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*read.back()).getAllPages())
                pages.addPage(page, false);
        }
        if (QPDFObjectHandle info = read.front()->getTrailer().getKey("/Info"); info.isDictionary())
            joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
        QPDFWriter writer(joined);
        writer.setOutputMemory();
        writer.write();
        const std::unique_ptr<Buffer> written(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
    } catch (const std::exception& failure) {
        return Error{QString::fromStdString(failure.what())};
    }
}

}
