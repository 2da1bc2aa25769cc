/*
 * Supplies the shared opener, which builds a new SignatureCaptureView for each call and shows it
 * without waiting for it to close.
 */
#include "Views/WorkOrders/SignatureCaptureOpener.h"

#include "Views/WorkOrders/SignatureCaptureView.h"

namespace {

class SheetSignatureCapture final : public SignatureCaptureOpener {
public:
    bool isAvailable() const override { return true; }
    Result<QDialog*> open(std::function<void(const QByteArray&)> onSave, std::function<void()> onCancel,
                          QWidget* parent) override
    {
        auto* sheet = new SignatureCaptureView(std::move(onSave), std::move(onCancel),
                                               parent ? parent->window() : nullptr);
        sheet->setWindowModality(Qt::WindowModal);
        // The sheet deletes itself on closing, so the returned pointer must not be used after that
        // unless it is guarded.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        return sheet;
    }
};

}

SignatureCaptureOpener& SignatureCaptureOpener::shared()
{
    static SheetSignatureCapture opener;
    return opener;
}
