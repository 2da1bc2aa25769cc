#pragma once

#include "Platform/Result.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

class Decimal;
class QIODevice;
struct COGSReportDocument;
class QBBusinessSettings;
class QBCustomer;
class QBInventoryItem;
class QBInventoryTransaction;
class QBLabelTemplate;
class QBSerializedUnit;
class QBWorkOrder;
struct PdfPaper;

// How a document written a piece at a time tells its progress and hears
// that it should stop: `rowsWritten` hears how many table rows are out;
// once `cancelled` is set, writing stops with an error.
struct PrintWriteControl {
    std::function<void(qint64 rows)> rowsWritten;
    const std::atomic<bool>* cancelled = nullptr;
};

// Every printable document of the shop: the work-order sheet and tag, the
// reports, and the pages the print queue prints locally. Documents are HTML
// texts; printing hands them to the desktop's browser, from which the user
// prints, and the work-order sheet also becomes a PDF. No
// instances and no state; main thread only, where the records are read.
class PrintService {
public:
    // How long the caller of a PDF conversion waits at most, for a page that
    // never gets ready to print among others, before it gets no PDF.
    struct PdfTimings {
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
    // printHTML in its steps, for a document written a part at a time: the
    // file it would write (or why there is none), the desktop asked to open
    // a document written there, and the clipboard when writing failed.
    static Result<QString> documentPath(const QString& title);
    static PrintOutcome openWritten(const QString& path);
    static PrintOutcome copyInstead(const QString& html, const QString& reason);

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
    // Money in `currencyCode`, the report's currency; every transaction
    // given, newest first; the period "From … to …" when both bounds are given.
    static QString cogsReportHTML(const Decimal& revenue, const Decimal& cogs, const Decimal& profit, double margin,
                                  const QList<QBInventoryTransaction*>& transactions,
                                  const QString& currencyCode = QStringLiteral("USD"), const QDateTime& from = {},
                                  const QDateTime& to = {});
    // The same report made from plain values, for one too large to make as
    // one text on the main thread: the page's head first (main thread only:
    // it names the time it was made), then the page written to `out` on any
    // thread, a piece at a time.
    using WriteControl = PrintWriteControl;
    static QString cogsReportHead();
    static Result<void> writeCOGSReport(QIODevice& out, const QString& head, const COGSReportDocument& document,
                                        const WriteControl& control = {});
    static QString customerListHTML(const QList<QBCustomer*>& customers);

private:
    friend struct PrintServiceProbe;

    // Record values made safe for a page; absent or empty becomes "—".
    static QString esc(const std::optional<QString>& value);
    static QString stylesheet();
    static QString htmlDocument(const QString& title, const QString& content);
    // htmlDocument() without its content and closing tags, and those tags.
    static QString htmlDocumentHead(const QString& title);
    static QString htmlDocumentFoot();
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
