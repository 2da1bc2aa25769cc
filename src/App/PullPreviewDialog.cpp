#include "App/PullPreviewDialog.h"

#include "Theme/ThemedText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString rowText(const ImportPreviewItem& item)
{
    QString text = item.name;
    if (!item.sku.isEmpty())
        text += QStringLiteral("  ·  ") + item.sku;
    text += QStringLiteral("  ·  ") + PullPreviewDialog::providerTitle(item.source);
    return text;
}

}

PullPreviewSheetFactory PullPreviewDialog::factory()
{
    return [](PullPreviewSheetRequest request, QWidget* parent) -> QDialog* {
        return new PullPreviewDialog(std::move(request), parent);
    };
}

PullPreviewDialog::PullPreviewDialog(PullPreviewSheetRequest request, QWidget* parent)
    : QDialog(parent)
    , m_request(std::move(request))
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("pullPreviewSheet"));
    setWindowTitle(tr("Import Preview"));
    setWindowModality(Qt::WindowModal);
    resize(520, 420);

    auto* prompt = new QLabel(tr("Choose the items to import from %1.").arg(providerTitle(m_request.provider)), this);
    prompt->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("pullPreviewItems"));
    for (const ImportPreviewItem& item : std::as_const(m_request.items)) {
        auto* row = new QListWidgetItem(rowText(item), m_list);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(item.selected ? Qt::Checked : Qt::Unchecked);
    }
    auto* empty = new QLabel(tr("The preview holds no items."), this);
    ThemedText::apply(empty, ThemedText::Level::Secondary);
    empty->setVisible(m_request.items.isEmpty());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* importButton = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(QStringLiteral("pullPreviewImport"));
    importButton->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("pullPreviewCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list, 1);
    layout->addWidget(empty);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::itemChanged, this, &PullPreviewDialog::toggle);
    connect(buttons, &QDialogButtonBox::accepted, this, &PullPreviewDialog::import);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Escape and the window's close button cancel as well.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_request.onCancel)
            m_request.onCancel();
    });
}

QString PullPreviewDialog::providerTitle(const QString& provider)
{
    if (provider == u"shopify")
        return QStringLiteral("Shopify");
    if (provider == u"square")
        return QStringLiteral("Square");
    if (provider == u"google")
        return QStringLiteral("Google Sheets");
    if (provider == u"all")
        return tr("all connected providers");
    return provider;
}

void PullPreviewDialog::toggle(QListWidgetItem* row)
{
    const int index = m_list->row(row);
    if (index < 0 || index >= m_request.items.size())
        return;
    const bool selected = row->checkState() == Qt::Checked;
    if (m_request.items[index].selected == selected)
        return;
    m_request.items[index].selected = selected;
    if (m_request.onItemsEdited)
        m_request.onItemsEdited(m_request.items);
}

void PullPreviewDialog::import()
{
    if (m_request.onImport)
        m_request.onImport(m_request.items);
    accept();
}
