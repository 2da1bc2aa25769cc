/*
 * Builds a row of widgets for each component field of the model and keeps the rows current. The
 * changed signal runs refresh(), which rebuilds the rows only when the fields' names, their order
 * or a row's kind differ from what is on screen, and then writes the values into them. User
 * actions go back to the model under the field's name, which the handlers capture by value, so
 * they don't depend on a row's position. The state's editingLinkField decides whether a web
 * address is drawn as a link or as a text field.
 */
#include "Views/Inventory/ComponentFieldsSection.h"

#include "Models/QBComponentField.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/ComponentValueText.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Inventory/InventoryFormPrompt.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* plainButton(const char* symbol, const QColor& color, const char* objectName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoRaise(true);
    button->setIcon(SymbolImage::icon(QLatin1String(symbol), color));
    return button;
}

QWidget* rowHolder(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    return holder;
}

}

ComponentFieldsSection::ComponentFieldsSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Component Details"), parent)
    , m_model(model)
    , m_emptyText(ThemedLabel::make(tr("No component fields defined. Add them in Settings."),
                                    AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this))
    , m_rowsLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("componentFieldsSection"));
    m_emptyText->setObjectName(QStringLiteral("noComponentFields"));
    auto* addField = new QPushButton(SymbolImage::icon(QStringLiteral("plus.circle"), AppTheme::accent()),
                                     tr("Add Field"), this);
    addField->setObjectName(QStringLiteral("addComponentField"));
    addField->setFlat(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return could then press
    // this one; in a text row Return has to end the editing instead.
    addField->setAutoDefault(false);
    QPalette accent = addField->palette();
    accent.setColor(QPalette::ButtonText, AppTheme::accent());
    addField->setPalette(accent);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_emptyText);
    // The layout was created without a parent; adding it here gives it one.
    layout->addLayout(m_rowsLayout);
    layout->addWidget(addField, 0, Qt::AlignLeft);

    connect(addField, &QPushButton::clicked, this, &ComponentFieldsSection::openNewFieldPrompt);
    connect(&m_model, &InventoryFormModel::changed, this, &ComponentFieldsSection::refresh);
    refresh();
}

void ComponentFieldsSection::openNewFieldPrompt()
{
    InventoryFormPrompt::open(this, m_model, InlineRecord::ComponentField);
}

// The name is tested before the value: a field called "Update Link" is a date row even while it
// holds a web address. For other names an address gives a link, unless the field is the one being
// edited.
ComponentFieldsSection::RowKind ComponentFieldsSection::kindOf(const QString& fieldName) const
{
    if (ComponentValueText::isDateField(fieldName))
        return RowKind::Date;
    const bool link = ComponentValueText::isURL(m_model.componentValue(fieldName))
        && m_model.state().editingLinkField != fieldName;
    return link ? RowKind::Link : RowKind::Text;
}

void ComponentFieldsSection::refresh()
{
    const QList<QBComponentField*>& fields = m_model.state().componentFields;
    bool same = fields.size() == m_rows.size();
    // Starting from the size check keeps the index within m_rows: with different sizes the loop
    // body never runs. The comparison goes by position, so two fields that swap places also cause
    // a rebuild.
    for (qsizetype i = 0; same && i < fields.size(); ++i)
        same = fields[i]->name() == m_rows[i].fieldName && kindOf(m_rows[i].fieldName) == m_rows[i].kind;
    // Leaving matching rows alone keeps the focus and the cursor of the field the user is typing
    // in.
    if (!same)
        rebuildRows();
    m_emptyText->setVisible(fields.isEmpty());
    for (const Row& row : std::as_const(m_rows))
        refreshRow(row);
}

void ComponentFieldsSection::rebuildRows()
{
    // Layout and list are emptied together, because each Row holds a plain pointer to a widget of
    // this layout and must not outlive it.
    LayoutRows::clear(m_rowsLayout);
    m_rows.clear();
    for (const QBComponentField* field : m_model.state().componentFields) {
        const QString name = field->name();
        const RowKind kind = kindOf(name);
        QWidget* widget = kind == RowKind::Date ? dateRow(name) : kind == RowKind::Link ? linkRow(name) : textRow(name);
        m_rowsLayout->addWidget(widget);
        // The kind is stored as it was at building time; refresh() compares it with a fresh
        // kindOf() to notice that a text row must become a link row or the reverse.
        m_rows.append({name, kind, widget});
    }
}

QWidget* ComponentFieldsSection::dateRow(const QString& fieldName)
{
    QWidget* row = rowHolder(this);
    row->setObjectName(QStringLiteral("componentDateRow"));
    auto* clear = plainButton("xmark.circle.fill", AppTheme::textTertiary().resolved(*this), "clearComponentDate", row);
    auto* picker = new QDateEdit(row);
    picker->setObjectName(QStringLiteral("componentDate"));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The cast relies on rowHolder() having installed a QHBoxLayout.
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->addWidget(ThemedLabel::make(fieldName, font(), ThemedText::Level::Primary, row));
    layout->addStretch(1);
    layout->addWidget(clear);
    layout->addWidget(picker);
    // Only a date the user picks is stored: refreshRow() shows today in an
    // empty row with the picker's signals blocked, so drawing stores nothing.
    connect(picker, &QDateEdit::userDateChanged, this,
            [this, fieldName](QDate day) { m_model.pickComponentDate(fieldName, day); });
    // Clearing stores an empty value, for which refreshRow() hides this button.
    connect(clear, &QToolButton::clicked, this, [this, fieldName] { m_model.setComponentValue(fieldName, QString()); });
    return row;
}

QWidget* ComponentFieldsSection::textRow(const QString& fieldName)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("componentText"));
    field->setPlaceholderText(fieldName);
    QWidget* row = FormSectionRows::labelled(fieldName, field, this);
    row->setObjectName(QStringLiteral("componentTextRow"));
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Typing marks the field as the one being edited, so an address being
    // typed stays a field until Return shows it as a link.
    connect(field, &QLineEdit::textEdited, this, [this, fieldName](const QString& text) {
        // The mark has to be set before the value: a refresh set off by the new value would
        // otherwise find an address in an unmarked field and replace this line edit with a link
        // row in the middle of typing.
        if (m_model.state().editingLinkField != fieldName)
            m_model.state().editingLinkField = fieldName;
        m_model.setComponentValue(fieldName, text);
    });
    // With no field marked, kindOf() can answer Link again, and the next refresh swaps the row if
    // the value is an address.
    connect(field, &QLineEdit::returnPressed, this, [this] { m_model.setEditingLinkField(std::nullopt); });
    return row;
}

QWidget* ComponentFieldsSection::linkRow(const QString& fieldName)
{
    QWidget* row = rowHolder(this);
    row->setObjectName(QStringLiteral("componentLinkRow"));
    auto* link = new QLabel(row);
    link->setObjectName(QStringLiteral("componentLink"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    auto* edit = plainButton("pencil", AppTheme::textSecondary().resolved(*this), "editComponentLink", row);
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->addWidget(ThemedLabel::make(fieldName, font(), ThemedText::Level::Primary, row));
    layout->addStretch(1);
    layout->addWidget(link);
    layout->addWidget(edit);
    // The label doesn't open links by itself, as QLabel's openExternalLinks is off by default; it
    // emits linkActivated and the model does the opening.
    connect(link, &QLabel::linkActivated, this, [this, fieldName] { m_model.openComponentLink(fieldName); });
    // Marking the field turns its kind to Text, so the next refresh puts a text field where the
    // link was.
    connect(edit, &QToolButton::clicked, this, [this, fieldName] { m_model.setEditingLinkField(fieldName); });
    return row;
}

// The children are looked up by type or object name and used without a null check, so the names
// here must stay equal to those set in dateRow() and linkRow(), and the row's kind must be the one
// it was built with.
void ComponentFieldsSection::refreshRow(const Row& row)
{
    const QString value = m_model.componentValue(row.fieldName);
    switch (row.kind) {
    case RowKind::Date: {
        row.widget->findChild<QToolButton*>(QStringLiteral("clearComponentDate"))->setVisible(!value.isEmpty());
        auto* picker = row.widget->findChild<QDateEdit*>();
        const QSignalBlocker block(picker);
        picker->setDate(m_model.componentDate(row.fieldName));
        break;
    }
    case RowKind::Text:
        FormSectionRows::setText(row.widget->findChild<QLineEdit*>(), value);
        break;
    case RowKind::Link: {
        const QUrl target = ComponentValueText::linkTarget(value);
        auto* link = row.widget->findChild<QLabel*>(QStringLiteral("componentLink"));
        link->setVisible(target.isValid());
        // All three texts go in through one arg() call. Chained calls would search the inserted
        // address again and take a "%20" in it for a place marker. Address and host are
        // HTML-escaped, as a quote or an ampersand in the value would otherwise break the markup.
        link->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3</a>")
                          .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), AppTheme::accent().name(),
                               ComponentValueText::displayHost(value).toHtmlEscaped()));
        break;
    }
    }
}
