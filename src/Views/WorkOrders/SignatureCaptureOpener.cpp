#include "Views/WorkOrders/SignatureCaptureOpener.h"

namespace {

class UnavailableSignatureCapture final : public SignatureCaptureOpener {
public:
    bool isAvailable() const override { return false; }
    Result<QDialog*> open(std::function<void(const QByteArray&)>, std::function<void()>, QWidget*) override
    {
        return Error{QStringLiteral("Capturing signatures is not available yet.")};
    }
};

}

SignatureCaptureOpener& SignatureCaptureOpener::shared()
{
    static UnavailableSignatureCapture opener;
    return opener;
}
