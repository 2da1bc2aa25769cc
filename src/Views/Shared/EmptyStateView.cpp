/*
 * Stacks a symbol, a title, a width-limited message and perhaps a button between two stretches,
 * which centre them vertically. The texts are fixed at construction. The symbol is a pixmap with
 * its colour drawn in, so refreshSymbol() makes it at construction and again whenever
 * changeEvent() sees a new palette.
 */
#include "Views/Shared/EmptyStateView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/LimitedWidthFrame.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* centredLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

EmptyStateView::EmptyStateView(const QString& icon, const QString& title, const QString& message,
                               std::optional<QString> actionTitle, std::function<void()> action, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_symbol(new QLabel(this))
{
    m_symbol->setObjectName(QStringLiteral("emptyStateSymbol"));
    m_symbol->setAlignment(Qt::AlignHCenter);
    refreshSymbol();

    QLabel* titleLabel = centredLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("emptyStateTitle"));
    titleLabel->setFont(AppTheme::subheading());
    ThemedText::apply(titleLabel, ThemedText::Level::Primary);
    // A hidden widget is skipped by the layout along with its spacing, so an empty title leaves no
    // gap.
    titleLabel->setHidden(title.isEmpty());

    QLabel* messageLabel = centredLabel(message, this);
    messageLabel->setObjectName(QStringLiteral("emptyStateMessage"));
    messageLabel->setWordWrap(true);
    ThemedText::apply(messageLabel, ThemedText::Level::Secondary);

    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(kSpacing);
    stack->addStretch();
    stack->addWidget(m_symbol, 0, Qt::AlignHCenter);
    stack->addWidget(titleLabel, 0, Qt::AlignHCenter);
    stack->addWidget(new LimitedWidthFrame(kMessageWidth, messageLabel, this), 0, Qt::AlignHCenter);
    // Both are needed: a title without a callable action, or an action without a title, leaves
    // m_button null.
    if (actionTitle && action) {
        m_button = new QPushButton(*actionTitle, this);
        m_button->setObjectName(QStringLiteral("emptyStateAction"));
        ProminentButtonStyle::apply(m_button, "plus");
        // The callback moves into the connection, so the `action` parameter must not be used after
        // this line. With the view as context, the connection ends when the view is destroyed.
        connect(m_button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
        stack->addWidget(m_button, 0, Qt::AlignHCenter);
    }
    stack->addStretch();
    // Takes all the space offered; the stretches need that spare height to centre the stack.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EmptyStateView::changeEvent(QEvent* event)
{
    // The label cannot recolour a finished pixmap, so it would keep the old appearance's colour
    // without this.
    if (event->type() == QEvent::PaletteChange)
        refreshSymbol();
    QWidget::changeEvent(event);
}

void EmptyStateView::refreshSymbol()
{
    m_symbol->setPixmap(
        SymbolImage::pixmap(m_icon, AppTheme::textTertiary().resolved(*this), kSymbolSize, devicePixelRatioF()));
}
