#include "Views/Settings/WorkOrderTemplates/WOTemplateRow.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsModel.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

WOTemplateRow::WOTemplateRow(const QBWorkOrderTemplate& source, QWidget* parent)
    : QWidget(parent),
      m_name(ThemedLabel::make(source.name(), AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold),
                               ThemedText::Level::Primary, this)),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    auto* row = new QHBoxLayout(this);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(m_name);

    auto* summary = new QHBoxLayout;
    summary->setSpacing(8);
    const QFont caption = AppTheme::captionAdaptive();
    const int iconSize = QFontMetrics(caption).height();
    const QColor tertiary = AppTheme::textTertiary().current();
    const auto addItem = [&](const QString& icon, QLabel* label) {
        if (!icon.isEmpty()) {
            auto* symbol = new QLabel(this);
            symbol->setPixmap(SymbolImage::pixmap(icon, tertiary, iconSize, devicePixelRatioF()));
            summary->addWidget(symbol);
        }
        label->setFont(caption);
        ThemedText::apply(label, ThemedText::Level::Tertiary);
        summary->addWidget(label, icon.isEmpty() ? 1 : 0);
        m_summary.append(label);
    };
    const WOTemplatesSettingsModel::Summary parts = WOTemplatesSettingsModel::summary(source);
    if (parts.checklist)
        addItem(QStringLiteral("checklist"), new QLabel(*parts.checklist, this));
    if (parts.fields)
        addItem(QStringLiteral("list.bullet.rectangle"), new QLabel(*parts.fields, this));
    if (parts.description) {
        // A long or many-line description shows as one line, cut at the end.
        auto* description = new ElidedLabel(this);
        description->setFullText(QString(*parts.description).replace(u'\n', u' '));
        addItem(QString(), description);
    } else {
        summary->addStretch(1);
    }
    text->addLayout(summary);
    row->addLayout(text, 1);
    row->addWidget(m_edit);
    row->addWidget(m_delete);
}

QStringList WOTemplateRow::summaryTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_summary)
        texts.append(label->text());
    return texts;
}
