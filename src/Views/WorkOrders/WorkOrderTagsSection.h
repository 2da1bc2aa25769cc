#pragma once

#include <QGroupBox>
#include <QList>

class QBProgressTag;
class QGridLayout;
class QPushButton;
class WorkOrderFormModel;

// The form's "Progress Tags": one chip per tag that toggles it, flowing in
// as many columns of at least 120 points as the width allows. Left out
// while there are no tags.
class WorkOrderTagsSection : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kMinimumColumnWidth = 120;
    static constexpr int kSpacing = 8;

    explicit WorkOrderTagsSection(WorkOrderFormModel& model, QWidget* parent = nullptr);

    QList<QPushButton*> chips() const { return m_chips; }
    int columnCount() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void place();
    void refreshChips();

    WorkOrderFormModel& m_model;
    QGridLayout* m_grid;
    QList<QBProgressTag*> m_shownTags;
    QList<QPushButton*> m_chips;
    int m_columns = 0;
};
