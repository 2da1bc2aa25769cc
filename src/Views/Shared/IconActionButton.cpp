#include "Views/Shared/IconActionButton.h"

#include "Theme/SymbolImage.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>

namespace {

constexpr const char* kContext = "IconActionButton";

struct IconLabel {
    const char* icon;
    const char* label;
};

constexpr std::array<IconLabel, 12> kIconLabels{{
    {"eye", QT_TRANSLATE_NOOP("IconActionButton", "View")},
    {"pencil", QT_TRANSLATE_NOOP("IconActionButton", "Edit")},
    {"trash", QT_TRANSLATE_NOOP("IconActionButton", "Delete")},
    {"doc.on.doc", QT_TRANSLATE_NOOP("IconActionButton", "Duplicate")},
    {"envelope", QT_TRANSLATE_NOOP("IconActionButton", "Email")},
    {"printer", QT_TRANSLATE_NOOP("IconActionButton", "Print")},
    {"plus", QT_TRANSLATE_NOOP("IconActionButton", "Add")},
    {"xmark", QT_TRANSLATE_NOOP("IconActionButton", "Close")},
    {"square.and.arrow.up", QT_TRANSLATE_NOOP("IconActionButton", "Share")},
    {"paperplane", QT_TRANSLATE_NOOP("IconActionButton", "Send")},
    {"arrow.clockwise", QT_TRANSLATE_NOOP("IconActionButton", "Refresh")},
    {"barcode.viewfinder", QT_TRANSLATE_NOOP("IconActionButton", "Scan")},
}};

const IconLabel* tableEntry(const QString& icon)
{
    for (const IconLabel& entry : kIconLabels) {
        if (icon == QLatin1String(entry.icon))
            return &entry;
    }
    return nullptr;
}

QString computedLabel(const QString& icon)
{
    QString label = icon;
    label.remove(QStringLiteral(".fill"));
    label.replace(u'.', u' ');
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}

} // namespace

IconActionButton::IconActionButton(const QString& icon, std::optional<QString> label, std::optional<QColor> tint,
                                   QWidget* parent)
    : QToolButton(parent)
    , m_icon(icon)
    , m_explicitLabel(std::move(label))
    , m_tint(std::move(tint))
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kIconSize, kIconSize));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"));
    refreshIcon();
    refreshLabel();
}

QString IconActionButton::defaultLabel(const QString& icon)
{
    if (const IconLabel* entry = tableEntry(icon))
        return QString::fromLatin1(entry->label);
    return computedLabel(icon);
}

QString IconActionButton::localizedDefaultLabel(const QString& icon)
{
    if (const IconLabel* entry = tableEntry(icon))
        return QCoreApplication::translate(kContext, entry->label);
    return computedLabel(icon);
}

void IconActionButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshLabel();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        refreshIcon();
    QToolButton::changeEvent(event);
}

void IconActionButton::refreshLabel()
{
    const QString label = m_explicitLabel.value_or(localizedDefaultLabel(m_icon));
    setAccessibleName(label);
    setToolTip(label);
}

void IconActionButton::refreshIcon()
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor color = m_tint.value_or(palette().color(group, QPalette::ButtonText));
    setIcon(SymbolImage::icon(m_icon, color));
}
