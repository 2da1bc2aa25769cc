#include "Views/Shared/LabelPreviewView.h"

#include "Models/LabelElement.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/PictureDecoder.h"
#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"
#include "Views/Shared/LabelPreviewGeometry.h"
#include "Views/Shared/LabelStandIns.h"
#include "Views/Shared/LiveQuery.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kOutlineRadius = 2;
constexpr int kWarningSpacing = 4;
constexpr int kWarningSymbolSize = 12;

// Centres a picture in the box, as large as fits with its proportions kept.
QRectF previewFittedRect(const QSizeF& picture, const QRectF& box)
{
    QRectF target(QPointF(), picture.scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    return target;
}

}

LabelPreviewView::LabelPreviewView(QBLabelDesign* design, const Fields& resolvedFields, double maxWidth,
                                   double maxHeight, QWidget* parent)
    : QWidget(parent), m_design(nullptr), m_fields(resolvedFields), m_maxWidth(maxWidth), m_maxHeight(maxHeight)
{
    setObjectName(QStringLiteral("labelPreview"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setDesign(design);
}

void LabelPreviewView::setDesign(QBLabelDesign* design)
{
    if (m_design == design && design)
        return;
    m_design = design;
    watch(design ? design->modelContext() : nullptr);
    updateGeometry();
    update();
}

void LabelPreviewView::setResolvedFields(const Fields& fields)
{
    if (m_fields == fields)
        return;
    m_fields = fields;
    updateGeometry();
    update();
}

void LabelPreviewView::watch(ModelContext* context)
{
    if (m_context == context)
        return;
    if (m_context)
        disconnect(m_context, nullptr, this, nullptr);
    m_context = context;
    if (m_context)
        connect(m_context, &ModelContext::objectsDidChange, this, &LabelPreviewView::onObjectsChanged);
    reloadImages();
}

void LabelPreviewView::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBLabelImage::entity()))
        reloadImages();
    if (changes.touches(QBLabelDesign::entity()) || changes.touches(QBLabelTemplate::entity())) {
        updateGeometry();
        update();
    }
}

void LabelPreviewView::reloadImages()
{
    m_images = m_context ? LiveQuery::read<QBLabelImage>(*m_context, {SortField::ascendingBy(QBLabelImage::Name)})
                         : QList<QBLabelImage*>();
    m_pictures.clear();
    update();
}

std::optional<QSizeF> LabelPreviewView::drawnSize() const
{
    const QBLabelTemplate* size = m_design ? m_design->labelTemplate() : nullptr;
    if (!size)
        return std::nullopt;
    return LabelPreviewGeometry::drawnSize(size->sizeInPoints(), scale());
}

double LabelPreviewView::scale() const
{
    const QBLabelTemplate* size = m_design ? m_design->labelTemplate() : nullptr;
    return size ? LabelPreviewGeometry::scale(size->sizeInPoints(), m_maxWidth, m_maxHeight) : 1;
}

QString LabelPreviewView::displayedText(const LabelElement& element, const Fields& fields)
{
    const QString text = LabelRenderService::substitute(element.content.value_or(QString()), fields);
    return text.isEmpty() ? QStringLiteral("Text") : text;
}

bool LabelPreviewView::printsFine(const LabelElement& element, const QSizeF& label) const
{
    return LabelRenderService::symbolPrint(element, label, m_fields) == LabelRenderService::SymbolPrint::FineSymbol;
}

std::optional<QString> LabelPreviewView::fineSymbolWarning() const
{
    const QBLabelTemplate* size = m_design ? m_design->labelTemplate() : nullptr;
    if (!size)
        return std::nullopt;
    const QList<LabelElement> elements = m_design->elements();
    const bool any = std::any_of(elements.cbegin(), elements.cend(), [&](const LabelElement& element) {
        return printsFine(element, size->sizeInPoints());
    });
    return any ? std::optional(LabelStandIns::fineSymbolWarning()) : std::nullopt;
}

QSize LabelPreviewView::fineSymbolWarningSize(const QString& warning) const
{
    const QSize text = QFontMetrics(AppTheme::captionAdaptive()).size(Qt::TextSingleLine, warning);
    return {kWarningSymbolSize + kWarningSpacing + text.width(),
            kWarningSpacing + std::max(kWarningSymbolSize, text.height())};
}

QString LabelPreviewView::noTemplateText() const
{
    return tr("No template");
}

QSize LabelPreviewView::sizeHint() const
{
    if (!m_design)
        return {0, 0};
    if (const std::optional<QSizeF> size = drawnSize()) {
        QSize hint(int(std::ceil(size->width())), int(std::ceil(size->height())));
        if (const std::optional<QString> warning = fineSymbolWarning()) {
            const QSize line = fineSymbolWarningSize(*warning);
            hint = {std::max(hint.width(), line.width()), hint.height() + line.height()};
        }
        return hint;
    }
    return QFontMetrics(AppTheme::captionAdaptive()).size(Qt::TextSingleLine, noTemplateText());
}

void LabelPreviewView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
}

void LabelPreviewView::paintEvent(QPaintEvent*)
{
    if (!m_design)
        return;
    QPainter painter(this);
    const QBLabelTemplate* size = m_design->labelTemplate();
    if (!size) {
        painter.setFont(AppTheme::captionAdaptive());
        painter.setPen(AppTheme::textTertiary().current());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, noTemplateText());
        return;
    }
    paintLabel(painter, size->sizeInPoints(), scale());
    if (const std::optional<QString> warning = fineSymbolWarning())
        paintFineSymbolWarning(painter, *warning, std::ceil(drawnSize()->height()) + kWarningSpacing);
}

void LabelPreviewView::paintFineSymbolWarning(QPainter& painter, const QString& warning, double top)
{
    const QSize line = fineSymbolWarningSize(warning);
    const double height = line.height() - kWarningSpacing;
    LabelStandIns::drawSymbol(painter, QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(),
                              QRectF(0, top, kWarningSymbolSize, height));
    painter.setFont(AppTheme::captionAdaptive());
    painter.setPen(AppTheme::textSecondary().current());
    painter.drawText(QRectF(kWarningSymbolSize + kWarningSpacing, top, width(), height),
                     Qt::AlignLeft | Qt::AlignVCenter, warning);
}

void LabelPreviewView::paintLabel(QPainter& painter, const QSizeF& label, double scale)
{
    const QRectF card(QPointF(), LabelPreviewGeometry::drawnSize(label, scale));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setClipRect(card);
    // White in either appearance: it is the label stock.
    painter.fillRect(card, Qt::white);
    for (const LabelElement& element : m_design->elements()) {
        const QRectF box = LabelPreviewGeometry::elementBox(element, label, scale);
        painter.save();
        paintElement(painter, element, box, scale);
        painter.restore();
        if (printsFine(element, label))
            LabelStandIns::drawFineSymbolMark(painter, box);
    }
    painter.restore();
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kOutlineRadius, kOutlineRadius);
}

void LabelPreviewView::paintElement(QPainter& painter, const LabelElement& element, const QRectF& box, double scale)
{
    switch (element.type) {
    case LabelElementType::Text:
        // Alignment is not applied: every block of lines sits in the middle.
        LabelStandIns::drawText(painter, displayedText(element, m_fields),
                                LabelStandIns::textFont(element, LabelPreviewGeometry::fontSize(element.fontSize, scale),
                                                        *painter.device()),
                                Qt::AlignLeft, box);
        break;
    case LabelElementType::Barcode:
        for (const QRectF& bar : LabelPreviewGeometry::barcodeBars(box))
            painter.fillRect(bar, Qt::black);
        break;
    case LabelElementType::QrCode:
        LabelStandIns::drawSymbol(painter, QStringLiteral("qrcode"), Qt::black, box);
        break;
    case LabelElementType::Image:
        paintImage(painter, element.imageId, box);
        break;
    case LabelElementType::Line:
        LabelStandIns::drawLine(painter, box);
        break;
    case LabelElementType::Rectangle:
        LabelStandIns::drawOutline(painter, box);
        break;
    }
}

void LabelPreviewView::paintImage(QPainter& painter, const std::optional<QString>& imageId, const QRectF& box)
{
    const std::optional<QImage> picture = imageId ? pictureFor(*imageId) : std::nullopt;
    if (!picture) {
        LabelStandIns::drawSymbol(painter, QStringLiteral("photo"), Qt::gray, box);
        return;
    }
    // Bytes that are no picture leave the element empty.
    if (!picture->isNull())
        painter.drawImage(previewFittedRect(picture->size(), box), *picture);
}

std::optional<QImage> LabelPreviewView::pictureFor(const QString& imageId)
{
    if (const auto found = m_pictures.constFind(imageId); found != m_pictures.cend())
        return *found;
    const auto record = std::find_if(m_images.cbegin(), m_images.cend(),
                                     [&](const QBLabelImage* image) { return image->idText() == imageId; });
    if (record == m_images.cend())
        return std::nullopt;
    const QImage picture = PictureDecoder::decode((*record)->imageData()).value_or(QImage());
    m_pictures.insert(imageId, picture);
    return picture;
}
