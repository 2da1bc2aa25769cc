/*
 * Builds the sheet once in the constructor and leaves the decisions to CompletionEmailModel. Typed
 * text and button clicks go to the model's slots; its stateChanged() comes back to refresh(),
 * which sets the send button, and its finished() closes the dialog. Whether a known address or an
 * input field appears is settled at construction and does not change afterwards.
 */
#include "Views/WorkOrders/CompletionEmailSheet.h"

#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/WorkOrders/CompletionEmailModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The model is a child of the dialog and is destroyed with it; a sending still under way then
// finds its QPointer to the model null and skips finishSending().
CompletionEmailSheet::CompletionEmailSheet(QBWorkOrder& workOrder, ModelContext& context, EmailSender& email,
                                           ToastManager& toasts, QWidget* parent)
    : QDialog(parent), m_model(new CompletionEmailModel(workOrder, context, email, toasts, this))
{
    setWindowTitle(tr("Work Order Completed"));
    setFixedWidth(380);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignHCenter);

    auto* icon = new QLabel(this);
    icon->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), Color::fromHex(u"22C55E"), 40,
                                        devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(tr("Work Order Completed"), this);
    title->setFont(AppTheme::subheading());
    title->setAlignment(Qt::AlignCenter);
    ThemedText::apply(title, ThemedText::Level::Primary);
    auto* prompt = new QLabel(tr("Send a status update to the customer?"), this);
    prompt->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setWordWrap(true);
    ThemedText::apply(prompt, ThemedText::Level::Secondary);
    column->addWidget(icon);
    column->addWidget(title);
    column->addWidget(prompt);

    // With a known address no field is created, so m_address stays null and addressField() returns
    // null.
    if (const auto existing = m_model->existingEmail()) {
        auto* address = new QWidget(this);
        address->setObjectName(QStringLiteral("existingAddress"));
        auto* row = new QHBoxLayout(address);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(8);
        auto* envelope = new QLabel(address);
        envelope->setPixmap(SymbolImage::pixmap(QStringLiteral("envelope.fill"), AppTheme::textTertiary().current(),
                                                16, devicePixelRatioF()));
        auto* text = new QLabel(*existing, address);
        ThemedText::apply(text, ThemedText::Level::Primary);
        row->addWidget(envelope);
        row->addWidget(text);
        row->addStretch(1);
        // The object name in the selector limits the background and rounded corners to this box; a
        // bare rule would also reach the labels inside it.
        address->setStyleSheet(QStringLiteral("#existingAddress { background: %1; border-radius: 4px; }")
                                   .arg(AppTheme::surfaceElevated().current().name()));
        column->addWidget(address);
    } else {
        m_address = new QLineEdit(this);
        m_address->setPlaceholderText(tr("customer@example.com"));
        m_address->setFixedWidth(280);
        column->addWidget(m_address, 0, Qt::AlignHCenter);
        // Each edit passes through the model and returns as stateChanged(), so the send button
        // follows the typing: " " leaves it disabled, " a" enables it.
        connect(m_address, &QLineEdit::textChanged, m_model, &CompletionEmailModel::setManualEmail);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_skip = new QPushButton(tr("Skip"), this);
    m_send = new QPushButton(tr("Send Status Update"), this);
    ProminentButtonStyle::apply(m_send, "envelope");
    // Push buttons in a QDialog are auto-default, so Return in the address field would press one
    // of them. Turning this off for both keeps Return from sending or skipping by accident.
    m_send->setDefault(false);
    m_send->setAutoDefault(false);
    m_skip->setAutoDefault(false);
    buttons->addWidget(m_skip);
    buttons->addWidget(m_send);
    column->addLayout(buttons);

    connect(m_skip, &QPushButton::clicked, m_model, &CompletionEmailModel::skip);
    connect(m_send, &QPushButton::clicked, m_model, &CompletionEmailModel::send);
    connect(m_model, &CompletionEmailModel::stateChanged, this, &CompletionEmailSheet::refresh);
    // Skipping and a finished sending both end in accept(), so the dialog's result code does not
    // tell them apart.
    connect(m_model, &CompletionEmailModel::finished, this, &QDialog::accept);
    // No stateChanged() has come yet, so the first state is set by hand; otherwise the send button
    // would start enabled with no address typed.
    refresh();
}

void CompletionEmailSheet::refresh()
{
    m_send->setEnabled(m_model->canSend());
    m_send->setText(m_model->isSending() ? tr("Sending…") : tr("Send Status Update"));
}
