#include "Views/Settings/Labels/LabelLibraryView.h"

#include "Models/LabelLibraryCategory.h"
#include "Models/QBLabelDesign.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/LabelLibraryModel.h"
#include "Views/Settings/Labels/LabelLibraryRow.h"
#include "Views/Settings/Labels/LabelLibraryTexts.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLibraryPadding = 16;

QFont libraryButtonFont()
{
    return AppTheme::font(AppTheme::TextStyle::Callout, QFont::Medium);
}

// A part of the page inset by the page's side padding.
QHBoxLayout* libraryInsetRow(QVBoxLayout* column)
{
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(kLibraryPadding, 0, kLibraryPadding, 0);
    column->addLayout(inset);
    return inset;
}

}

LabelLibraryView::LabelLibraryView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new LabelLibraryModel(context, toasts, this))
{
    setObjectName(QStringLiteral("labelLibrary"));
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("labelLibraryPage"));
    content->setStyleSheet(
        QStringLiteral("#labelLibraryPage { background: %1; }").arg(AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kLibraryPadding, 0, kLibraryPadding);
    column->setSpacing(16);

    libraryInsetRow(column)->addWidget(buildHeader(content));

    m_picker = new SegmentedPicker(tr("Category"), content);
    m_picker->setObjectName(QStringLiteral("libraryCategoryPicker"));
    for (const LabelLibraryCategory category : kLabelLibraryCategories.allCases())
        m_picker->addSegment(LabelLibraryTexts::categoryTitle(category));
    m_picker->setCurrentIndex(int(m_model->selectedCategory()));
    libraryInsetRow(column)->addWidget(m_picker);

    m_loadCategory = new QPushButton(content);
    m_loadCategory->setObjectName(QStringLiteral("loadCategoryButton"));
    m_loadCategory->setAutoDefault(false);
    m_loadCategory->setFont(libraryButtonFont());
    m_loadCategory->setIcon(
        SymbolImage::icon(QStringLiteral("square.and.arrow.down"), AppTheme::textPrimary().current()));
    m_loadCategoryRow = new QWidget(content);
    auto* categoryRow = new QHBoxLayout(m_loadCategoryRow);
    categoryRow->setContentsMargins(kLibraryPadding, 0, kLibraryPadding, 0);
    categoryRow->addWidget(m_loadCategory);
    categoryRow->addStretch(1);
    column->addWidget(m_loadCategoryRow);

    m_sections = new QVBoxLayout;
    m_sections->setSpacing(16);
    column->addLayout(m_sections);
    column->addStretch(1);
    QScrollArea* scroll = ScrollingPage::wrap(this, content);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(m_loadAll, &QPushButton::clicked, m_model, &LabelLibraryModel::loadAll);
    connect(m_loadCategory, &QPushButton::clicked, this,
            [this] { m_model->loadCategory(m_model->selectedCategory()); });
    connect(m_picker, &SegmentedPicker::chosen, this, [this](int index) {
        m_model->setSelectedCategory(kLabelLibraryCategories.allCases().value(index));
    });
    connect(m_model, &LabelLibraryModel::selectedCategoryChanged, this, &LabelLibraryView::rebuildSections);
    connect(m_model, &LabelLibraryModel::designsChanged, this, &LabelLibraryView::refreshLoadState);
    connect(m_model, &LabelLibraryModel::presentationChanged, this, &LabelLibraryView::syncPresentation);
    rebuildSections();
}

QWidget* LabelLibraryView::buildHeader(QWidget* content)
{
    auto* header = new QWidget(content);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(ThemedLabel::make(tr("Label Library"), AppTheme::heading(), ThemedText::Level::Primary, header));
    m_summary = ThemedLabel::make(m_model->summaryText(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary,
                                  header);
    m_summary->setObjectName(QStringLiteral("librarySummary"));
    titles->addWidget(m_summary);
    row->addLayout(titles);
    row->addStretch(1);
    m_loadAll = new QPushButton(header);
    m_loadAll->setObjectName(QStringLiteral("loadAllButton"));
    m_loadAll->setAutoDefault(false);
    m_loadAll->setFont(libraryButtonFont());
    ProminentButtonStyle::apply(m_loadAll, AppTheme::accent(), "square.and.arrow.down.on.square");
    row->addWidget(m_loadAll, 0, Qt::AlignVCenter);
    return header;
}

LabelLibraryRow* LabelLibraryView::row(const QString& displayName) const
{
    for (qsizetype at = 0; at < m_shown.size(); ++at) {
        if (m_shown.at(at).displayName() == displayName)
            return m_rows.at(at);
    }
    return nullptr;
}

void LabelLibraryView::rebuildSections()
{
    m_picker->setCurrentIndex(int(m_model->selectedCategory()));
    LayoutRows::clear(m_sections);
    m_conceptTitles.clear();
    m_rows.clear();
    m_shown.clear();
    const QList<LibraryDesignDef> designs = m_model->designs();
    for (const QString& conceptName : m_model->conceptsInCategory()) {
        auto* section = new QWidget(this);
        auto* column = new QVBoxLayout(section);
        column->setContentsMargins(0, 0, 0, 8);
        column->setSpacing(8);
        QLabel* title = ThemedLabel::make(LabelLibraryTexts::conceptTitle(conceptName), AppTheme::subheading(), ThemedText::Level::Primary, section);
        title->setObjectName(QStringLiteral("libraryConcept"));
        libraryInsetRow(column)->addWidget(title);
        m_conceptTitles.append(title);
        for (const LibraryDesignDef& definition : designs) {
            if (definition.conceptName != conceptName)
                continue;
            auto* row = new LabelLibraryRow(definition, m_model->isLoaded(definition), section);
            connect(row->loadButton(), &QToolButton::clicked, this,
                    [this, definition] { m_model->loadDesign(definition); });
            connect(row->editButton(), &IconActionButton::clicked, this,
                    [this, definition] { m_model->editAdopted(definition); });
            connect(row->duplicateButton(), &IconActionButton::clicked, this,
                    [this, definition] { m_model->duplicateAdopted(definition); });
            libraryInsetRow(column)->addWidget(row);
            m_rows.append(row);
            m_shown.append(definition);
        }
        m_sections->addWidget(section);
    }
    refreshLoadState();
}

void LabelLibraryView::refreshLoadState()
{
    m_loadAll->setText(m_model->loadAllText());
    m_loadAll->setEnabled(m_model->unloadedCount() > 0);
    m_loadCategory->setText(m_model->loadCategoryText());
    m_loadCategoryRow->setVisible(m_model->unloadedInCategory() > 0);
    for (qsizetype at = 0; at < m_rows.size(); ++at)
        m_rows.at(at)->setLoaded(m_model->isLoaded(m_shown.at(at)));
}

void LabelLibraryView::syncPresentation()
{
    if (QBLabelDesign* design = m_model->showingDesigner(); design && !m_designerSheet) {
        m_designerSheet = LabelDesignerView::open(this, *design);
        connect(m_designerSheet, &QDialog::finished, this, [this] { m_model->setShowingDesigner(nullptr); });
    }
}
