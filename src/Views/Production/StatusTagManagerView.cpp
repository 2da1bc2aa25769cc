/*
 * Builds the status tag dialog and keeps it in step with StatusTagManagerModel. Input from the
 * field, swatches and buttons goes into the model, and the display follows the model's signals:
 * tagsChanged rebuilds the rows, newTagChanged refreshes the box for adding, and
 * tagToDeleteChanged opens the confirmation. The model is a child of the dialog, so the row and
 * swatch handlers can use it for as long as the dialog lives.
 */
#include "Views/Production/StatusTagManagerView.h"

#include "Models/QBProgressTag.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ColorSwatchButton.h"
#include "Views/Production/StatusTagManagerModel.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/TagDeletionAlert.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kStatusTagDotSize = 12;

}

StatusTagManagerView::StatusTagManagerView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QDialog(parent)
    , m_model(new StatusTagManagerModel(context, toasts, this))
    , m_rows(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_name(new QLineEdit(this))
    , m_add(new QPushButton(tr("Add Status"), this))
{
    setObjectName(QStringLiteral("statusTagManager"));
    setWindowTitle(tr("Status Tags"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* existing = new QGroupBox(tr("Status Tags"), this);
    auto* scroll = new QScrollArea(existing);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // m_rows was made without a parent; the scroll area takes ownership of it here. Its layout is
    // already in place by then, which QScrollArea needs to size the widget properly.
    scroll->setWidget(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(existing))->addWidget(scroll);

    auto* adding = new QGroupBox(tr("Add Status"), this);
    auto* addLayout = new QVBoxLayout(adding);
    m_name->setPlaceholderText(tr("Status Name"));
    m_name->setAccessibleName(tr("Status Name"));
    auto* colors = new QHBoxLayout;
    colors->setSpacing(8);
    auto* colorTitle = new QLabel(tr("Color"), adding);
    ThemedText::apply(colorTitle, ThemedText::Level::Secondary);
    colors->addWidget(colorTitle);
    for (const StatusTagManagerModel::ColorPreset& preset : StatusTagManagerModel::colorPresets()) {
        auto* swatch = new ColorSwatchButton(preset.hex, adding);
        swatch->setAccessibleName(QCoreApplication::translate("StatusTagManagerModel", preset.name));
        swatch->setToolTip(swatch->accessibleName());
        // The click only sets the colour in the model; refreshNewTag() then moves the outline when
        // newTagChanged arrives.
        connect(swatch, &ColorSwatchButton::clicked, this,
                [this, hex = preset.hex] { m_model->setNewTagColor(hex); });
        colors->addWidget(swatch);
        m_swatches.append(swatch);
    }
    colors->addStretch(1);
    addLayout->addWidget(m_name);
    addLayout->addLayout(colors);
    addLayout->addWidget(m_add, 0, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(this);
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // Return in the name field adds nothing and closes nothing.
    for (QPushButton* button : {m_add, m_done})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(existing, 1);
    layout->addWidget(adding);
    layout->addWidget(buttons);

    // textEdited fires for typing but not for setText(), so refreshNewTag() can write to the field
    // without the text coming back to the model as input.
    connect(m_name, &QLineEdit::textEdited, m_model, &StatusTagManagerModel::setNewTagName);
    connect(m_add, &QPushButton::clicked, m_model, &StatusTagManagerModel::addTag);
    connect(m_model, &StatusTagManagerModel::tagsChanged, this, &StatusTagManagerView::rebuildRows);
    connect(m_model, &StatusTagManagerModel::newTagChanged, this, &StatusTagManagerView::refreshNewTag);
    connect(m_model, &StatusTagManagerModel::tagToDeleteChanged, this, &StatusTagManagerView::refreshAlert);
    // The signals report later changes only, so the first rows and the state of the add box are
    // filled in by hand.
    rebuildRows();
    refreshNewTag();
}

QWidget* StatusTagManagerView::tagRow(QBProgressTag* tag)
{
    auto* row = new QWidget(m_rows);
    auto* name = new QLabel(tag->name(), row);
    // Without this a name holding HTML tags would be shown as formatted text instead of as typed.
    name->setTextFormat(Qt::PlainText);
    name->setFont(AppTheme::label());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(new ColorDot(tag->color(), kStatusTagDotSize, row));
    layout->addWidget(name);
    layout->addStretch(1);
    // A built-in tag gets a mark where the others get the trash button, so its row offers no
    // deletion.
    if (StatusTagManagerModel::isDefaultTagName(tag->name())) {
        auto* mark = new QLabel(tr("Default"), row);
        mark->setFont(AppTheme::caption2Adaptive());
        ThemedText::apply(mark, ThemedText::Level::Tertiary);
        layout->addWidget(mark);
    } else {
        auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
        // The handler keeps the bare tag pointer, so a row must not outlive its tag; that is why
        // the rows are made anew on tagsChanged.
        connect(remove, &IconActionButton::clicked, this, [this, tag] { m_model->setTagToDelete(tag); });
        layout->addWidget(remove);
    }
    row->setAccessibleName(tag->name());
    return row;
}

void StatusTagManagerView::rebuildRows()
{
    LayoutRows::clear(m_rowsLayout);
    QList<QWidget*> rows;
    if (m_model->tags().isEmpty()) {
        auto* none = new QLabel(tr("No status tags defined."), m_rows);
        none->setObjectName(QStringLiteral("noTagsNote"));
        none->setFont(AppTheme::captionAdaptive());
        ThemedText::apply(none, ThemedText::Level::Tertiary);
        rows.append(none);
    }
    for (QBProgressTag* tag : m_model->tags())
        rows.append(tagRow(tag));
    for (QWidget* row : std::as_const(rows)) {
        m_rowsLayout->addWidget(row);
        // A child created in a parent that is already visible starts hidden, so rows made while
        // the dialog is open need an explicit show.
        row->show();
    }
    // Coming after the rows, the stretch takes up the spare height and keeps a short list at the
    // top.
    m_rowsLayout->addStretch(1);
}

void StatusTagManagerView::refreshNewTag()
{
    // setText() moves the cursor to the end, so it is called only when the texts differ; while the
    // user types in the middle of a name they match and the cursor stays.
    if (m_name->text() != m_model->newTagName())
        m_name->setText(m_model->newTagName());
    m_add->setEnabled(m_model->canAdd());
    for (ColorSwatchButton* swatch : std::as_const(m_swatches))
        swatch->setOutlined(swatch->hex() == m_model->newTagColor());
}

void StatusTagManagerView::refreshAlert()
{
    QBProgressTag* doomed = m_model->tagToDelete();
    // A cleared choice needs no alert, and while one exists a second is not put on top. m_alert is
    // a QPointer, so it turns null by itself once the box is destroyed, and the next deletion can
    // ask again.
    if (!doomed || m_alert)
        return;
    m_alert = TagDeletionAlert::open(this, *m_model, tr("Delete Status Tag"), StatusTagManagerModel::deleteMessage(doomed),
                                     tr("Delete"));
}
