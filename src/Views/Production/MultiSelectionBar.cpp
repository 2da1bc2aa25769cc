/*
 * Draws a tinted strip with the size of the screen model's selection and two bulk actions on it.
 * The bar keeps no selection of its own: selectionChanged makes it read the count again, and the
 * buttons hand the work to the screen's unit actions. Texts and icons are set in separate steps,
 * so that a language change redoes the former and a palette change the latter.
 */
#include "Views/Production/MultiSelectionBar.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/UnitActions.h"
#include "Views/Shared/ConfirmationAlert.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr qreal kTintOpacity = 0.1;

}

MultiSelectionBar::MultiSelectionBar(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_count(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_queueLabels(new QPushButton(this))
    , m_delete(new QPushButton(this))
{
    setObjectName(QStringLiteral("multiSelectionBar"));
    m_count->setFont(AppTheme::label());
    m_count->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    m_hint->setFont(AppTheme::captionAdaptive());
    ThemedText::apply(m_hint, ThemedText::Level::Tertiary);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    layout->addWidget(m_count);
    layout->addWidget(m_hint);
    layout->addStretch(1);
    layout->addWidget(m_queueLabels);
    layout->addWidget(m_delete);

    connect(m_queueLabels, &QPushButton::clicked, this, [this] { m_screen.unitActions().queueLabelsForSelected(); });
    connect(m_delete, &QPushButton::clicked, this, &MultiSelectionBar::confirmDelete);
    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &MultiSelectionBar::refreshCount);
    retranslate();
    refreshIcons();
}

void MultiSelectionBar::paintEvent(QPaintEvent*)
{
    QColor tint = AppTheme::accent();
    tint.setAlphaF(kTintOpacity);
    // The temporary painter ends with this statement, so painting is finished before the handler
    // returns.
    QPainter(this).fillRect(rect(), tint);
}

void MultiSelectionBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshIcons();
    QWidget::changeEvent(event);
}

void MultiSelectionBar::retranslate()
{
    m_hint->setText(tr("— edit fields below, press Return or Apply All"));
    m_queueLabels->setText(tr("Queue Labels"));
    m_delete->setText(tr("Delete"));
    // The count is a translated sentence too, so it has to be rebuilt with the other texts. In the
    // constructor this call also provides the first count.
    refreshCount();
}

void MultiSelectionBar::refreshCount()
{
    m_count->setText(tr("%1 selected").arg(m_screen.selectedUnits().size()));
}

void MultiSelectionBar::refreshIcons()
{
    // The icon is made with a colour resolved for this widget at this moment, so it must be made
    // again when the palette changes.
    m_queueLabels->setIcon(SymbolImage::icon(QStringLiteral("printer.fill"), AppTheme::textPrimary().resolved(*this)));
    m_delete->setIcon(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()));
}

void MultiSelectionBar::confirmDelete()
{
    // One confirmation at a time: a second one would overwrite the pointer to the first.
    if (m_confirmation)
        return;
    m_confirmation = ConfirmationAlert::open(
        this, m_screen.unitActions().bulkDeleteTitle(),
        tr("This will permanently delete the selected serialized units. This cannot be undone."), tr("Delete"),
        [this](bool confirmed) {
            // Cleared for either answer, or the guard above would block every later request. It
            // happens before the deletion, so deleteConfirmation() is already null while the units
            // are being removed.
            m_confirmation = nullptr;
            if (confirmed)
                m_screen.unitActions().bulkDeleteUnits();
        });
}
