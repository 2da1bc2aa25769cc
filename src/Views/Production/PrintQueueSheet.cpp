/*
 * Wraps a PrintQueueView in a dialog that adds a title, a size, a default "Done" button and a
 * toast overlay. The queue and the overlay share one ToastManager, so what the queue's actions
 * report appears above it.
 */
#include "Views/Production/PrintQueueSheet.h"

#include "Views/Production/PrintQueueView.h"
#include "Views/Shared/ToastOverlay.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

PrintQueueSheet::PrintQueueSheet(ModelContext& context, PrintQueueService& printQueue, ToastManager& toasts,
                                 QWidget* parent)
    : QDialog(parent), m_queue(new PrintQueueView(context, printQueue, toasts, this))
{
    setObjectName(QStringLiteral("printQueueSheet"));
    setWindowTitle(tr("Print Queue"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Room for a few printer groups and the preview panel below them.
    resize(kMinimumWidth + 120, kMinimumHeight + 180);

    auto* buttons = new QDialogButtonBox(this);
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    m_done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // The stretch gives the queue the extra height when the dialog grows.
    layout->addWidget(m_queue, 1);
    layout->addWidget(buttons);
    // Created after the other children, so it stacks above them.
    new ToastOverlay(this, toasts);
}
