/*
 * A tool button whose menu passes each command on: file panels go through the CSVFileExchange, and
 * the data, the import, the report and the duplicates sheet belong to the screen model. The button
 * also gives the screen model its way of running background work. Texts, icons and the enabled
 * state are set by separate refresh methods, each run once on construction and again when its own
 * cause changes.
 */
#include "Views/Production/ProductionCsvMenu.h"

#include "Services/CSV/CSVService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ProductionScreenModel.h"

#include <QEvent>
#include <QMenu>

namespace {

// The action is made without text, which retranslate() gives it. A divider belongs before the
// entry and so must be added first.
QAction* addCsvMenuEntry(QMenu* menu, bool dividerBefore = false)
{
    if (dividerBefore)
        menu->addSeparator();
    return menu->addAction(QString());
}

}

// Each initialiser appends to the menu, so the order of the member declarations is the order of
// the commands. m_menu has to come before the actions for the same reason.
ProductionCsvMenu::ProductionCsvMenu(ProductionScreenModel& screen, FileDialogs& dialogs, QWidget* parent)
    : QToolButton(parent)
    , m_screen(screen)
    , m_files(this, dialogs, screen.toastManager())
    , m_menu(new QMenu(this))
    , m_downloadTemplate(addCsvMenuEntry(m_menu))
    , m_import(addCsvMenuEntry(m_menu))
    , m_export(addCsvMenuEntry(m_menu))
    , m_checkDuplicates(addCsvMenuEntry(m_menu, true))
    , m_print(addCsvMenuEntry(m_menu, true))
{
    setObjectName(QStringLiteral("productionCsvMenu"));
    // window() is asked when work starts and not here, so the window is the one the button is in
    // by then.
    m_screen.setBackgroundRunner(
        [this](const QString& label, const BackgroundWork::Work& work) { BackgroundWork::run(window(), label, work); });
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_downloadTemplate, &QAction::triggered, this,
            [this] { m_files.saveCSV(CSVService::productionTemplate(), QStringLiteral("production_template.csv")); });
    connect(m_import, &QAction::triggered, this, &ProductionCsvMenu::importCSV);
    // The export is read from the screen model at the click, so it reflects the state at that
    // moment.
    connect(m_export, &QAction::triggered, this,
            [this] { m_files.saveCSV(m_screen.productionExport(), QStringLiteral("production_export.csv")); });
    connect(m_checkDuplicates, &QAction::triggered, this,
            [this] { m_screen.setShowing(ProductionScreenModel::Sheet::Duplicates, true); });
    connect(m_print, &QAction::triggered, &m_screen, &ProductionScreenModel::printReport);
    connect(&m_screen, &ProductionScreenModel::selectedItemChanged, this, &ProductionCsvMenu::refreshEnabled);
    retranslate();
    refreshIcons();
    refreshEnabled();
}

void ProductionCsvMenu::importCSV()
{
    // A cancelled panel gives nothing; a file refused is told as the screen tells its failures.
    auto opened = m_files.openCSVTable();
    // There are three outcomes: an error shows its message as a toast, an empty optional ends
    // quietly, and a table is moved into the screen model's import.
    if (!opened) {
        m_screen.toastManager().show(opened.error().message, QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        return;
    }
    if (std::optional<CSVService::Table>& table = opened.value())
        m_screen.attemptProductionCSVImport(std::move(*table));
}

// The icons carry a fixed colour, so a new palette means drawing them again.
void ProductionCsvMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshIcons();
    QToolButton::changeEvent(event);
}

void ProductionCsvMenu::retranslate()
{
    setText(tr("CSV"));
    m_downloadTemplate->setText(tr("Download Template"));
    m_import->setText(tr("Import CSV"));
    m_export->setText(tr("Export CSV"));
    m_checkDuplicates->setText(tr("Check Duplicates"));
    m_print->setText(tr("Print"));
}

void ProductionCsvMenu::refreshIcons()
{
    const QColor color = AppTheme::textPrimary().resolved(*this);
    setIcon(SymbolImage::icon(QStringLiteral("tablecells"), color));
    const std::pair<QAction*, const char*> icons[] = {
        {m_downloadTemplate, "doc.text"},      {m_import, "square.and.arrow.down"},
        {m_export, "square.and.arrow.up"},     {m_checkDuplicates, "doc.on.doc"},
        {m_print, "printer"},
    };
    for (const auto& [action, name] : icons)
        action->setIcon(SymbolImage::icon(QString::fromLatin1(name), color));
}

// The duplicate check works on the chosen item, so it is off while there is none; the other
// commands stay available.
void ProductionCsvMenu::refreshEnabled()
{
    m_checkDuplicates->setEnabled(m_screen.selectedItem() != nullptr);
}
