#pragma once

#include "Services/Printing/PrintQueueService.h"
#include "Views/Shared/ToastManager.h"

#include <QDialog>

class ModelContext;
class PrintQueueView;
class QPushButton;

// The print queue presented over the production screen, with "Done" to
// close it and the toasts of its actions over it.
class PrintQueueSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 400;

    PrintQueueSheet(ModelContext& context, PrintQueueService& printQueue, ToastManager& toasts,
                    QWidget* parent = nullptr);

    PrintQueueView* queue() const { return m_queue; }
    QPushButton* doneButton() const { return m_done; }

private:
    PrintQueueView* m_queue;
    QPushButton* m_done;
};
