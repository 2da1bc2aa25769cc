#include "Views/Inventory/BarcodeScannerView.h"

#include "Platform/UserInput.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kScannerSymbolSize = 48;

QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}

BarcodeScannerView::BarcodeScannerView(OnScan onScan, QWidget* parent)
    : QDialog(parent)
    , m_onScan(std::move(onScan))
    , m_field(new QLineEdit(this))
    , m_go(new QPushButton(tr("Go"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("barcodeScanner"));
    setWindowTitle(tr("Scan Barcode"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(400, 300);

    auto* symbol = new QLabel(this);
    symbol->setAlignment(Qt::AlignHCenter);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("barcode.viewfinder"), AppTheme::accent(), kScannerSymbolSize,
                                          devicePixelRatioF()));
    auto* title = centred(new QLabel(tr("Scan or Enter Barcode"), this));
    title->setFont(AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold));
    ThemedText::apply(title, ThemedText::Level::Primary);
    auto* hint = centred(new QLabel(tr("Use a USB barcode scanner or type manually"), this));
    hint->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    ThemedText::apply(hint, ThemedText::Level::Tertiary);

    m_field->setObjectName(QStringLiteral("barcodeInput"));
    m_field->setPlaceholderText(tr("Barcode value..."));
    m_field->setFont(AppTheme::monoBody());
    m_go->setObjectName(QStringLiteral("barcodeGo"));
    ProminentButtonStyle::apply(m_go);
    m_go->setAutoDefault(false);
    m_cancel->setObjectName(QStringLiteral("barcodeCancel"));
    m_cancel->setAutoDefault(false);

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(m_cancel);
    toolbar->addStretch();
    auto* entry = new QHBoxLayout;
    entry->setContentsMargins(16, 0, 16, 0);
    entry->setSpacing(8);
    entry->addWidget(m_field, 1);
    entry->addWidget(m_go);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addStretch();
    layout->addSpacing(24);
    layout->addWidget(symbol);
    layout->addSpacing(12);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addLayout(entry);
    layout->addStretch();

    connect(m_field, &QLineEdit::textChanged, this, &BarcodeScannerView::refreshGoButton);
    connect(m_field, &QLineEdit::returnPressed, this, &BarcodeScannerView::submitManualInput);
    connect(m_go, &QPushButton::clicked, this, &BarcodeScannerView::submitManualInput);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    refreshGoButton();
    m_field->setFocus();
}

void BarcodeScannerView::submitManualInput()
{
    const QString code = UserInput::trimmed(m_field->text());
    if (code.isEmpty())
        return;
    if (m_onScan)
        m_onScan(code);
    accept();
}

void BarcodeScannerView::refreshGoButton()
{
    m_go->setEnabled(!UserInput::isBlank(m_field->text()));
}
