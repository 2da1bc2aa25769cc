/*
 * Draws the tag editor and keeps it in step with its model. User input goes straight to the
 * model's setters and actions, and the model's signals come back as a rebuild of all rows, a
 * refresh of the add row or a deletion prompt. Rows are thrown away rather than updated, so
 * whatever must survive a rebuild, such as a half-typed name, has to live in the model. Each row
 * carries its tag's address as a property, which is how a row is found again.
 */
#include "Views/Settings/ProgressTagsSettingsView.h"

#include "Models/QBProgressTag.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/ThemedText.h"
#include "Views/Settings/ProgressTagsSettingsModel.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/ColorWell.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/TagDeletionAlert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kProgressTagDotSize = 14;
constexpr float kChipOpacity = 0.15f;

QLabel* previewChip(const QBProgressTag& tag, QWidget* parent)
{
    const QColor color = tag.color();
    QColor tint = color;
    // The fill is the tag's own colour at 15% opacity, about 38 of 255, so text in the full colour
    // stands out on it.
    tint.setAlphaF(kChipOpacity);
    auto* chip = new QLabel(tag.name(), parent);
    chip->setObjectName(QStringLiteral("previewChip"));
    // Tag names are typed by users; without this, a name holding markup such as <b> would be
    // rendered as rich text.
    chip->setTextFormat(Qt::PlainText);
    chip->setFont(AppTheme::captionAdaptive());
    chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 3px 8px;")
                            .arg(StyleProperty::colorText(color), StyleProperty::colorText(tint)));
    return chip;
}

QPushButton* smallTagButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    // Keeps Return from pressing this button when the view sits in a dialog; the name field
    // handles Return itself.
    button->setAutoDefault(false);
    return button;
}

}

ProgressTagsSettingsView::ProgressTagsSettingsView(ModelContext& context, ToastManager& toasts, ColorPicker& picker,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_model(new ProgressTagsSettingsModel(context, toasts, this))
    , m_picker(picker)
    , m_content(new QStackedWidget(this))
    , m_list(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_list))
{
    setObjectName(QStringLiteral("progressTagsSettings"));
    auto* addRow = new QWidget(this);
    auto* add = new QHBoxLayout(addRow);
    add->setSpacing(12);
    m_newColor = new ColorWell(m_model->newTagColor(), m_picker, addRow);
    m_newName = new QLineEdit(addRow);
    m_newName->setPlaceholderText(tr("New tag name"));
    m_newName->setAccessibleName(tr("New tag name"));
    m_add = new QPushButton(tr("Add"), addRow);
    ProminentButtonStyle::apply(m_add, AppTheme::accent(), "plus");
    add->addWidget(m_newColor);
    add->addWidget(m_newName, 1);
    add->addWidget(m_add);
    connect(m_newColor, &ColorWell::colorPicked, m_model, &ProgressTagsSettingsModel::setNewTagColor);
    // textEdited fires for typing only, not for setText, so refreshNewTag can write to the field
    // without calling back into the model.
    connect(m_newName, &QLineEdit::textEdited, m_model, &ProgressTagsSettingsModel::setNewTagName);
    connect(m_newName, &QLineEdit::returnPressed, m_model, &ProgressTagsSettingsModel::addTag);
    connect(m_add, &QPushButton::clicked, m_model, &ProgressTagsSettingsModel::addTag);

    m_empty = new EmptyStateView(QStringLiteral("tag"), tr("No Progress Tags"),
                                 tr("Add tags to visually track work order progress."), std::nullopt, {}, m_content);
    auto* scroll = new QScrollArea(m_content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_list);
    scroll->viewport()->setAutoFillBackground(false);
    // This must follow setWidget, which turns the list's background fill on. With both fills off,
    // the background painted by paintEvent shows through.
    m_list->setAutoFillBackground(false);
    m_rowsLayout->setContentsMargins(16, 8, 16, 8);
    m_rowsLayout->setSpacing(6);
    // The order of these two calls fixes the page numbers rebuildRows uses: 0 is the empty state,
    // 1 the scrolling list.
    m_content->addWidget(m_empty);
    m_content->addWidget(scroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(addRow);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_content, 1);

    connect(m_model, &ProgressTagsSettingsModel::tagsChanged, this, &ProgressTagsSettingsView::rebuildRows);
    connect(m_model, &ProgressTagsSettingsModel::editingChanged, this, &ProgressTagsSettingsView::rebuildRows);
    connect(m_model, &ProgressTagsSettingsModel::newTagChanged, this, &ProgressTagsSettingsView::refreshNewTag);
    connect(m_model, &ProgressTagsSettingsModel::tagToDeleteChanged, this, &ProgressTagsSettingsView::refreshAlert);
    // The signals only report later changes, so the first contents are drawn by hand.
    rebuildRows();
    refreshNewTag();
}

QWidget* ProgressTagsSettingsView::rowOf(const QBProgressTag* tag) const
{
    for (QWidget* row : m_list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden rows are passed over, so only a row that rebuildRows has shown can match. The
        // test is isHidden, not isVisible, so rows are found even while the whole view is not on
        // screen.
        if (!row->isHidden() && row->property("tag").value<void*>() == tag)
            return row;
    }
    return nullptr;
}

QWidget* ProgressTagsSettingsView::displayRow(QBProgressTag* tag)
{
    auto* row = new QWidget(m_list);
    auto* name = new QLabel(tag->name(), row);
    name->setTextFormat(Qt::PlainText);
    ThemedText::apply(name, ThemedText::Level::Primary);
    auto* edit = new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, row);
    auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
    // The click leads through editingChanged to rebuildRows, so this button's own row is cleared
    // while its click is still being handled.
    connect(edit, &IconActionButton::clicked, this, [this, tag] { m_model->startEditing(tag); });
    connect(remove, &IconActionButton::clicked, this, [this, tag] { m_model->setTagToDelete(tag); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(new ColorDot(tag->color(), kProgressTagDotSize, row));
    layout->addWidget(name);
    layout->addWidget(previewChip(*tag, row));
    layout->addStretch(1);
    layout->addWidget(edit);
    layout->addWidget(remove);
    return row;
}

QWidget* ProgressTagsSettingsView::editRow()
{
    auto* row = new QWidget(m_list);
    auto* color = new ColorWell(m_model->editColor(), m_picker, row);
    // The field starts from the model's text, not the tag's name, so a rebuild after picking a
    // colour keeps what was typed.
    auto* name = new QLineEdit(m_model->editName(), row);
    name->setPlaceholderText(tr("Tag name"));
    name->setAccessibleName(tr("Tag name"));
    auto* save = smallTagButton(tr("Save"), row);
    ProminentButtonStyle::apply(save, AppTheme::accent());
    auto* cancel = smallTagButton(tr("Cancel"), row);
    connect(color, &ColorWell::colorPicked, m_model, &ProgressTagsSettingsModel::setEditColor);
    connect(name, &QLineEdit::textEdited, m_model, &ProgressTagsSettingsModel::setEditName);
    connect(name, &QLineEdit::returnPressed, m_model, &ProgressTagsSettingsModel::saveEdit);
    connect(save, &QPushButton::clicked, m_model, &ProgressTagsSettingsModel::saveEdit);
    connect(cancel, &QPushButton::clicked, m_model, &ProgressTagsSettingsModel::cancelEditing);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(color);
    layout->addWidget(name, 1);
    layout->addWidget(save);
    layout->addWidget(cancel);
    row->setProperty("editing", true);
    // The row is not yet in the layout or shown at this point. Queuing the focus lets rebuildRows
    // finish first, and the call is dropped if the field is destroyed before it runs.
    QMetaObject::invokeMethod(name, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    return row;
}

// Runs for a new tag list and for any signalled change to the edit. With tags A, B and C and B
// being edited, it makes a display row, an edit row and a display row, in the model's order.
void ProgressTagsSettingsView::rebuildRows()
{
    LayoutRows::clear(m_rowsLayout);
    const QList<QBProgressTag*>& tags = m_model->tags();
    m_content->setCurrentIndex(tags.isEmpty() ? 0 : 1);
    for (QBProgressTag* tag : tags) {
        QWidget* row = tag == m_model->editingTag() ? editRow() : displayRow(tag);
        // Stored as void* because rowOf reads it back as the same type; the two must change
        // together.
        row->setProperty("tag", QVariant::fromValue<void*>(tag));
        row->setAccessibleName(tag->name());
        m_rowsLayout->addWidget(row);
        // Clears the hidden state at once, which rowOf depends on.
        row->show();
    }
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    m_rowsLayout->addStretch(1);
}

void ProgressTagsSettingsView::refreshNewTag()
{
    // setText moves the cursor to the end, so the field is written only when it differs, for
    // example when the model's name changed by other means than typing here.
    if (m_newName->text() != m_model->newTagName())
        m_newName->setText(m_model->newTagName());
    m_newColor->setColor(m_model->newTagColor());
    m_add->setEnabled(m_model->canAdd());
}

void ProgressTagsSettingsView::refreshAlert()
{
    QBProgressTag* doomed = m_model->tagToDelete();
    // The signal also comes when the choice is cleared, which needs no prompt. An open prompt
    // blocks a second one; the guarded pointer turns null once the box is destroyed.
    if (!doomed || m_alert)
        return;
    m_alert = TagDeletionAlert::open(this, *m_model, tr("Delete Tag"), ProgressTagsSettingsModel::deleteMessage(doomed),
                                     tr("Delete"));
}

void ProgressTagsSettingsView::paintEvent(QPaintEvent*)
{
    // The colour is looked up at each paint, so a repaint picks up the current theme.
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
}
