#pragma once

#include "Platform/Result.h"

#include <QCoroTask>
#include <QList>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <optional>

class Decimal;
class QBBusinessSettings;
class QBCustomer;
class QBInventoryItem;
class QBInventoryTransaction;
class QBLabelTemplate;
class QBSerializedUnit;
class QBWorkOrder;
struct PdfPaper;

// Every printable document of the shop: the work-order sheet and tag, the
// reports, and the pages the print queue prints locally. Documents are HTML
// texts; printing hands them to the desktop's browser, from which the user
// prints, and the work-order sheet also becomes a PDF. No
// instances and no state; main thread only, where the records are read.
class PrintService {
public:
    // How long a PDF conversion lets the page settle after loading, and how
    // long the caller waits at most before it gets no PDF.
    struct PdfTimings {
        std::chrono::milliseconds settle{300};
        std::chrono::milliseconds timeout{30000};
    };

    // Where a document handed over for printing ended up, for the screen to
    // tell the user whenever it is not in front of them.
    struct PrintOutcome {
        enum class Kind {
            Opened,            // written, and the desktop took it
            SavedNotOpened,    // written, but no application took it
            CopiedToClipboard, // not written: on the clipboard as HTML instead
            Lost,              // neither written nor copied (no clipboard without a display)
        };
        Kind kind = Kind::Lost;
        // The file written (Opened, SavedNotOpened).
        QString path;
        // Why no file was written (CopiedToClipboard, Lost).
        QString reason;

        bool opened() const { return kind == Kind::Opened; }
    };

    PrintService() = delete;

    // Writes the document to "<title>.html" (spaces as "_", "/" as "-") in
    // this user's private temporary folder and asks the desktop to open it.
    // When it cannot be written, the document goes to the clipboard as HTML
    // instead.
    static PrintOutcome printHTML(const QString& html, const QString& title);

    // The work order on a branded letter page, titled with its title.
    static QString brandedWorkOrderReportHTML(const QBWorkOrder& workOrder, const QBBusinessSettings* business);
    // The tag for one label size, with a Code 128 barcode of the identity.
    static QString workOrderTagHTML(const QBWorkOrder& workOrder, const QBLabelTemplate& labelTemplate);

    // The document's first page, `pageSize` points without margins, as a PDF
    // file "<filename>.pdf" in the private temporary folder; none when no
    // PDF was made within the time-out. The file name changes as
    // pdfFileName() says.
    static QCoro::Task<std::optional<QString>> generatePDF(QString html, QString filename, QSizeF pageSize);
    // The branded work-order document on as many Letter pages (612 × 792 pt,
    // half-inch margins) as it needs, in "<displayId>_<title>.pdf".
    static QCoro::Task<std::optional<QString>> generateWorkOrderPDF(const QBWorkOrder& workOrder,
                                                                    const QBBusinessSettings* business);
    // Copies a made PDF to the place the user chose, replacing a file there:
    // written beside it first, so a failure leaves the old file whole.
    static Result<void> savePDFCopy(const QString& source, const QString& destination);

    // The four reports, each a whole page with its title and the time it was made.
    static QString inventoryReportHTML(const QList<QBInventoryItem*>& items);
    static QString productionReportHTML(const QList<QBSerializedUnit*>& units, const QString& itemName);
    // Money in `currencyCode`, the report's currency.
    static QString cogsReportHTML(const Decimal& revenue, const Decimal& cogs, const Decimal& profit, double margin,
                                  const QList<QBInventoryTransaction*>& transactions,
                                  const QString& currencyCode = QStringLiteral("USD"));
    static QString customerListHTML(const QList<QBCustomer*>& customers);

private:
    friend struct PrintServiceProbe;

    // Record values made safe for a page; absent or empty becomes "—".
    static QString esc(const std::optional<QString>& value);
    static QString stylesheet();
    static QString htmlDocument(const QString& title, const QString& content);
    static QString brandedHTMLDocument(const QString& title, const QString& content,
                                       const QBBusinessSettings* business);
    static QString brandingBlock(const QBBusinessSettings& business);
    static QString generationTime();
    static QString documentFileName(const QString& title, const QString& extension);
    // The document name of a PDF, which also leaves the shop: the characters
    // other systems refuse in file names (\ : * ? " < > | and control
    // characters) become "-" as well.
    static QString pdfFileName(const QString& filename);
    static QCoro::Task<std::optional<QString>> convertToPdf(QString html, QString filename, PdfPaper paper);
    static PrintOutcome printHTMLLocally(const QString& html, const QString& title);

    static QString workOrderReportContent(const QBWorkOrder& workOrder);
    static std::optional<QString> generateBarcodeBase64(const QString& text);

    static PdfTimings& pdfTimings();
};
