/*
 * Builds the sheet that pairs CSV headers with known keys and keeps its pickers in step with the
 * mapping behind them. The header analysis is made once and feeds two sections: fixed rows for the
 * matches and one picker for each unmatched header. A choice goes through choose() into m_mapping,
 * after which refreshPickers() refills every picker, since a key taken in one must vanish from the
 * others. Import emits the mapping as it stands at that moment.
 */
#include "Views/Shared/CSVColumnMappingView.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/UnitChoices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    title->setFont(AppTheme::font(AppTheme::TextStyle::Subheadline, QFont::DemiBold));
    ThemedText::apply(title, ThemedText::Level::Secondary);
    return title;
}

QLabel* coloured(const QString& text, const QColor& colour, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return label;
}

QLabel* primary(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Headers come from the user's file; as plain text, any markup in them is shown as written.
    label->setTextFormat(Qt::PlainText);
    ThemedText::apply(label, ThemedText::Level::Primary);
    return label;
}

}

CSVColumnMappingView::CSVColumnMappingView(QStringList csvHeaders, QStringList knownHeaders, QWidget* parent)
    : CSVSheet(parent), m_mapping(std::move(csvHeaders), std::move(knownHeaders))
{
    setObjectName(QStringLiteral("csvColumnMapping"));
    setWindowTitle(tr("Map CSV Columns"));
    setMinimumSize(500, 400);
    setStyleSheet(QStringLiteral("#csvColumnMapping { background: %1; }").arg(AppTheme::background().current().name()));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(12);
    auto* intro = new QLabel(
        tr("Some columns in your CSV don't match the expected headers. Map them below or skip unneeded columns."), this);
    intro->setWordWrap(true);
    intro->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    intro->setContentsMargins(16, 0, 16, 0);
    ThemedText::apply(intro, ThemedText::Level::Secondary);
    column->addWidget(intro);

    auto* scroll = new ColumnScrollArea(this);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(16, 0, 16, 12);
    list->setSpacing(8);
    const CSVService::HeaderAnalysis analysis = m_mapping.analysis();
    addMatchedSection(list, analysis);
    addUnmatchedSection(list, analysis);
    list->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setContentsMargins(16, 0, 16, 12);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("csvMappingImport"));
    import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Q_EMIT confirmed(m_mapping.confirmMapping()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CSVSheet::reject);
    column->addWidget(buttons);
    // The pickers were created without items, so this first fill must come after
    // addUnmatchedSection() has listed them all.
    refreshPickers();
}

void CSVColumnMappingView::addMatchedSection(QVBoxLayout* list, const CSVService::HeaderAnalysis& analysis)
{
    list->addWidget(sectionTitle(tr("Auto-Matched"), this));
    if (analysis.matched.isEmpty()) {
        list->addWidget(coloured(tr("No columns auto-matched."), AppTheme::textTertiary().current(),
                                 AppTheme::captionAdaptive(), this));
        return;
    }
    for (const CSVService::HeaderMatch& match : analysis.matched) {
        auto* row = new QHBoxLayout;
        row->addWidget(primary(match.csvHeader, this));
        row->addStretch(1);
        row->addWidget(coloured(QStringLiteral("→"), AppTheme::textTertiary().current(), AppTheme::captionAdaptive(),
                                this));
        // Starts from the sheet's own font so that only the weight differs.
        QFont medium = font();
        medium.setWeight(QFont::Medium);
        row->addWidget(coloured(match.knownHeader, AppTheme::success(), medium, this));
        list->addLayout(row);
    }
}

void CSVColumnMappingView::addUnmatchedSection(QVBoxLayout* list, const CSVService::HeaderAnalysis& analysis)
{
    list->addSpacing(8);
    list->addWidget(sectionTitle(tr("Needs Mapping"), this));
    if (analysis.unmatched.isEmpty()) {
        list->addWidget(coloured(tr("All columns matched!"), AppTheme::success(), AppTheme::captionAdaptive(), this));
        return;
    }
    for (const QString& header : analysis.unmatched) {
        auto* row = new QHBoxLayout;
        row->addWidget(primary(header, this));
        row->addStretch(1);
        auto* picker = new QComboBox(this);
        picker->setMaximumWidth(200);
        picker->setAccessibleName(header);
        // activated comes only from a user's choice, not from setCurrentIndex(), so refreshing
        // cannot call choose() again. The key is read from the item at that moment, because the
        // lists are refilled and an index changes its meaning.
        connect(picker, &QComboBox::activated, this,
                [this, picker, header](int index) { choose(header, picker->itemData(index).toString()); });
        m_pickers.append({header, picker});
        row->addWidget(picker);
        list->addLayout(row);
    }
}

void CSVColumnMappingView::choose(const QString& header, const QString& key)
{
    // The mapping is kept by header text, so when two columns share a header, a choice in one
    // picker shows in both after the refresh.
    m_mapping.setMapping(header, key);
    refreshPickers();
}

void CSVColumnMappingView::refreshPickers()
{
    for (const auto& [header, picker] : std::as_const(m_pickers)) {
        // Clearing and refilling moves the current index, and the blocker keeps those changes from
        // reaching any listener.
        const QSignalBlocker quiet(picker);
        picker->clear();
        picker->addItem(tr("Skip"), QString());
        // The item shows the capitalized words but carries the key itself, which is what choose()
        // stores and findData() looks for.
        for (const QString& key : m_mapping.availableTargets(header))
            picker->addItem(UnitChoices::capitalizedWords(key), key);
        // findData() gives -1 for a key not in the list, and max() turns that into 0, the Skip
        // entry. With the items Skip, name and qty, a header mapped to qty gets index 2.
        picker->setCurrentIndex(std::max(0, picker->findData(m_mapping.mapping(header))));
    }
}

QComboBox* CSVColumnMappingView::pickerFor(const QString& header) const
{
    // With a repeated header the first picker is returned.
    for (const auto& [name, picker] : m_pickers) {
        if (name == header)
            return picker;
    }
    return nullptr;
}
