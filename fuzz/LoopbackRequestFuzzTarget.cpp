#include "Services/Integrations/OAuth/LoopbackRequest.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Outside bytes as what a local client sends the OAuth listener: whatever
// it makes of them, only a redirect carries parameters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const LoopbackRequest request = LoopbackRequest::parse(bytes);
    if (request.verdict != LoopbackRequest::Verdict::Redirect && !request.params.isEmpty()) {
        std::fprintf(stderr, "parameters outside a redirect\n");
        std::abort();
    }
    return 0;
}
