#include "Views/Shared/NamePrompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamePrompt::NamePrompt(const QString& title, const QString& message, const QString& placeholder, QWidget* parent)
    : QDialog(parent)
    , m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("namePrompt"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    auto* heading = new QLabel(title, this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto* explanation = new QLabel(message, this);
    explanation->setWordWrap(true);
    m_field->setPlaceholderText(placeholder);
    m_field->setObjectName(QStringLiteral("namePromptField"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("namePromptCancel"));
    QPushButton* create = buttons->addButton(tr("Create"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("namePromptCreate"));
    create->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

QString NamePrompt::text() const
{
    return m_field->text();
}

void NamePrompt::setText(const QString& text)
{
    m_field->setText(text);
}
