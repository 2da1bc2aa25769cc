#include "Views/WorkOrders/WorkOrderCustomerSection.h"

#include "Models/QBCustomer.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using LineEdits::setTextKeepingCursor;

}

WorkOrderCustomerSection::WorkOrderCustomerSection(WorkOrderFormModel& model, QWidget* parent)
    : QGroupBox(tr("Customer"), parent), m_model(model)
{
    // The search, its results and the picked customer span the section; the
    // five details sit on rows titled as their placeholders read.
    auto* form = new QFormLayout(this);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search customers..."));
    ThemedText::apply(m_search, ThemedText::Level::Primary);
    form->addRow(m_search);

    m_results = new QFrame(this);
    m_results->setObjectName(QStringLiteral("customerResults"));
    m_results->setStyleSheet(QStringLiteral("#customerResults { background: %1; border: 1px solid %2;"
                                            " border-radius: 8px; }")
                                 .arg(AppTheme::surfaceElevated().current().name(),
                                      AppTheme::border().current().name()));
    m_resultRows = new QVBoxLayout(m_results);
    m_resultRows->setContentsMargins(0, 0, 0, 0);
    m_resultRows->setSpacing(0);
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(16, 0, 0, 0);
    inset->addWidget(m_results);
    form->addRow(inset);

    form->addRow(buildSelectedLine());
    const auto titled = [&](QWidget* edit, const QString& label) {
        edit->setAccessibleName(label);
        form->addRow(label, edit);
    };
    const auto field = [&](const QString& label) {
        auto* edit = new QLineEdit(this);
        edit->setPlaceholderText(label);
        titled(edit, label);
        return edit;
    };
    m_name = field(tr("Customer Name"));
    m_email = field(tr("Customer Email"));
    m_phone = field(tr("Customer Phone"));
    m_company = field(tr("Customer Company"));
    m_address = new GrowingTextEdit(2, 3, this);
    m_address->setPlaceholderText(tr("Customer Address"));
    titled(m_address, tr("Customer Address"));
    m_createToggle = new QCheckBox(tr("Create customer record on save"), this);
    form->addRow(m_createToggle);

    connect(m_search, &QLineEdit::textEdited, &m_model, &WorkOrderFormModel::setCustomerSearchText);
    connect(m_name, &QLineEdit::textEdited, &m_model, &WorkOrderFormModel::setCustomerName);
    connect(m_email, &QLineEdit::textEdited, &m_model, &WorkOrderFormModel::setCustomerEmail);
    connect(m_phone, &QLineEdit::textEdited, &m_model, &WorkOrderFormModel::setCustomerPhone);
    connect(m_company, &QLineEdit::textEdited, &m_model, &WorkOrderFormModel::setCustomerCompany);
    connect(m_address, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setCustomerAddress(m_address->toPlainText()); });
    connect(m_createToggle, &QCheckBox::toggled, &m_model, &WorkOrderFormModel::setCreateCustomerOnSave);
    connect(m_clear, &QPushButton::clicked, &m_model, &WorkOrderFormModel::clearCustomer);
    connect(&m_model, &WorkOrderFormModel::changed, this, &WorkOrderCustomerSection::refresh);
    // A renamed customer shows its new name in the rows.
    connect(&m_model, &WorkOrderFormModel::recordsChanged, this, [this] {
        rebuildResults(true);
        refresh();
    });
    refresh();
}

QWidget* WorkOrderCustomerSection::buildSelectedLine()
{
    m_selectedLine = new QWidget(this);
    auto* row = new QHBoxLayout(m_selectedLine);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ThemedLabel::symbol(QStringLiteral("person.fill"), AppTheme::accent(), 14, m_selectedLine));
    m_selectedName = new QLabel(m_selectedLine);
    m_selectedName->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    row->addWidget(m_selectedName);
    row->addStretch(1);
    m_clear = new QPushButton(tr("Clear"), m_selectedLine);
    m_clear->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    m_clear->setAutoDefault(false);
    row->addWidget(m_clear);
    return m_selectedLine;
}

QPushButton* WorkOrderCustomerSection::buildRow(QBCustomer& customer)
{
    auto* button = new QPushButton(m_results);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(customer.fullName());
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(12, 8, 12, 8);
    QLabel* person = ThemedLabel::symbol(QStringLiteral("person.fill"), AppTheme::accent(), 12, button);
    person->setFixedWidth(20);
    line->addWidget(person);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new QLabel(customer.fullName(), button);
    ThemedText::apply(name, ThemedText::Level::Primary);
    names->addWidget(name);
    if (const auto company = customer.company(); company && !company->isEmpty()) {
        auto* companyLabel = new QLabel(*company, button);
        companyLabel->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
        ThemedText::apply(companyLabel, ThemedText::Level::Tertiary);
        names->addWidget(companyLabel);
    }
    line->addLayout(names);
    line->addStretch(1);
    line->addWidget(ThemedLabel::symbol(QStringLiteral("chevron.right"), AppTheme::textTertiary().current(), 10, button));
    for (QLabel* label : button->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setMinimumHeight(line->sizeHint().height());
    connect(button, &QPushButton::clicked, this, [this, &customer] { m_model.selectCustomer(customer); });
    return button;
}

void WorkOrderCustomerSection::rebuildResults(bool recordsChanged)
{
    const QList<QBCustomer*> customers = m_model.customerResults();
    if (customers == m_shownCustomers && !recordsChanged)
        return;
    m_shownCustomers = customers;
    LayoutRows::clear(m_resultRows);
    m_rows.clear();
    m_dividers = 0;
    for (QBCustomer* customer : customers) {
        QPushButton* row = buildRow(*customer);
        m_resultRows->addWidget(row);
        m_rows.append(row);
        // No divider after the last row shown.
        if (customer != customers.last()) {
            m_resultRows->addWidget(new Divider(m_results, QMargins(24, 0, 0, 0)));
            ++m_dividers;
        }
    }
}

void WorkOrderCustomerSection::refresh()
{
    setTextKeepingCursor(m_search, m_model.customerSearchText());
    m_results->setVisible(m_model.showsCustomerResults());
    rebuildResults(false);
    QBCustomer* selected = m_model.selectedCustomer();
    m_selectedLine->setVisible(selected != nullptr);
    m_selectedName->setText(selected ? selected->fullName() : QString());
    setTextKeepingCursor(m_name, m_model.customerName());
    setTextKeepingCursor(m_email, m_model.customerEmail());
    setTextKeepingCursor(m_phone, m_model.customerPhone());
    setTextKeepingCursor(m_company, m_model.customerCompany());
    m_address->setTextKeepingCursor(m_model.customerAddress());
    m_createToggle->setVisible(m_model.showsCreateCustomerToggle());
    m_createToggle->setChecked(m_model.createCustomerOnSave());
}
