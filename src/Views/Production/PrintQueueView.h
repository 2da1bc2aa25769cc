#pragma once

#include "Views/Production/PrintQueueModel.h"

#include <QPointer>
#include <QWidget>

class LabelPreviewView;
class QDialog;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class PrintQueueRowDelegate;
class PrintQueueRows;

// The print queue: the pending labels grouped by printer, printed a group
// or a label at a time, skipped, previewed, and the printed ones cleared;
// "Manual Label" opens the sheet that queues a label typed in by hand. It
// lays out and binds PrintQueueModel; the rows are drawn by a delegate.
class PrintQueueView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPreviewMaxWidth = 200;
    static constexpr int kPreviewMaxHeight = 120;

    explicit PrintQueueView(ModelContext& context, PrintQueueService& printQueue = PrintQueueService::shared(),
                            ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    PrintQueueModel& model() const { return *m_model; }
    PrintQueueRows& rows() const { return *m_rows; }
    QLabel* pendingBadge() const { return m_badge; }
    QPushButton* clearPrintedButton() const { return m_clearPrinted; }
    QPushButton* manualLabelButton() const { return m_manualLabel; }
    QListView* list() const { return m_list; }
    QWidget* emptyState() const { return m_emptyState; }
    // Null while no entry with a design is selected.
    LabelPreviewView* preview() const;
    QWidget* previewPanel() const { return m_previewPanel; }
    // The manual label sheet while it is open.
    QDialog* manualEntrySheet() const;
    // Where a row is drawn in the list's viewport.
    QRect rowRect(int row) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildEmptyState();
    QWidget* buildPreviewPanel();
    void retranslate();
    void refreshSymbols();
    void refreshEntries();
    void refreshPreview();
    void openManualEntry();

    PrintQueueModel* m_model;
    PrintQueueRows* m_rows;
    PrintQueueRowDelegate* m_delegate;
    QLabel* m_title = nullptr;
    QLabel* m_badge = nullptr;
    QPushButton* m_clearPrinted = nullptr;
    QPushButton* m_manualLabel = nullptr;
    QStackedWidget* m_content = nullptr;
    QWidget* m_emptyState = nullptr;
    QLabel* m_emptySymbol = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyMessage = nullptr;
    QListView* m_list = nullptr;
    QWidget* m_previewSection = nullptr;
    QWidget* m_previewPanel = nullptr;
    LabelPreviewView* m_preview = nullptr;
    QLabel* m_previewName = nullptr;
    QLabel* m_previewSerial = nullptr;
    QLabel* m_previewSize = nullptr;
    QPointer<QDialog> m_manualEntry;
};
