#include "Views/Settings/Labels/RenameLabelTemplateSheet.h"

#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RenameLabelTemplateSheet::RenameLabelTemplateSheet(LabelTemplatesSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("renameLabelTemplate"));
    setMinimumSize(kMinimumSize);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Save"), QStringLiteral("renameLabelTemplateSections"));
    m_cancel = frame.cancel;
    m_save = frame.confirm;

    auto* section = new QGroupBox(tr("Template Name"), frame.content);
    auto* column = new QVBoxLayout(section);
    m_name = new QLineEdit(m_model.renameText(), section);
    m_name->setObjectName(QStringLiteral("renameField"));
    m_name->setPlaceholderText(tr("Template name"));
    m_name->setAccessibleName(tr("Template name"));
    column->addWidget(m_name);
    frame.sections->addWidget(section);
    frame.sections->addStretch(1);

    connect(m_name, &QLineEdit::textEdited, &m_model, &LabelTemplatesSettingsModel::setRenameText);
    connect(m_cancel, &QPushButton::clicked, &m_model, &LabelTemplatesSettingsModel::cancelRename);
    connect(m_save, &QPushButton::clicked, &m_model, &LabelTemplatesSettingsModel::saveRename);
    connect(&m_model, &LabelTemplatesSettingsModel::renameChanged, this, &RenameLabelTemplateSheet::refresh);
    refresh();
}

QDialog* RenameLabelTemplateSheet::present(QWidget* parent, LabelTemplatesSettingsModel& model)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("renameLabelTemplateSheet"));
    FormSheet::present(sheet, new RenameLabelTemplateSheet(model, sheet), tr("Rename Template"));
    return sheet;
}

void RenameLabelTemplateSheet::refresh()
{
    if (m_name->text() != m_model.renameText())
        m_name->setText(m_model.renameText());
    m_save->setEnabled(m_model.canRename());
}
