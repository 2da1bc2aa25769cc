#include "Views/Shared/SegmentedPicker.h"

#include "Theme/AppTheme.h"
#include "Theme/SegmentedStyle.h"
#include "Theme/SymbolImage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

SegmentedPicker::SegmentedPicker(const QString& title, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedPicker::chosen);
}

QToolButton* SegmentedPicker::addSegment(const QString& text)
{
    auto* segment = new QToolButton(this);
    segment->setText(text);
    segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return append(segment);
}

QToolButton* SegmentedPicker::addSymbolSegment(const QString& icon, const QString& name)
{
    auto* segment = new QToolButton(this);
    segment->setIcon(SymbolImage::icon(icon, AppTheme::textPrimary().current()));
    segment->setAccessibleName(name);
    segment->setToolTip(name);
    return append(segment);
}

QToolButton* SegmentedPicker::append(QToolButton* segment)
{
    segment->setCheckable(true);
    segment->setFont(font());
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_group->addButton(segment, int(m_segments.size()));
    m_segments.append(segment);
    layout()->addWidget(segment);
    restyle();
    return segment;
}

void SegmentedPicker::restyle()
{
    // Joined: only the outer corners are rounded, and the chosen segment is filled.
    SegmentedStyle::apply(QList<QAbstractButton*>(m_segments.begin(), m_segments.end()));
}

void SegmentedPicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Styled segments do not take their parent's font by themselves.
    if (event->type() == QEvent::FontChange) {
        for (QToolButton* segment : m_segments)
            segment->setFont(font());
    }
}

void SegmentedPicker::setCurrentIndex(int index)
{
    if (index == currentIndex())
        return;
    if (QToolButton* segment = m_segments.value(index)) {
        segment->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; letting go of all needs a moment of freedom.
    m_group->setExclusive(false);
    for (QToolButton* segment : m_segments)
        segment->setChecked(false);
    m_group->setExclusive(true);
}

int SegmentedPicker::currentIndex() const
{
    return m_group->checkedId();
}
