#include "Views/Settings/Labels/DymoImportModel.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/Labels/DymoImportService.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Shared/SaveFeedback.h"

#include <QFileInfo>

DymoImportModel::DymoImportModel(LabelDesignsSettingsModel& screen, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_screen(screen), m_toasts(toasts)
{
}

QString DymoImportModel::failureMessage(const QString& reason)
{
    return tr("Dymo import failed: %1").arg(reason);
}

void DymoImportModel::fail(const QString& reason)
{
    m_toasts.show(failureMessage(reason), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
}

bool DymoImportModel::parseDymoFile(const QString& path)
{
    Result<DymoParseResult> parsed = DymoImportService::parseFile(path);
    if (!parsed) {
        fail(parsed.error().message);
        return false;
    }
    const std::optional<DymoImportService::LabelSizeChoice> labelSize = labelSizeFor(parsed.value());
    if (!labelSize)
        return false;
    m_importDetectedModelNumber = parsed.value().modelNumber;
    m_importParseResult = std::move(parsed).value();
    // "Box Label.dymo" is "Box Label"; "Box.v2.dymo" keeps its "v2".
    m_importName = QFileInfo(path).completeBaseName();
    m_importTemplate = labelSize->labelSize;
    m_sizeNote = labelSize->note ? std::optional(std::pair(labelSize->labelSize, *labelSize->note)) : std::nullopt;
    m_importTemplateSearch.clear();
    m_showingImportPreview = true;
    Q_EMIT importChanged();
    Q_EMIT previewChanged();
    return true;
}

std::optional<DymoImportService::LabelSizeChoice> DymoImportModel::labelSizeFor(const DymoParseResult& result)
{
    ModelContext& context = m_screen.context();
    const Result<DymoImportService::LabelSizeChoice> choice = DymoImportService::chooseLabelSize(result, context);
    if (!choice) {
        fail(choice.error().message);
        return std::nullopt;
    }
    QBLabelTemplate* labelSize = choice.value().labelSize;
    if (choice.value().inserted && !SaveFeedback::save(context, {labelSize}, {}, m_toasts))
        return std::nullopt;
    return choice.value();
}

void DymoImportModel::setImportName(const QString& name)
{
    if (m_importName == name)
        return;
    m_importName = name;
    Q_EMIT importChanged();
}

void DymoImportModel::setImportTemplate(QBLabelTemplate* labelSize)
{
    if (m_importTemplate == labelSize)
        return;
    m_importTemplate = labelSize;
    Q_EMIT importChanged();
}

void DymoImportModel::setImportTemplateSearch(const QString& search)
{
    if (m_importTemplateSearch == search)
        return;
    m_importTemplateSearch = search;
    Q_EMIT importChanged();
}

QList<QBLabelTemplate*> DymoImportModel::filteredImportTemplates() const
{
    const QList<QBLabelTemplate*>& all = m_screen.labelTemplates();
    if (m_importTemplateSearch.isEmpty())
        return all;
    const QString search = m_importTemplateSearch.toLower();
    QList<QBLabelTemplate*> found;
    for (QBLabelTemplate* labelSize : all) {
        if (labelSize->name().toLower().contains(search) || labelSize->dimensionLabel().toLower().contains(search))
            found.append(labelSize);
    }
    return found;
}

std::optional<QString> DymoImportModel::templateWarning() const
{
    if (!m_importTemplate || !m_importParseResult)
        return std::nullopt;
    QStringList notes;
    if (m_sizeNote && m_sizeNote->first == m_importTemplate)
        notes.append(m_sizeNote->second);
    if (m_importDetectedModelNumber && !m_importTemplate->name().contains(*m_importDetectedModelNumber))
        notes.append(tr("Original design was for %1. Elements may need repositioning.").arg(*m_importDetectedModelNumber));
    // Square labels suit either way round.
    const auto orientation = [](double width, double height) { return width > height ? 1 : width < height ? -1 : 0; };
    const int sizeShape = orientation(m_importTemplate->widthPoints(), m_importTemplate->heightPoints());
    const int fileShape = orientation(m_importParseResult->printableWidth, m_importParseResult->printableHeight);
    if (sizeShape != 0 && fileShape != 0 && sizeShape != fileShape) {
        notes.append(fileShape > 0 ? tr("The design is landscape but the label size is portrait. Elements may need "
                                        "repositioning.")
                                   : tr("The design is portrait but the label size is landscape. Elements may need "
                                        "repositioning."));
    }
    if (notes.isEmpty())
        return std::nullopt;
    return notes.join(u' ');
}

bool DymoImportModel::canImport() const
{
    return m_importParseResult && m_importTemplate && !UserInput::isBlank(m_importName);
}

void DymoImportModel::cancelImport()
{
    m_showingImportPreview = false;
    m_importParseResult.reset();
    m_importName.clear();
    m_importTemplate = nullptr;
    m_importDetectedModelNumber.reset();
    m_sizeNote.reset();
    Q_EMIT importChanged();
    Q_EMIT previewChanged();
}

QBLabelDesign* DymoImportModel::confirmImport()
{
    if (!canImport())
        return nullptr;
    const DymoImportService::ImportedDesign imported = DymoImportService::createDesign(
        *m_importParseResult, UserInput::trimmed(m_importName), *m_importTemplate, m_screen.context());
    if (!SaveFeedback::save(m_screen.context(), imported.inserted, {}, m_toasts))
        return nullptr;
    cancelImport();
    m_screen.setShowingDesigner(imported.design);
    return imported.design;
}
