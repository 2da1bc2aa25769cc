/*
 * Builds one card of widgets and carries input to the model and back. Typing and picking write
 * straight into the model's state for the card's level, while adding, renaming and deleting call
 * model methods that save. The card does not connect itself to the model, so its owner has to call
 * refresh() when the model emits changed(). refresh() then copies the state into the add row and
 * rebuilds the list from scratch, so half-typed text outlives a redraw because it is kept in the
 * model.
 */
#include "Views/Settings/TaxonomySectionCard.h"

#include "Models/QBCategory.h"
#include "Models/QBSubcategory.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SettingsListStyle.h"
#include "Theme/StyleProperty.h"
#include "Views/Settings/TaxonomySettingsModel.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts that tell the three cards apart.
struct LevelTexts {
    const char* title;
    const char* emptyText;
    const char* placeholder;
    // Null means the level has no category to choose, and buildAddRow() then creates no picker.
    const char* noCategoryChoice;
};

// Returns untranslated literals that the callers pass through tr(). The context string has to
// match the class name, or tr() will not find the translations.
LevelTexts textsOf(TaxonomyLevel level)
{
    switch (level) {
    case TaxonomyLevel::Categories:
        return {QT_TRANSLATE_NOOP("TaxonomySectionCard", "Categories"),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "No categories yet."),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "New category name"), nullptr};
    case TaxonomyLevel::Subcategories:
        return {QT_TRANSLATE_NOOP("TaxonomySectionCard", "Subcategories"),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "No subcategories yet."),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "New subcategory name"),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "Select Category")};
    case TaxonomyLevel::ItemTypes:
        return {QT_TRANSLATE_NOOP("TaxonomySectionCard", "Item Types"),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "No item types yet."),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "New type name"),
                QT_TRANSLATE_NOOP("TaxonomySectionCard", "No Category")};
    }
    return {};
}

QLabel* accentLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Shows a name that contains HTML tags as typed; QLabel's default format would detect and
    // render them.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::accent())));
    return label;
}

}

TaxonomySectionCard::TaxonomySectionCard(TaxonomySettingsModel& model, TaxonomyLevel level, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_level(level)
{
    setObjectName(QStringLiteral("taxonomyCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSectionPad, kSectionPad, kSectionPad, kSectionPad);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr(textsOf(level).title), AppTheme::fontOfSize(15, QFont::DemiBold),
                                        ThemedText::Level::Primary, this));
    // The add row and m_list have to exist before refresh() runs below, which uses them without a
    // null check.
    buildAddRow(column);
    auto* listHolder = new QWidget(this);
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 0, 0);
    // For subcategories this is the gap between groups; rows inside a group get their own spacing
    // of 1 in refreshList().
    m_list->setSpacing(level == TaxonomyLevel::Subcategories ? 8 : 1);
    column->addWidget(listHolder);
    SettingsListStyle::apply(this, SettingsListStyle::Part::SectionCard);
    refresh();
}

void TaxonomySectionCard::buildAddRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    if (textsOf(m_level).noCategoryChoice) {
        m_picker = new QComboBox(this);
        m_picker->setObjectName(QStringLiteral("categoryPicker"));
        m_picker->setMaximumWidth(kPickerMaxWidth);
        m_picker->setToolTip(tr("Category"));
        m_picker->setAccessibleName(tr("Category"));
        // activated() fires when the user picks an entry, not on clear() or setCurrentIndex().
        // With currentIndexChanged() the refill in refreshPicker() would write back here and wipe
        // the chosen category.
        connect(m_picker, &QComboBox::activated, this, [this](int index) {
            // The first entry carries a null pointer, so picking it clears the choice. The cast is
            // valid because refreshPicker() stores QBCategory pointers or null.
            m_model.state(m_level).chosenCategory = static_cast<QBCategory*>(m_picker->itemData(index).value<void*>());
            m_addButton->setEnabled(m_model.canAdd(m_level));
        });
        row->addWidget(m_picker);
    }
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(QStringLiteral("newNameField"));
    m_nameField->setPlaceholderText(tr(textsOf(m_level).placeholder));
    m_nameField->setMaximumWidth(m_level == TaxonomyLevel::Categories ? kAddFieldMaxWidth : kInputMaxWidth);
    // textEdited() ignores setText(), so the text copied in by refresh() does not come back as
    // input.
    connect(m_nameField, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state(m_level).newName = text;
        m_addButton->setEnabled(m_model.canAdd(m_level));
    });
    // Enter gets to add() even while the button is disabled; the model then checks canAdd() itself
    // and does nothing.
    connect(m_nameField, &QLineEdit::returnPressed, this, &TaxonomySectionCard::add);
    row->addWidget(m_nameField, 1);

    m_addButton = new QPushButton(tr("Add"), this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    ProminentButtonStyle::apply(m_addButton, "plus");
    connect(m_addButton, &QPushButton::clicked, this, &TaxonomySectionCard::add);
    row->addWidget(m_addButton);
    row->addStretch();
    column->addLayout(row);
}

// The result can be ignored because the model emits changed() after a saved and a failed attempt
// alike. The refresh that follows shows an empty field or the typed text.
void TaxonomySectionCard::add()
{
    m_model.add(m_level);
}

void TaxonomySectionCard::refresh()
{
    const TaxonomyLevelState& state = m_model.state(m_level);
    // While the user types, field and state already match; skipping setText() then keeps the
    // cursor from jumping to the end.
    if (m_nameField->text() != state.newName)
        m_nameField->setText(state.newName);
    refreshPicker();
    m_addButton->setEnabled(m_model.canAdd(m_level));
    refreshList();
}

// Refills the box and finds the chosen category again by pointer, so two categories of the same
// name stay distinct. Without a match the box stays on its first entry, which QComboBox selects
// when an item is added to an empty box.
void TaxonomySectionCard::refreshPicker()
{
    if (!m_picker)
        return;
    const QBCategory* chosen = m_model.state(m_level).chosenCategory;
    m_picker->clear();
    m_picker->addItem(tr(textsOf(m_level).noCategoryChoice), QVariant::fromValue<void*>(nullptr));
    for (QBCategory* category : m_model.categories()) {
        m_picker->addItem(category->name(), QVariant::fromValue<void*>(category));
        // The entry just added is the last one: after the second category the box holds three
        // entries, counting the one without a category, and index 2 is selected.
        if (category == chosen)
            m_picker->setCurrentIndex(m_picker->count() - 1);
    }
}

// Starting a rename leads here from within the clicked() signal of a row's own button, through
// changed() and refresh(), so the sender can be among the rows being cleared.
void TaxonomySectionCard::refreshList()
{
    LayoutRows::clear(m_list);
    const QList<PersistentModel*> records = m_model.records(m_level);
    if (records.isEmpty()) {
        QLabel* empty = ThemedLabel::make(tr(textsOf(m_level).emptyText), AppTheme::captionAdaptive(),
                                          ThemedText::Level::Tertiary, this);
        empty->setObjectName(QStringLiteral("emptyText"));
        empty->setContentsMargins(0, 8, 0, 8);
        m_list->addWidget(empty);
        return;
    }
    if (m_level != TaxonomyLevel::Subcategories) {
        for (PersistentModel* record : records) {
            QWidget* row = buildRow(record);
            const bool renaming = m_model.state(m_level).editing == record;
            // Centring keeps the rename row at its preferred width; the empty alignment lets a
            // display row fill the whole width.
            m_list->addWidget(row, 0, renaming ? Qt::AlignHCenter : Qt::Alignment());
        }
        return;
    }
    for (const SubcategoryGroup& group : m_model.subcategoryGroups()) {
        auto* groupWidget = new QWidget(this);
        groupWidget->setObjectName(QStringLiteral("subcategoryGroup"));
        auto* groupColumn = new QVBoxLayout(groupWidget);
        groupColumn->setContentsMargins(0, 0, 0, 0);
        groupColumn->setSpacing(1);
        QLabel* header = accentLabel(group.name, AppTheme::fontOfSize(13, QFont::Bold), groupWidget);
        header->setObjectName(QStringLiteral("groupHeader"));
        header->setContentsMargins(8, 6, 8, 0);
        groupColumn->addWidget(header);
        for (QBSubcategory* subcategory : group.subcategories) {
            const bool renaming = m_model.state(m_level).editing == subcategory;
            groupColumn->addWidget(buildRow(subcategory), 0, renaming ? Qt::AlignLeft : Qt::Alignment());
        }
        m_list->addWidget(groupWidget);
    }
}

// Chooses the row kind by the same test on editing that refreshList() uses for the alignment, so
// the two have to change together. Both builders must give the row a layout, since it is used here
// without a check.
QWidget* TaxonomySectionCard::buildRow(PersistentModel* record)
{
    QWidget* row = m_model.state(m_level).editing == record ? buildRenameRow(record) : buildDisplayRow(record);
    row->layout()->setContentsMargins(kRowPadH, kRowVerticalPad, kRowPadH, kRowVerticalPad);
    row->layout()->setSpacing(8);
    SettingsListStyle::apply(row, SettingsListStyle::Part::Row);
    return row;
}

QWidget* TaxonomySectionCard::buildDisplayRow(PersistentModel* record)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("recordRow"));
    auto* layout = new QHBoxLayout(row);
    QLabel* name = ThemedLabel::make(TaxonomySettingsModel::nameOf(*record), font(), ThemedText::Level::Primary, row);
    name->setObjectName(QStringLiteral("recordName"));
    layout->addWidget(name);
    // Subcategories have a category too, but their group header already names it.
    if (m_level == TaxonomyLevel::ItemTypes) {
        if (const QBCategory* category = TaxonomySettingsModel::categoryOf(*record)) {
            auto* badge = new QLabel(category->name(), row);
            badge->setObjectName(QStringLiteral("categoryBadge"));
            badge->setTextFormat(Qt::PlainText);
            badge->setFont(AppTheme::captionAdaptive());
            SettingsListStyle::apply(badge, SettingsListStyle::Part::Badge);
            layout->addWidget(badge);
        }
    }
    layout->addStretch();
    if (m_level != TaxonomyLevel::ItemTypes) {
        QLabel* count = ThemedLabel::make(tr("%1 items").arg(TaxonomySettingsModel::itemCount(*record)),
                                          AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, row);
        count->setObjectName(QStringLiteral("itemCount"));
        layout->addWidget(count);
    }
    auto* edit = new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, row);
    edit->setObjectName(QStringLiteral("renameButton"));
    connect(edit, &IconActionButton::clicked, this, [this, record] { m_model.startRename(m_level, record); });
    layout->addWidget(edit);
    auto* trash = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
    trash->setObjectName(QStringLiteral("deleteButton"));
    connect(trash, &IconActionButton::clicked, this, [this, record] { askToDelete(record); });
    layout->addWidget(trash);
    return row;
}

QWidget* TaxonomySectionCard::buildRenameRow(PersistentModel* record)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("renameRow"));
    auto* layout = new QHBoxLayout(row);
    // Starts from editName and not from the stored name, so a rebuild in the middle of a rename
    // brings the typed text back.
    auto* field = new QLineEdit(m_model.state(m_level).editName, row);
    field->setObjectName(QStringLiteral("renameField"));
    field->setPlaceholderText(tr("Name"));
    field->setMaximumWidth(kInputMaxWidth);
    // Stores the text without a signal; a changed() per keystroke would rebuild the list and
    // replace the field being typed in.
    connect(field, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.state(m_level).editName = text; });
    // Shared by Enter and the Save button. A blank name or a failed save leaves editing set, so
    // the row stays open.
    const auto save = [this, record] { m_model.saveRename(m_level, record); };
    connect(field, &QLineEdit::returnPressed, this, save);
    layout->addWidget(field);
    auto* saveButton = new QPushButton(tr("Save"), row);
    saveButton->setObjectName(QStringLiteral("saveRenameButton"));
    ProminentButtonStyle::apply(saveButton);
    connect(saveButton, &QPushButton::clicked, this, save);
    layout->addWidget(saveButton);
    auto* cancel = new QPushButton(tr("Cancel"), row);
    cancel->setObjectName(QStringLiteral("cancelRenameButton"));
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.cancelRename(m_level); });
    layout->addWidget(cancel);
    return row;
}

// The model has to know the record first, because deleteMessage() takes the name from it. If the
// record leaves the lists while the question is open, the model drops it and a confirmation has no
// effect.
void TaxonomySectionCard::askToDelete(PersistentModel* record)
{
    m_model.askToDelete(m_level, record);
    m_alert = ConfirmationAlert::open(this, m_model.deleteTitle(m_level), m_model.deleteMessage(m_level), tr("Delete"),
                                      [this](bool confirmed) {
                                          // Reset before the model acts, so listeners of changed()
                                          // no longer see an open alert. This counts on the
                                          // handler running after open() has returned, as the
                                          // assignment to m_alert would otherwise undo the reset.
                                          m_alert = nullptr;
                                          if (confirmed)
                                              m_model.confirmDelete(m_level);
                                          else
                                              m_model.cancelDelete(m_level);
                                      });
}
