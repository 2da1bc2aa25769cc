#pragma once

#include <QWidget>

class ImportSelectionModel;
class QPushButton;

// "Import Selection": "Manage" opens the sheet in which the user chooses
// which remote items imports offer ticked.
class ImportSelectionSection : public QWidget {
    Q_OBJECT

public:
    explicit ImportSelectionSection(ImportSelectionModel& selection, QWidget* parent = nullptr);

    QPushButton* manageButton() const { return m_manage; }

private:
    QPushButton* m_manage = nullptr;
};
