#pragma once

#include "Services/Labels/DymoImportService.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class LabelDesignsSettingsModel;
class QBLabelDesign;
class QBLabelTemplate;

// The import of a Dymo label file on the label designs screen: the file is
// read and given a label size at once (a size made for it is saved then),
// the preview sheet names the design and may change its size, and Import
// stores the design with its pictures and opens the designer on it. Any
// failure is a toast; no sheet opens after one.
class DymoImportModel : public QObject {
    Q_OBJECT

public:
    explicit DymoImportModel(LabelDesignsSettingsModel& screen, ToastManager& toasts, QObject* parent = nullptr);

    // Opens the preview on the file's contents; false, with a toast, when it
    // cannot be read or no label size can be saved for it.
    bool parseDymoFile(const QString& path);

    bool showingImportPreview() const { return m_showingImportPreview; }
    const std::optional<DymoParseResult>& importParseResult() const { return m_importParseResult; }
    const QString& importName() const { return m_importName; }
    void setImportName(const QString& name);
    QBLabelTemplate* importTemplate() const { return m_importTemplate; }
    void setImportTemplate(QBLabelTemplate* labelSize);
    const std::optional<QString>& importDetectedModelNumber() const { return m_importDetectedModelNumber; }
    const QString& importTemplateSearch() const { return m_importTemplateSearch; }
    void setImportTemplateSearch(const QString& search);

    // The screen's label sizes whose name or size text holds the search, ignoring case.
    QList<QBLabelTemplate*> filteredImportTemplates() const;
    // The note that the design keeps the file's own size while that size
    // is chosen, that the chosen size was not made for the file's model
    // number, or that it lies the other way round (portrait for a landscape
    // design, or the reverse); none when none holds.
    std::optional<QString> templateWarning() const;
    // A name that is not blank and a label size.
    bool canImport() const;

    // Closes the preview. A label size made for the file stays.
    void cancelImport();
    // Stores the design and its pictures, closes the preview and opens the
    // designer on it. Null, with the preview as it was, when it cannot be saved.
    QBLabelDesign* confirmImport();

    static QString failureMessage(const QString& reason);

Q_SIGNALS:
    // The preview opens or closes.
    void previewChanged();
    // A field the preview shows changed.
    void importChanged();

private:
    void fail(const QString& reason);
    // The label size the file goes on, saved when made here; none after a
    // failure, which it has told.
    std::optional<DymoImportService::LabelSizeChoice> labelSizeFor(const DymoParseResult& result);

    LabelDesignsSettingsModel& m_screen;
    ToastManager& m_toasts;
    bool m_showingImportPreview = false;
    std::optional<DymoParseResult> m_importParseResult;
    QString m_importName;
    QBLabelTemplate* m_importTemplate = nullptr;
    std::optional<QString> m_importDetectedModelNumber;
    // The size made or found for the file's own printable area, and why.
    std::optional<std::pair<QBLabelTemplate*, QString>> m_sizeNote;
    QString m_importTemplateSearch;
};
