#include "Views/Settings/Printing/AddPrintServerSheet.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Printing/PrintServerSettingsModel.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kResultSymbolSize = 14;

}

AddPrintServerSheet::AddPrintServerSheet(PrintServerSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("addPrintServer"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(ThemedLabel::make(tr("Add Print Server"), AppTheme::heading(), ThemedText::Level::Primary, this),
                      0, Qt::AlignHCenter);

    m_name = LineEdits::labelledField(column, tr("Display Name"), AppTheme::label(), tr("Workshop Pi"),
                                      QStringLiteral("serverName"));
    m_host = LineEdits::labelledField(column, tr("Host / IP Address"), AppTheme::label(),
                                      tr("192.168.1.50 or labelpi.local"), QStringLiteral("serverHost"));
    m_port = LineEdits::labelledField(column, tr("Port"), AppTheme::label(), QStringLiteral("9100"),
                                      QStringLiteral("serverPort"));

    m_resultRow = new QWidget(this);
    auto* result = new QHBoxLayout(m_resultRow);
    result->setContentsMargins(0, 0, 0, 0);
    m_resultSymbol = new QLabel(m_resultRow);
    result->addWidget(m_resultSymbol);
    m_resultText = new QLabel(m_resultRow);
    m_resultText->setObjectName(QStringLiteral("connectionResult"));
    m_resultText->setFont(AppTheme::captionAdaptive());
    result->addWidget(m_resultText);
    column->addWidget(m_resultRow, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_test = new QPushButton(tr("Test Connection"), this);
    m_test->setObjectName(QStringLiteral("testConnection"));
    auto* testingRow = new QHBoxLayout(m_test);
    testingRow->setContentsMargins(10, 0, 10, 0);
    m_testing = BusyIndicator::make(tr("Testing connection"), 0, m_test);
    testingRow->addWidget(m_testing);
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("addServer"));
    ProminentButtonStyle::apply(m_add, AppTheme::accent());
    for (QPushButton* button : {m_cancel, m_test, m_add}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    column->setAlignment(buttons, Qt::AlignHCenter);

    connect(m_name, &QLineEdit::textEdited, &m_model, &PrintServerSettingsModel::setManualName);
    connect(m_host, &QLineEdit::textEdited, &m_model, &PrintServerSettingsModel::setManualHost);
    connect(m_port, &QLineEdit::textEdited, &m_model, &PrintServerSettingsModel::setManualPort);
    connect(m_cancel, &QPushButton::clicked, &m_model, &PrintServerSettingsModel::cancelAddServer);
    connect(m_test, &QPushButton::clicked, &m_model, &PrintServerSettingsModel::testConnection);
    connect(m_add, &QPushButton::clicked, &m_model, &PrintServerSettingsModel::addServer);
    connect(&m_model, &PrintServerSettingsModel::sheetChanged, this, &AddPrintServerSheet::refresh);
    refresh();
}

QDialog* AddPrintServerSheet::present(QWidget* parent, PrintServerSettingsModel& model)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("addPrintServerSheet"));
    FormSheet::present(sheet, new AddPrintServerSheet(model, sheet), tr("Add Print Server"));
    return sheet;
}

void AddPrintServerSheet::refresh()
{
    LineEdits::setTextKeepingCursor(m_name, m_model.manualName());
    LineEdits::setTextKeepingCursor(m_host, m_model.manualHost());
    LineEdits::setTextKeepingCursor(m_port, m_model.manualPort());

    const std::optional<bool> outcome = m_model.testResult();
    m_resultRow->setHidden(!outcome);
    if (outcome) {
        const QColor ink = *outcome ? AppTheme::success() : AppTheme::danger();
        m_resultSymbol->setPixmap(SymbolImage::pixmap(
            *outcome ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill"), ink,
            kResultSymbolSize, devicePixelRatioF()));
        m_resultText->setText(*outcome ? tr("Connection successful!") : tr("Could not connect to server."));
        m_resultText->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(ink)));
    }

    const bool testing = m_model.isTesting();
    // The button keeps its width while the bar stands in for its title.
    m_test->setText(testing ? QString() : tr("Test Connection"));
    m_test->setMinimumWidth(m_test->fontMetrics().horizontalAdvance(tr("Test Connection")) + 24);
    m_testing->setVisible(testing);
    m_test->setEnabled(m_model.canTest());
    m_add->setEnabled(m_model.canAdd());
}
