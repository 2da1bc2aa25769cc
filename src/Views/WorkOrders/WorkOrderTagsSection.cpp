#include "Views/WorkOrders/WorkOrderTagsSection.h"

#include "Models/QBProgressTag.h"
#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QPixmap tagDot(const QColor& color, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(10, 10) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, 10, 10));
    return pixmap;
}

}

WorkOrderTagsSection::WorkOrderTagsSection(WorkOrderFormModel& model, QWidget* parent)
    : QGroupBox(tr("Progress Tags"), parent), m_model(model), m_grid(new QGridLayout(this))
{
    m_grid->setHorizontalSpacing(kSpacing);
    m_grid->setVerticalSpacing(kSpacing);
    connect(&m_model, &WorkOrderFormModel::recordsChanged, this, &WorkOrderTagsSection::rebuild);
    connect(&m_model, &WorkOrderFormModel::changed, this, &WorkOrderTagsSection::refreshChips);
    rebuild();
}

void WorkOrderTagsSection::rebuild()
{
    const QList<QBProgressTag*>& tags = m_model.progressTags();
    setVisible(!tags.isEmpty());
    if (tags == m_shownTags && !m_chips.isEmpty())
        return;
    m_shownTags = tags;
    LayoutRows::clear(m_grid);
    m_chips.clear();
    for (QBProgressTag* tag : tags) {
        auto* chip = new QPushButton(this);
        chip->setFlat(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setAccessibleName(tag->name());
        chip->setCheckable(true);
        chip->setProperty("tagId", tag->tagId());
        auto* line = new QHBoxLayout(chip);
        line->setContentsMargins(10, 6, 10, 6);
        line->setSpacing(6);
        auto* mark = new QLabel(chip);
        mark->setPixmap(tagDot(Color::fromHex(tag->colorHex()), devicePixelRatioF()));
        auto* name = new QLabel(tag->name(), chip);
        name->setObjectName(QStringLiteral("tagName"));
        name->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
        auto* check = new QLabel(chip);
        check->setObjectName(QStringLiteral("tagCheck"));
        for (QLabel* label : {mark, name, check}) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            line->addWidget(label);
        }
        line->addStretch(1);
        chip->setMinimumHeight(line->sizeHint().height());
        const QUuid tagId = tag->tagId();
        connect(chip, &QPushButton::clicked, this, [this, tagId] { m_model.toggleTag(tagId); });
        m_chips.append(chip);
    }
    m_columns = 0;
    place();
    refreshChips();
}

void WorkOrderTagsSection::place()
{
    const int width = contentsRect().width() - m_grid->contentsMargins().left() - m_grid->contentsMargins().right();
    const int columns = std::max(1, (width + kSpacing) / (kMinimumColumnWidth + kSpacing));
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (QPushButton* chip : std::as_const(m_chips))
        m_grid->removeWidget(chip);
    for (int at = 0; at < m_chips.size(); ++at)
        m_grid->addWidget(m_chips.at(at), at / columns, at % columns);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
}

void WorkOrderTagsSection::refreshChips()
{
    const qreal ratio = devicePixelRatioF();
    for (int at = 0; at < m_chips.size() && at < m_shownTags.size(); ++at) {
        QPushButton* chip = m_chips.at(at);
        const QColor color = Color::fromHex(m_shownTags.at(at)->colorHex());
        const bool selected = m_model.selectedTagIds().contains(chip->property("tagId").toUuid());
        QColor background = color;
        background.setAlphaF(0.15f);
        const QColor text = selected ? color : AppTheme::textSecondary().current();
        chip->setChecked(selected);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 4px; }"
                                           " QLabel { color: %2; }")
                                .arg((selected ? background : AppTheme::surfaceElevated().current())
                                         .name(QColor::HexArgb),
                                     text.name()));
        auto* check = chip->findChild<QLabel*>(QStringLiteral("tagCheck"));
        check->setVisible(selected);
        if (selected)
            check->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark"), color, 10, ratio));
    }
}

void WorkOrderTagsSection::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    place();
}
