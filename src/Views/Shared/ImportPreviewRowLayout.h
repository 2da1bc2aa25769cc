#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QStringList>

// Where the parts of one import preview row go and what they say: the
// check box; the details column (name, "SKU: …", the barcode line with its
// switch, the change lines); the figures column (the price as money in the
// user's language, "Qty: …" or "quantity unknown", "Cost: …"); the NEW or
// UPDATE badge. Drawing and clicks both read it, so a
// click lands where the switch is drawn. Remote texts are only ever drawn
// as plain text.
struct ImportPreviewRowLayout {
    Q_DECLARE_TR_FUNCTIONS(ImportPreviewRowLayout)

public:
    static constexpr int kInsetX = 12;
    static constexpr int kInsetY = 8;
    static constexpr int kSpacing = 8;
    static constexpr int kLineSpacing = 2;
    static constexpr int kCheckSize = 20;
    static constexpr int kDividerIndent = 44;
    static constexpr int kBarcodeSymbolSize = 9;
    static constexpr int kBarcodeSpacing = 4;
    static constexpr QSize kSwitchSize{22, 12};
    static constexpr int kBadgeInsetX = 6;
    static constexpr int kBadgeInsetY = 2;

    static QFont nameFont();
    static QFont captionFont();
    static QFont priceFont();
    static QFont changeFont();
    static QFont badgeFont();

    static int height(const ImportPreviewItem& item);
    static QStringList figureTexts(const ImportPreviewItem& item);
    static QString badgeText(const ImportPreviewItem& item);

    static ImportPreviewRowLayout of(const QRect& row, const ImportPreviewItem& item);

    QRect check;
    QRect name;
    // Empty when the row has no SKU.
    QRect skuLine;
    // Empty when the row has no barcode line.
    QRect barcodeSymbol;
    QRect barcodeText;
    QRect barcodeSwitch;
    QList<QRect> changeLines;
    QList<QRect> figureLines;
    QRect badge;

    QStringList figures;
    QStringList changes;
};
