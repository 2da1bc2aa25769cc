#pragma once

#include <QToolButton>

class ProductionScreenModel;
class QAction;
class QMenu;

// The "CSV" menu in the production screen's top row, on every tab. It
// holds the duplicate check of the chosen item; the CSV file commands join
// it in their place.
class ProductionCsvMenu : public QToolButton {
    Q_OBJECT

public:
    explicit ProductionCsvMenu(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QMenu* commands() const { return m_menu; }
    QAction* checkDuplicatesAction() const { return m_checkDuplicates; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshIcons();
    void refreshEnabled();

    ProductionScreenModel& m_screen;
    QMenu* m_menu;
    QAction* m_checkDuplicates;
};
