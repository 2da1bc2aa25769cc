/*
 * Lays out a vertically centred column: a warning symbol, a title, an explanation, the error
 * message in a scrolling box and three numbered steps. The constructor builds the labels and
 * leaves the translated ones empty; retranslate() fills them, once at the end of construction and
 * again from changeEvent() when the language changes. The error message is handed in once and is
 * not translated, so it stays as it came.
 */
#include "Views/Shared/DatabaseErrorView.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/LimitedWidthFrame.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The label is made without a parent, so the caller has to put it in a layout or frame that takes
// it over. Step numbers pass false for `wrapped`, which keeps "1." on one line.
QLabel* secondaryLabel(Qt::Alignment alignment, bool wrapped = true)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped);
    label->setAlignment(alignment);
    ThemedText::apply(label, ThemedText::Level::Secondary);
    return label;
}

// The scroll area owns the label and the box owns the scroll area through its layout, so the
// returned box is the one widget the caller must place.
QWidget* messageBox(const QString& errorMessage)
{
    auto* message = new QLabel(errorMessage);
    message->setObjectName(QStringLiteral("errorMessage"));
    // An error text may contain "<" or "&"; as plain text it appears as written instead of being
    // read as markup.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setFont(AppTheme::monoCaption());

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("errorMessageScroll"));
    scroll->setMaximumHeight(DatabaseErrorView::kMessageMaxHeight);
    // The label takes the width of the viewport, so its lines wrap there and extra text grows
    // downwards. Without this it would keep a width of its own and, with no horizontal bar, could
    // be cut off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(message);

    auto* box = new QGroupBox;
    box->setObjectName(QStringLiteral("errorMessageBox"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(scroll);
    return box;
}

}

DatabaseErrorView::DatabaseErrorView(const QString& errorMessage, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(24);
    // This stretch and the one after the steps share the spare height, which keeps the column in
    // the middle.
    layout->addStretch();

    auto* symbol = new QLabel;
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::danger(), 48,
                                          devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);

    m_title = new QLabel;
    m_title->setFont(AppTheme::heading());
    m_title->setAlignment(Qt::AlignCenter);
    ThemedText::apply(m_title, ThemedText::Level::Primary);
    layout->addWidget(m_title);

    m_explanation = secondaryLabel(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(new LimitedWidthFrame(kTextMaxWidth, m_explanation), 0, Qt::AlignHCenter);

    layout->addWidget(new LimitedWidthFrame(kMessageBoxMaxWidth, messageBox(errorMessage)), 0, Qt::AlignHCenter);

    auto* steps = new QWidget;
    steps->setObjectName(QStringLiteral("errorSteps"));
    steps->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    auto* stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->setSpacing(8);
    m_stepsTitle = secondaryLabel(Qt::AlignLeading);
    // A font set on the label itself wins over the callout font it would inherit from `steps`.
    m_stepsTitle->setFont(AppTheme::subheading());
    stepsLayout->addWidget(m_stepsTitle);
    // Appends the text labels in step order: the row numbered "1." is m_steps.at(0). retranslate()
    // reads indexes 0 to 2, so the number of rows here and the texts there must change together.
    for (int i = 1; i <= 3; ++i) {
        auto* row = new QHBoxLayout;
        QLabel* number = secondaryLabel(Qt::AlignLeading | Qt::AlignTop, false);
        number->setText(QStringLiteral("%1.").arg(i));
        QLabel* text = secondaryLabel(Qt::AlignLeading | Qt::AlignTop);
        row->addWidget(number, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        stepsLayout->addLayout(row);
        m_steps.append(text);
    }
    layout->addWidget(new LimitedWidthFrame(kTextMaxWidth, steps), 0, Qt::AlignHCenter);
    layout->addStretch();
    // Has to come last, since it writes through the label pointers and the three entries of
    // m_steps set above.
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
