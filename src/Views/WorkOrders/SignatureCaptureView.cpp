/*
 * Lays out the signature sheet and passes its result to two callbacks. Stroke reports from the pad
 * arrive through a queued connection and set m_hasSignature together with the enabled state of
 * Clear and Save. Saving exports the pad and hands the PNG to m_onSave without closing the sheet,
 * while the Cancel button, a plain Escape and the window's close button all end in cancel(). A
 * small helper frame draws the rounded outline and masks the pad to fit inside it.
 */
#include "Views/WorkOrders/SignatureCaptureView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/ThemedText.h"
#include "Views/WorkOrders/SignatureCanvasView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr qreal kSignatureCornerRadius = 8;

// Holds the pad inside a rounded outline and clips it to the same corners.
class RoundedPadFrame final : public QWidget {
public:
    // The 1 px margin leaves room for the outline around the pad. Adding the pad to this layout
    // also makes the frame its parent. The frame filters the pad's events because the mask has to
    // follow the pad's size.
    RoundedPadFrame(QWidget* pad, QWidget* parent) : QWidget(parent), m_pad(pad)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(pad);
        m_pad->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pad && event->type() == QEvent::Resize) {
            QPainterPath corners;
            // The pad lies 1 px inside the outline, so its corners use 8 - 1 = 7 and stay
            // concentric with the frame's radius of 8.
            corners.addRoundedRect(QRectF(m_pad->rect()), kSignatureCornerRadius - 1, kSignatureCornerRadius - 1);
            m_pad->setMask(QRegion(corners.toFillPolygon().toPolygon()));
        }
        // The base filter returns false, so the pad still handles the resize itself.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::border().current(), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1 px pen is centred on its path. Half a pixel of inset makes it fill the outermost
        // pixels: at a width of 500 the path runs from 0.5 to 499.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kSignatureCornerRadius, kSignatureCornerRadius);
    }

private:
    QWidget* m_pad;
};

}

SignatureCaptureView::SignatureCaptureView(std::function<void(const QByteArray&)> onSave,
                                           std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent), m_onSave(std::move(onSave)), m_onCancel(std::move(onCancel)),
      m_canvas(new SignatureCanvasView(this)), m_clear(new QPushButton(tr("Clear"), this)),
      m_save(new QPushButton(tr("Save Signature"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("signatureCapture"));
    setWindowTitle(tr("Signature"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The selector matches the object name set above, so the background applies to the dialog and
    // is not inherited by the widgets in it.
    setStyleSheet(QStringLiteral("#signatureCapture { background: %1; }").arg(AppTheme::background().current().name()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 12, 12, 0);
    toolbar->addWidget(m_cancel);
    toolbar->addStretch(1);
    layout->addLayout(toolbar);

    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(16);
    auto* instruction = new QLabel(tr("Draw your signature below"), this);
    instruction->setFont(AppTheme::label());
    instruction->setAlignment(Qt::AlignCenter);
    ThemedText::apply(instruction, ThemedText::Level::Secondary);
    stack->addWidget(instruction);
    // The frame adds 1 px above and below, so 198 here gives the 200 of kCanvasHeight outside.
    // Equal minimum and maximum keep the pad from stretching.
    m_canvas->setMinimumHeight(kCanvasHeight - 2);
    m_canvas->setMaximumHeight(kCanvasHeight - 2);
    stack->addWidget(new RoundedPadFrame(m_canvas, this));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    stack->addLayout(buttons);
    stack->addStretch(1);
    layout->addLayout(stack, 1);

    ProminentButtonStyle::apply(m_save, AppTheme::accent());
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* button : {m_clear, m_save, m_cancel})
        button->setAutoDefault(false);
    m_clear->setEnabled(false);
    m_save->setEnabled(false);

    // The pad reports from inside its own mouse event; the buttons follow
    // after that event has been handled.
    connect(m_canvas, &SignatureCanvasView::strokeChanged, this, &SignatureCaptureView::setHasSignature,
            Qt::QueuedConnection);
    connect(m_clear, &QPushButton::clicked, this, &SignatureCaptureView::clearSignature);
    connect(m_save, &QPushButton::clicked, this, &SignatureCaptureView::saveSignature);
    connect(m_cancel, &QPushButton::clicked, this, &SignatureCaptureView::cancel);
}

// The one place that changes the flag, so the flag and both buttons cannot disagree. It runs from
// the pad's queued signal and directly from clearSignature().
void SignatureCaptureView::setHasSignature(bool signed_)
{
    m_hasSignature = signed_;
    m_clear->setEnabled(signed_);
    m_save->setEnabled(signed_);
}

void SignatureCaptureView::clearSignature()
{
    m_canvas->clear();
    // Set directly so that the buttons are disabled before this call returns, without waiting for
    // a queued report.
    setHasSignature(false);
}

void SignatureCaptureView::saveSignature()
{
    // A pad that cannot be exported leaves the sheet open to draw again or cancel.
    if (const std::optional<QByteArray> png = m_canvas->toImageData())
        m_onSave(*png);
}

// Without a callback, close() produces a close event that is not spontaneous, so closeEvent() lets
// it through to QDialog.
void SignatureCaptureView::cancel()
{
    if (m_onCancel)
        m_onCancel();
    else
        close();
}

void SignatureCaptureView::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(), which would hide the sheet without calling m_onCancel,
    // so the key is taken first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Tells the two kinds of close apart by origin: one from the window system is spontaneous and
// becomes a cancel, one from a close() call in code is not and closes the dialog.
void SignatureCaptureView::closeEvent(QCloseEvent* event)
{
    // The window's own close button is Cancel: the caller decides, once this
    // event is over, so that its close is not swallowed by the one under way.
    if (event->spontaneous() && m_onCancel) {
        event->ignore();
        // The dialog is the timer's context object, so the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, this, &SignatureCaptureView::cancel);
        return;
    }
    QDialog::closeEvent(event);
}
