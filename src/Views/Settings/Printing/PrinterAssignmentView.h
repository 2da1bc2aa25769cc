#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class EmptyStateView;
class ModelContext;
class PrintServerService;
class PrinterAssignmentModel;
class PrinterAssignmentRow;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SystemPrinters;

// The printer of each label size: "Refresh Printers", the printers found on
// this machine as chips, then one row per label size with a picker of this
// machine's printers and the print servers' printers. Queued labels carry
// the printer their size is given here.
class PrinterAssignmentView : public QWidget {
    Q_OBJECT

public:
    PrinterAssignmentView(ModelContext& context, SystemPrinters& systemPrinters, PrintServerService& printServers,
                          ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);
    // This machine's printers and the application's print servers.
    explicit PrinterAssignmentView(ModelContext& context, QWidget* parent = nullptr);

    PrinterAssignmentModel& model() const { return *m_model; }
    QPushButton* refreshButton() const { return m_refresh; }
    QLabel* detectedHeading() const { return m_detectedHeading; }
    // The chips' texts, in their order.
    QStringList chipTexts() const;
    QWidget* noPrintersWarning() const { return m_noPrinters; }
    EmptyStateView* noTemplatesState() const { return m_noTemplates; }
    EmptyStateView* noAssignablePrintersState() const { return m_noAssignablePrinters; }
    const QList<PrinterAssignmentRow*>& rows() const { return m_rowWidgets; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildDetectedPrinters();
    QWidget* buildAssignmentList();
    void rebuildChips();
    void rebuildRows();
    void showChoices();
    void choosePage();

    PrinterAssignmentModel* m_model;
    QPushButton* m_refresh;
    QLabel* m_detectedHeading = nullptr;
    QWidget* m_chips = nullptr;
    QList<QLabel*> m_chipLabels;
    QWidget* m_noPrinters = nullptr;
    QStackedWidget* m_pages;
    EmptyStateView* m_noTemplates;
    EmptyStateView* m_noAssignablePrinters;
    QVBoxLayout* m_rows = nullptr;
    QList<PrinterAssignmentRow*> m_rowWidgets;
};
