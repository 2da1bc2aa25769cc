/*
 * Shows the settings of one e-mail function and hands each choice to the model at once. The row
 * keeps no copy of the values: refresh() reads them back from the model and sets the controls. It
 * does not listen to the model itself, so its owner has to call refresh() after a change, which
 * also puts a control back when a write was refused.
 */
#include "Views/Settings/Email/EmailFunctionRow.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFunctionSymbolWidth = 20;

}

EmailFunctionRow::EmailFunctionRow(EmailSettingsModel& model, const EmailSettingsModel::FunctionRow& row,
                                   QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_function(row.function)
{
    setObjectName(u"functionRow_" + kEmailFunctions.raw(row.function));
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 4, 0, 4);
    lines->setSpacing(8);

    auto* first = new QHBoxLayout;
    QLabel* symbol = ThemedLabel::symbol(QString::fromLatin1(row.symbol), AppTheme::accent(), 16, this);
    // Symbols differ in width; a fixed one lines up the names of all rows.
    symbol->setFixedWidth(kFunctionSymbolWidth);
    first->addWidget(symbol, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    // The model's table marks these texts for translation in the EmailSettingsView context, so
    // they are looked up there. This class's own tr() would search a different context and miss
    // them.
    names->addWidget(ThemedLabel::make(QCoreApplication::translate("EmailSettingsView", row.name), AppTheme::label(),
                                       ThemedText::Level::Primary, this));
    QLabel* description = ThemedLabel::make(QCoreApplication::translate("EmailSettingsView", row.description),
                                            AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary,
                                            this);
    description->setWordWrap(true);
    names->addWidget(description);
    first->addLayout(names, 1);
    if (row.hasSwitch) {
        m_switch = new QCheckBox(this);
        m_switch->setObjectName(QStringLiteral("enabledSwitch"));
        m_switch->setAccessibleName(QCoreApplication::translate("EmailSettingsView", row.name));
        // clicked is not sent when refresh() calls setChecked, so showing a stored value does not
        // write it again; toggled would.
        connect(m_switch, &QCheckBox::clicked, this,
                [this](bool enabled) { m_model.setEnabled(m_function, enabled); });
        first->addWidget(m_switch, 0, Qt::AlignTop);
    }
    lines->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(12);
    m_method = new SegmentedPicker(tr("Method"), this);
    m_method->setObjectName(QStringLiteral("methodPicker"));
    // The segments must stand in the order of kEmailDeliveryMethods.allCases(), because the
    // handler below and refresh() convert between index and method by position alone.
    m_method->addSegment(tr("Mail App"));
    m_method->addSegment(tr("Resend API"));
    m_method->setMaximumWidth(kMethodMaxWidth);
    connect(m_method, &SegmentedPicker::chosen, this, [this](int index) {
        m_model.setDeliveryMethod(m_function, kEmailDeliveryMethods.allCases().value(index));
    });
    second->addWidget(m_method);
    m_format = new SegmentedPicker(tr("Format"), this);
    m_format->setObjectName(QStringLiteral("formatPicker"));
    // The same holds here for the order of kEmailContentFormats.allCases().
    m_format->addSegment(tr("HTML"));
    m_format->addSegment(tr("Plain Text"));
    m_format->setMaximumWidth(kFormatMaxWidth);
    connect(m_format, &SegmentedPicker::chosen, this, [this](int index) {
        m_model.setContentFormat(m_function, kEmailContentFormats.allCases().value(index));
    });
    second->addWidget(m_format);
    m_editTemplate = new QPushButton(tr("Edit Template"), this);
    m_editTemplate->setObjectName(QStringLiteral("editTemplateButton"));
    m_editTemplate->setFlat(true);
    m_editTemplate->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    m_editTemplate->setIcon(SymbolImage::icon(QStringLiteral("pencil"), AppTheme::accent()));
    connect(m_editTemplate, &QPushButton::clicked, this, [this] { Q_EMIT editTemplate(m_function); });
    second->addWidget(m_editTemplate);
    second->addStretch();
    lines->addLayout(second);
    // Comes last, since it uses the pickers and the template button without null checks.
    refresh();
}

void EmailFunctionRow::refresh()
{
    if (m_switch)
        m_switch->setChecked(m_model.isEnabled(m_function));
    m_method->setCurrentIndex(int(kEmailDeliveryMethods.allCases().indexOf(m_model.deliveryMethod(m_function))));
    m_method->setEnabled(m_model.canChangeDeliveryMethod(m_function));
    m_format->setCurrentIndex(int(kEmailContentFormats.allCases().indexOf(m_model.contentFormat(m_function))));
    // Without a template record there is nothing to edit, though the pickers still show the
    // model's default values.
    m_editTemplate->setEnabled(m_model.templateFor(m_function) != nullptr);
}
