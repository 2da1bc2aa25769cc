#include "Views/Settings/Labels/DymoImportSheet.h"

#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/DymoImportModel.h"
#include "Views/Settings/Labels/LabelDesignerTexts.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDymoWarningSymbolSize = 12;

}

DymoImportSheet::DymoImportSheet(DymoImportModel& model, LabelDesignsSettingsModel& screen, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("dymoImport"));
    setMinimumSize(kMinimumSize);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Import"), QStringLiteral("dymoImportSections"));
    m_cancel = frame.cancel;
    m_import = frame.confirm;

    auto* nameBox = new QGroupBox(tr("Design Name"), frame.content);
    auto* nameColumn = new QVBoxLayout(nameBox);
    m_name = new QLineEdit(m_model.importName(), nameBox);
    m_name->setObjectName(QStringLiteral("importName"));
    m_name->setAccessibleName(tr("Design Name"));
    m_name->setPlaceholderText(tr("e.g. Tarsel Inside Label"));
    nameColumn->addWidget(m_name);
    frame.sections->addWidget(nameBox);

    auto* sizeBox = new QGroupBox(tr("Label Size"), frame.content);
    auto* sizeForm = new QFormLayout(sizeBox);
    m_template = new QComboBox(sizeBox);
    m_template->setObjectName(QStringLiteral("importTemplate"));
    m_template->setAccessibleName(tr("Template"));
    sizeForm->addRow(tr("Template"), m_template);
    m_search = new QLineEdit(sizeBox);
    m_search->setObjectName(QStringLiteral("importTemplateSearch"));
    m_search->setAccessibleName(tr("Search templates"));
    m_search->setPlaceholderText(tr("Search templates..."));
    m_search->setFont(AppTheme::captionAdaptive());
    sizeForm->addRow(m_search);
    sizeForm->addRow(buildWarning(sizeBox));
    frame.sections->addWidget(sizeBox);

    m_summary = new QGroupBox(tr("Import Summary"), frame.content);
    m_summaryRows = new QFormLayout(m_summary);
    frame.sections->addWidget(m_summary);
    frame.sections->addStretch(1);

    connect(m_name, &QLineEdit::textEdited, &m_model, &DymoImportModel::setImportName);
    connect(m_search, &QLineEdit::textEdited, &m_model, &DymoImportModel::setImportTemplateSearch);
    connect(m_template, &QComboBox::activated, this,
            [this] { m_model.setImportTemplate(RecordPicker::chosen<QBLabelTemplate>(m_template)); });
    connect(m_cancel, &QPushButton::clicked, &m_model, &DymoImportModel::cancelImport);
    connect(m_import, &QPushButton::clicked, &m_model, &DymoImportModel::confirmImport);
    connect(&m_model, &DymoImportModel::importChanged, this, &DymoImportSheet::refresh);
    connect(&screen, &LabelDesignsSettingsModel::labelTemplatesChanged, this, &DymoImportSheet::refresh);
    refreshSummary();
    refresh();
}

QDialog* DymoImportSheet::present(QWidget* parent, DymoImportModel& model, LabelDesignsSettingsModel& screen)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("dymoImportSheet"));
    // Room for the size note that choosing another size adds, without scrolling.
    sheet->resize(kPreferredSize);
    FormSheet::present(sheet, new DymoImportSheet(model, screen, sheet), tr("Import .dymo Label"));
    return sheet;
}

QWidget* DymoImportSheet::buildWarning(QWidget* parent)
{
    m_warningText = ThemedLabel::warning(QString(), kDymoWarningSymbolSize, parent);
    m_warningText->setObjectName(QStringLiteral("templateWarningText"));
    m_warningRow = m_warningText->parentWidget();
    m_warningRow->setObjectName(QStringLiteral("templateWarning"));
    return m_warningRow;
}

QLabel* DymoImportSheet::warning() const
{
    return m_warningRow->isHidden() ? nullptr : m_warningText;
}

QLabel* DymoImportSheet::summaryValue(const QString& title) const
{
    for (int row = 0; row < m_summaryRows->rowCount(); ++row) {
        auto* label = qobject_cast<QLabel*>(m_summaryRows->itemAt(row, QFormLayout::LabelRole)->widget());
        if (label && label->text() == title)
            return qobject_cast<QLabel*>(m_summaryRows->itemAt(row, QFormLayout::FieldRole)->widget());
    }
    return nullptr;
}

void DymoImportSheet::refresh()
{
    if (m_name->text() != m_model.importName())
        m_name->setText(m_model.importName());
    if (m_search->text() != m_model.importTemplateSearch())
        m_search->setText(m_model.importTemplateSearch());
    RecordPicker::Entries entries{{tr("Select a label size..."), RecordPicker::valueOf(nullptr)}};
    for (const QBLabelTemplate* labelSize : m_model.filteredImportTemplates())
        entries.append({LabelDesignerTexts::sizeChoice(*labelSize), RecordPicker::valueOf(labelSize)});
    RecordPicker::sync(m_template, entries, RecordPicker::valueOf(m_model.importTemplate()));
    const std::optional<QString> note = m_model.templateWarning();
    m_warningRow->setHidden(!note);
    m_warningText->setText(note.value_or(QString()));
    m_import->setEnabled(m_model.canImport());
}

// The file's summary stays as read while the sheet is open.
void DymoImportSheet::refreshSummary()
{
    const std::optional<DymoParseResult>& result = m_model.importParseResult();
    m_summary->setHidden(!result);
    if (!result)
        return;
    const auto addRow = [this](const QString& title, const QString& value) {
        QLabel* label = ThemedLabel::make(title, font(), ThemedText::Level::Secondary, m_summary);
        QLabel* shown = ThemedLabel::make(value, AppTheme::monoCaptionAdaptive(), ThemedText::Level::Primary, m_summary);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_summaryRows->addRow(label, shown);
    };
    addRow(tr("Source label"), result->labelName);
    if (result->modelNumber)
        addRow(tr("Detected model"), *result->modelNumber);
    addRow(tr("Elements"), result->elementSummary());
    if (!result->imageDataEntries.isEmpty())
        addRow(tr("Images"), tr("%1 embedded").arg(result->imageDataEntries.size()));
    if (!result->skippedObjects.isEmpty())
        addRow(tr("Not imported"), result->skippedSummary());
}
