/*
 * Shows three switches that mirror a settings model. A click goes straight to the model's setter,
 * and the model's changed signal leads to refresh, which copies the model's values back into the
 * switches. The section holds no state of its own, so the model must outlive it.
 */
#include "Views/Settings/Integrations/SyncFieldsSection.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

SyncFieldsSection::SyncFieldsSection(ProviderSettingsModel& model, const QString& caption, const QString& nameTitle,
                                     QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("syncFieldsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Sync Fields"), AppTheme::subheading(), ThemedText::Level::Primary, this));
    QLabel* captionLabel = ThemedLabel::make(caption, AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, this);
    captionLabel->setWordWrap(true);
    column->addWidget(captionLabel);

    auto* switches = new QVBoxLayout;
    switches->setSpacing(6);
    // Takes the setter as a member pointer, so the three switches share one wiring and differ in
    // title, object name and setter.
    const auto addSwitch = [&](const QString& title, const char* name, void (ProviderSettingsModel::*set)(bool)) {
        auto* toggle = new QCheckBox(title, this);
        toggle->setObjectName(QLatin1String(name));
        ThemedText::apply(toggle, ThemedText::Level::Primary);
        switches->addWidget(toggle);
        // A click is the user's: filling the switches from the row saves nothing.
        connect(toggle, &QCheckBox::clicked, &m_model, set);
        return toggle;
    };
    m_name = addSwitch(nameTitle, "syncNameSwitch", &ProviderSettingsModel::setSyncName);
    m_price = addSwitch(tr("Sale Price"), "syncPriceSwitch", &ProviderSettingsModel::setSyncPrice);
    m_quantity = addSwitch(tr("Quantity"), "syncQuantitySwitch", &ProviderSettingsModel::setSyncQuantity);
    column->addLayout(switches);

    connect(&m_model, &ProviderSettingsModel::changed, this, &SyncFieldsSection::refresh);
    // Runs once the three switches exist, since refresh uses them without a null check.
    refresh();
}

void SyncFieldsSection::refresh()
{
    // setChecked emits toggled but not clicked, so this refill never calls the model's setters and
    // cannot loop back through changed.
    m_name->setChecked(m_model.syncName());
    m_price->setChecked(m_model.syncPrice());
    m_quantity->setChecked(m_model.syncQuantity());
}
