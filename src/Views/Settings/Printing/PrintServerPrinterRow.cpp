#include "Views/Settings/Printing/PrintServerPrinterRow.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPrinterSymbolSize = 16;
constexpr int kRulerSize = 10;
constexpr int kTestSymbolSize = 12;
constexpr int kTestButtonWidth = 40;
constexpr qreal kBrandTintOpacity = 0.2;
constexpr qreal kRoleTintOpacity = 0.15;
constexpr qreal kResultBackgroundOpacity = 0.95;

// The desktop's standard hues for the brands a print server knows.
const QColor kDymoBlue(0x00, 0x7A, 0xFF);
const QColor kZebraOrange(0xFF, 0x95, 0x00);
const QColor kBrotherGreen(0x34, 0xC7, 0x59);
const QColor kRolloPurple(0xAF, 0x52, 0xDE);

QColor withAlpha(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

QLabel* printerBadge(const QString& text, const QFont& font, const QColor& ink, qreal tintOpacity, int sidePadding,
                     QWidget* parent)
{
    auto* badge = new QLabel(text.toUpper(), parent);
    badge->setTextFormat(Qt::PlainText);
    badge->setFont(font);
    badge->setStyleSheet(QStringLiteral("color: %1; background-color: %2; border-radius: 4px; padding: 2px %3px;")
                             .arg(StyleProperty::colorText(ink),
                                  StyleProperty::colorText(withAlpha(ink, tintOpacity)))
                             .arg(sidePadding));
    return badge;
}

}

QColor PrintServerPrinterRow::brandBadgeColor(const QString& brand)
{
    if (brand == u"dymo")
        return kDymoBlue;
    if (brand == u"zebra")
        return kZebraOrange;
    if (brand == u"brother")
        return kBrotherGreen;
    if (brand == u"rollo")
        return kRolloPurple;
    return AppTheme::textTertiary().current();
}

QColor PrintServerPrinterRow::statusColor(const QString& status)
{
    if (status == u"idle")
        return AppTheme::success();
    if (status == u"printing")
        return AppTheme::accent();
    if (status == u"error")
        return AppTheme::danger();
    return AppTheme::textTertiary().current();
}

PrintServerPrinterRow::PrintServerPrinterRow(const PrintServerPrinter& printer, bool canTest, bool testing,
                                             std::optional<bool> outcome, QWidget* parent)
    : QFrame(parent), m_printer(printer), m_test(new QPushButton(this))
{
    setObjectName(QStringLiteral("printServerPrinterRow"));
    setStyleSheet(QStringLiteral("#printServerPrinterRow { background-color: %1; border-radius: 4px; }")
                      .arg(StyleProperty::colorText(AppTheme::surface().resolved(*this))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    row->addWidget(ThemedLabel::symbol(QStringLiteral("printer.fill"),
                                       printer.isAvailable() ? AppTheme::accent() : tertiary, kPrinterSymbolSize,
                                       this));

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(ThemedLabel::make(printer.displayName, AppTheme::label(), ThemedText::Level::Primary, this));
    const std::optional<QString> second =
        printer.displayName != printer.name ? std::optional(printer.name) : printer.model;
    if (second)
        names->addWidget(ThemedLabel::make(*second, AppTheme::monoCaption(), ThemedText::Level::Tertiary, this));
    row->addLayout(names);
    row->addStretch(1);

    row->addWidget(printerBadge(printer.brand, AppTheme::fontOfSize(9, QFont::Bold, true),
                                brandBadgeColor(printer.brand), kBrandTintOpacity, 6, this));
    if (printer.role != u"general")
        row->addWidget(printerBadge(printer.role, AppTheme::fontOfSize(8, QFont::DemiBold, true), AppTheme::accent(),
                                    kRoleTintOpacity, 5, this));
    m_status = new QLabel(printer.status, this);
    m_status->setObjectName(QStringLiteral("printerStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(AppTheme::captionAdaptive());
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(statusColor(printer.status))));
    row->addWidget(m_status);

    auto* stock = new QVBoxLayout;
    stock->setSpacing(1);
    if (const std::optional<QString> size = printer.labelSizeDescription())
        stock->addWidget(ThemedLabel::make(*size, AppTheme::monoCaption(), ThemedText::Level::Tertiary, this), 0,
                         Qt::AlignRight);
    if (printer.labelName)
        stock->addWidget(ThemedLabel::make(*printer.labelName, AppTheme::fontOfSize(9, QFont::Normal, true),
                                           ThemedText::Level::Tertiary, this),
                         0, Qt::AlignRight);
    row->addLayout(stock);
    if (printer.sizeCheckEnabled) {
        QLabel* ruler = ThemedLabel::symbol(QStringLiteral("ruler"), AppTheme::accent(), kRulerSize, this);
        ruler->setObjectName(QStringLiteral("sizeCheck"));
        ruler->setToolTip(tr("Label size validation enabled"));
        row->addWidget(ruler);
    }

    m_test->setObjectName(QStringLiteral("testPrint"));
    m_test->setToolTip(tr("Print test page"));
    m_test->setAccessibleName(tr("Print test page"));
    m_test->setAutoDefault(false);
    m_test->setFixedWidth(kTestButtonWidth);
    m_test->setEnabled(canTest);
    if (testing) {
        auto* sending = new QHBoxLayout(m_test);
        sending->setContentsMargins(6, 0, 6, 0);
        sending->addWidget(BusyIndicator::make(tr("Sending test page"), 0, m_test));
    } else {
        const QString symbol = QStringLiteral("printer.dotmatrix");
        QIcon icon = SymbolImage::icon(symbol, AppTheme::textPrimary().resolved(*this));
        // A printer that cannot be tested shows it in its button, not only in its state.
        icon.addPixmap(SymbolImage::pixmap(symbol, tertiary, kTestSymbolSize, devicePixelRatioF()), QIcon::Disabled);
        m_test->setIcon(icon);
        m_test->setIconSize(QSize(kTestSymbolSize, kTestSymbolSize));
    }
    connect(m_test, &QPushButton::clicked, this, &PrintServerPrinterRow::testRequested);

    // The outcome takes a place of its own in the row, beside the button
    // that asked for it, so it never covers the label size.
    if (outcome) {
        m_result = new QLabel(*outcome ? tr("Test sent!") : tr("Test failed"), this);
        m_result->setObjectName(QStringLiteral("testPrintResult"));
        m_result->setFont(AppTheme::captionAdaptive());
        m_result->setStyleSheet(
            QStringLiteral("color: %1; background-color: %2; border-radius: 4px; padding: 4px 8px;")
                .arg(StyleProperty::colorText(*outcome ? AppTheme::success() : AppTheme::danger()),
                     StyleProperty::colorText(
                         withAlpha(AppTheme::surface().resolved(*this), kResultBackgroundOpacity))));
        row->addWidget(m_result);
    }
    row->addWidget(m_test);
}
