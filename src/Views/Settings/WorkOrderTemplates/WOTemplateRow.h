#pragma once

#include <QWidget>

class IconActionButton;
class QBWorkOrderTemplate;
class QLabel;

// One line of the work-order templates screen: the name over its summary
// (checklist count, field count, description on one line), then the edit
// and delete buttons.
class WOTemplateRow : public QWidget {
    Q_OBJECT

public:
    explicit WOTemplateRow(const QBWorkOrderTemplate& source, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    // The summary texts shown, in order.
    QStringList summaryTexts() const;
    IconActionButton* editButton() const { return m_edit; }
    IconActionButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_name;
    QList<QLabel*> m_summary;
    IconActionButton* m_edit;
    IconActionButton* m_delete;
};
