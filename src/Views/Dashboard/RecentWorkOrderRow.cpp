#include "Views/Dashboard/RecentWorkOrderRow.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/DashboardRows.h"
#include "Views/Dashboard/DashboardRowList.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/WorkOrders/StatusBadge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kCompactSymbolFrame = 20;
constexpr int kComfortableSymbolFrame = 30;
constexpr int kComfortableEnvelopeFrame = 44;
constexpr qreal kComfortableSymbolPoints = 15;

ElidedLabel* recentRowText(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    auto* label = new ElidedLabel(parent);
    label->setFont(font);
    label->setFullText(text);
    ThemedText::apply(label, level);
    return label;
}

}

RecentWorkOrderRow::RecentWorkOrderRow(QBWorkOrder& workOrder, DashboardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_workOrder(workOrder)
    , m_model(model)
{
    const DashboardRows::RecentWorkOrder texts = DashboardRows::recentWorkOrder(workOrder);
    const bool comfortable = model.comfortableView();
    setObjectName(QStringLiteral("recentWorkOrderRow"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(texts.title);

    auto* symbol = new QLabel(this);
    const QFont symbolFont = comfortable ? AppTheme::fontOfSize(kComfortableSymbolPoints) : font();
    const int symbolSize = QFontMetrics(symbolFont).height();
    symbol->setPixmap(SymbolImage::pixmap(WorkOrderStatuses::icon(texts.status), WorkOrderStatuses::color(texts.status),
                                          symbolSize, devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setFixedWidth(comfortable ? kComfortableSymbolFrame : kCompactSymbolFrame);

    m_title = recentRowText(texts.title, AppTheme::font(AppTheme::TextStyle::Body), ThemedText::Level::Primary, this);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(2);
    // The stretches keep title and customer together, centred, when the
    // envelope's frame makes the row taller than the two lines.
    middle->addStretch();
    middle->addWidget(m_title);
    if (texts.customerName) {
        m_customer = recentRowText(*texts.customerName, AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
        middle->addWidget(m_customer);
    }
    middle->addStretch();

    auto* row = new QHBoxLayout(this);
    const int inset = comfortable ? DashboardRowList::kComfortableInset : DashboardRowList::kCompactInset;
    row->setContentsMargins(0, inset, 0, inset);
    row->setSpacing(kSpacing);
    row->addWidget(symbol);
    row->addLayout(middle, 1);
    if (texts.canEmail) {
        m_email = new IconActionButton(QStringLiteral("envelope"), tr("Email work order"), std::nullopt, this);
        const QFont envelopeFont =
            AppTheme::font(comfortable ? AppTheme::TextStyle::Body : AppTheme::TextStyle::Caption);
        const int envelope = QFontMetrics(envelopeFont).height();
        m_email->setIconSize(QSize(envelope, envelope));
        if (comfortable)
            m_email->setFixedSize(kComfortableEnvelopeFrame, kComfortableEnvelopeFrame);
        m_email->setCursor(Qt::ArrowCursor);
        connect(m_email, &QToolButton::clicked, this, [this] { m_model.emailWorkOrder(m_workOrder); });
        row->addWidget(m_email);
        refreshEmailState();
    }
    m_badge = new StatusBadge(texts.status, this);
    row->addWidget(m_badge);
    m_created = ThemedLabel::make(texts.created, AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, this);
    row->addWidget(m_created);
}

void RecentWorkOrderRow::refreshEmailState()
{
    if (m_email)
        m_email->setEnabled(!m_model.isSendingEmail(m_workOrder));
}

void RecentWorkOrderRow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_model.openWorkOrder(m_workOrder);
}
