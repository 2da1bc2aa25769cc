#include "Views/Shared/PageHeader.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/PageHeaderModel.h"

#include <QLabel>
#include <QVBoxLayout>

PageHeader::PageHeader(const QString& title, ModelContext& context, QWidget* parent)
    : QWidget(parent)
    , m_model(new PageHeaderModel(context, this))
    , m_businessName(new QLabel(m_model->businessName(), this))
    , m_title(new QLabel(title, this))
{
    m_businessName->setObjectName(QStringLiteral("pageHeaderBusinessName"));
    m_businessName->setTextFormat(Qt::PlainText);
    m_businessName->setFont(AppTheme::fontOfSize(13, QFont::Medium, true));
    QPalette accent = m_businessName->palette();
    accent.setColor(QPalette::WindowText, AppTheme::accent());
    m_businessName->setPalette(accent);

    m_title->setObjectName(QStringLiteral("pageHeaderTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(AppTheme::heading());
    ThemedText::apply(m_title, ThemedText::Level::Primary);

    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(kLineSpacing);
    lines->addWidget(m_businessName, 0, Qt::AlignLeft);
    lines->addWidget(m_title, 0, Qt::AlignLeft);

    connect(m_model, &PageHeaderModel::businessNameChanged, m_businessName, &QLabel::setText);
}

QString PageHeader::title() const
{
    return m_title->text();
}

void PageHeader::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString PageHeader::businessName() const
{
    return m_businessName->text();
}
