/*
 * Shows one worksheet group as a head over its list of units. All widgets are built once in the
 * constructor, and refresh then fills in the texts and decides which areas are visible from the
 * group's current state. Control handlers only write to the preview; they do not update the
 * widgets, so refresh has to run again afterwards. The group is found by its index on each use,
 * never held between calls.
 */
#include "Views/Production/ImportWorksheetSection.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ImportCandidateRow.h"
#include "Views/Production/ImportUnitRowsView.h"
#include "Views/Production/ProductionImportPreviewModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/SurfaceBox.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kWorksheetSpacing = 8;
constexpr int kSmallSymbol = 12;
constexpr int kSymbol = 16;
constexpr int kPickerWidth = 250;
constexpr int kPickerCharacters = 20;

// Returns the label without text. Callers give it an object name, by which refresh finds it and
// sets the translated text; renaming one means changing the lookup too, as the result is not
// checked for null.
QLabel* accentCaption(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(AppTheme::captionAdaptive());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    return label;
}

// Installs the layout on the owner, so the owner must not have one yet. Margins start at zero to
// keep nested rows flush; a caller that wants padding sets it afterwards, as the note does.
QHBoxLayout* worksheetRow(QWidget* owner, int spacing = kWorksheetSpacing)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}

// The preview and the item choices are held by reference, so both must outlive the section.
ImportWorksheetSection::ImportWorksheetSection(ProductionImportPreviewModel& preview, int groupIdx,
                                               QAbstractItemModel& itemChoices, QWidget* parent)
    : QWidget(parent)
    , m_preview(preview)
    , m_groupIdx(groupIdx)
    , m_itemChoices(itemChoices)
{
    setObjectName(QStringLiteral("worksheetSection"));
    m_rows = new ImportUnitRowsView(preview, groupIdx, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHead());
    layout->addWidget(new Divider(this));
    layout->addWidget(m_rows);
    // Must come last: refresh uses the widgets of every build step without checking them.
    refresh();
}

// Stacks all areas, including those that exclude each other. Hidden widgets take no room in the
// layout, so refresh can switch areas just by visibility.
QWidget* ImportWorksheetSection::buildHead()
{
    auto* head = new SurfaceBox(this);
    auto* layout = new QVBoxLayout(head);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(kWorksheetSpacing);
    layout->addWidget(buildTitleRow(head));
    layout->addWidget(buildCandidatesArea(head));
    layout->addWidget(buildNoMatchArea(head));
    layout->addWidget(buildNote(head));
    layout->addWidget(buildSelectAllBar(head));
    return head;
}

QWidget* ImportWorksheetSection::buildTitleRow(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    QHBoxLayout* layout = worksheetRow(holder);
    m_titleSymbol = new QLabel(holder);
    // The worksheet's own name, never translated.
    m_title = new QLabel(holder);
    // Plain text keeps a name that contains markup from being rendered as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(AppTheme::subheading());
    ThemedText::apply(m_title, ThemedText::Level::Primary);
    // Symbol and title share a holder, so one visibility switch hides both when nothing is
    // matched.
    m_matchedCluster = new QWidget(holder);
    QHBoxLayout* cluster = worksheetRow(m_matchedCluster, 4);
    m_matchedSymbol = new QLabel(m_matchedCluster);
    m_matched = new QLabel(m_matchedCluster);
    m_matched->setTextFormat(Qt::PlainText);
    m_matched->setFont(AppTheme::monoCaption());
    ThemedText::apply(m_matched, ThemedText::Level::Secondary);
    cluster->addWidget(m_matchedSymbol);
    cluster->addWidget(m_matched);
    layout->addWidget(m_titleSymbol);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_matchedCluster);
    return holder;
}

QWidget* ImportWorksheetSection::buildCandidatesArea(QWidget* parent)
{
    m_candidatesArea = new QWidget(parent);
    auto* layout = new QVBoxLayout(m_candidatesArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kWorksheetSpacing);
    auto* line = new QWidget(m_candidatesArea);
    QHBoxLayout* lineLayout = worksheetRow(line);
    m_candidatesSymbol = new QLabel(line);
    auto* text = accentCaption(line);
    text->setObjectName(QStringLiteral("candidatesTitle"));
    lineLayout->addWidget(m_candidatesSymbol);
    lineLayout->addWidget(text, 1);
    layout->addWidget(line);
    const auto& groups = m_preview.groups();
    // For a group that does not exist the area stays without candidates.
    if (m_groupIdx < groups.size()) {
        // Candidate rows are made here and nowhere else; refresh only updates their chosen state.
        // A group that gains other candidates later needs a new section.
        for (QBInventoryItem* candidate : groups[m_groupIdx].candidateItems) {
            auto* candidateRow = new ImportCandidateRow(*candidate, m_candidatesArea);
            // The handler captures the item's pointer, so the item must live as long as the row.
            connect(candidateRow, &ImportCandidateRow::clicked, this,
                    [this, candidate] { m_preview.setMatchedItem(m_groupIdx, candidate); });
            m_candidateRows.append(candidateRow);
            layout->addWidget(candidateRow);
        }
    }
    return m_candidatesArea;
}

QWidget* ImportWorksheetSection::buildNoMatchArea(QWidget* parent)
{
    m_noMatchArea = new QWidget(parent);
    QHBoxLayout* layout = worksheetRow(m_noMatchArea);
    m_noMatchSymbol = new QLabel(m_noMatchArea);
    auto* text = accentCaption(m_noMatchArea);
    text->setObjectName(QStringLiteral("noMatchText"));
    auto* pickerLabel = new QLabel(m_noMatchArea);
    pickerLabel->setObjectName(QStringLiteral("pickerLabel"));
    m_picker = new QComboBox(m_noMatchArea);
    // The combo box does not take ownership of a model set this way, so the caller keeps it and
    // can lend it to several sections. Its rows must follow allItems in order, with one extra
    // entry in front, because the handler and refreshPicker convert by position.
    m_picker->setModel(&m_itemChoices);
    m_picker->setMaximumWidth(kPickerWidth);
    // A shop's whole catalogue: no measuring every name, no sizing every row.
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_picker->setMinimumContentsLength(kPickerCharacters);
    // The popup is set up only if its view is a list view; with another kind the cast gives null
    // and the step is skipped.
    if (auto* popup = qobject_cast<QListView*>(m_picker->view()))
        popup->setUniformItemSizes(true);
    pickerLabel->setBuddy(m_picker);
    m_newItem = new QPushButton(m_noMatchArea);
    layout->addWidget(m_noMatchSymbol);
    layout->addWidget(text);
    layout->addWidget(pickerLabel);
    layout->addWidget(m_picker, 1);
    layout->addWidget(m_newItem);
    layout->addStretch(1);
    // activated is sent for a user's choice and not for setCurrentIndex, so refreshing the picker
    // cannot write back. Index 5 picks items[4]; index 0 or one beyond the list clears the match.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QList<QBInventoryItem*>& items = m_preview.allItems();
        // The first choice stands for no item.
        m_preview.setMatchedItem(m_groupIdx, index >= 1 && index <= items.size() ? items[index - 1] : nullptr);
    });
    connect(m_newItem, &QPushButton::clicked, this, [this] { m_preview.openCreateItem(m_groupIdx); });
    return m_noMatchArea;
}

QWidget* ImportWorksheetSection::buildNote(QWidget* parent)
{
    // The serialization note's tinted box.
    m_note = new RoundedBox(
        [](const QWidget&) {
            QColor fill = AppTheme::accent();
            fill.setAlphaF(0.10f);
            return fill;
        },
        6, parent);
    m_note->setObjectName(QStringLiteral("serializationNote"));
    QHBoxLayout* layout = worksheetRow(m_note);
    layout->setContentsMargins(8, 4, 8, 4);
    m_noteSymbol = new QLabel(m_note);
    auto* text = accentCaption(m_note);
    text->setObjectName(QStringLiteral("noteText"));
    // Lets the sentence break over several lines instead of forcing the head wider.
    text->setWordWrap(true);
    layout->addWidget(m_noteSymbol);
    layout->addWidget(text, 1);
    return m_note;
}

QWidget* ImportWorksheetSection::buildSelectAllBar(QWidget* parent)
{
    m_selectAllBar = new QWidget(parent);
    QHBoxLayout* layout = worksheetRow(m_selectAllBar, 6);
    m_selectAll = new QPushButton(m_selectAllBar);
    m_selectAll->setFlat(true);
    m_selectAll->setFont(AppTheme::captionAdaptive());
    ThemedText::apply(m_selectAll, ThemedText::Level::Secondary);
    m_selectedCount = new QLabel(m_selectAllBar);
    m_selectedCount->setFont(AppTheme::monoCaption());
    ThemedText::apply(m_selectedCount, ThemedText::Level::Tertiary);
    layout->addWidget(m_selectAll);
    layout->addStretch(1);
    layout->addWidget(m_selectedCount);
    // The filtered positions are fetched at the click, not when the button is built, so the toggle
    // covers just the units the search leaves at that moment.
    connect(m_selectAll, &QPushButton::clicked, this,
            [this] { m_preview.toggleSelectAll(m_groupIdx, m_preview.filteredIndices(m_groupIdx)); });
    return m_selectAllBar;
}

void ImportWorksheetSection::changeEvent(QEvent* event)
{
    // A language change needs the texts set again, a palette change the icons rendered again;
    // refresh does both.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

// Copies the group's state into the widgets and changes nothing in the preview, so it can be
// called at any time and repeatedly.
void ImportWorksheetSection::refresh()
{
    const auto& groups = m_preview.groups();
    // When the group is gone, the section keeps what it last showed.
    if (m_groupIdx >= groups.size())
        return;
    const ProductionImportPreviewModel::Group& group = groups[m_groupIdx];
    m_title->setText(group.worksheetName);
    m_matchedCluster->setVisible(group.matchedItem != nullptr);
    if (group.matchedItem)
        m_matched->setText(ProductionImportPreviewModel::itemTitle(*group.matchedItem));

    // A group that needs a match shows exactly one of two areas: with three candidates the list,
    // with none the picker. If it needs no match, both stay hidden.
    m_candidatesArea->setVisible(group.needsMatch && !group.candidateItems.isEmpty());
    m_candidatesArea->findChild<QLabel*>(QStringLiteral("candidatesTitle"))
        ->setText(tr("Multiple items match \"%1\" — select one:").arg(group.worksheetName));
    // Rows and candidates are paired by position. The bounds test covers a list that has become
    // shorter than the rows built from it; the surplus rows show as not chosen. With nothing
    // matched, isSameItem is called with a null first argument.
    for (qsizetype i = 0; i < m_candidateRows.size(); ++i) {
        m_candidateRows[i]->setChosen(i < group.candidateItems.size()
                                      && ProductionImportPreviewModel::isSameItem(group.matchedItem,
                                                                                  group.candidateItems[i]));
    }
    m_noMatchArea->setVisible(group.needsMatch && group.candidateItems.isEmpty());
    m_noMatchArea->findChild<QLabel*>(QStringLiteral("noMatchText"))->setText(tr("No matching item found"));
    m_noMatchArea->findChild<QLabel*>(QStringLiteral("pickerLabel"))->setText(tr("Match to:"));
    m_newItem->setText(tr("New Item"));
    // isVisibleTo asks whether the area would show inside the section, so it also works in the
    // constructor, before anything is on screen. The test spares a hidden picker the walk through
    // all items.
    if (m_noMatchArea->isVisibleTo(this))
        refreshPicker();

    // Shown only once an item is matched, since the sentence speaks of that item.
    m_note->setVisible(group.needsSerialization && group.matchedItem);
    m_note->findChild<QLabel*>(QStringLiteral("noteText"))
        ->setText(tr("This item is not serialized. Importing will enable serial tracking."));

    // One filtered list feeds the bar's visibility, the button and the count, so the three agree.
    // With a search active they describe the remaining units, not the whole group.
    const QList<int> indices = m_preview.filteredIndices(m_groupIdx);
    m_selectAllBar->setVisible(!indices.isEmpty());
    const bool allSelected = m_preview.allSelected(m_groupIdx, indices);
    m_selectAll->setText(allSelected ? tr("Deselect All") : tr("Select All"));
    m_selectAll->setIcon(SymbolImage::icon(allSelected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                                           allSelected ? AppTheme::accent() : AppTheme::textTertiary().resolved(*this)));
    // With 12 units left by the search and 5 of them selected this reads 5/12 selected.
    m_selectedCount->setText(
        tr("%1/%2 selected").arg(m_preview.selectedCount(m_groupIdx, indices)).arg(indices.size()));
    // The unit list has no link of its own to the preview's changes, so it is refreshed along with
    // the head.
    m_rows->refresh();
    refreshSymbols();
}

// Selects the entry of the matched item, or the first entry if there is none.
void ImportWorksheetSection::refreshPicker()
{
    // Keeps the combo box silent while its index follows the preview, so this does not pass for a
    // choice.
    const QSignalBlocker blocker(m_picker);
    const QBInventoryItem* matched = m_preview.matchedItem(m_groupIdx);
    const QList<QBInventoryItem*>& items = m_preview.allItems();
    int current = 0;
    // Without a match the loop does not run and the index stays 0. Otherwise the item at position
    // 4 gives index 5, one further because of the entry for no item. Items are compared with
    // isSameItem, not by pointer.
    for (int i = 0; matched && i < items.size(); ++i) {
        if (ProductionImportPreviewModel::isSameItem(items[i], matched))
            current = i + 1;
    }
    m_picker->setCurrentIndex(current);
}

// The pixmaps carry their color and pixel ratio with them, so they are rendered anew on each
// refresh instead of being kept.
void ImportWorksheetSection::refreshSymbols()
{
    const qreal ratio = devicePixelRatioF();
    const QColor accent = AppTheme::accent();
    m_titleSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("tablecells"), accent, kSymbol, ratio));
    m_matchedSymbol->setPixmap(
        SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), AppTheme::success(), kSmallSymbol, ratio));
    m_candidatesSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("person.2.fill"), accent, kSmallSymbol, ratio));
    m_noMatchSymbol->setPixmap(
        SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), accent, kSmallSymbol, ratio));
    m_noteSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("info.circle.fill"), accent, kSmallSymbol, ratio));
    // This color depends on the widget's palette, which makes the redraw after a palette change
    // necessary.
    m_newItem->setIcon(SymbolImage::icon(QStringLiteral("plus.circle.fill"), AppTheme::textPrimary().resolved(*this)));
}
