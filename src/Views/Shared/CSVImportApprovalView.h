#pragma once

#include "Views/Shared/CSVImportApproval.h"
#include "Views/Shared/CSVSheet.h"

#include <QList>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

// "New Classifications": before an inventory import creates categories,
// subcategories or item types, the user unticks the ones it must not
// create. The sheet writes nothing and never closes itself: "Import" hands
// back the three approved sets, "Cancel" (Escape and the close button
// included) says no; the presenting screen hides it.
class CSVImportApprovalView : public CSVSheet {
    Q_OBJECT

public:
    explicit CSVImportApprovalView(CSVHierarchyAnalysis analysis, QWidget* parent = nullptr);

    const CSVImportApproval& approval() const { return m_approval; }
    // The switches and the select-all button of a section, for tests.
    QList<QCheckBox*> switches(CSVImportApproval::Section section) const;
    QPushButton* selectAllButton(CSVImportApproval::Section section) const;

Q_SIGNALS:
    void confirmed(const QSet<QString>& categories, const QSet<QString>& subcategories, const QSet<QString>& types);

private:
    struct SectionWidgets {
        CSVImportApproval::Section section;
        QPushButton* selectAll = nullptr;
        QList<std::pair<QString, QCheckBox*>> switches;
    };

    void addSection(QVBoxLayout* list, CSVImportApproval::Section section, const QString& title);
    void refresh();

    CSVImportApproval m_approval;
    QList<SectionWidgets> m_sections;
};
