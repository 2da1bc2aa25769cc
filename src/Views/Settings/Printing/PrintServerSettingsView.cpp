/*
 * Builds the print server screen and keeps it in step with the settings model and the print server
 * service. The constructor lays out three fixed sections, and the rebuild methods then fill the
 * list in each one from current state. Clicks go to the model, whose signals, like those of the
 * service, lead back to a rebuild or to one of the sync methods that open and close dialogs. Rows
 * are thrown away and made anew on a rebuild, so nothing worth keeping may live in a row.
 */
#include "Views/Settings/Printing/PrintServerSettingsView.h"

#include "Services/Printing/PrintServerService.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Printing/AddPrintServerSheet.h"
#include "Views/Settings/Printing/PrintServerPrinterRow.h"
#include "Views/Settings/Printing/PrintServerRow.h"
#include "Views/Settings/Printing/PrintServerSettingsModel.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAntennaSize = 14;
constexpr int kScanningBarWidth = 40;
const QString kAntennaSymbol = QStringLiteral("antenna.radiowaves.left.and.right");

// Hands the heading label back through the reference so that a caller can change its text later.
// The stretch comes last, so widgets the caller adds afterwards line up at the right edge.
QHBoxLayout* serverSectionHeader(const QString& title, QLabel*& heading, QWidget* parent)
{
    auto* header = new QHBoxLayout;
    heading = ThemedLabel::make(title, AppTheme::label(), ThemedText::Level::Secondary, parent);
    header->addWidget(heading);
    header->addStretch(1);
    return header;
}

QVBoxLayout* serverSectionColumn(QWidget* section)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    return column;
}

// Without autoDefault off, Qt could let the Enter key press this button when the screen sits
// inside a dialog.
QPushButton* headerButton(const QString& title, const QString& icon, QWidget* parent)
{
    auto* button = new QPushButton(SymbolImage::icon(icon, AppTheme::textPrimary().resolved(*parent)), title, parent);
    button->setAutoDefault(false);
    return button;
}

}

PrintServerSettingsView::PrintServerSettingsView(QWidget* parent)
    : PrintServerSettingsView(PrintServerService::shared(), PrintServerSettingsModel::kTestPrintResultDuration, parent)
{
}

// The sections must be built before the connections and the first rebuilds, since both use the
// widgets and layouts the build methods store in members.
PrintServerSettingsView::PrintServerSettingsView(PrintServerService& service,
                                                 std::chrono::milliseconds testPrintResultDuration, QWidget* parent)
    : QWidget(parent), m_model(new PrintServerSettingsModel(service, testPrintResultDuration, this))
{
    setObjectName(QStringLiteral("printServerSettings"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("printServerPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* description = ThemedLabel::make(
        tr("Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles "
           "format conversion for Dymo, Zebra, Brother, and ESC/POS printers."),
        AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, page);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addWidget(buildDiscoverySection(page));
    column->addWidget(buildServersSection(page));
    column->addWidget(buildPrinterSection(page));
    column->addStretch(1);
    // A long list of servers and printers scrolls rather than squeezing its rows.
    ScrollingPage::wrap(this, page);

    connect(&service, &PrintServerService::discoveredServersChanged, this, &PrintServerSettingsView::rebuildDiscovered);
    connect(&service, &PrintServerService::isDiscoveringChanged, this, &PrintServerSettingsView::rebuildDiscovered);
    // The discovered rows depend on the kept servers too: adding or removing one switches a row
    // between "Add" and "Added".
    connect(&service, &PrintServerService::serversChanged, this, [this] {
        rebuildDiscovered();
        rebuildServers();
    });
    connect(&service, &PrintServerService::serverHealthChanged, this, &PrintServerSettingsView::rebuildServers);
    connect(&service, &PrintServerService::printersByServerChanged, this, &PrintServerSettingsView::rebuildPrinters);
    // A new selection changes both the highlighted server row and the set of printers listed
    // below.
    connect(m_model, &PrintServerSettingsModel::selectionChanged, this, [this] {
        rebuildServers();
        rebuildPrinters();
    });
    connect(m_model, &PrintServerSettingsModel::testPrintChanged, this, &PrintServerSettingsView::rebuildPrinters);
    connect(m_model, &PrintServerSettingsModel::sheetChanged, this, &PrintServerSettingsView::syncSheet);
    connect(m_model, &PrintServerSettingsModel::removalChanged, this, &PrintServerSettingsView::syncRemoval);
    connect(m_refresh, &QPushButton::clicked, m_model, &PrintServerSettingsModel::refresh);
    connect(m_addServer, &QPushButton::clicked, m_model, &PrintServerSettingsModel::openAddServer);
    // The signals report later changes only, so the state that already exists is drawn once here.
    rebuildDiscovered();
    rebuildServers();
    rebuildPrinters();
}

// Runs before the base class deletes the model as a child of this widget, so the sheet, which was
// handed the model, goes first. The pointer is null when no sheet exists, and deleting null does
// nothing.
PrintServerSettingsView::~PrintServerSettingsView()
{
    delete m_sheet;
}

QWidget* PrintServerSettingsView::buildDiscoverySection(QWidget* page)
{
    auto* section = new QWidget(page);
    QVBoxLayout* column = serverSectionColumn(section);
    QLabel* heading = nullptr;
    QHBoxLayout* header = serverSectionHeader(tr("Network Discovery"), heading, section);
    m_scanningIndicator = BusyIndicator::make(tr("Scanning..."), kScanningBarWidth, section);
    header->addWidget(m_scanningIndicator);
    m_scanning =
        ThemedLabel::make(tr("Scanning..."), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, section);
    m_scanning->setObjectName(QStringLiteral("scanning"));
    header->addWidget(m_scanning);
    column->addLayout(header);

    // The symbol and the text share one widget so that rebuildDiscovered can hide both with a
    // single call.
    m_noDiscoveredRow = new QWidget(section);
    auto* empty = new QHBoxLayout(m_noDiscoveredRow);
    empty->setContentsMargins(12, 12, 12, 12);
    empty->setSpacing(8);
    empty->addWidget(ThemedLabel::symbol(kAntennaSymbol, AppTheme::textTertiary().resolved(*section), kAntennaSize,
                                         m_noDiscoveredRow));
    m_noDiscovered = ThemedLabel::make(
        tr("No print servers found on the network. Add one manually or ensure the server is running."),
        AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, m_noDiscoveredRow);
    m_noDiscovered->setWordWrap(true);
    empty->addWidget(m_noDiscovered, 1);
    column->addWidget(m_noDiscoveredRow);

    // The rows get a layout of their own, so clearing it leaves the header and the hint above in
    // place.
    m_discovered = new QVBoxLayout;
    m_discovered->setSpacing(8);
    column->addLayout(m_discovered);
    return section;
}

QWidget* PrintServerSettingsView::buildServersSection(QWidget* page)
{
    auto* section = new QWidget(page);
    QVBoxLayout* column = serverSectionColumn(section);
    // The heading starts without text because rebuildServers writes it together with the current
    // count.
    QHBoxLayout* header = serverSectionHeader(QString(), m_serversHeading, section);
    m_serversHeading->setObjectName(QStringLiteral("printServersHeading"));
    m_refresh = headerButton(tr("Refresh"), QStringLiteral("arrow.clockwise"), section);
    m_refresh->setObjectName(QStringLiteral("refreshServers"));
    header->addWidget(m_refresh);
    m_addServer = headerButton(tr("Add Server"), QStringLiteral("plus"), section);
    m_addServer->setObjectName(QStringLiteral("openAddServer"));
    header->addWidget(m_addServer);
    column->addLayout(header);

    m_noServers = new EmptyStateView(QStringLiteral("server.rack"), QString(), tr("No print servers configured."),
                                     std::nullopt, {}, section);
    // Preferred takes the size hint without claiming spare height, which is left to the stretch at
    // the end of the page.
    m_noServers->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(m_noServers);
    m_servers = new QVBoxLayout;
    m_servers->setSpacing(8);
    column->addLayout(m_servers);
    return section;
}

// The section is kept in a member as well as returned, because rebuildPrinters hides it whole,
// heading included, when there is nothing to list.
QWidget* PrintServerSettingsView::buildPrinterSection(QWidget* page)
{
    m_printerSection = new QWidget(page);
    m_printerSection->setObjectName(QStringLiteral("printerSection"));
    QVBoxLayout* column = serverSectionColumn(m_printerSection);
    column->addWidget(ThemedLabel::make(tr("Printers"), AppTheme::label(), ThemedText::Level::Secondary,
                                        m_printerSection));
    m_printers = new QVBoxLayout;
    m_printers->setSpacing(8);
    column->addLayout(m_printers);
    return m_printerSection;
}

// Redraws the scanning state and the discovered rows together, since it serves both the discovery
// signals and the kept servers' signal.
void PrintServerSettingsView::rebuildDiscovered()
{
    const PrintServerService& service = m_model->service();
    m_scanningIndicator->setVisible(service.isDiscovering());
    m_scanning->setVisible(service.isDiscovering());
    LayoutRows::clear(m_discovered);
    // This list points at widgets inside the rows just cleared, so it has to be emptied along with
    // them.
    m_discoveredActions.clear();
    const QList<PrintServerConfig>& found = service.discoveredServers();
    // Depends on the results alone: during a scan that has found nothing yet, the hint and the
    // scanning label show together.
    m_noDiscoveredRow->setHidden(!found.isEmpty());
    const QString surface = StyleProperty::colorText(AppTheme::surface().resolved(*this));
    for (const PrintServerConfig& server : found) {
        // Adding the row to the layout further down moves it from this widget to the section that
        // owns the layout.
        auto* row = new QFrame(this);
        row->setObjectName(QStringLiteral("discoveredServerRow"));
        // The selector names the frame, so the background and rounded corners do not spread to the
        // labels and button inside it.
        row->setStyleSheet(QStringLiteral("#discoveredServerRow { background-color: %1; border-radius: 4px; }")
                               .arg(surface));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 8, 8);
        line->addWidget(ThemedLabel::symbol(kAntennaSymbol, AppTheme::success(), kAntennaSize, row));
        line->addLayout(PrintServerRow::nameBlock(server, row));
        line->addStretch(1);
        QWidget* action = nullptr;
        if (m_model->isAlreadyAdded(server)) {
            action = ThemedLabel::make(tr("Added"), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, row);
        } else {
            auto* add = new QPushButton(tr("Add"), row);
            add->setAutoDefault(false);
            // The server is captured by value, because the list being looped over may have changed
            // by the time of the click.
            connect(add, &QPushButton::clicked, m_model, [this, server] { m_model->adopt(server); });
            action = add;
        }
        line->addWidget(action);
        m_discoveredActions.append(action);
        m_discovered->addWidget(row);
    }
}

// Rebuilds the heading count, the empty state and the rows in one go, so they agree with each
// other. With two kept servers the heading reads "Print Servers (2)" and the empty state is
// hidden.
void PrintServerSettingsView::rebuildServers()
{
    const PrintServerService& service = m_model->service();
    const QList<PrintServerConfig>& servers = service.servers();
    m_serversHeading->setText(tr("Print Servers (%1)").arg(servers.size()));
    m_noServers->setHidden(!servers.isEmpty());
    LayoutRows::clear(m_servers);
    m_serverRows.clear();
    for (const PrintServerConfig& server : servers) {
        // A missing entry is passed on as an empty optional, which tells the row that the server
        // did not answer.
        const auto health = service.serverHealth().constFind(server.id);
        auto* row = new PrintServerRow(
            server, health == service.serverHealth().cend() ? std::nullopt : std::optional(*health),
            m_model->isSelected(server), this);
        // Selecting needs just the id, while removing needs the whole configuration, because the
        // confirmation shows the display name.
        connect(row, &PrintServerRow::clicked, m_model, [this, id = server.id] { m_model->toggleSelection(id); });
        connect(row->removeButton(), &IconActionButton::clicked, m_model,
                [this, server] { m_model->askToRemove(server); });
        m_servers->addWidget(row);
        m_serverRows.append(row);
    }
}

void PrintServerSettingsView::rebuildPrinters()
{
    LayoutRows::clear(m_printers);
    m_printerRows.clear();
    const QList<PrintServerPrinter> printers = m_model->selectedPrinters();
    m_printerSection->setHidden(printers.isEmpty());
    const auto& result = m_model->testPrintResult();
    for (const PrintServerPrinter& printer : printers) {
        // With no test running the optional is empty and equals no name, so this is false for
        // every row.
        const bool testing = m_model->testPrintingPrinter() == printer.name;
        // Three states reach the row: success, failure, or no outcome to show. If the stored
        // result is a failure of printer A, A's row gets false and B's row gets the empty state.
        const std::optional<bool> outcome =
            result && result->printer == printer.name ? std::optional(result->success) : std::nullopt;
        auto* row = new PrintServerPrinterRow(printer, m_model->canTestPrint(printer), testing, outcome, this);
        connect(row, &PrintServerPrinterRow::testRequested, m_model,
                [this, printer] { m_model->testPrint(printer); });
        m_printers->addWidget(row);
        m_printerRows.append(row);
    }
}

// Runs on every sheetChanged, including each edited field, so it compares the wanted state with
// the sheet that exists and acts only on a difference.
void PrintServerSettingsView::syncSheet()
{
    if (m_model->showingAddServer() && !m_sheet) {
        m_sheet = AddPrintServerSheet::present(this, *m_model);
        // Closing the dialog by hand never passes through the model, so its finished signal is
        // what resets the model's flag. Without this the model would still count the sheet as
        // open.
        connect(m_sheet, &QDialog::finished, m_model, &PrintServerSettingsModel::cancelAddServer);
    } else if (!m_model->showingAddServer() && m_sheet) {
        // Closing makes the dialog emit finished, which calls cancelAddServer again; that call
        // returns early because the flag is already down.
        m_sheet->close();
    }
}

// Opens the alert when a server is waiting and no alert exists. The signal also fires after an
// answer, but by then the model has cleared the waiting server and nothing opens.
void PrintServerSettingsView::syncRemoval()
{
    const std::optional<PrintServerConfig>& doomed = m_model->serverToRemove();
    if (doomed && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Remove Print Server"),
                                          PrintServerSettingsModel::removeMessage(doomed->displayName), tr("Remove"),
                                          [this](bool confirmed) { m_model->answerRemoval(confirmed); });
    }
}

void PrintServerSettingsView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Colours such as the discovered rows' surface are resolved to fixed text when a row is built,
    // so a new palette reaches them only through a rebuild. Selection, test state and outcomes
    // live in the model and survive it.
    if (event->type() == QEvent::PaletteChange) {
        rebuildDiscovered();
        rebuildServers();
        rebuildPrinters();
    }
}
