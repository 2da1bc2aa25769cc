/*
 * Shows the model's checklist lines as rows of widgets and sends edits back by line id. Two
 * signals drive it: listsChanged() rebuilds the rows, while changed() updates the existing ones in
 * place. Rows and model lines are matched by position, so the rows have to be rebuilt whenever
 * lines are added, removed or reordered.
 */
#include "Views/Settings/WorkOrderTemplates/WOTemplateChecklistEditor.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

WOTemplateChecklistEditor::WOTemplateChecklistEditor(WOTemplateFormModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_lines(new QVBoxLayout),
      m_add(new QPushButton(SymbolImage::icon(QStringLiteral("plus"), AppTheme::accent()), tr("Add Checklist Item"),
                            this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_lines->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_lines);
    // In a dialog an auto-default button could be triggered by Enter in one of the line edits.
    m_add->setAutoDefault(false);
    column->addWidget(m_add, 0, Qt::AlignLeft);
    connect(m_add, &QPushButton::clicked, &m_model, &WOTemplateFormModel::addChecklistItem);
    connect(&m_model, &WOTemplateFormModel::listsChanged, this, &WOTemplateChecklistEditor::rebuild);
    connect(&m_model, &WOTemplateFormModel::changed, this, &WOTemplateChecklistEditor::refresh);
    rebuild();
}

void WOTemplateChecklistEditor::rebuild()
{
    LayoutRows::clear(m_lines);
    m_rows.clear();
    for (const ChecklistTemplateItem& line : m_model.checklistItems()) {
        // The handlers capture a copy of the id, because the loop's reference ends with the loop
        // and a position could shift when lines change.
        const QUuid id = line.id;
        auto* holder = new QWidget(this);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLineEdit(holder);
        label->setPlaceholderText(tr("Checklist item"));
        label->setAccessibleName(tr("Checklist item"));
        auto* toggle = new QCheckBox(holder);
        toggle->setAccessibleName(tr("Text field"));
        toggle->setToolTip(tr("Include a notes text field"));
        auto* mark = new QLabel(holder);
        auto* remove = new IconActionButton(QStringLiteral("minus.circle.fill"), tr("Remove"), AppTheme::danger(), holder);
        row->addWidget(label, 1);
        row->addWidget(toggle);
        row->addWidget(mark);
        row->addWidget(remove);
        m_lines->addWidget(holder);
        // textEdited() stays silent on the setText() in refresh(), so that needs no signal
        // blocker.
        connect(label, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            m_model.setChecklistLabel(id, text);
        });
        connect(toggle, &QCheckBox::toggled, this, [this, id](bool on) { m_model.setChecklistHasTextField(id, on); });
        connect(remove, &QToolButton::clicked, this, [this, id] { m_model.removeChecklistItem(id); });
        m_rows.append({id, label, toggle, mark, remove});
    }
    refresh();
}

void WOTemplateChecklistEditor::refresh()
{
    const QList<ChecklistTemplateItem>& lines = m_model.checklistItems();
    // The mark is as tall as caption text.
    const int markSize = QFontMetrics(AppTheme::captionAdaptive()).height();
    // Stops at the shorter list, so a changed() that arrives before the rebuild for a removed line
    // cannot read past the end.
    for (qsizetype at = 0; at < m_rows.size() && at < lines.size(); ++at) {
        const Row& row = m_rows.at(at);
        const ChecklistTemplateItem& line = lines.at(at);
        // Leaves matching text alone, which keeps the cursor in place while the user types.
        if (row.label->text() != line.label)
            row.label->setText(line.label);
        // toggled() also fires for setChecked(), so without the blocker this update would be
        // written back to the model as if the user had clicked.
        const QSignalBlocker quiet(row.hasTextField);
        row.hasTextField->setChecked(line.hasTextField);
        const QColor tint = line.hasTextField ? AppTheme::accent() : AppTheme::textTertiary().current();
        row.textFieldMark->setPixmap(SymbolImage::pixmap(QStringLiteral("text.cursor"), tint, markSize,
                                                         devicePixelRatioF()));
    }
}
