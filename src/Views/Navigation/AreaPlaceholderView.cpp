#include "Views/Navigation/AreaPlaceholderView.h"

#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/PageHeader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace {

QString translated(const char* source)
{
    return QCoreApplication::translate(AreaPlaceholderView::kTranslationContext, source);
}

}

AreaPlaceholderView::AreaPlaceholderView(const char* title, QString icon, const char* purpose, ModelContext& context,
                                         QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_icon(std::move(icon))
    , m_purpose(purpose)
    , m_layout(new QVBoxLayout(this))
    , m_header(new PageHeader(translated(title), context, this))
{
    setObjectName(QStringLiteral("areaPlaceholder"));
    m_layout->setContentsMargins(24, 20, 24, 20);
    m_layout->setSpacing(16);
    m_layout->addWidget(m_header);
    retranslate();
}

QString AreaPlaceholderView::title() const
{
    return m_header->title();
}

void AreaPlaceholderView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AreaPlaceholderView::retranslate()
{
    m_header->setTitle(translated(m_title));
    // The note's texts are fixed when it is made, so a new language makes a new one.
    delete m_note;
    m_note = new EmptyStateView(m_icon, translated(m_title), translated(m_purpose), std::nullopt, {}, this);
    m_layout->addWidget(m_note, 1);
}
