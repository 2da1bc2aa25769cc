#pragma once

#include <QGroupBox>
#include <QList>
#include <QUuid>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class WorkOrderFormModel;

// The form's "Checklist": each line with its check box and a note field.
// Lines are neither added, removed nor reordered here. Left out while the
// checklist is empty.
class WorkOrderChecklistSection : public QGroupBox {
    Q_OBJECT

public:
    explicit WorkOrderChecklistSection(WorkOrderFormModel& model, QWidget* parent = nullptr);

    struct Entry {
        QUuid id;
        QPushButton* checkBox;
        QLabel* text;
        QLineEdit* notes;
    };
    const QList<Entry>& entries() const { return m_entries; }

private:
    void refresh();
    void rebuild(const QList<QUuid>& ids);

    WorkOrderFormModel& m_model;
    QVBoxLayout* m_rows;
    QList<Entry> m_entries;
};
