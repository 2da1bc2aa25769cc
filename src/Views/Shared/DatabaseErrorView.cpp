#include "Views/Shared/DatabaseErrorView.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(int maxWidth)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setMaximumWidth(maxWidth);
    return label;
}

}

DatabaseErrorView::DatabaseErrorView(const QString& errorMessage, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(24);
    layout->addStretch();

    auto* symbol = new QLabel;
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::danger(), 48,
                                          devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);

    m_title = new QLabel;
    m_title->setFont(AppTheme::heading());
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);

    m_explanation = wrappedLabel(400);
    m_explanation->setAlignment(Qt::AlignCenter);
    m_explanation->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_explanation, 0, Qt::AlignHCenter);

    auto* box = new QGroupBox;
    box->setMaximumWidth(500);
    auto* boxLayout = new QVBoxLayout(box);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("errorMessageScroll"));
    scroll->setMaximumHeight(120);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* message = new QLabel(errorMessage);
    message->setObjectName(QStringLiteral("errorMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setFont(AppTheme::monoCaption());
    scroll->setWidget(message);
    boxLayout->addWidget(scroll);
    layout->addWidget(box, 0, Qt::AlignHCenter);

    auto* steps = new QWidget;
    steps->setMaximumWidth(400);
    steps->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    auto* stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->setSpacing(8);
    m_stepsTitle = new QLabel;
    m_stepsTitle->setFont(AppTheme::subheading());
    stepsLayout->addWidget(m_stepsTitle);
    for (int i = 1; i <= 3; ++i) {
        auto* row = new QHBoxLayout;
        auto* number = new QLabel(QStringLiteral("%1.").arg(i));
        number->setAlignment(Qt::AlignTop);
        auto* text = wrappedLabel(380);
        text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        text->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(number, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        stepsLayout->addLayout(row);
        m_steps.append(text);
    }
    layout->addWidget(steps, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
}

void DatabaseErrorView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DatabaseErrorView::retranslate()
{
    m_title->setText(tr("Database Error"));
    m_explanation->setText(tr("Quenbridge could not open its database. This may be caused by a "
                              "corrupted file or a permissions issue."));
    m_stepsTitle->setText(tr("Try these steps:"));
    m_steps.at(0)->setText(tr("Quit and relaunch the app."));
    m_steps.at(1)->setText(
        tr("If the problem persists, restore from a backup via Settings > Backup & Restore."));
    m_steps.at(2)->setText(tr("Contact support if the issue continues."));
}
