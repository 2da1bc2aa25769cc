/*
 * Builds a one-line layout that pairs a merge field's token with its readable name, pushed apart
 * by a stretch.
 */
#include "Views/Settings/Email/MergeFieldRow.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace MergeFieldRow {

QHBoxLayout* make(EmailMergeField field, const QFont& nameFont, QWidget* parent)
{
    // The layout is returned without an owner, so the caller must add it to another layout or
    // install it.
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    QLabel* token =
        ThemedLabel::make(EmailMergeFields::token(field), AppTheme::monoCaption(), ThemedText::Level::Primary, parent);
    token->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::accent())));
    row->addWidget(token);
    row->addStretch();
    row->addWidget(
        ThemedLabel::make(EmailMergeFields::displayName(field), nameFont, ThemedText::Level::Tertiary, parent));
    return row;
}

}
