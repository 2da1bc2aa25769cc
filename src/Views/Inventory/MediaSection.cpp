#include "Views/Inventory/MediaSection.h"

#include "Platform/PictureDecoder.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Inventory/RoundedPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MediaSection::MediaSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Image"), parent)
    , m_model(model)
    , m_pictureRow(new QWidget(this))
    , m_picture(new QLabel(m_pictureRow))
    , m_remove(new QPushButton(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Remove Image"), this))
{
    setObjectName(QStringLiteral("mediaSection"));
    m_picture->setObjectName(QStringLiteral("mediaPicture"));
    m_picture->setAutoFillBackground(true);
    m_remove->setObjectName(QStringLiteral("removeImage"));
    m_remove->setAutoDefault(false);
    QPalette destructive = m_remove->palette();
    destructive.setColor(QPalette::ButtonText, AppTheme::danger());
    m_remove->setPalette(destructive);
    auto* choose = new QPushButton(SymbolImage::icon(QStringLiteral("photo.on.rectangle"), AppTheme::accent()),
                                   tr("Choose Image"), this);
    choose->setObjectName(QStringLiteral("chooseImage"));
    choose->setAutoDefault(false);

    auto* pictureLayout = new QHBoxLayout(m_pictureRow);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addStretch(1);
    pictureLayout->addWidget(m_picture);
    pictureLayout->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pictureRow);
    layout->addWidget(m_remove, 0, Qt::AlignLeft);
    layout->addWidget(choose, 0, Qt::AlignLeft);

    connect(m_remove, &QPushButton::clicked, &m_model, &InventoryFormModel::removeImage);
    connect(choose, &QPushButton::clicked, this, &MediaSection::chooseImage);
    connect(&m_model, &InventoryFormModel::changed, this, &MediaSection::refresh);
    refresh();
}

void MediaSection::chooseImage()
{
    m_model.choosePicture(m_model.services().fileDialogs->choosePicture(window(), tr("Choose Image")));
}

void MediaSection::refresh()
{
    const std::optional<QByteArray>& data = m_model.state().itemImageData;
    if (m_drawn && data == m_shown)
        return;
    m_drawn = true;
    m_shown = data;
    const std::optional<QImage> image = data ? PictureDecoder::decode(*data) : std::nullopt;
    QPalette surface = m_picture->palette();
    surface.setColor(QPalette::Window, AppTheme::surface().resolved(*this));
    m_picture->setPalette(surface);
    m_picture->setPixmap(image ? RoundedPicture::fitted(*image, QSize(kPreviewWidth, 0), devicePixelRatioF())
                               : QPixmap());
    m_pictureRow->setVisible(image.has_value());
    m_remove->setVisible(image.has_value());
}
