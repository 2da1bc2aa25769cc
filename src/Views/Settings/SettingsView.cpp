/*
 * Fills the section list from the shared table and swaps screens as the selection changes.
 * Everything goes through the list's selection: a click, selectSection and clearSelection all end
 * in onSelectionChanged, which records the id, builds the screen or the hint, and passes it to
 * showScreen. Rows store section ids rather than texts, so a change of language or palette can
 * refresh them in place without touching the open screen.
 */
#include "Views/Settings/SettingsView.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/SettingsSections.h"
#include "Views/Shared/EmptyStateView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// On a group's title row: the id of the first section of the group.
constexpr int kGroupRole = Qt::UserRole + 1;

}

SettingsView::SettingsView(ModelContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_list(new QListWidget(this))
    , m_content(new QVBoxLayout)
{
    setObjectName(QStringLiteral("settingsView"));
    m_list->setObjectName(QStringLiteral("settingsSections"));
    m_list->setFixedWidth(kListWidth);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(1);
    m_list->setIconSize(QSize(16, 16));
    const char* group = nullptr;
    for (const SettingsSection& section : SettingsSections::all()) {
        // Groups are told apart by their titles: two equal literals need not share an address.
        if (section.group && (!group || qstrcmp(section.group, group) != 0)) {
            // A group's title heads its sections; it cannot be chosen.
            auto* header = new QListWidgetItem(m_list);
            // With no flags set, the row can be neither selected nor focused, so a heading does
            // not reach onSelectionChanged.
            header->setFlags(Qt::NoItemFlags);
            // The section's id stands in for the group, as retranslate can get the group's title
            // from any of its sections.
            header->setData(kGroupRole, section.id);
        }
        // Also set for a section without a group, which resets it to null, so the next grouped
        // section gets a heading.
        group = section.group;
        auto* item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, section.id);
    }
    // The rows have had no text or icons until these two calls.
    retranslate();
    restyleList();
    // The selection, not the current row: a list taking focus makes its first
    // row current without choosing it.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &SettingsView::onSelectionChanged);

    m_content->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_list);
    row->addLayout(m_content, 1);
    // Comes after the layouts are joined to this widget. Before that, the screen would get no
    // parent and show() would open it as a separate window.
    showScreen(buildHint());
}

// An id that no row carries leaves the selection as it is. Heading rows hold nothing under
// Qt::UserRole, so a section's id does not match them.
void SettingsView::selectSection(const QString& id)
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == id) {
            m_list->setCurrentRow(row);
            return;
        }
    }
}

void SettingsView::clearSelection()
{
    m_list->clearSelection();
}

void SettingsView::onSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    const SettingsSection* section =
        selected.isEmpty() ? nullptr : SettingsSections::find(selected.first()->data(Qt::UserRole).toString());
    // Set before the screen is built, so selectedSectionId already gives the new section while its
    // constructor runs.
    m_selectedId = section ? section->id : QString();
    if (!section) {
        showScreen(buildHint());
        return;
    }
    // Done inside a screen clears the selection while that screen's own
    // button is still handling the click, so leaving is queued.
    const SettingsEnvironment environment{
        m_context, [this] { QMetaObject::invokeMethod(this, &SettingsView::clearSelection, Qt::QueuedConnection); }};
    showScreen(section->build(environment));
}

void SettingsView::showScreen(QWidget* screen)
{
    if (m_screen) {
        m_screen->hide();
        // Deletion waits for the event loop, because the old screen may still have code running
        // further up the call. Hiding it first keeps the two from showing side by side.
        m_screen->deleteLater();
    }
    m_screen = screen;
    // The screens are built without a parent; adding one to the layout makes this widget its
    // owner.
    m_content->addWidget(screen);
    screen->show();
}

QWidget* SettingsView::buildHint()
{
    return new EmptyStateView(QStringLiteral("gear"), tr("Settings"), tr("Choose a section from the list."));
}

void SettingsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        restyleList();
    QWidget::changeEvent(event);
}

void SettingsView::retranslate()
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // Only heading rows have a value under kGroupRole. The lookups are used unchecked because
        // each stored id was taken from the same table.
        if (const QVariant group = item->data(kGroupRole); group.isValid())
            item->setText(SettingsSections::groupTitle(*SettingsSections::find(group.toString())));
        else
            item->setText(SettingsSections::title(*SettingsSections::find(item->data(Qt::UserRole).toString())));
    }
}

void SettingsView::restyleList()
{
    // The chosen row on a light accent tint, so its text and symbol stay readable.
    m_list->setStyleSheet(
        QStringLiteral("QListWidget { background-color: %1; border: none; padding: 8px; outline: none; }"
                       "QListWidget::item { padding: 6px 8px; border-radius: 6px; color: %2; }"
                       "QListWidget::item:selected { background-color: %3; color: %2; }")
            .arg(StyleProperty::colorText(AppTheme::sidebarBackground().resolved(*this)),
                 StyleProperty::colorText(AppTheme::textPrimary().resolved(*this)),
                 StyleProperty::colorText(AppTheme::accentSubtle())));
    // Style sheet and icons are given fixed colours, so all of them are made again when the
    // palette changes.
    const QColor iconColor = AppTheme::textSecondary().resolved(*this);
    const QColor groupColor = AppTheme::textTertiary().resolved(*this);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (item->data(kGroupRole).isValid()) {
            item->setForeground(groupColor);
            item->setFont(AppTheme::font(AppTheme::TextStyle::Caption, QFont::DemiBold));
            // Headings carry no symbol, and have no section id under Qt::UserRole to look one up
            // with.
            continue;
        }
        item->setIcon(SymbolImage::icon(SettingsSections::find(item->data(Qt::UserRole).toString())->icon, iconColor));
    }
}
