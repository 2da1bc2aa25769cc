/*
 * Builds the page's widgets once, in the constructor, and afterwards only moves state between them
 * and the model. A user's click goes straight to a model setter or action; the model's changed()
 * signal then leads to refresh(), which copies the model's state back into the widgets. The view
 * keeps no settings of its own, so a new control needs both a connection in its builder and a line
 * in refresh(). Requests for a sheet arrive as separate model signals and are taken at once while
 * the page is visible; otherwise showEvent() deals with them.
 */
#include "Views/Settings/Integrations/CloudSyncSettingsView.h"

#include "Services/Sync/Manager/SyncManager.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/CloudSyncActivitySections.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/CloudSyncPreviewSheet.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/DisclosureGroup.h"
#include "Views/Shared/PendingConflictsSheet.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kCloudStatusDotSize = 8;
constexpr int kCloudPickerMaxWidth = 300;
constexpr int kCloudTestBusyWidth = 40;
constexpr qreal kCloudSmallPoints = 11;

// Passing the section to the layout's constructor installs the layout on it. The margins are
// zeroed so that nested sections line up with the page's edge; only the outermost layout sets a
// margin, 24 on each side.
QVBoxLayout* cloudSection(QWidget* section, int spacing)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QLabel* cloudSmallNote(const QString& text, QWidget* parent)
{
    QLabel* note = ThemedLabel::make(text, AppTheme::fontOfSize(kCloudSmallPoints), ThemedText::Level::Tertiary, parent);
    note->setWordWrap(true);
    return note;
}

QLabel* cloudHeading(const QString& text, QWidget* parent)
{
    return ThemedLabel::make(text, AppTheme::subheading(), ThemedText::Level::Primary, parent);
}

}

// The model is created in the initializer list because the builders called below connect their
// widgets to it. It is a child of the view and is destroyed with it.
CloudSyncSettingsView::CloudSyncSettingsView(ModelContext& context, CloudSyncSettingsModel::Services services,
                                             QWidget* parent)
    : QWidget(parent), m_model(new CloudSyncSettingsModel(context, services, this))
{
    setObjectName(QStringLiteral("cloudSyncSettings"));
    auto* page = new QWidget(this);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(16);
    QLabel* description = ThemedLabel::make(
        tr("Sync your data with the Quenbridge backend server for multi-device access."), AppTheme::captionAdaptive(),
        ThemedText::Level::Tertiary, page);
    description->setWordWrap(true);
    outer->addWidget(description);
    outer->addWidget(buildEnableSection());

    // The master switch stays outside this container: refresh() hides the container as a whole
    // while sync is off, and the switch must remain reachable to turn it on again.
    m_enabledSections = new QWidget(page);
    m_enabledSections->setObjectName(QStringLiteral("cloudSyncSections"));
    QVBoxLayout* sections = cloudSection(m_enabledSections, 16);
    sections->addWidget(buildStatusSection(m_enabledSections));
    sections->addWidget(buildAutoSyncSection(m_enabledSections));
    sections->addWidget(buildSelectiveSyncSection(m_enabledSections));
    m_activity = new CloudSyncActivitySections(*m_model, m_enabledSections);
    sections->addWidget(m_activity);
    outer->addWidget(m_enabledSections);
    outer->addStretch(1);
    ScrollingPage::wrap(this, page);

    connect(m_model, &CloudSyncSettingsModel::changed, this, &CloudSyncSettingsView::refresh);
    // A hidden page leaves the request raised instead of taking it, so no sheet opens over a page
    // the user is not looking at. showEvent() later drops such a preview request but still honours
    // a conflict request.
    connect(m_model, &CloudSyncSettingsModel::previewRequested, this, [this] {
        if (isVisible())
            presentPreview();
    });
    connect(m_model, &CloudSyncSettingsModel::conflictsRequested, this, [this] {
        if (isVisible())
            presentConflicts();
    });
    // Must stay last: refresh() dereferences the widgets that the builders and the lines above
    // assign, and those pointers are null until then.
    refresh();
}

QWidget* CloudSyncSettingsView::buildEnableSection()
{
    // The view is only the first parent; adding the section to the page's layout moves it under
    // the page.
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("enableSection"));
    QVBoxLayout* column = cloudSection(section, 8);
    m_enable = new QCheckBox(tr("Enable Cloud Sync"), section);
    m_enable->setObjectName(QStringLiteral("enableCloudSync"));
    ThemedText::apply(m_enable, ThemedText::Level::Primary);
    column->addWidget(m_enable);
    m_hint = cloudSmallNote(tr("Enable to sync inventory, customers, work orders, and more with the cloud backend."),
                            section);
    m_hint->setObjectName(QStringLiteral("enableHint"));
    column->addWidget(m_hint);
    // clicked is emitted for the user's action and not by setChecked(), so refresh() can set the
    // box without calling the setter again. With toggled, each refresh that changed a box would
    // write the setting back. The other check boxes of this page follow the same rule.
    connect(m_enable, &QCheckBox::clicked, m_model, &CloudSyncSettingsModel::setEnabled);
    return section;
}

QWidget* CloudSyncSettingsView::buildStatusSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("statusSection"));
    QVBoxLayout* column = cloudSection(section, 8);
    column->addWidget(cloudHeading(tr("Status"), section));
    auto* card = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, 8, section);
    card->setObjectName(QStringLiteral("statusCard"));
    card->setOutline([](const QWidget& box) { return AppTheme::border().resolved(box); });
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    // The colour given here lasts only until the first refresh(), which picks it from the status.
    m_dot = new ColorDot(AppTheme::danger(), kCloudStatusDotSize, card);
    row->addWidget(m_dot);
    m_status = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Secondary, card);
    m_status->setObjectName(QStringLiteral("connectionStatus"));
    row->addWidget(m_status);
    row->addStretch(1);
    m_testing = BusyIndicator::make(tr("Testing connection"), kCloudTestBusyWidth, card);
    row->addWidget(m_testing);
    m_test = new QPushButton(tr("Test"), card);
    m_test->setObjectName(QStringLiteral("testConnectionButton"));
    // Inside a dialog a push button is auto-default, and Enter could then start a connection test.
    m_test->setAutoDefault(false);
    m_test->setFont(AppTheme::captionAdaptive());
    m_test->setIcon(SymbolImage::icon(QStringLiteral("antenna.radiowaves.left.and.right"),
                                      AppTheme::textSecondary().current()));
    row->addWidget(m_test);
    column->addWidget(card);
    m_testResult = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Primary, section);
    m_testResult->setObjectName(QStringLiteral("connectionTestResult"));
    m_testResult->setWordWrap(true);
    m_testResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_testResult);
    connect(m_test, &QPushButton::clicked, m_model, &CloudSyncSettingsModel::testConnection);
    return section;
}

QWidget* CloudSyncSettingsView::buildAutoSyncSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("autoSyncSection"));
    QVBoxLayout* column = cloudSection(section, 8);
    column->addWidget(cloudHeading(tr("Auto-Sync"), section));
    m_autoSync = new QCheckBox(tr("Enable automatic sync"), section);
    m_autoSync->setObjectName(QStringLiteral("autoSyncSwitch"));
    ThemedText::apply(m_autoSync, ThemedText::Level::Primary);
    column->addWidget(m_autoSync);
    m_frequencyRow = new QWidget(section);
    auto* row = new QHBoxLayout(m_frequencyRow);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* title = ThemedLabel::make(tr("Frequency:"), AppTheme::captionAdaptive(), ThemedText::Level::Secondary,
                                      m_frequencyRow);
    row->addWidget(title);
    m_frequency = new SegmentedPicker(QString(), m_frequencyRow);
    m_frequency->setObjectName(QStringLiteral("autoSyncFrequency"));
    m_frequency->setMaximumWidth(kCloudPickerMaxWidth);
    // Segments are added in the order of frequencyOptions(), so a segment's index is also its
    // index in that list. The handler below and frequencyIndex() both depend on this. With a list
    // of 5, 15 and 30, for example, choosing index 1 would store 15 minutes.
    for (const int minutes : CloudSyncSettingsModel::frequencyOptions())
        m_frequency->addSegment(tr("%1 min").arg(minutes));
    row->addWidget(m_frequency, 1);
    row->addStretch(1);
    column->addWidget(m_frequencyRow);

    connect(m_autoSync, &QCheckBox::clicked, m_model, &CloudSyncSettingsModel::setAutoSyncEnabled);
    connect(m_frequency, &SegmentedPicker::chosen, m_model,
            [this](int index) { m_model->setAutoSyncFrequency(CloudSyncSettingsModel::frequencyOptions().value(index)); });
    return section;
}

// The switches come from recordTypes(), so a type added there gets its switch, its stored setting
// and its refresh without a change here.
QWidget* CloudSyncSettingsView::buildSelectiveSyncSection(QWidget* parent)
{
    auto* content = new QWidget;
    QVBoxLayout* column = cloudSection(content, 4);
    QLabel* note = cloudSmallNote(tr("Choose which data types sync to the cloud. Disabling a parent type (e.g. "
                                     "Categories) may leave child references empty."),
                                  content);
    column->addWidget(note);
    column->addSpacing(4);
    for (const CloudSyncSettingsModel::RecordType& type : CloudSyncSettingsModel::recordTypes()) {
        const QString key = QString::fromLatin1(type.key);
        auto* toggle = new QCheckBox(CloudSyncSettingsModel::recordTypeLabel(type), content);
        toggle->setObjectName(QStringLiteral("recordType_") + key);
        toggle->setFont(AppTheme::captionAdaptive());
        ThemedText::apply(toggle, ThemedText::Level::Primary);
        column->addWidget(toggle);
        // The key links the check box to its setting: refresh() walks this hash to update the
        // boxes, and the handler below holds its own copy of the key because it runs long after
        // the loop has ended.
        m_recordTypes.insert(key, toggle);
        connect(toggle, &QCheckBox::clicked, m_model,
                [this, key](bool enabled) { m_model->setEntitySyncEnabled(key, enabled); });
    }
    m_selectiveSync = new DisclosureGroup(tr("Selective Sync"), content, nullptr, parent);
    m_selectiveSync->setObjectName(QStringLiteral("selectiveSync"));
    m_selectiveSync->layout()->setSpacing(4);
    m_selectiveSync->header()->setFont(AppTheme::subheading());
    ThemedText::apply(m_selectiveSync->header(), ThemedText::Level::Primary);
    return m_selectiveSync;
}

// Safe to call at any time after construction and as often as needed, since it only reads the
// model and overwrites the widgets. The model's value replaces whatever state a click left in a
// check box.
void CloudSyncSettingsView::refresh()
{
    const bool enabled = m_model->isEnabled();
    m_enable->setChecked(enabled);
    m_hint->setVisible(!enabled);
    // The widgets inside are still updated below while this container is hidden, so they are
    // current when it appears.
    m_enabledSections->setVisible(enabled);

    const CloudSyncSettingsModel::Status status = m_model->status();
    m_status->setText(m_model->statusText());
    // Signed out is neither an error nor a success, so it gets the neutral text colour, which is
    // resolved against this widget.
    m_dot->setColor(status == CloudSyncSettingsModel::Status::Offline     ? AppTheme::danger()
                    : status == CloudSyncSettingsModel::Status::Connected ? AppTheme::success()
                                                                          : AppTheme::textTertiary().resolved(*this));
    // The button and the busy indicator swap on the same flag, so a second test cannot be clicked
    // while one is running.
    m_test->setVisible(!m_model->isTestingConnection());
    m_testing->setVisible(m_model->isTestingConnection());
    const std::optional<QString>& result = m_model->connectionTestResult();
    m_testResult->setVisible(result.has_value());
    m_testResult->setText(result.value_or(QString()));
    // The colour hangs on the result's wording: a text containing "OK", in capitals, is shown as
    // success and any other as failure. Rewording or translating the success text without "OK"
    // would turn it to the failure colour.
    m_testResult->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(
        result && result->contains(u"OK") ? AppTheme::success() : AppTheme::danger())));

    m_autoSync->setChecked(m_model->autoSyncEnabled());
    m_frequencyRow->setVisible(m_model->autoSyncEnabled());
    m_frequency->setCurrentIndex(m_model->frequencyIndex());
    for (auto it = m_recordTypes.cbegin(); it != m_recordTypes.cend(); ++it)
        it.value()->setChecked(m_model->isEntitySyncEnabled(it.key()));
    m_activity->refresh();
}

// A request raised while no page was shown is taken over as the page
// appears. A stale preview request only goes down: the preview it named
// was asked for by a page since closed.
void CloudSyncSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The model reads much of its state from the services when asked, so what the page showed
    // before it was hidden may be out of date.
    refresh();
    m_model->dropStalePreviewRequest();
    presentConflicts();
}

// The request is taken before the check for an open sheet, so it is lowered even when that sheet
// keeps the new preview from being shown. Left raised, it would keep the next request from being a
// change. m_previewSheet becomes null by itself once the dialog is deleted.
void CloudSyncSettingsView::presentPreview()
{
    const std::optional<CloudPullPreview> preview = m_model->takePreviewRequest();
    if (!preview || m_previewSheet)
        return;
    // The sheet never closes itself: each of its ways out closes it here.
    auto sheet = std::make_shared<QPointer<QDialog>>();
    // The callbacks have to exist before the sheet they close, so they share a pointer that is
    // filled in after present() returns. The inner QPointer turns null if the dialog is deleted
    // first, and the visibility check makes a second close do nothing.
    const auto close = [sheet] {
        if (*sheet && (*sheet)->isVisible())
            (*sheet)->accept();
    };
    // The confirm callback holds a guarded pointer to the model and its own copy of the preview,
    // so it depends neither on this function's locals nor on the page still existing.
    QPointer<CloudSyncSettingsModel> model = m_model;
    const CloudPullPreview shown = *preview;
    m_previewSheet = CloudSyncPreviewSheet::present(
        this, shown,
        [close, model, shown] {
            // The sheet is closed before the preview is confirmed, so it is already gone when the
            // run starts.
            close();
            if (model)
                model->confirmPreview(shown);
        },
        close);
    *sheet = m_previewSheet;
}

void CloudSyncSettingsView::presentConflicts()
{
    // The order of the two operands matters: the request is lowered first, even when a conflict
    // sheet is already open. Swapped, the open sheet would end the test early and leave the
    // request raised.
    if (!m_model->takeConflictRequest() || m_conflictSheet)
        return;
    // Taken from the model, so that a page built with its own services hands the same ones to the
    // sheet.
    const CloudSyncSettingsModel::Services& services = m_model->services();
    m_conflictSheet = PendingConflictsSheet::present(this, m_model->context(), services.cloud, services.manager,
                                                     services.toasts);
}
