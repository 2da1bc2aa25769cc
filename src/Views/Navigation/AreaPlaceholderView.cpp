/*
 * Shows a page header above a note and rebuilds the note whenever the interface language changes.
 * Construction and language changes both go through retranslate(), so the texts are set in one
 * place.
 */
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

// The pointer to the purpose text is kept, not the characters, because each language change
// translates the source text anew. It must outlive the view, as a string literal does.
AreaPlaceholderView::AreaPlaceholderView(SidebarDestination area, const char* purpose, ModelContext& context,
                                         QWidget* parent)
    : QWidget(parent)
    , m_area(area)
    , m_purpose(purpose)
    , m_layout(new QVBoxLayout(this))
    , m_header(new PageHeader(SidebarDestinations::title(area), context, this))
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
    // The note's texts are fixed when it is made, so a new language makes a new one.
    delete m_note;
    m_header->setTitle(SidebarDestinations::title(m_area));
    // The deleted note has already left the layout, so the new one takes its place below the
    // header.
    m_note = new EmptyStateView(SidebarDestinations::icon(m_area), SidebarDestinations::title(m_area),
                                translated(m_purpose), std::nullopt, {}, this);
    m_layout->addWidget(m_note, 1);
}
