#include "Views/Shared/CSVImportApprovalView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Section = CSVImportApproval::Section;

CSVImportApprovalView::CSVImportApprovalView(CSVHierarchyAnalysis analysis, QWidget* parent)
    : CSVSheet(parent), m_approval(std::move(analysis))
{
    setObjectName(QStringLiteral("csvImportApproval"));
    setWindowTitle(tr("New Classifications"));
    setMinimumSize(450, 400);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    auto* scroll = new ColumnScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(16, 0, 16, 12);
    list->setSpacing(8);
    auto* summary = new QLabel(m_approval.summary(), content);
    summary->setObjectName(QStringLiteral("approvalSummary"));
    summary->setWordWrap(true);
    summary->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    ThemedText::apply(summary, ThemedText::Level::Secondary);
    list->addWidget(summary);
    for (const QString& warning : m_approval.skuWarnings()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(), 14,
                                           content),
                       0, Qt::AlignTop);
        QLabel* line = ThemedLabel::make(warning, AppTheme::font(AppTheme::TextStyle::Callout),
                                         ThemedText::Level::Primary, content);
        line->setObjectName(QStringLiteral("approvalSkuWarning"));
        line->setWordWrap(true);
        row->addWidget(line, 1);
        list->addLayout(row);
    }
    addSection(list, Section::Categories, tr("New Categories"));
    addSection(list, Section::Subcategories, tr("New Subcategories"));
    addSection(list, Section::Types, tr("New Types"));
    list->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setContentsMargins(16, 0, 16, 12);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* import = buttons->addButton(m_approval.importTitle(), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("approvalImport"));
    import->setDefault(true);
    ProminentButtonStyle::apply(import);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Q_EMIT confirmed(m_approval.approved(Section::Categories), m_approval.approved(Section::Subcategories),
                         m_approval.approved(Section::Types));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &CSVSheet::reject);
    column->addWidget(buttons);
    refresh();
}

void CSVImportApprovalView::addSection(QVBoxLayout* list, Section section, const QString& title)
{
    if (!m_approval.isShown(section))
        return;
    SectionWidgets widgets{section, nullptr, {}};
    auto* heading = new QHBoxLayout;
    auto* name = new QLabel(title, this);
    name->setFont(AppTheme::font(AppTheme::TextStyle::Subheadline, QFont::DemiBold));
    ThemedText::apply(name, ThemedText::Level::Secondary);
    heading->addWidget(name);
    heading->addStretch(1);
    widgets.selectAll = new QPushButton(this);
    widgets.selectAll->setFont(AppTheme::captionAdaptive());
    widgets.selectAll->setFlat(true);
    connect(widgets.selectAll, &QPushButton::clicked, this, [this, section] {
        m_approval.toggleAll(section);
        refresh();
    });
    heading->addWidget(widgets.selectAll);
    list->addSpacing(8);
    list->addLayout(heading);

    for (const CSVImportApproval::Entry& entry : m_approval.entries(section)) {
        auto* box = new QCheckBox(entry.title, this);
        connect(box, &QCheckBox::toggled, this, [this, section, key = entry.key](bool on) {
            m_approval.setApproved(section, key, on);
            refresh();
        });
        list->addWidget(box);
        if (!entry.detail.isEmpty()) {
            auto* detail = new QLabel(entry.detail, this);
            detail->setTextFormat(Qt::PlainText);
            detail->setFont(AppTheme::captionAdaptive());
            detail->setContentsMargins(24, 0, 0, 0);
            ThemedText::apply(detail, ThemedText::Level::Tertiary);
            list->addWidget(detail);
        }
        widgets.switches.append({entry.key, box});
    }
    m_sections.append(widgets);
}

void CSVImportApprovalView::refresh()
{
    for (const SectionWidgets& widgets : std::as_const(m_sections)) {
        widgets.selectAll->setText(m_approval.showsDeselectAll(widgets.section) ? tr("Deselect All") : tr("Select All"));
        for (const auto& [key, box] : widgets.switches) {
            const QSignalBlocker quiet(box);
            box->setChecked(m_approval.isApproved(widgets.section, key));
        }
    }
}

QList<QCheckBox*> CSVImportApprovalView::switches(Section section) const
{
    QList<QCheckBox*> boxes;
    for (const SectionWidgets& widgets : m_sections) {
        if (widgets.section != section)
            continue;
        for (const auto& entry : widgets.switches)
            boxes.append(entry.second);
    }
    return boxes;
}

QPushButton* CSVImportApprovalView::selectAllButton(Section section) const
{
    for (const SectionWidgets& widgets : m_sections) {
        if (widgets.section == section)
            return widgets.selectAll;
    }
    return nullptr;
}
