#include "Views/Dashboard/DashboardSearchSection.h"

#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/DashboardSearchRow.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kSearchFieldCompactInset = 8;
constexpr int kSearchFieldComfortableInset = 12;
constexpr qreal kSearchFieldCornerRadius = 8;
constexpr int kSearchNoResultsMargin = 8;

// The field's row: the surface in a rounded frame with a one-point border.
class DashboardSearchFieldFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kSearchFieldCornerRadius,
                             kSearchFieldCornerRadius);
        painter.fillPath(frame, AppTheme::surface().resolved(*this));
        painter.setPen(QPen(AppTheme::border().resolved(*this), 1));
        painter.drawPath(frame);
    }
};

}

DashboardSearchSection::DashboardSearchSection(DashboardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_fieldRow(new DashboardSearchFieldFrame(this))
    , m_field(new QLineEdit(m_fieldRow))
    , m_clear(new QToolButton(m_fieldRow))
    , m_card(new QWidget(this))
    , m_cardColumn(new QVBoxLayout(m_card))
{
    setObjectName(QStringLiteral("dashboardSearch"));
    const QColor tertiary = AppTheme::textTertiary().current();
    const int symbolSize = QFontMetrics(AppTheme::font(AppTheme::TextStyle::Body)).height();

    m_field->setObjectName(QStringLiteral("dashboardSearchField"));
    m_field->setFrame(false);
    m_field->setFont(AppTheme::font(AppTheme::TextStyle::Body));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_clear->setObjectName(QStringLiteral("dashboardSearchClear"));
    m_clear->setAutoRaise(true);
    m_clear->setFixedSize(kClearButtonSize, kClearButtonSize);
    m_clear->setIcon(SymbolImage::icon(QStringLiteral("xmark.circle.fill"), tertiary));
    m_clear->setIconSize(QSize(symbolSize, symbolSize));
    m_clear->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    m_clear->setCursor(Qt::ArrowCursor);

    auto* fieldRow = new QHBoxLayout(m_fieldRow);
    fieldRow->setSpacing(8);
    fieldRow->addWidget(ThemedLabel::symbol(QStringLiteral("magnifyingglass"), tertiary, symbolSize, m_fieldRow));
    fieldRow->addWidget(m_field, 1);
    fieldRow->addWidget(m_clear);

    m_cardColumn->setSpacing(0);
    CardStyle::apply(m_card);
    m_noResults = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
    m_noResults->setContentsMargins(0, kSearchNoResultsMargin, 0, kSearchNoResultsMargin);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_fieldRow);
    column->addWidget(m_card);
    column->addWidget(m_noResults);

    connect(m_field, &QLineEdit::textChanged, &m_model, &DashboardModel::setGlobalSearchText);
    connect(m_clear, &QToolButton::clicked, this, [this] { m_model.setGlobalSearchText(QString()); });
    connect(&m_model, &DashboardModel::globalSearchTextChanged, this, &DashboardSearchSection::showText);
    connect(&m_model, &DashboardModel::searchResultsChanged, this, &DashboardSearchSection::showResults);
    connect(&m_model, &DashboardModel::searchPendingChanged, this, &DashboardSearchSection::showResults);
    connect(&m_model, &DashboardModel::densityChanged, this, &DashboardSearchSection::showDensity);
    retranslate();
    showDensity();
    showText();
}

void DashboardSearchSection::showText()
{
    LineEdits::setTextKeepingCursor(m_field, m_model.globalSearchText());
    m_clear->setVisible(!m_model.globalSearchText().isEmpty());
    showResults();
}

void DashboardSearchSection::showResults()
{
    const QList<DashboardSearchResult>& results = m_model.searchResults();
    const bool searching = !m_model.globalSearchText().isEmpty();
    const bool changed = results.size() != m_rows.size()
        || !std::equal(results.cbegin(), results.cend(), m_rows.cbegin(),
                       [](const DashboardSearchResult& result, const DashboardSearchRow* row) {
                           return result.id == row->result().id;
                       });
    if (changed) {
        clearRows();
        const bool comfortable = m_model.comfortableView();
        for (const DashboardSearchResult& result : results) {
            auto* row = new DashboardSearchRow(result, comfortable, m_card);
            connect(row, &DashboardSearchRow::chosen, &m_model, &DashboardModel::chooseSearchResult);
            m_cardColumn->addWidget(row);
            m_rows.append(row);
            if (result.id != results.constLast().id)
                m_cardColumn->addWidget(new Divider(m_card));
        }
    }
    m_card->setVisible(searching && !results.isEmpty());
    m_noResults->setVisible(searching && results.isEmpty() && !m_model.isSearchPending());
    retranslate();
}

void DashboardSearchSection::showDensity()
{
    const int inset = m_model.comfortableView() ? kSearchFieldComfortableInset : kSearchFieldCompactInset;
    m_fieldRow->layout()->setContentsMargins(inset, inset, inset, inset);
    // The rows take the new margins and symbol sizes.
    clearRows();
    showResults();
}

void DashboardSearchSection::clearRows()
{
    m_rows.clear();
    // Later: the row that was clicked is still handling its click.
    while (QLayoutItem* item = m_cardColumn->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
}

void DashboardSearchSection::retranslate()
{
    m_field->setPlaceholderText(tr("Search inventory, orders, customers, BOMs..."));
    m_noResults->setText(tr("No results for \"%1\"").arg(m_model.globalSearchText()));
}

void DashboardSearchSection::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
