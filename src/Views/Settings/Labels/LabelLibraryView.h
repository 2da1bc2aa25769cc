#pragma once

#include "Models/LibraryDesignDef.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class LabelLibraryModel;
class LabelLibraryRow;
class ModelContext;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SegmentedPicker;

// The built-in label library, one category at a time: the header with the
// button that adopts everything left, the category picker, the button that
// adopts the rest of the category, then each concept with one row per
// label size. It follows the live designs: an adopted row shows "Loaded"
// and opens or duplicates its design in the label designer.
class LabelLibraryView : public QWidget {
    Q_OBJECT

public:
    explicit LabelLibraryView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                              QWidget* parent = nullptr);

    LabelLibraryModel& model() const { return *m_model; }
    QLabel* summaryLabel() const { return m_summary; }
    QPushButton* loadAllButton() const { return m_loadAll; }
    SegmentedPicker* categoryPicker() const { return m_picker; }
    QPushButton* loadCategoryButton() const { return m_loadCategory; }
    // The concept headings of the category shown, in order.
    const QList<QLabel*>& conceptTitles() const { return m_conceptTitles; }
    const QList<LabelLibraryRow*>& rows() const { return m_rows; }
    // The row of the shown definition with this name; null when none is shown.
    LabelLibraryRow* row(const QString& displayName) const;
    QDialog* designerSheet() const { return m_designerSheet; }

private:
    QWidget* buildHeader(QWidget* content);
    void rebuildSections();
    void refreshLoadState();
    void syncPresentation();

    LabelLibraryModel* m_model;
    QLabel* m_summary = nullptr;
    QPushButton* m_loadAll = nullptr;
    SegmentedPicker* m_picker = nullptr;
    QWidget* m_loadCategoryRow = nullptr;
    QPushButton* m_loadCategory = nullptr;
    QVBoxLayout* m_sections = nullptr;
    QList<QLabel*> m_conceptTitles;
    QList<LabelLibraryRow*> m_rows;
    QList<LibraryDesignDef> m_shown;
    QPointer<QDialog> m_designerSheet;
};
