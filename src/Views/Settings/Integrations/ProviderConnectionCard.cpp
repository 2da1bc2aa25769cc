/*
 * Shows a provider's connection as a card with a coloured dot, a status, an optional detail and
 * the connect and disconnect buttons, with an error line below. Clicks go straight to the settings
 * model, and its changed() signal leads to refresh(), which derives the whole appearance anew.
 * There are three looks: not connected, connected, and connected but needing attention.
 */
#include "Views/Settings/Integrations/ProviderConnectionCard.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kConnectionDotSize = 8;
constexpr qreal kConnectedOutlineOpacity = 0.3;

}

ProviderConnectionCard::ProviderConnectionCard(ProviderSettingsModel& model, Detail detail, bool tintsWhileConnected,
                                               QWidget* parent)
    : QWidget(parent), m_model(model), m_detailText(std::move(detail)), m_connectedText(tr("Connected")),
      m_connectText(tr("Connect"))
{
    setObjectName(QStringLiteral("connectionSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_card = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, 8, this);
    m_card->setObjectName(QStringLiteral("connectionCard"));
    // The outline is a function that asks the model for its present state, so no colour has to be
    // stored here. Without tinting, or while disconnected, it is the plain border; otherwise it is
    // the warning or success colour at 0.3 opacity, matching the dot.
    m_card->setOutline([this, tintsWhileConnected](const QWidget& box) {
        if (!tintsWhileConnected || !m_model.isConnected())
            return AppTheme::border().resolved(box);
        return AppTheme::withOpacity(m_model.attentionReason() ? AppTheme::warning() : AppTheme::success(),
                                     kConnectedOutlineOpacity);
    });
    m_cardColumn = new QVBoxLayout(m_card);
    m_cardColumn->setContentsMargins(12, 12, 12, 12);
    m_cardColumn->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_dot = new ColorDot(AppTheme::success(), kConnectionDotSize, m_card);
    row->addWidget(m_dot);
    m_status = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Secondary, m_card);
    m_status->setObjectName(QStringLiteral("connectionStatus"));
    row->addWidget(m_status);
    m_detail = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, m_card);
    m_detail->setObjectName(QStringLiteral("connectionDetail"));
    row->addWidget(m_detail);
    row->addStretch(1);
    m_disconnect = new QPushButton(tr("Disconnect"), m_card);
    m_disconnect->setObjectName(QStringLiteral("disconnectButton"));
    m_disconnect->setAutoDefault(false);
    m_disconnect->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::danger())));
    row->addWidget(m_disconnect);
    m_connect = new QPushButton(m_connectText, m_card);
    m_connect->setObjectName(QStringLiteral("connectButton"));
    m_connect->setAutoDefault(false);
    ProminentButtonStyle::apply(m_connect);
    row->addWidget(m_connect);
    m_cardColumn->addLayout(row);
    column->addWidget(m_card);

    // Whoever set it, and in the service's own words: never read as markup.
    m_error = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, this);
    m_error->setObjectName(QStringLiteral("connectionError"));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::danger())));
    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_error);

    connect(m_connect, &QPushButton::clicked, &m_model, &ProviderSettingsModel::connectAccount);
    connect(m_disconnect, &QPushButton::clicked, &m_model, &ProviderSettingsModel::disconnectAccount);
    connect(&m_model, &ProviderSettingsModel::changed, this, &ProviderConnectionCard::refresh);
    // The status, detail and error labels were made empty and both buttons exist, so this first
    // call decides what is shown.
    refresh();
}

void ProviderConnectionCard::setConnectedText(const QString& text)
{
    m_connectedText = text;
    // Applies the text at once, but it is seen only while connected with nothing needing
    // attention; otherwise it waits for a later refresh().
    refresh();
}

void ProviderConnectionCard::setConnectText(const QString& text)
{
    m_connectText = text;
    // While attention is needed the button goes on saying "Reconnect", and this text returns
    // afterwards.
    refresh();
}

void ProviderConnectionCard::refresh()
{
    const bool connected = m_model.isConnected();
    // A reason counts only while connected. A disconnected account therefore shows "Not Connected"
    // and "Connect", even if the model still gives a reason.
    const std::optional<QString> attention = connected ? m_model.attentionReason() : std::nullopt;
    if (attention) {
        m_dot->setColor(AppTheme::warning());
        m_status->setText(tr("Needs Attention"));
    } else {
        m_dot->setColor(connected ? AppTheme::success() : AppTheme::textTertiary().resolved(*this));
        m_status->setText(connected ? m_connectedText : tr("Not Connected"));
    }
    // The callback may be unset, and calling it then would throw, hence the test. It is asked
    // again on each refresh, and having no value hides the label.
    const std::optional<QString> detail = m_detailText ? m_detailText() : std::nullopt;
    m_detail->setText(detail.value_or(QString()));
    m_detail->setVisible(detail.has_value());
    m_disconnect->setVisible(connected);
    // With attention needed both buttons show: the user can reconnect without disconnecting first.
    // Connected and well, only "Disconnect" is left.
    m_connect->setVisible(!connected || attention);
    m_connect->setText(attention ? tr("Reconnect") : m_connectText);
    m_connect->setEnabled(m_model.canConnect());
    // The model's own error comes before the attention reason. With a reason and no error, the
    // line shows the reason; with both, just the error; with neither, it is hidden.
    const std::optional<QString> error = m_model.errorMessage() ? m_model.errorMessage() : attention;
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    // The outline function is not told of changes, so the card is repainted to have it ask the
    // model again.
    m_card->update();
}
