#include "Views/Inventory/InventoryFormView.h"

#include "Platform/PictureDecoder.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/BasicInfoSection.h"
#include "Views/Inventory/ClassificationSection.h"
#include "Views/Inventory/ComponentFieldsSection.h"
#include "Views/Inventory/FlagsSection.h"
#include "Views/Inventory/LinkToLocalSection.h"
#include "Views/Inventory/MediaSection.h"
#include "Views/Inventory/QuantityPricingSection.h"
#include "Views/Inventory/RoundedPicture.h"
#include "Views/Inventory/StorageSection.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/FormSheet.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

InventoryFormView::InventoryFormView(ModelContext& context, InventoryFormArguments arguments, QWidget* parent,
                                     InventoryFormServices services)
    : QWidget(parent)
    , m_model(new InventoryFormModel(context, std::move(arguments), std::move(services), this))
{
    setObjectName(QStringLiteral("inventoryForm"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildActionRow());
    layout->addWidget(buildSections(), 1);

    connect(m_model, &InventoryFormModel::changed, this, &InventoryFormView::refresh);
    refresh();
}

QDialog* InventoryFormView::presentSheet(QWidget* parent, ModelContext& context, InventoryFormArguments arguments,
                                         InventoryFormServices services)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("inventoryFormSheet"));
    auto* form = new InventoryFormView(context, std::move(arguments), sheet, std::move(services));
    form->model().setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, form->model().title());
    return sheet;
}

QSize InventoryFormView::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(kMinimumWidth, kMinimumHeight));
}

void InventoryFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model->appear();
}

// Embedded: Cancel, the title and Add or Save. As a sheet the title is the
// window's, so the row holds only the two buttons at its ends.
QWidget* InventoryFormView::buildActionRow()
{
    auto* holder = new QWidget(this);
    holder->setObjectName(m_model->hasDismissOverride() ? QStringLiteral("inlineActionRow")
                                                        : QStringLiteral("formToolbar"));
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    m_cancel = new QPushButton(tr("Cancel"), holder);
    m_cancel->setObjectName(QStringLiteral("formCancel"));
    m_cancel->setAutoDefault(false);
    m_confirm = new QPushButton(m_model->confirmTitle(), holder);
    m_confirm->setObjectName(QStringLiteral("formConfirm"));
    m_confirm->setAutoDefault(false);
    row->addWidget(m_cancel);
    row->addStretch();
    if (m_model->hasDismissOverride()) {
        ThemedText::apply(m_cancel, ThemedText::Level::Secondary);
        m_cancel->setFlat(true);
        m_title = new QLabel(holder);
        m_title->setObjectName(QStringLiteral("formTitle"));
        m_title->setFont(AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold));
        ThemedText::apply(m_title, ThemedText::Level::Primary);
        row->addWidget(m_title);
        row->addStretch();
        ProminentButtonStyle::apply(m_confirm);
    } else {
        m_confirm->setDefault(true);
    }
    row->addWidget(m_confirm);
    connect(m_cancel, &QPushButton::clicked, m_model, &InventoryFormModel::cancel);
    connect(m_confirm, &QPushButton::clicked, m_model, &InventoryFormModel::save);
    return holder;
}

// The sections in their order: the picture, "Basic Information", then
// "Classification", "Quantity & Pricing", "Storage", "Image", "Tracking",
// "Component Details" (components only) and "Link to Local Item" (imports
// only) as each joins the form.
QWidget* InventoryFormView::buildSections()
{
    auto* scroll = new ColumnScrollArea(this);
    scroll->setObjectName(QStringLiteral("formSections"));
    auto* column = new QWidget(scroll);
    auto* sections = new QVBoxLayout(column);
    m_imagePreview = new QLabel(column);
    m_imagePreview->setObjectName(QStringLiteral("imagePreview"));
    m_imagePreview->setAlignment(Qt::AlignHCenter);
    m_imagePreview->hide();
    sections->addWidget(m_imagePreview);
    sections->addWidget(new BasicInfoSection(*m_model, column));
    sections->addWidget(new ClassificationSection(*m_model, column));
    sections->addWidget(new QuantityPricingSection(*m_model, column));
    sections->addWidget(new StorageSection(*m_model, column));
    sections->addWidget(new MediaSection(*m_model, column));
    sections->addWidget(new FlagsSection(*m_model, column));
    m_componentFields = new ComponentFieldsSection(*m_model, column);
    sections->addWidget(m_componentFields);
    m_linkToLocal = new LinkToLocalSection(*m_model, column);
    sections->addWidget(m_linkToLocal);
    sections->addStretch();
    scroll->setWidget(column);
    return scroll;
}

void InventoryFormView::refresh()
{
    if (m_title)
        m_title->setText(m_model->title());
    m_confirm->setEnabled(m_model->isValid());
    m_componentFields->setVisible(m_model->isComponentItem());
    m_linkToLocal->setVisible(m_model->isImportItem());
    refreshImagePreview();
}

void InventoryFormView::refreshImagePreview()
{
    const std::optional<QByteArray>& data = m_model->state().itemImageData;
    if (data == m_shownImage)
        return;
    m_shownImage = data;
    const std::optional<QImage> image = data ? PictureDecoder::decode(*data) : std::nullopt;
    m_imagePreview->setVisible(image.has_value());
    m_imagePreview->setPixmap(image ? RoundedPicture::fitted(*image, QSize(0, kImagePreviewHeight), devicePixelRatioF())
                                    : QPixmap());
}
