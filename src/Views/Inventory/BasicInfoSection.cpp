#include "Views/Inventory/BasicInfoSection.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/BarcodeScannerView.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kMinimumDescriptionLines = 3;
constexpr int kMaximumDescriptionLines = 6;

QPushButton* smallButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* monoField(const char* name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(AppTheme::monoBody());
    return field;
}

// The description grows with its text from three lines to six, then scrolls.
class DescriptionEdit : public QPlainTextEdit {
public:
    explicit DescriptionEdit(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("itemDescription"));
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QPlainTextEdit::textChanged, this, &DescriptionEdit::followLines);
    }

    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), heightFor(visibleLines())}; }
    QSize minimumSizeHint() const override { return {0, heightFor(visibleLines())}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        followLines();
    }

private:
    // Wrapped lines count, not only paragraphs.
    int visibleLines() const
    {
        return std::clamp(document()->lineCount(), kMinimumDescriptionLines, kMaximumDescriptionLines);
    }

    void followLines()
    {
        if (visibleLines() == m_shownLines)
            return;
        m_shownLines = visibleLines();
        updateGeometry();
    }

    int heightFor(int lines) const
    {
        const int frame = 2 * frameWidth() + int(2 * document()->documentMargin());
        return lines * fontMetrics().lineSpacing() + frame;
    }

    int m_shownLines = 0;
};

}

BasicInfoSection::BasicInfoSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Basic Information"), parent)
    , m_model(model)
    , m_name(new QLineEdit(this))
    , m_sku(monoField("sku", this))
    , m_skuHint(new QLabel(tr("SKU is required. Enter one manually or click Generate."), this))
    , m_internalSkuText(new QLabel(this))
    , m_internalSku(monoField("internalSku", this))
    , m_lock(new QToolButton(this))
    , m_prefix(smallButton(tr("Prefix"), "internalSkuPrefix", this))
    , m_random(smallButton(tr("Random"), "internalSkuRandom", this))
    , m_caution(new QLabel(tr("Changing the Internal SKU may break sync links. Use with caution."), this))
    , m_barcode(monoField("barcode", this))
    , m_description(new DescriptionEdit(this))
{
    setObjectName(QStringLiteral("basicInfoSection"));
    m_name->setObjectName(QStringLiteral("itemName"));
    m_skuHint->setObjectName(QStringLiteral("skuHint"));
    m_skuHint->setFont(AppTheme::captionAdaptive());
    QPalette accent = m_skuHint->palette();
    accent.setColor(QPalette::WindowText, AppTheme::accent());
    m_skuHint->setPalette(accent);
    // The hint comes and goes as the SKU is typed: its line stays, so the
    // fields under it do not jump.
    QSizePolicy keepsItsLine = m_skuHint->sizePolicy();
    keepsItsLine.setRetainSizeWhenHidden(true);
    m_skuHint->setSizePolicy(keepsItsLine);
    m_internalSkuText->setObjectName(QStringLiteral("internalSkuText"));
    m_internalSkuText->setFont(AppTheme::monoBody());
    m_internalSkuText->setContentsMargins(0, 4, 0, 4);
    m_internalSkuText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lock->setObjectName(QStringLiteral("internalSkuLock"));
    m_lock->setAutoRaise(true);
    m_caution->setObjectName(QStringLiteral("internalSkuCaution"));
    m_caution->setWordWrap(true);
    m_caution->setFont(AppTheme::fontOfSize(10));
    QPalette danger = m_caution->palette();
    danger.setColor(QPalette::WindowText, AppTheme::danger());
    m_caution->setPalette(danger);

    QPushButton* generateSku = smallButton(tr("Generate"), "generateSku", this);
    auto* scan = new QToolButton(this);
    scan->setObjectName(QStringLiteral("scanBarcode"));
    scan->setIcon(SymbolImage::icon(QStringLiteral("barcode.viewfinder"), AppTheme::textSecondary().current()));
    scan->setToolTip(tr("Scan Barcode"));
    QPushButton* generateBarcode = smallButton(tr("Generate"), "generateBarcode", this);

    auto* internalSku = new QWidget(this);
    auto* internalSkuLayout = new QVBoxLayout(internalSku);
    internalSkuLayout->setContentsMargins(0, 0, 0, 0);
    internalSkuLayout->setSpacing(2);
    internalSkuLayout->addWidget(
        FormSectionRows::row({m_internalSkuText, m_internalSku, m_lock, m_prefix, m_random}, this, 2));
    internalSkuLayout->addWidget(m_caution);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Item Name"), m_name);
    form->addRow(tr("SKU"), FormSectionRows::row({m_sku, generateSku}, this));
    form->addRow(QString(), m_skuHint);
    form->addRow(tr("Internal SKU"), internalSku);
    form->addRow(tr("Barcode"), FormSectionRows::row({m_barcode, scan, generateBarcode}, this));
    form->addRow(tr("Description"), m_description);

    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().name = text;
        m_model.edited();
    });
    connect(m_sku, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().sku = text;
        m_model.edited();
    });
    connect(m_internalSku, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().internalSku = text;
        m_model.edited();
    });
    connect(m_barcode, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().barcode = text;
        m_model.edited();
    });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_description->toPlainText();
        if (m_model.state().itemDescription == text)
            return;
        m_model.state().itemDescription = text;
        m_model.edited();
    });
    connect(generateSku, &QPushButton::clicked, &m_model, &InventoryFormModel::generateSKU);
    connect(m_lock, &QToolButton::clicked, &m_model, &InventoryFormModel::toggleInternalSkuLock);
    connect(m_prefix, &QPushButton::clicked, &m_model, &InventoryFormModel::generateInternalSKUPrefix);
    connect(m_random, &QPushButton::clicked, &m_model, &InventoryFormModel::generateInternalSKURandom);
    connect(scan, &QToolButton::clicked, this, &BasicInfoSection::openBarcodeScanner);
    connect(generateBarcode, &QPushButton::clicked, &m_model, &InventoryFormModel::generateBarcode);
    connect(&m_model, &InventoryFormModel::changed, this, &BasicInfoSection::refresh);
    refresh();
}

void BasicInfoSection::openBarcodeScanner()
{
    m_model.state().showingBarcodeScanner = true;
    auto* sheet = new BarcodeScannerView(
        [model = &m_model](const QString& code) { model->applyScannedBarcode(code); }, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, &m_model, [model = &m_model] { model->state().showingBarcodeScanner = false; });
    sheet->open();
}

void BasicInfoSection::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QGroupBox::changeEvent(event);
}

void BasicInfoSection::refresh()
{
    const InventoryFormState& state = m_model.state();
    FormSectionRows::setText(m_name, state.name);
    FormSectionRows::setText(m_sku, state.sku);
    FormSectionRows::setText(m_internalSku, state.internalSku);
    FormSectionRows::setText(m_barcode, state.barcode);
    if (m_description->toPlainText() != state.itemDescription)
        m_description->setPlainText(state.itemDescription);
    m_skuHint->setVisible(m_model.isSkuMissing());

    const bool locked = state.internalSkuLocked;
    const bool placeholder = state.internalSku.isEmpty();
    m_internalSkuText->setText(placeholder ? tr("Auto-generated on save") : state.internalSku);
    // Restyling re-polishes the label; not on every keystroke.
    if (m_internalSkuPlaceholder != placeholder) {
        m_internalSkuPlaceholder = placeholder;
        ThemedText::apply(m_internalSkuText, placeholder ? ThemedText::Level::Tertiary : ThemedText::Level::Primary);
    }
    m_internalSkuText->setVisible(locked);
    m_internalSku->setVisible(!locked);
    m_prefix->setVisible(!locked);
    m_random->setVisible(!locked);
    m_caution->setVisible(!locked);
    m_lock->setToolTip(locked ? tr("Unlock to edit Internal SKU") : tr("Lock Internal SKU"));
    m_lock->setIcon(locked ? SymbolImage::icon(QStringLiteral("lock.fill"), AppTheme::textTertiary().resolved(*this))
                           : SymbolImage::icon(QStringLiteral("lock.open.fill"), AppTheme::accent()));
}
