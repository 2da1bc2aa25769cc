#include "Views/Production/PrintQueueSheet.h"

#include "Views/Shared/EmptyStateView.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

PrintQueueSheet::PrintQueueSheet(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("printQueueSheet"));
    setWindowTitle(tr("Print Queue"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* buttons = new QDialogButtonBox(this);
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    m_done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new EmptyStateView(QStringLiteral("printer"), tr("Print Queue"),
                                         tr("The print queue is not available in this version."), std::nullopt, {},
                                         this),
                      1);
    layout->addWidget(buttons);
}
