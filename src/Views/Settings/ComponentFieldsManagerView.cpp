/*
 * Lists the component fields and lets the user add or delete one, with both actions going through
 * the model. Rows are not changed one by one: when the model emits changed, rebuildRows empties
 * the list, builds it anew and brings the name field and the add button back in step with the
 * model. The show event starts this off by asking the model to seed its defaults, which ends in
 * that same signal.
 */
#include "Views/Settings/ComponentFieldsManagerView.h"

#include "Models/QBComponentField.h"
#include "Theme/AppTheme.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ComponentFieldsManagerView::ComponentFieldsManagerView(ModelContext& context, std::function<void()> dismiss,
                                                       ToastManager& toasts, QWidget* parent)
    : QWidget(parent)
    , m_model(context, toasts)
    , m_dismiss(std::move(dismiss))
    , m_rows(new QVBoxLayout)
    , m_newName(new QLineEdit(this))
    , m_addButton(new QPushButton(tr("Add Field"), this))
{
    setObjectName(QStringLiteral("componentFieldsManager"));
    setMinimumSize(kMinimumSize);

    auto* topRow = new QHBoxLayout;
    auto* title = ThemedLabel::make(tr("Component Fields"), AppTheme::heading(), ThemedText::Level::Primary, this);
    topRow->addWidget(title);
    topRow->addStretch();
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(false);
    // The callback is empty by default, and calling an empty std::function would throw.
    connect(done, &QPushButton::clicked, this, [this] {
        if (m_dismiss)
            m_dismiss();
    });
    topRow->addWidget(done);

    auto* existing = new QGroupBox(tr("Existing Fields"), this);
    // m_rows was created without a parent; the group box takes ownership of it here.
    existing->setLayout(m_rows);

    auto* addSection = new QGroupBox(tr("Add Custom Field"), this);
    auto* addRow = new QHBoxLayout(addSection);
    m_newName->setObjectName(QStringLiteral("fieldNameField"));
    m_newName->setPlaceholderText(tr("Field Name"));
    m_addButton->setObjectName(QStringLiteral("addFieldButton"));
    m_addButton->setEnabled(false);
    addRow->addWidget(m_newName, 1);
    addRow->addWidget(m_addButton);
    // textEdited is sent for the user's typing but not for setText, so rebuildRows can write the
    // field without running this handler.
    connect(m_newName, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.newFieldName = text;
        m_addButton->setEnabled(m_model.canAdd());
    });
    // No row is added here: once addField() has inserted a field it emits changed, and that
    // rebuilds the list.
    connect(m_addButton, &QPushButton::clicked, this, [this] { m_model.addField(); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);
    column->addLayout(topRow);
    column->addWidget(existing);
    column->addWidget(addSection);
    column->addStretch();
    ScrollingPage::wrap(this, content);

    connect(&m_model, &ComponentFieldsModel::changed, this, &ComponentFieldsManagerView::rebuildRows);
}

// The signal sent by the model fills the rows, even when nothing had to be seeded.
void ComponentFieldsManagerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.seedDefaultsIfNeeded();
}

void ComponentFieldsManagerView::rebuildRows()
{
    // The old rows have to go, because their delete buttons hold raw pointers to fields that may
    // no longer be live.
    LayoutRows::clear(m_rows);
    // After a successful add the model's name is empty and this clears the field; after a failed
    // save it still holds the typed text, so the user can try again.
    m_newName->setText(m_model.newFieldName);
    m_addButton->setEnabled(m_model.canAdd());
    const QList<QBComponentField*> fields = m_model.fields();
    if (fields.isEmpty()) {
        // Before seeding has run, an empty list may only mean that the defaults are still to come,
        // so the message is held back.
        if (m_model.didSeedDefaults()) {
            m_rows->addWidget(ThemedLabel::make(tr("No component fields defined."), AppTheme::captionAdaptive(),
                                                ThemedText::Level::Tertiary, this));
        }
        return;
    }
    for (QBComponentField* field : fields)
        m_rows->addWidget(buildRow(field));
}

// A default field gets a badge in place of the delete button, so askToDelete is reached only from
// the user's own fields.
QWidget* ComponentFieldsManagerView::buildRow(QBComponentField* field)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("fieldRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(ThemedLabel::make(field->name(), AppTheme::label(), ThemedText::Level::Primary, row));
    layout->addStretch();
    if (field->isDefault()) {
        QLabel* badge =
            ThemedLabel::make(tr("Default"), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, row);
        badge->setObjectName(QStringLiteral("defaultBadge"));
        layout->addWidget(badge);
    } else {
        auto* trash = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
        trash->setObjectName(QStringLiteral("deleteFieldButton"));
        connect(trash, &IconActionButton::clicked, this, [this, field] { askToDelete(field); });
        layout->addWidget(trash);
    }
    return row;
}

// The field is stored in the model before the question opens, because deleteMessage() and
// confirmDelete() read it from there and the dialog answers only yes or no. If the field leaves
// the store meanwhile, the model clears its pointer and a late confirmation deletes nothing.
void ComponentFieldsManagerView::askToDelete(QBComponentField* field)
{
    m_model.fieldToDelete = field;
    m_alert = ConfirmationAlert::open(this, tr("Delete Field"), m_model.deleteMessage(), tr("Delete"),
                                      [this](bool confirmed) {
                                          // Cleared first, so that deleteAlert() does not return
                                          // the answered box while the deletion rebuilds the rows.
                                          m_alert = nullptr;
                                          if (confirmed)
                                              m_model.confirmDelete();
                                          else
                                              m_model.cancelDelete();
                                      });
}
