#pragma once

#include "Models/LabelElement.h"
#include "Platform/SymbolSvg.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QBBusinessSettings;
class QBInventoryItem;
class QBLabelDesign;
class QBSerializedUnit;

// Turns label designs into printable HTML: placeholder values worked out
// from the records, barcodes and QR codes drawn as SVG written into the page
// whose modules are whole printer dots (SymbolSvg), and a batch of labels laid out
// one page per label, each page its label's paper. The
// page is text for a print server or a browser; this application never lays
// it out itself. No instances and no state; record access, and so every
// call but the picture generators, belongs on the main thread.
class LabelRenderService {
public:
    // Placeholder token ("{{item_sku}}") to display text, unescaped.
    using Fields = QMap<QString, QString>;
    // Picture key (an element's imageId) to the picture's bytes.
    using Images = QMap<QString, QByteArray>;

    struct BatchEntry {
        const QBLabelDesign* design = nullptr;
        Fields fields;
    };

    // How a barcode or QR element prints.
    enum class SymbolPrint {
        // Modules of 0.25 mm or more, read at 203 dpi and finer.
        Symbol,
        // Modules of 0.17 mm, whole dots at 300 dpi: may not scan on a 203-dpi printer.
        FineSymbol,
        // Its value as text: empty, holding an unfilled token, not of its
        // symbology, or too long for its box.
        Text,
    };

    LabelRenderService() = delete;

    // The values of the unit's, item's and business's tokens and today's
    // date; hand-entered values are written last and win. Keys the records
    // leave out print literally. Reads only.
    static Fields resolveFields(const QBSerializedUnit* unit, const QBInventoryItem* item,
                                const QBBusinessSettings* business,
                                const std::optional<Fields>& customValues = std::nullopt);

    // The text with every token of `fields` replaced by its value, in one
    // pass from the left, the longest token first where several start at one
    // place; a value is never scanned again. Tokens without a value stay as
    // written. What a printed label and its on-screen preview both show.
    static QString substitute(const QString& content, const Fields& fields);

    // A QR code of the text's UTF-8 bytes as SVG for a box of width ×
    // height points, the square symbol centred in it; nothing when it does
    // not fit at one unit of the grid a module.
    static std::optional<QByteArray> generateQRCodeImage(const QString& text, double width, double height,
                                                         SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal);

    // How a barcode or QR element prints on a label of `label` points with
    // these values; Symbol for an element of another type.
    static SymbolPrint symbolPrint(const LabelElement& element, const QSizeF& label, const Fields& fields);

    // The paper a page of the design is printed on, in points: its label
    // size (two labels high for a dual label), each side cut to the
    // hundredth of a point. What a print server is told. None without a
    // label size.
    static std::optional<QSizeF> pageSize(const QBLabelDesign& design);

    // One HTML document with a page per entry that has a label size, the
    // page rule from the first entry's paper; a page holds one label whole
    // whatever its fraction of a point. Never fails: what cannot be drawn prints as
    // text or a placeholder box, and so does a barcode or QR value that still
    // holds a "{{…}}" token, which must not leave the shop as a symbol.
    static QString renderBatchHTML(const QList<BatchEntry>& entries, const Images& images);
    // The same pages in at most `parts` documents, in order, each a whole
    // document with the batch's page rule and its share of the pages, and
    // none too short to be worth a renderer of its own; a batch of no page
    // is the one document renderBatchHTML gives.
    static QStringList renderBatchHTMLParts(const QList<BatchEntry>& entries, const Images& images, int parts);

    // Text made safe inside an element or a double-quoted attribute of a
    // printed page: "&", "<", ">" and '"' become entities, nothing else changes.
    static QString escape(const QString& text);

private:
    friend struct LabelRenderServiceProbe;

    using ModuleRow = std::vector<bool>;

    struct DrawnSymbol {
        QByteArray svg;
        bool fine = false;
    };

    // The document around the page blocks, its page rule from the first entry.
    static QString documentHead(const QList<BatchEntry>& entries);
    // The page block of an entry that has a label size.
    static QString pageBlock(const BatchEntry& entry, const Images& images);

    static QString renderElements(const QList<LabelElement>& elements, double width, double height,
                                  const Fields& resolvedFields, const Images& images);

    // The element's symbol of the value for a box of width × height points,
    // on the thermal grid, else the fine one; none when it fits neither.
    static std::optional<DrawnSymbol> drawSymbol(const LabelElement& element, const QString& value, double width,
                                                 double height);

    // The symbols below, like the QR code, are SVG for a box of width ×
    // height points.
    static std::optional<QByteArray> generateCode128Image(const QString& text, double width, double height,
                                                          SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal);
    static std::optional<QByteArray> generateUPCAImage(const QString& text, double width, double height,
                                                       SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal);
    static std::optional<QByteArray> generateEAN13Image(const QString& text, double width, double height,
                                                        SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal);
    static int upcCheckDigit(const QList<int>& digits);
    static int ean13CheckDigit(const QList<int>& digits);
    static std::optional<QByteArray> renderBarModules(const ModuleRow& modules, double width, double height,
                                                      SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal);
    static ModuleRow upcLPattern(int digit);
    static ModuleRow symbolRow(const std::vector<ModuleRow>& leftCodes, const QList<int>& rightDigits);
    static std::optional<QList<int>> digitValues(const QString& text, int fewest, int most);
};
