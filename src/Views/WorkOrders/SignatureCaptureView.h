#pragma once

#include <QByteArray>
#include <QDialog>

#include <functional>

class QPushButton;
class SignatureCanvasView;

// The "Signature" sheet: the pad, "Clear", "Save Signature" and "Cancel".
// "Save Signature" hands the drawing to `onSave` as PNG; "Cancel" (also
// Escape or the window's close button) calls `onCancel`. The caller closes
// the sheet in both cases, except that without `onCancel` Cancel closes it
// here: giving up never reaches `onSave`, so it cannot replace a stored
// signature with nothing.
class SignatureCaptureView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCanvasHeight = 200;
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 350;

    explicit SignatureCaptureView(std::function<void(const QByteArray& png)> onSave,
                                  std::function<void()> onCancel = {}, QWidget* parent = nullptr);

    // Follows the pad one event-loop turn later; "Clear" also sets it at once.
    bool hasSignature() const { return m_hasSignature; }

    SignatureCanvasView* canvas() const { return m_canvas; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setHasSignature(bool signed_);
    void clearSignature();
    void saveSignature();
    void cancel();

    std::function<void(const QByteArray&)> m_onSave;
    std::function<void()> m_onCancel;
    bool m_hasSignature = false;
    SignatureCanvasView* m_canvas;
    QPushButton* m_clear;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
