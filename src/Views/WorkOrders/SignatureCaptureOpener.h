#pragma once

#include "Platform/Result.h"

#include <QByteArray>

#include <functional>

class QDialog;
class QWidget;

// How the work-order detail opens the signature capture sheet: `onSave`
// receives the drawing as PNG data, `onCancel` hears that the user gave up;
// the caller closes the sheet in both cases. The shared opener shows
// SignatureCaptureView, a fresh blank pad each time; tests hand in a fake.
class SignatureCaptureOpener {
public:
    virtual ~SignatureCaptureOpener() = default;

    virtual bool isAvailable() const = 0;
    // The opened sheet, or why there is none.
    virtual Result<QDialog*> open(std::function<void(const QByteArray& png)> onSave, std::function<void()> onCancel,
                                  QWidget* parent) = 0;

    static SignatureCaptureOpener& shared();
};
