/*
 * Lays out a heading with a "Manage" button beside it and a wrapped caption below. The section
 * keeps no state of the selection: a click goes straight to the model's open().
 */
#include "Views/Settings/Integrations/ImportSelectionSection.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ImportSelectionSection::ImportSelectionSection(ImportSelectionModel& selection, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("exclusionSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->addWidget(ThemedLabel::make(tr("Import Selection"), AppTheme::subheading(), ThemedText::Level::Primary, this));
    header->addStretch(1);
    m_manage = new QPushButton(tr("Manage"), this);
    m_manage->setObjectName(QStringLiteral("manageImportSelection"));
    // Qt makes push buttons in a dialog auto-default, which would let Enter press this one.
    m_manage->setAutoDefault(false);
    header->addWidget(m_manage);
    column->addLayout(header);
    QLabel* caption = ThemedLabel::make(tr("Choose which items to include during pull sync"), AppTheme::fontOfSize(11),
                                        ThemedText::Level::Tertiary, this);
    caption->setWordWrap(true);
    column->addWidget(caption);
    // The model is the receiver, so Qt drops the connection when either the button or the model
    // goes away.
    connect(m_manage, &QPushButton::clicked, &selection, &ImportSelectionModel::open);
}
