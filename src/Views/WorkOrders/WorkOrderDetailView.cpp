#include "Views/WorkOrders/WorkOrderDetailView.h"

#include "Models/QBWorkOrder.h"
#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/MonoDataStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ToastOverlay.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/QuickStatusMenu.h"
#include "Views/WorkOrders/WorkOrderDetailModel.h"
#include "Views/WorkOrders/WorkOrderFormView.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* detailText(const QString& content, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ThemedText::apply(label, level);
    return label;
}

QLabel* detailCaption(const QString& content, QWidget* parent)
{
    QFont font = AppTheme::font(AppTheme::TextStyle::Caption);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    font.setCapitalization(QFont::AllUppercase);
    return detailText(content, font, ThemedText::Level::Tertiary, parent);
}

QWidget* card(QWidget* parent, int spacing, QVBoxLayout*& column)
{
    auto* frame = new QFrame(parent);
    column = new QVBoxLayout(frame);
    column->setSpacing(spacing);
    CardStyle::apply(frame);
    return frame;
}

QLabel* cardTitle(const QString& title, QWidget* parent)
{
    return detailText(title, AppTheme::subheading(), ThemedText::Level::Primary, parent);
}

QLabel* detailSymbol(const char* name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(SymbolImage::pixmap(QString::fromLatin1(name), color, size, parent->devicePixelRatioF()));
    return label;
}

void setColor(QLabel* label, const QColor& color)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

}

WorkOrderDetailView::WorkOrderDetailView(QBWorkOrder& workOrder, ModelContext& context, Services services,
                                         QWidget* parent)
    : QWidget(parent), m_model(new WorkOrderDetailModel(workOrder, context, services.email, services.toasts, this)),
      m_services(services), m_statusChange(context, services.email, services.toasts)
{
    setObjectName(QStringLiteral("workOrderDetail"));
    setMinimumSize(kMinimumSize, kMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTopRow());
    auto* scroll = new ColumnScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("workOrderDetailCards"));
    content->setStyleSheet(QStringLiteral("#workOrderDetailCards { background: %1; }")
                               .arg(AppTheme::background().current().name()));
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(24, 24, 24, 24);
    cards->setSpacing(24);
    for (QWidget* built : {buildHeaderCard(), buildCustomerCard(), buildDatesCard(), buildChecklistCard(),
                           buildCustomFieldsCard(), buildNotesCard(), buildSignatureCard()}) {
        cards->addWidget(built);
    }
    cards->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    connect(m_model, &WorkOrderDetailModel::changed, this, &WorkOrderDetailView::refresh);
    refresh();
}

QDialog* WorkOrderDetailView::presentSheet(QWidget* parent, QBWorkOrder& workOrder, ModelContext& context,
                                           Services services)
{
    auto* sheet = new QDialog(parent ? parent->window() : nullptr);
    sheet->setObjectName(QStringLiteral("workOrderDetailSheet"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new WorkOrderDetailView(workOrder, context, services, sheet);
    page->setDismiss([sheet] { sheet->close(); });
    const auto retitle = [sheet, &workOrder] { sheet->setWindowTitle(workOrder.title()); };
    retitle();
    connect(&page->model(), &WorkOrderDetailModel::changed, sheet, retitle);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    new ToastOverlay(sheet, services.toasts);
    sheet->resize(760, 800);
    sheet->open();
    return sheet;
}

QWidget* WorkOrderDetailView::buildTopRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    const QColor ink = AppTheme::textSecondary().current();
    const auto button = [&](const QString& label, const char* icon, const QColor& color) {
        auto* made = new QPushButton(SymbolImage::icon(QString::fromLatin1(icon), color), label, row);
        made->setAutoDefault(false);
        return made;
    };
    m_close = new QPushButton(tr("Close"), row);
    m_close->setAutoDefault(false);
    layout->addWidget(m_close);
    layout->addStretch(1);
    m_email = button(tr("Email"), "envelope", ink);
    m_emailProgress = BusyIndicator::make(tr("Sending email"), 48, row);
    m_print = button(tr("Print"), "printer", ink);
    m_sign = button(tr("Sign"), "signature", ink);
    m_edit = button(tr("Edit"), "pencil", ink);
    m_delete = button(tr("Delete"), "trash", AppTheme::danger());
    m_delete->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    for (QWidget* control : {static_cast<QWidget*>(m_email), static_cast<QWidget*>(m_emailProgress),
                             static_cast<QWidget*>(m_print), static_cast<QWidget*>(m_sign),
                             static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete)}) {
        layout->addWidget(control);
    }
    // Until the print sheet and the signature capture exist, their buttons stay disabled.
    m_print->setEnabled(m_services.printSheet.isAvailable());
    m_sign->setEnabled(m_services.signature.isAvailable());
    connect(m_close, &QPushButton::clicked, this, &WorkOrderDetailView::dismiss);
    connect(m_email, &QPushButton::clicked, m_model, &WorkOrderDetailModel::sendEmail);
    connect(m_print, &QPushButton::clicked, this, &WorkOrderDetailView::openPrint);
    connect(m_sign, &QPushButton::clicked, this, &WorkOrderDetailView::openSignature);
    connect(m_edit, &QPushButton::clicked, this, &WorkOrderDetailView::openEdit);
    connect(m_delete, &QPushButton::clicked, this, &WorkOrderDetailView::askDelete);
    return row;
}

QLabel* WorkOrderDetailView::addField(QGridLayout* grid, int row, int column, const QString& label, bool mono)
{
    auto* field = new QWidget(grid->parentWidget());
    auto* lines = new QVBoxLayout(field);
    lines->setContentsMargins(0, 4, 0, 4);
    lines->setSpacing(2);
    lines->addWidget(detailCaption(label, field));
    QLabel* value = detailText(QString(), mono ? AppTheme::monoBody() : AppTheme::font(AppTheme::TextStyle::Body),
                         ThemedText::Level::Primary, field);
    lines->addWidget(value);
    grid->addWidget(field, row, column);
    m_fields.insert(label, value);
    return value;
}

QWidget* WorkOrderDetailView::buildHeaderCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* frame = card(this, 12, column);
    auto* top = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    m_title = detailText(QString(), AppTheme::heading(), ThemedText::Level::Primary, frame);
    m_displayId = detailText(QString(), AppTheme::monoCaption(), ThemedText::Level::Tertiary, frame);
    names->addWidget(m_title);
    names->addWidget(m_displayId);
    top->addLayout(names, 1);
    m_statusMenu = new QuickStatusMenu(&m_model->workOrder(), m_statusChange, [this] { openCompletionEmail(); },
                                       frame);
    top->addWidget(m_statusMenu, 0, Qt::AlignTop);
    column->addLayout(top);
    m_description = detailText(QString(), AppTheme::font(AppTheme::TextStyle::Body), ThemedText::Level::Secondary, frame);
    column->addWidget(m_description);

    m_terms = new QFrame(frame);
    m_terms->setObjectName(QStringLiteral("termsBox"));
    m_terms->setStyleSheet(QStringLiteral("#termsBox { background: %1; border-radius: 4px; }")
                               .arg(AppTheme::surfaceElevated().current().name()));
    auto* terms = new QVBoxLayout(m_terms);
    terms->setContentsMargins(12, 12, 12, 12);
    terms->setSpacing(4);
    terms->addWidget(detailCaption(tr("Terms & Conditions"), m_terms));
    QFont italic = AppTheme::font(AppTheme::TextStyle::Callout);
    italic.setItalic(true);
    m_termsText = detailText(QString(), italic, ThemedText::Level::Secondary, m_terms);
    terms->addWidget(m_termsText);
    column->addWidget(m_terms);

    auto* grid = new QGridLayout;
    column->addLayout(grid);
    m_quantity = addField(grid, 0, 0, tr("Quantity"), true);
    return frame;
}

QWidget* WorkOrderDetailView::buildCustomerCard()
{
    QVBoxLayout* column = nullptr;
    m_customerCard = card(this, 12, column);
    column->addWidget(cardTitle(tr("Customer"), m_customerCard));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    m_customerName = addField(grid, 0, 0, tr("Name"));
    m_customerEmail = addField(grid, 0, 1, tr("Email"));
    m_customerPhone = addField(grid, 1, 0, tr("Phone"));
    m_customerCompany = addField(grid, 1, 1, tr("Company"));
    auto* addressGrid = new QGridLayout;
    column->addLayout(addressGrid);
    m_address = addField(addressGrid, 0, 0, tr("Address"));
    m_addressField = m_address->parentWidget();
    return m_customerCard;
}

QWidget* WorkOrderDetailView::buildDatesCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* frame = card(this, 12, column);
    column->addWidget(cardTitle(tr("Dates"), frame));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    for (int at = 0; at < 3; ++at)
        grid->setColumnStretch(at, 1);
    column->addLayout(grid);
    m_created = addField(grid, 0, 0, tr("Created"));
    m_due = addField(grid, 0, 1, tr("Due"));
    m_requested = addField(grid, 0, 2, tr("Requested"));
    m_emailSentRow = new QWidget(frame);
    auto* sent = new QHBoxLayout(m_emailSentRow);
    sent->setContentsMargins(0, 0, 0, 0);
    sent->setSpacing(4);
    sent->addWidget(detailSymbol("checkmark.circle.fill", AppTheme::success(), 12, m_emailSentRow));
    m_emailSent = new QLabel(m_emailSentRow);
    m_emailSent->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    setColor(m_emailSent, AppTheme::success());
    sent->addWidget(m_emailSent);
    sent->addStretch(1);
    column->addWidget(m_emailSentRow);
    return frame;
}

QWidget* WorkOrderDetailView::buildChecklistCard()
{
    QVBoxLayout* column = nullptr;
    m_checklistCard = card(this, 12, column);
    auto* top = new QHBoxLayout;
    top->addWidget(cardTitle(tr("Checklist"), m_checklistCard));
    top->addStretch(1);
    m_checklistProgress = new QLabel(m_checklistCard);
    m_checklistProgress->setObjectName(QStringLiteral("checklistBadge"));
    m_checklistProgress->setFont(AppTheme::monoCaption());
    QColor badge = Color::fromHex(u"F59E0B");
    badge.setAlphaF(0.15f);
    m_checklistProgress->setStyleSheet(
        QStringLiteral("#checklistBadge { color: %1; background: %2; border-radius: 4px; padding: 3px 8px; }")
            .arg(AppTheme::accent().name(), badge.name(QColor::HexArgb)));
    top->addWidget(m_checklistProgress);
    column->addLayout(top);
    m_checklistEntries = new QVBoxLayout;
    m_checklistEntries->setSpacing(12);
    column->addLayout(m_checklistEntries);
    return m_checklistCard;
}

QWidget* WorkOrderDetailView::buildCustomFieldsCard()
{
    QVBoxLayout* column = nullptr;
    m_customFieldsCard = card(this, 12, column);
    column->addWidget(cardTitle(tr("Custom Fields"), m_customFieldsCard));
    m_customFieldRows = new QGridLayout;
    m_customFieldRows->setColumnStretch(1, 1);
    column->addLayout(m_customFieldRows);
    return m_customFieldsCard;
}

QWidget* WorkOrderDetailView::buildNotesCard()
{
    QVBoxLayout* column = nullptr;
    m_notesCard = card(this, 8, column);
    column->addWidget(cardTitle(tr("Notes"), m_notesCard));
    m_notes = detailText(QString(), AppTheme::font(AppTheme::TextStyle::Body), ThemedText::Level::Secondary, m_notesCard);
    column->addWidget(m_notes);
    return m_notesCard;
}

QWidget* WorkOrderDetailView::buildSignatureCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* frame = card(this, 12, column);
    column->addWidget(cardTitle(tr("Signature"), frame));
    m_signatureImage = new QLabel(frame);
    m_signatureImage->setObjectName(QStringLiteral("signatureImage"));
    m_signatureImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_signatureImage->setStyleSheet(QStringLiteral("#signatureImage { background: %1; border: 1px solid %2;"
                                                   " border-radius: 4px; padding: 8px; }")
                                        .arg(AppTheme::surfaceElevated().current().name(),
                                             AppTheme::border().current().name()));
    column->addWidget(m_signatureImage, 0, Qt::AlignLeft);
    m_noSignature = new QWidget(frame);
    auto* row = new QHBoxLayout(m_noSignature);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(detailSymbol("signature", AppTheme::textTertiary().current(), 16, m_noSignature));
    QLabel* none = detailText(tr("No signature captured"), AppTheme::font(AppTheme::TextStyle::Callout),
                        ThemedText::Level::Tertiary, m_noSignature);
    none->setWordWrap(false);
    row->addWidget(none);
    row->addStretch(1);
    m_signNow = new QPushButton(tr("Sign Now"), m_noSignature);
    m_signNow->setAutoDefault(false);
    m_signNow->setEnabled(m_services.signature.isAvailable());
    connect(m_signNow, &QPushButton::clicked, this, &WorkOrderDetailView::openSignature);
    row->addWidget(m_signNow);
    column->addWidget(m_noSignature);
    return frame;
}

void WorkOrderDetailView::refresh()
{
    const bool sending = m_model->isSendingEmail();
    const bool canEmail = m_model->canEmail();
    m_email->setVisible(canEmail && !sending);
    m_email->setEnabled(!sending);
    m_emailProgress->setVisible(canEmail && sending);
    refreshHeader();
    refreshCustomer();
    refreshDates();
    refreshChecklist();
    refreshCustomFields();
    const QString notes = m_model->workOrder().notes().value_or(QString());
    m_notesCard->setVisible(!notes.isEmpty());
    m_notes->setText(notes);
    refreshSignature();
}

void WorkOrderDetailView::refreshHeader()
{
    const QBWorkOrder& workOrder = m_model->workOrder();
    m_title->setText(workOrder.title());
    m_displayId->setText(workOrder.displayId());
    m_statusMenu->setWorkOrder(&m_model->workOrder());
    const QString description = workOrder.workOrderDescription().value_or(QString());
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
    const QString terms = workOrder.headerText().value_or(QString());
    m_termsText->setText(terms);
    m_terms->setVisible(!terms.isEmpty());
    m_quantity->setText(QString::number(workOrder.quantity()));
}

void WorkOrderDetailView::refreshCustomer()
{
    const auto customer = m_model->customerCard();
    m_customerCard->setVisible(customer.has_value());
    if (!customer)
        return;
    m_customerName->setText(customer->name);
    m_customerEmail->setText(customer->email);
    m_customerPhone->setText(customer->phone);
    m_customerCompany->setText(customer->company);
    m_addressField->setVisible(customer->address.has_value());
    m_address->setText(customer->address.value_or(QString()));
}

void WorkOrderDetailView::refreshDates()
{
    m_created->setText(m_model->createdText());
    m_due->setText(m_model->dueText());
    setColor(m_due, m_model->dueHighlighted() ? AppTheme::danger() : AppTheme::textPrimary().current());
    m_requested->setText(m_model->requestedText());
    const auto sent = m_model->emailSentText();
    m_emailSentRow->setVisible(sent.has_value());
    m_emailSent->setText(sent.value_or(QString()));
}

void WorkOrderDetailView::refreshChecklist()
{
    const QList<ChecklistItem> checklist = m_model->workOrder().checklistStatus();
    m_checklistCard->setVisible(!checklist.isEmpty());
    m_checklistProgress->setText(m_model->workOrder().checklistProgress().value_or(QString()));
    LayoutRows::clear(m_checklistEntries);
    for (const ChecklistItem& item : checklist) {
        auto* entry = new QWidget(m_checklistCard);
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(item.checked ? detailSymbol("checkmark.square.fill", AppTheme::success(), 16, entry)
                                    : detailSymbol("square", AppTheme::textTertiary().current(), 16, entry));
        QLabel* name = detailText(item.item, AppTheme::font(AppTheme::TextStyle::Body),
                            item.checked ? ThemedText::Level::Tertiary : ThemedText::Level::Primary, entry);
        QFont font = name->font();
        font.setStrikeOut(item.checked);
        name->setFont(font);
        row->addWidget(name, 1);
        lines->addLayout(row);
        if (item.notes && !item.notes->isEmpty()) {
            QFont italic = AppTheme::font(AppTheme::TextStyle::Caption);
            italic.setItalic(true);
            QLabel* notes = detailText(*item.notes, italic, ThemedText::Level::Tertiary, entry);
            notes->setContentsMargins(28, 0, 0, 0);
            lines->addWidget(notes);
        }
        m_checklistEntries->addWidget(entry);
    }
}

void WorkOrderDetailView::refreshCustomFields()
{
    m_shownCustomFields = m_model->customFieldRows();
    m_customFieldsCard->setVisible(!m_shownCustomFields.isEmpty());
    LayoutRows::clear(m_customFieldRows);
    int row = 0;
    for (const auto& [key, value] : std::as_const(m_shownCustomFields)) {
        QLabel* name = detailText(key, AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary,
                            m_customFieldsCard);
        QFont upper = name->font();
        upper.setCapitalization(QFont::AllUppercase);
        name->setFont(upper);
        auto* shown = new QLabel(value, m_customFieldsCard);
        MonoDataStyle::apply(shown);
        m_customFieldRows->addWidget(name, row, 0);
        m_customFieldRows->addWidget(shown, row, 2, Qt::AlignRight);
        ++row;
    }
}

void WorkOrderDetailView::refreshSignature()
{
    QImage image;
    if (const auto data = m_model->workOrder().signatureData())
        image.loadFromData(*data);
    m_signatureImage->setVisible(!image.isNull());
    m_noSignature->setVisible(image.isNull());
    if (image.isNull()) {
        m_signatureImage->clear();
        return;
    }
    const QImage fitted = image.height() > 120 ? image.scaledToHeight(120, Qt::SmoothTransformation) : image;
    m_signatureImage->setPixmap(QPixmap::fromImage(fitted));
}

std::optional<QString> WorkOrderDetailView::fieldValue(const QString& label) const
{
    const QLabel* value = m_fields.value(label);
    if (!value || !value->isVisibleTo(this))
        return std::nullopt;
    return value->text();
}

QList<QPair<QString, QString>> WorkOrderDetailView::shownCustomFields() const
{
    return m_customFieldsCard->isVisibleTo(this) ? m_shownCustomFields : QList<QPair<QString, QString>>{};
}

void WorkOrderDetailView::openEdit()
{
    if (m_editSheet)
        return;
    m_editSheet = WorkOrderFormView::presentSheet(this, m_model->context(),
                                                  WorkOrderFormMode::edit(m_model->workOrder()), nullptr,
                                                  m_services.email, m_services.printSheet);
}

void WorkOrderDetailView::openPrint()
{
    // The print sheet closes itself: the page gives it no dismiss action.
    (void)m_services.printSheet.open(m_model->workOrder(), {}, this);
}

void WorkOrderDetailView::openSignature()
{
    if (m_signatureSheet)
        return;
    const auto close = [this] {
        if (m_signatureSheet)
            m_signatureSheet->close();
    };
    const Result<QDialog*> opened = m_services.signature.open(
        [this, close](const QByteArray& png) {
            // A failed save keeps the sheet open with the drawing, to try again.
            if (m_model->saveSignature(png) || png.isEmpty())
                close();
        },
        close, this);
    if (opened)
        m_signatureSheet = opened.value();
}

void WorkOrderDetailView::openCompletionEmail()
{
    if (m_completionSheet)
        return;
    m_completionSheet = new CompletionEmailSheet(m_model->workOrder(), m_model->context(), m_services.email,
                                                 m_services.toasts, this);
    m_completionSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_completionSheet->open();
}

void WorkOrderDetailView::askDelete()
{
    if (m_deleteAlert)
        return;
    m_deleteAlert = ConfirmationAlert::open(this, tr("Delete Work Order"),
                                            WorkOrderDetailModel::deleteMessage(m_model->workOrder().title()),
                                            tr("Delete"), [this](bool confirmed) {
                                                if (confirmed && m_model->deleteWorkOrder())
                                                    dismiss();
                                            });
}

void WorkOrderDetailView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
