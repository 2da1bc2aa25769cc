/*
 * Builds the sheet's widgets once, in the constructor, and afterwards only updates them from the
 * model. A click on a chip, a choice button or a menu action calls the model, whose `changed`
 * signal leads to `refresh`; that rereads the list and brings chips, comparison, counts and the
 * Apply button into line. The chips are the only widgets added or removed later, to match the
 * length of the list. Cancel and Apply go past the model's signal, straight to the caller's
 * callbacks.
 */
#include "Views/Shared/ConflictResolutionSheet.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ConflictFieldsTableModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kConflictHeaderSymbolSize = 22;
constexpr int kNoConflictsSymbolSize = 34;
constexpr int kConflictChipDotSize = 6;
constexpr int kResolutionIconSize = 14;
constexpr qreal kConflictModifiedPoints = 10;

// `refreshComparison` tints the chosen button in the same color as the chip's dot, but names the
// colors itself, so a change here needs one there.
QColor conflictResolutionColor(ConflictResolution::Kind kind)
{
    switch (kind) {
    case ConflictResolution::Kind::Pending:
        return AppTheme::warning();
    case ConflictResolution::Kind::KeepLocal:
        return AppTheme::accent();
    case ConflictResolution::Kind::KeepServer:
        return AppTheme::info();
    case ConflictResolution::Kind::Merge:
        return AppTheme::success();
    }
    // Reached only by a value that no case names, which is then drawn as pending. As the switch
    // has no `default`, compilers can warn about a kind added without a case.
    return AppTheme::warning();
}

QIcon conflictResolutionDot(ConflictResolution::Kind kind)
{
    // 12 by 12 device pixels at a ratio of 2 make a dot of 6 by 6 logical ones, sharp on dense
    // screens. The painter counts in logical pixels, so an ellipse of 6 fills the pixmap.
    QPixmap dot(kConflictChipDotSize * 2, kConflictChipDotSize * 2);
    dot.setDevicePixelRatio(2);
    // A new pixmap's contents are undefined; without this fill the corners around the dot could
    // show anything.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(conflictResolutionColor(kind));
    painter.drawEllipse(QRectF(0, 0, kConflictChipDotSize, kConflictChipDotSize));
    return QIcon(dot);
}

QLabel* conflictSheetLabel(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    QLabel* label = ThemedLabel::make(text, font, level, parent);
    // A label guesses the format by default and would render a text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Hands the layout back through `layout`, for the caller to fill; the widget belongs to `parent`.
QWidget* conflictSheetRow(QWidget* parent, QMargins margins, int spacing, QHBoxLayout*& layout)
{
    auto* widget = new QWidget(parent);
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return widget;
}

QWidget* conflictSheetColumn(QWidget* parent, QVBoxLayout*& layout)
{
    auto* widget = new QWidget(parent);
    layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

// A bordered button that is tinted while its choice is the conflict's.
void setResolutionChoiceTint(QPushButton* button, const char* icon, const std::optional<QColor>& tint)
{
    if (tint) {
        ProminentButtonStyle::apply(button, *tint, icon);
        return;
    }
    // The button may have been the tinted one until now, so both its style sheet and its icon are
    // set back.
    button->setStyleSheet(QString());
    button->setIcon(SymbolImage::icon(QString::fromLatin1(icon), AppTheme::textSecondary().resolved(*button)));
}

}

ConflictResolutionSheet::ConflictResolutionSheet(ConflictResolutionModel::Getter conflicts,
                                                 ConflictResolutionModel::Setter setConflicts, OnResolve onResolve,
                                                 OnCancel onCancel, QWidget* parent)
    : QWidget(parent)
    , m_model(std::move(conflicts), std::move(setConflicts))
    , m_onResolve(std::move(onResolve))
    , m_onCancel(std::move(onCancel))
    , m_fields(new ConflictFieldsTableModel(this))
{
    setObjectName(QStringLiteral("conflictResolution"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(new Divider(this));
    // `m_body` has to exist before `buildConflicts`, which takes it as the parent of its page.
    m_body = new QStackedWidget(this);
    m_empty = new QWidget(m_body);
    auto* empty = new QVBoxLayout(m_empty);
    empty->setSpacing(12);
    empty->addStretch();
    empty->addWidget(ThemedLabel::symbol(QStringLiteral("checkmark.circle"), AppTheme::success(), kNoConflictsSymbolSize,
                                         m_empty),
                     0, Qt::AlignHCenter);
    empty->addWidget(conflictSheetLabel(tr("No conflicts to resolve"), AppTheme::label(), ThemedText::Level::Secondary, m_empty),
                     0, Qt::AlignHCenter);
    empty->addStretch();
    // The order of the pages matters: the empty state is page 0 and the conflicts page 1, which
    // `refresh` fetches by that number.
    m_body->addWidget(m_empty);
    m_body->addWidget(buildConflicts());
    column->addWidget(m_body, 1);
    column->addWidget(new Divider(this));
    column->addWidget(buildFooter());

    // The signal is the sheet's only cue to update. A list changed by other means than the model
    // shows up at the next `changed`.
    connect(&m_model, &ConflictResolutionModel::changed, this, &ConflictResolutionSheet::refresh);
    // Fills the labels, which are built empty, and sets the first state of the buttons. It comes
    // last because it touches widgets from all the builders, down to the footer's Apply button.
    refresh();
}

QDialog* ConflictResolutionSheet::present(QWidget* parent, ConflictResolutionModel::Getter conflicts,
                                          ConflictResolutionModel::Setter setConflicts, OnResolve onResolve,
                                          OnCancel onCancel)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("conflictResolutionSheet"));
    sheet->setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The form is a child of the dialog and goes with it. What the four functions capture has to
    // live as long, since the form calls them until then.
    auto* form = new ConflictResolutionSheet(std::move(conflicts), std::move(setConflicts), std::move(onResolve),
                                             std::move(onCancel), sheet);
    FormSheet::present(sheet, form, tr("Resolve Conflicts"));
    return sheet;
}

QWidget* ConflictResolutionSheet::buildHeader()
{
    QHBoxLayout* layout = nullptr;
    QWidget* header = conflictSheetRow(this, QMargins(12, 12, 12, 12), 8, layout);
    layout->addWidget(ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(),
                                          kConflictHeaderSymbolSize, header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(conflictSheetLabel(tr("Resolve Conflicts"), AppTheme::subheading(), ThemedText::Level::Primary, header));
    m_count = conflictSheetLabel(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, header);
    m_count->setObjectName(QStringLiteral("conflictCount"));
    titles->addWidget(m_count);
    layout->addLayout(titles);
    layout->addStretch();
    auto* resolveAll = new QToolButton(header);
    resolveAll->setObjectName(QStringLiteral("resolveAll"));
    resolveAll->setText(tr("Resolve All"));
    resolveAll->setFont(AppTheme::captionAdaptive());
    resolveAll->setIcon(SymbolImage::icon(QStringLiteral("checkmark.circle"), AppTheme::textSecondary().current()));
    resolveAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button has no action of its own: a press opens the menu at once.
    resolveAll->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(resolveAll);
    m_keepAllLocal = menu->addAction(tr("Keep All Local"));
    m_keepAllServer = menu->addAction(tr("Keep All Server"));
    resolveAll->setMenu(menu);
    // Straight to the model, which signals once per conflict, so the sheet refreshes as many times
    // as there are conflicts.
    connect(m_keepAllLocal, &QAction::triggered, &m_model, &ConflictResolutionModel::keepAllLocal);
    connect(m_keepAllServer, &QAction::triggered, &m_model, &ConflictResolutionModel::keepAllServer);
    layout->addWidget(resolveAll);
    return header;
}

QWidget* ConflictResolutionSheet::buildConflicts()
{
    QVBoxLayout* column = nullptr;
    QWidget* conflicts = conflictSheetColumn(m_body, column);

    auto* navigator = new QScrollArea(conflicts);
    navigator->setObjectName(QStringLiteral("conflictNavigator"));
    // Neither bar is shown, but a row of chips wider than the view can still be scrolled.
    navigator->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navigator->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navigator->setFrameShape(QFrame::NoFrame);
    navigator->setWidgetResizable(true);
    // The second selector reaches the row of chips: the viewport is the scroll area's child and
    // the row is the viewport's. The chips lie one level deeper and keep their own style.
    navigator->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
                                 .arg(StyleProperty::colorText(
                                     AppTheme::withOpacity(AppTheme::surface().current(), 0.5))));
    QHBoxLayout* chips = nullptr;
    navigator->setWidget(conflictSheetRow(navigator, QMargins(12, 8, 12, 8), 8, chips));
    // The stretch goes in before any chip. `refreshChips` inserts each chip in front of it, which
    // keeps the chips to the left and the stretch last.
    chips->addStretch();
    m_chipRow = chips;
    m_navigator = navigator;
    column->addWidget(navigator);
    column->addWidget(new Divider(conflicts));
    m_comparison = buildComparison();
    column->addWidget(m_comparison, 1);
    return conflicts;
}

QWidget* ConflictResolutionSheet::buildComparison()
{
    QVBoxLayout* column = nullptr;
    // The sheet is only the first parent: adding the widget to the layout in `buildConflicts`
    // moves it into that page. The picker changes parents the same way.
    QWidget* comparison = conflictSheetColumn(this, column);
    QHBoxLayout* titleLayout = nullptr;
    QWidget* titleRow = conflictSheetRow(comparison, QMargins(12, 8, 12, 8), 6, titleLayout);
    m_entityTitle = conflictSheetLabel(QString(), AppTheme::label(), ThemedText::Level::Secondary, titleRow);
    m_entityTitle->setObjectName(QStringLiteral("entityTitle"));
    titleLayout->addWidget(m_entityTitle);
    titleLayout->addStretch();
    m_modified = conflictSheetLabel(QString(), AppTheme::fontOfSize(kConflictModifiedPoints, QFont::Normal, true),
                            ThemedText::Level::Tertiary, titleRow);
    m_modified->setObjectName(QStringLiteral("localModified"));
    titleLayout->addWidget(m_modified);
    column->addWidget(titleRow);
    column->addWidget(new Divider(comparison));

    m_table = new QTableView(comparison);
    m_table->setObjectName(QStringLiteral("conflictFields"));
    // A view does not take ownership of its model; this one belongs to the sheet.
    m_table->setModel(m_fields);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    // The table is for reading only: its cells can be neither selected nor edited, and it stays
    // out of the tab order.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    // Always there, so that the stretched columns keep their width when a conflict with more
    // fields is shown.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->verticalHeader()->hide();
    // One line of the cell font and 8 pixels of air: a font 14 pixels high gives rows of 22.
    m_table->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(ConflictFieldsTableModel::fieldFont()).height() + 8);
    // The style draws 3 pixels before an item's text of its own.
    m_table->setStyleSheet(QStringLiteral("QTableView::item { padding-left: 9px; border: none; }"
                                          "QHeaderView::section { padding: 4px 12px; border: none; }"));
    // The columns share the width equally, so there is nothing to scroll sideways; a text too long
    // for its cell is elided.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setHighlightSections(false);
    column->addWidget(m_table, 1);
    column->addWidget(new Divider(comparison));
    column->addWidget(buildPicker());
    return comparison;
}

QWidget* ConflictResolutionSheet::buildPicker()
{
    QHBoxLayout* layout = nullptr;
    QWidget* picker = conflictSheetRow(this, QMargins(12, 8, 12, 8), 12, layout);
    picker->setObjectName(QStringLiteral("resolutionPicker"));
    layout->addWidget(conflictSheetLabel(tr("Resolution:"), AppTheme::label(), ThemedText::Level::Secondary, picker));
    // Makes one button for one of the model's choices, given as a pointer to its method. The
    // capture by reference is fine here, as the helper is used only while this function runs.
    const auto choice = [&](const QString& title, const char* name, void (ConflictResolutionModel::*choose)(int)) {
        auto* button = new QPushButton(title, picker);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(AppTheme::captionAdaptive());
        button->setIconSize(QSize(kResolutionIconSize, kResolutionIconSize));
        // In a dialog, push buttons are auto-default and Enter could press one. The chips, Cancel
        // and Apply switch this off too, so that Enter decides nothing by accident.
        button->setAutoDefault(false);
        // The selected index is read at the click, so the same three buttons serve whichever
        // conflict is shown. `choose` is captured by value, as the local it comes from is gone by
        // then.
        connect(button, &QPushButton::clicked, this,
                [this, choose] { (m_model.*choose)(m_model.selectedConflictIndex()); });
        layout->addWidget(button);
        return button;
    };
    m_keepLocal = choice(tr("Keep Local"), "keepLocal", &ConflictResolutionModel::keepLocal);
    m_keepServer = choice(tr("Keep Server"), "keepServer", &ConflictResolutionModel::keepServer);
    m_merge = choice(tr("Merge (server wins conflicts)"), "mergeServerWins", &ConflictResolutionModel::merge);
    layout->addStretch();
    return picker;
}

QWidget* ConflictResolutionSheet::buildFooter()
{
    QHBoxLayout* layout = nullptr;
    QWidget* footer = conflictSheetRow(this, QMargins(12, 12, 12, 12), 8, layout);
    m_cancel = new QPushButton(tr("Cancel"), footer);
    m_cancel->setAutoDefault(false);
    layout->addWidget(m_cancel);
    layout->addStretch();
    m_resolved = conflictSheetLabel(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, footer);
    m_resolved->setObjectName(QStringLiteral("resolvedCount"));
    layout->addWidget(m_resolved);
    m_apply = new QPushButton(tr("Apply Resolutions"), footer);
    m_apply->setObjectName(QStringLiteral("applyResolutions"));
    m_apply->setAutoDefault(false);
    ProminentButtonStyle::apply(m_apply, AppTheme::accent());
    layout->addWidget(m_apply);
    // Cancel takes nothing back: choices already made have been written through the setter. The
    // test is needed because calling an empty `std::function` throws.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    // Hands over the list as the getter gives it at the click. Whether each conflict has a choice
    // is not tested here; that rests on `refresh` keeping the button disabled until then.
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_onResolve)
            m_onResolve(m_model.conflicts());
    });
    return footer;
}

void ConflictResolutionSheet::refresh()
{
    // Chips and comparison work from this one reading, so they agree on length and order; the
    // model's count lines read the list again for themselves.
    const QList<SyncConflictDetail> conflicts = m_model.conflicts();
    m_count->setText(m_model.countLine());
    m_body->setCurrentWidget(conflicts.isEmpty() ? m_empty : m_body->widget(1));
    refreshChips(conflicts);
    refreshComparison(conflicts);
    m_resolved->setText(m_model.resolvedLine());
    // An empty list counts as resolved, 0 of 0, so the button is enabled beside the empty state
    // too.
    m_apply->setEnabled(m_model.canApply());
}

// Keeps the chips there are and only evens out their number, then rewrites text, dot and style of
// each one. Going from 3 conflicts to 5 adds chips 3 and 4; going back deletes those two.
void ConflictResolutionSheet::refreshChips(const QList<SyncConflictDetail>& conflicts)
{
    // Taken from the end, because each chip has captured its position and those that stay must
    // still match it. Deleting a chip also removes it from the layout.
    while (m_chips.size() > conflicts.size())
        delete m_chips.takeLast();
    while (m_chips.size() < conflicts.size()) {
        // A chip stands for a position, not for a particular conflict: after a change to the list,
        // chip 2 selects whatever is then at index 2.
        const int index = int(m_chips.size());
        auto* chip = new QPushButton(m_chipRow->parentWidget());
        chip->setObjectName(QStringLiteral("conflictChip"));
        chip->setFont(AppTheme::monoCaptionAdaptive());
        chip->setIconSize(QSize(kConflictChipDotSize, kConflictChipDotSize));
        chip->setAutoDefault(false);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, index] { m_model.selectConflict(index); });
        m_chipRow->insertWidget(index, chip);
        m_chips.append(chip);
    }
    // One row of chips high, however many there are.
    m_navigator->setFixedHeight(m_chipRow->parentWidget()->sizeHint().height());
    const QColor border = AppTheme::border().resolved(*this);
    const QColor surface = AppTheme::surface().resolved(*this);
    for (qsizetype index = 0; index < conflicts.size(); ++index) {
        QPushButton* chip = m_chips.at(index);
        // With a selection outside the list, no chip is highlighted.
        const bool selected = index == m_model.selectedConflictIndex();
        chip->setText(conflicts.at(index).displayName);
        chip->setIcon(conflictResolutionDot(conflicts.at(index).resolution.kind()));
        // The selected chip gets an accent border over a faint accent fill, the others the plain
        // border and surface. The whole sheet is replaced each time, so nothing of an earlier
        // state remains.
        chip->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; padding: 4px 8px; }")
                .arg(StyleProperty::colorText(selected ? AppTheme::withOpacity(AppTheme::accent(), 0.2) : surface),
                     StyleProperty::colorText(selected ? AppTheme::accent() : border)));
    }
}

void ConflictResolutionSheet::refreshComparison(const QList<SyncConflictDetail>& conflicts)
{
    const int index = m_model.selectedConflictIndex();
    // The model leaves its index alone when the list shrinks: index 2 in a list of 2 hides the
    // comparison and empties the table.
    const bool shown = index >= 0 && index < conflicts.size();
    m_comparison->setVisible(shown);
    if (!shown) {
        m_fields->setConflict(std::nullopt);
        // No valid index equals -1, so the next conflict shown fills the table again, even if it
        // is the same one.
        m_shownIndex = -1;
        return;
    }
    const SyncConflictDetail& conflict = conflicts.at(index);
    m_entityTitle->setText(ConflictResolutionModel::entityTitle(conflict.entity));
    m_modified->setText(ConflictResolutionModel::modifiedLine(conflict));
    // A choice leaves the rows alone, and with them where the table was scrolled.
    if (index != m_shownIndex || conflict.id != m_shownId) {
        // Setting a conflict refills the rows, so it is done only for another position or another
        // id. The id catches a different conflict that has moved to the same index.
        m_fields->setConflict(conflict);
        m_shownIndex = index;
        m_shownId = conflict.id;
    }
    // A color for the chosen button and none for the others. A conflict has one kind, so at most
    // one button is tinted, and none while it is pending.
    const auto tint = [](bool chosen, const QColor& color) { return chosen ? std::optional(color) : std::nullopt; };
    setResolutionChoiceTint(m_keepLocal, "desktopcomputer", tint(m_model.isKeepLocal(index), AppTheme::accent()));
    setResolutionChoiceTint(m_keepServer, "cloud.fill", tint(m_model.isKeepServer(index), AppTheme::info()));
    setResolutionChoiceTint(m_merge, "arrow.triangle.merge", tint(m_model.isMerge(index), AppTheme::success()));
}
