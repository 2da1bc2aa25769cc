/*
 * Shows the form model's checklist as rows with a check button, a text and a note field. Clicks
 * and typing go to the model by item id, and the model's changed signal leads back to refresh(),
 * which writes the model's values into the widgets. Rows are built again only when the ids or
 * their order differ. Otherwise they are updated in place, so a note field keeps its focus while
 * the user types.
 */
#include "Views/WorkOrders/WorkOrderChecklistSection.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WorkOrderChecklistSection::WorkOrderChecklistSection(WorkOrderFormModel& model, QWidget* parent)
    : QGroupBox(tr("Checklist"), parent), m_model(model), m_rows(new QVBoxLayout(this))
{
    connect(&m_model, &WorkOrderFormModel::changed, this, &WorkOrderChecklistSection::refresh);
    refresh();
}

void WorkOrderChecklistSection::rebuild(const QList<QUuid>& ids)
{
    // The entries hold plain pointers to the widgets in these rows, so the two are emptied
    // together and refilled in the order of ids.
    LayoutRows::clear(m_rows);
    m_entries.clear();
    for (const QUuid& id : ids) {
        auto* entry = new QWidget(this);
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto* line = new QHBoxLayout;
        auto* box = new QPushButton(entry);
        box->setFlat(true);
        box->setCheckable(true);
        box->setIconSize(QSize(16, 16));
        box->setCursor(Qt::PointingHandCursor);
        auto* text = new QLabel(entry);
        text->setWordWrap(true);
        line->addWidget(box);
        line->addWidget(text, 1);
        column->addLayout(line);
        auto* notes = new QLineEdit(entry);
        notes->setPlaceholderText(tr("Notes..."));
        notes->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
        ThemedText::apply(notes, ThemedText::Level::Secondary);
        column->addWidget(notes);
        m_rows->addWidget(entry);
        // Uses clicked and not toggled, because setChecked() in refresh() would emit toggled and
        // flip the item again. The id is captured by value since the handler outlives the loop.
        connect(box, &QPushButton::clicked, this, [this, id] { m_model.toggleChecklistItem(id); });
        // textEdited reports only the user's typing, so setText() in refresh() is not sent back to
        // the model.
        connect(notes, &QLineEdit::textEdited, this,
                [this, id](const QString& typed) { m_model.setChecklistNotes(id, typed); });
        m_entries.append({id, box, text, notes});
    }
}

void WorkOrderChecklistSection::refresh()
{
    const QList<ChecklistItem>& items = m_model.checklistItems();
    setVisible(!items.isEmpty());
    QList<QUuid> ids;
    for (const ChecklistItem& item : items)
        ids.append(item.id);
    QList<QUuid> shown;
    for (const Entry& entry : std::as_const(m_entries))
        shown.append(entry.id);
    // The comparison includes order, so the same items in another sequence also cause a rebuild.
    if (ids != shown)
        rebuild(ids);
    // Ids and entries now match one to one, which makes it valid to pair them by index.
    for (int at = 0; at < items.size(); ++at) {
        const ChecklistItem& item = items.at(at);
        const Entry& entry = m_entries.at(at);
        entry.checkBox->setChecked(item.checked);
        entry.checkBox->setIcon(item.checked ? SymbolImage::icon(QStringLiteral("checkmark.square.fill"),
                                                                 AppTheme::success())
                                             : SymbolImage::icon(QStringLiteral("square"),
                                                                 AppTheme::textTertiary().current()));
        entry.text->setText(item.item);
        QFont font = entry.text->font();
        font.setStrikeOut(item.checked);
        entry.text->setFont(font);
        const QColor color = item.checked ? AppTheme::textTertiary().current() : AppTheme::textPrimary().current();
        entry.text->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
        const QString notes = item.notes.value_or(QString());
        // setText() moves the cursor to the end. While the user types, the model already holds the
        // same text, and skipping the call leaves the cursor where it is. A missing note counts as
        // empty text.
        if (entry.notes->text() != notes)
            entry.notes->setText(notes);
    }
}
