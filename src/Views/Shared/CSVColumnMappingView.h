#pragma once

#include "Views/Shared/CSVColumnMapping.h"
#include "Views/Shared/CSVSheet.h"

#include <QList>

#include <utility>

class QComboBox;
class QVBoxLayout;

// "Map CSV Columns": the sheet an import shows when its file has headers it
// does not know. It imports nothing and never closes itself: "Import" and
// "Cancel" (Escape and the window's close button included) only report the
// answer; the presenting screen hides it.
class CSVColumnMappingView : public CSVSheet {
    Q_OBJECT

public:
    CSVColumnMappingView(QStringList csvHeaders, QStringList knownHeaders, QWidget* parent = nullptr);

    const CSVColumnMapping& mapping() const { return m_mapping; }
    // The picker of an unmatched header; null for any other header.
    QComboBox* pickerFor(const QString& header) const;

Q_SIGNALS:
    void confirmed(const CSVService::ColumnMapping& mapping);

private:
    void addMatchedSection(QVBoxLayout* list, const CSVService::HeaderAnalysis& analysis);
    void addUnmatchedSection(QVBoxLayout* list, const CSVService::HeaderAnalysis& analysis);
    void choose(const QString& header, const QString& key);
    // Offers each picker the keys no other header holds.
    void refreshPickers();

    CSVColumnMapping m_mapping;
    // Two columns may carry one header; each has its own picker.
    QList<std::pair<QString, QComboBox*>> m_pickers;
};
