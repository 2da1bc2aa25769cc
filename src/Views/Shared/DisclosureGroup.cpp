/*
 * Keeps the open state in the checkable header button alone; setExpanded() brings the arrow and
 * the content's visibility into line with it, whether called from code or by a click through
 * toggled().
 */
#include "Views/Shared/DisclosureGroup.h"

#include <QToolButton>
#include <QVBoxLayout>

DisclosureGroup::DisclosureGroup(const QString& title, QWidget* content, QWidget* symbol, QWidget* parent)
    : QWidget(parent)
    , m_header(new QToolButton(this))
    , m_content(content)
{
    m_header->setText(title);
    m_header->setCheckable(true);
    m_header->setAutoRaise(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::RightArrow);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(4);
    if (symbol) {
        symbol->setParent(this);
        headerRow->addWidget(symbol);
    }
    headerRow->addWidget(m_header);
    headerRow->addStretch();
    stack->addLayout(headerRow);
    content->setParent(this);
    stack->addWidget(content);
    connect(m_header, &QToolButton::toggled, this, &DisclosureGroup::setExpanded);
    // The button starts unchecked, so no toggled() comes from this; the direct call is what hides
    // the content.
    setExpanded(false);
}

bool DisclosureGroup::isExpanded() const
{
    return m_header->isChecked();
}

void DisclosureGroup::setExpanded(bool expanded)
{
    // A changed state emits toggled(), which calls this method again; that inner call finds the
    // state already set, so it goes no deeper.
    m_header->setChecked(expanded);
    m_header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_content->setVisible(expanded);
}
