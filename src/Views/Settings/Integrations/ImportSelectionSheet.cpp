/*
 * Shows the selection model as a dialog with a search field, a stack of three pages (fetching,
 * message, rows) and a footer. Input goes one way: the search field and the buttons call the
 * model, and the list edits it through its check states. The model answers with stateChanged(), on
 * which refresh() picks the page and rewrites the counts, the Save button and the search text from
 * the model. The sheet holds the model by reference, so the model must outlive it.
 */
#include "Views/Settings/Integrations/ImportSelectionSheet.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/SurfaceBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kFetchingBarWidth = 120;

// An excluded item's name and its "Not imported" line in the tertiary colour.
class ExcludedItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills the option from the index, so the colour is set after it to have the
        // last word. The theme colour is resolved against the widget being painted, hence the test
        // for one.
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->widget && index.data(ImportSelectionModel::ExcludedRole).toBool())
            option->palette.setColor(QPalette::Text, AppTheme::textTertiary().resolved(*option->widget));
    }
};

// The equal stretches above and below share the spare height. Adding the content to the layout
// also makes the new page its parent, which refresh() relies on to find the message page.
QWidget* centredInSheet(QWidget* content, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

}

ImportSelectionSheet::ImportSelectionSheet(ImportSelectionModel& selection, Texts texts, QWidget* parent)
    : QDialog(parent), m_selection(selection), m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("importSelectionSheet"));
    setWindowTitle(m_texts.title);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(16, 12, 16, 12);
    top->setSpacing(8);
    top->addWidget(ThemedLabel::make(m_texts.title, AppTheme::subheading(), ThemedText::Level::Primary, this));
    m_search = new QLineEdit(m_selection.search(), this);
    m_search->setObjectName(QStringLiteral("importSelectionSearch"));
    m_search->setPlaceholderText(tr("Search items..."));
    m_search->setClearButtonEnabled(true);
    top->addWidget(m_search);
    column->addLayout(top);

    m_content = new QStackedWidget(this);
    auto* fetching = new QWidget(this);
    auto* fetchingColumn = new QVBoxLayout(fetching);
    fetchingColumn->addWidget(BusyIndicator::make(m_texts.fetching, kFetchingBarWidth, fetching), 0, Qt::AlignHCenter);
    fetchingColumn->addWidget(
        ThemedLabel::make(m_texts.fetching, AppTheme::label(), ThemedText::Level::Secondary, fetching), 0,
        Qt::AlignHCenter);
    m_fetching = centredInSheet(fetching, m_content);
    m_content->addWidget(m_fetching);
    m_empty = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Tertiary, this);
    m_empty->setObjectName(QStringLiteral("importSelectionEmpty"));
    m_content->addWidget(centredInSheet(m_empty, m_content));
    // Needs m_content, which becomes the page's parent, and has to run before the connections
    // below because it creates the "Select All" and "Deselect All" buttons.
    m_rowsPage = buildRowsPage();
    m_content->addWidget(m_rowsPage);
    column->addWidget(m_content, 1);

    column->addWidget(new Divider(this));
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    footer->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    footer->addWidget(m_cancel);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("saveImportSelection"));
    // Enter presses Save, also from the search field. The other buttons have auto-default off, so
    // focusing one of them does not take Enter away from Save.
    m_save->setDefault(true);
    footer->addWidget(m_save);
    column->addLayout(footer);

    connect(m_search, &QLineEdit::textChanged, &m_selection, &ImportSelectionModel::setSearch);
    connect(m_selectAll, &QPushButton::clicked, &m_selection, &ImportSelectionModel::selectAll);
    connect(m_deselectAll, &QPushButton::clicked, &m_selection, &ImportSelectionModel::deselectAll);
    connect(m_cancel, &QPushButton::clicked, &m_selection, &ImportSelectionModel::cancel);
    connect(m_save, &QPushButton::clicked, &m_selection, &ImportSelectionModel::save);
    connect(&m_selection, &ImportSelectionModel::stateChanged, this, &ImportSelectionSheet::refresh);
    // The counts are still empty and the stack shows its first page, so the model's present state
    // is drawn once by hand.
    refresh();
}

// Builds the page with the counts and bulk buttons above the list. The total and the bulk buttons
// concern all rows, while the list itself shows just those the search finds.
QWidget* ImportSelectionSheet::buildRowsPage()
{
    auto* page = new QWidget(m_content);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new SurfaceBox(page);
    auto* header = new QHBoxLayout(bar);
    header->setContentsMargins(12, 8, 12, 8);
    m_itemCount = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, bar);
    m_itemCount->setObjectName(QStringLiteral("importSelectionCount"));
    header->addWidget(m_itemCount);
    header->addStretch(1);
    m_selectAll = new QPushButton(tr("Select All"), bar);
    m_selectAll->setAutoDefault(false);
    header->addWidget(m_selectAll);
    m_deselectAll = new QPushButton(tr("Deselect All"), bar);
    m_deselectAll->setAutoDefault(false);
    header->addWidget(m_deselectAll);
    m_included = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, bar);
    m_included->setObjectName(QStringLiteral("importSelectionIncluded"));
    header->addWidget(m_included);
    column->addWidget(bar);
    column->addWidget(new Divider(page));
    m_list = new QListView(page);
    m_list->setObjectName(QStringLiteral("importSelectionRows"));
    // The view does not take ownership of the model. Ticking a row calls the model's setData(),
    // whose signals bring the change back to the list and to refresh().
    m_list->setModel(&m_selection);
    m_list->setItemDelegate(new ExcludedItemDelegate(m_list));
    // Excluded rows have a second line, "Not imported", so row heights differ and change when a
    // row is toggled.
    m_list->setUniformItemSizes(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list, 1);
    return page;
}

QWidget* ImportSelectionSheet::currentContent() const
{
    return m_content->currentWidget();
}

bool ImportSelectionSheet::includedIsAccented() const
{
    // Four of five included gives true; five of five, or an empty list, gives false.
    return m_selection.includedCount() < m_selection.rows().size();
}

void ImportSelectionSheet::refresh()
{
    const ImportSelectionModel::State state = m_selection.state();
    switch (state) {
    case ImportSelectionModel::State::Loading:
        m_content->setCurrentWidget(m_fetching);
        break;
    case ImportSelectionModel::State::ListingFailed:
    case ImportSelectionModel::State::NoItems:
        m_empty->setText(state == ImportSelectionModel::State::ListingFailed ? m_texts.listingFailed
                                                                              : m_texts.noItems);
        // The stack holds the page that centres the label, not the label itself, so the label's
        // parent is the widget to switch to.
        m_content->setCurrentWidget(m_empty->parentWidget());
        break;
    case ImportSelectionModel::State::Rows:
        m_content->setCurrentWidget(m_rowsPage);
        break;
    }
    // Counts all loaded rows, whatever the search hides: with 200 items and 3 matches it still
    // says 200.
    const int total = int(m_selection.rows().size());
    m_itemCount->setText(m_texts.itemCount.arg(total));
    m_included->setText(tr("%1 included").arg(m_selection.includedCount()));
    m_included->setStyleSheet(includedIsAccented()
                                  ? QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::accent()))
                                  : QString());
    // Uses the same test that save() makes, so the button is enabled exactly when a click would
    // store something.
    m_save->setEnabled(m_selection.canSave());
    // Brings in a search text set on the model from elsewhere. setText() emits textChanged and so
    // calls setSearch(), which returns at once because the text is equal, ending the round trip.
    // The comparison also leaves the cursor alone while the user types.
    if (m_search->text() != m_selection.search())
        m_search->setText(m_selection.search());
}

// QDialog sends Escape and the close button here. The base reject() is not called, so this does
// not hide the dialog itself: it only makes the model's isShowing() false and emits
// stateChanged(), and hiding the sheet is up to whoever follows that.
void ImportSelectionSheet::reject()
{
    m_selection.cancel();
}
