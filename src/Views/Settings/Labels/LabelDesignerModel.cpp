#include "Views/Settings/Labels/LabelDesignerModel.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QFileInfo>

#include <algorithm>

LabelDesignerModel::LabelDesignerModel(QBLabelDesign& design, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_design(design), m_context(*design.modelContext()), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &LabelDesignerModel::onObjectsChanged);
    reloadTemplates();
    reloadImages();
}

QString LabelDesignerModel::title() const
{
    return tr("Label Designer: ") + m_design.name();
}

LabelCanvasGeometry::Canvas LabelDesignerModel::canvas() const
{
    return LabelCanvasGeometry::canvasFor(m_design.labelTemplate());
}

void LabelDesignerModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBLabelTemplate::entity()))
        reloadTemplates();
    if (changes.touches(QBLabelImage::entity()))
        reloadImages();
    // The design itself, or the size it is drawn at.
    if (changes.touches(QBLabelDesign::entity()) || changes.touches(QBLabelTemplate::entity()))
        Q_EMIT designChanged();
}

void LabelDesignerModel::reloadTemplates()
{
    m_templates = LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)});
    Q_EMIT templatesChanged();
}

void LabelDesignerModel::reloadImages()
{
    m_images = LiveQuery::read<QBLabelImage>(m_context, {SortField::ascendingBy(QBLabelImage::Name)});
    Q_EMIT imagesChanged();
}

void LabelDesignerModel::loadElements()
{
    m_elements = m_design.elements();
    m_dragStart.reset();
    Q_EMIT elementsChanged();
    select(std::nullopt);
}

void LabelDesignerModel::select(std::optional<QUuid> id)
{
    if (m_selectedElementId == id)
        return;
    m_selectedElementId = id;
    Q_EMIT selectionChanged();
}

int LabelDesignerModel::selectedIndex() const
{
    if (!m_selectedElementId)
        return -1;
    for (qsizetype at = 0; at < m_elements.size(); ++at) {
        if (m_elements.at(at).id == *m_selectedElementId)
            return int(at);
    }
    return -1;
}

void LabelDesignerModel::addElement(LabelElementType type)
{
    LabelElement element{.type = type, .x = 0.1, .y = 0.1, .width = 0.4, .height = 0.2,
                         .fontSize = 12, .fontWeight = QStringLiteral("regular"),
                         .alignment = QStringLiteral("leading")};
    if (type == LabelElementType::Text)
        element.content = QStringLiteral("Label Text");
    if (type == LabelElementType::Line) {
        element.width = 0.8;
        element.height = 0.02;
    }
    if (!m_elements.isEmpty())
        placeBeside(element, m_elements.last());
    m_elements.append(element);
    Q_EMIT elementsChanged();
    select(element.id);
}

void LabelDesignerModel::placeBeside(LabelElement& element, const LabelElement& last)
{
    // Under the last element, else to its right, else a step down and right
    // of it: never exactly over it, and inside the label where it fits.
    constexpr double gap = 0.02;
    const auto fits = [&](double x, double y) { return x + element.width <= 1 && y + element.height <= 1; };
    if (fits(last.x, last.y + last.height + gap)) {
        element.x = last.x;
        element.y = last.y + last.height + gap;
    } else if (fits(last.x + last.width + gap, last.y)) {
        element.x = last.x + last.width + gap;
        element.y = last.y;
    } else {
        element.x = std::clamp(last.x + 0.05, 0.0, std::max(0.0, 1 - element.width));
        element.y = std::clamp(last.y + 0.05, 0.0, std::max(0.0, 1 - element.height));
        if (element.x == last.x && element.y == last.y) {
            element.x = 0;
            element.y = 0;
        }
    }
}

void LabelDesignerModel::dragElement(const QUuid& id, QPointF translation)
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [&](const LabelElement& element) { return element.id == id; });
    if (found == m_elements.end())
        return;
    if (!m_dragStart)
        m_dragStart = LabelCanvasGeometry::Position{found->x, found->y};
    const LabelCanvasGeometry::Position moved =
        LabelCanvasGeometry::dragged(*m_dragStart, translation, *found, canvas());
    found->x = moved.x;
    found->y = moved.y;
    Q_EMIT elementsChanged();
}

void LabelDesignerModel::endDrag(const QUuid& id)
{
    m_dragStart.reset();
    select(id);
}

bool LabelDesignerModel::saveDesignFields(const std::function<void()>& change)
{
    const RecordSnapshot before({&m_design});
    change();
    // Stamped, so the next sync carries the change.
    m_design.markModified();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    Q_EMIT designChanged();
    return saved;
}

void LabelDesignerModel::chooseTemplate(QBLabelTemplate* labelSize)
{
    if (labelSize == m_design.labelTemplate())
        return;
    saveDesignFields([&] {
        m_design.setLabelTemplate(labelSize);
        m_design.setIsDualLabel(LabelCanvasGeometry::isDualLabelSize(labelSize));
    });
}

void LabelDesignerModel::setProductionLabel(bool production)
{
    if (production == m_design.isProductionLabel())
        return;
    saveDesignFields([&] { m_design.setIsProductionLabel(production); });
}

bool LabelDesignerModel::save()
{
    if (!saveDesignFields([&] { m_design.setElements(m_elements); }))
        return false;
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Design saved")), QStringLiteral("checkmark.circle.fill"),
                  ToastStyle::Success);
    return true;
}

bool LabelDesignerModel::insertImageElement(const QString& name, const QByteArray& data)
{
    auto* image = m_context.create<QBLabelImage>(name, data);
    if (!SaveFeedback::save(m_context, {image}, {}, m_toasts))
        return false;
    reloadImages();
    const LabelElement element{.type = LabelElementType::Image, .x = 0.1, .y = 0.1, .width = 0.4, .height = 0.4,
                               .imageId = image->idText()};
    m_elements.append(element);
    Q_EMIT elementsChanged();
    select(element.id);
    return true;
}

QString LabelDesignerModel::imageName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}
