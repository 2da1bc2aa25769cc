#pragma once

#include "Platform/Result.h"
#include "Services/Labels/DymoParseResult.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A box as a Dymo label file writes it, in the file's length unit (inches).
struct DymoFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// One object of a Dymo label as the reader finished it.
struct ParsedDymoObject {
    QString type;
    DymoFrame layout;
    QString rotation;
    QString text;
    double fontSize = 12;
    bool isBold = false;
    QString alignment;
    std::optional<QByteArray> imageData;
    QString counterPrefix;
    // A barcode's Text.
    QString barcodeText;
    // A barcode's or QR code's data as DYMO Connect keeps it: the DataString
    // of its Data, else the first DataString of its MultiDataString.
    QString codeData;
    // A QR code's text holder's value.
    QString qrHolderValue;
};

// Follows the events of one pass over one Dymo label file (element starts
// and ends by their names as written, and character data in pieces) and
// collects the label's printable rectangle, its name and its objects. The
// objects it knows are those inside LabelObjects; anything else there, and
// everything inside it, is passed over and counted by kind. An element's
// text is kept up to kMostElementText characters, but for a picture's data.
// Made for one file, asked once.
class DymoXMLDelegate {
public:
    static constexpr qsizetype kMostElementText = 4096;
    // The most objects, read or left out, a label may hold: far more than
    // any label has, and few enough to keep their records in tens of MB.
    static constexpr qsizetype kMostObjects = 50'000;

    void startElement(QStringView name);
    void characters(QStringView text);
    void endElement(QStringView name);

    // The label in fractions of its printable rectangle, positions counted
    // from the rectangle's corner; NoPrintableArea when the file gave no
    // label-level rectangle of positive size, UnusableSize when a side is
    // outside 0.1 to 100 inches.
    Result<DymoParseResult> buildResult() const;

    const QList<ParsedDymoObject>& parsedObjects() const { return m_parsedObjects; }
    // More objects began than kMostObjects: the file is no label to read on.
    bool isOverfull() const { return m_objectCount > kMostObjects; }

private:
    void beginObject(QStringView name);
    void takeObjectProperty(QStringView name, const QString& text);
    void finishObject(QStringView name);
    void skip(QStringView kind);
    QStringView parentName() const;

    QString m_labelName;
    std::optional<DymoFrame> m_printableRect;
    std::optional<QString> m_currentObjectType;
    std::optional<DymoFrame> m_currentObjectLayout;
    QString m_currentRotation = QStringLiteral("Rotation0");
    QString m_currentText;
    double m_currentFontSize = 12;
    bool m_currentIsBold = false;
    QString m_currentAlignment = QStringLiteral("Left");
    // A picture's Base64 without its white space; none once a character
    // outside ASCII showed it cannot be Base64.
    std::optional<QByteArray> m_currentImageBase64;
    QString m_currentCounterPrefix;
    QString m_currentBarcodeText;
    QString m_currentQrType;
    QString m_currentCodeData;
    std::optional<QString> m_currentFirstListedData;
    QString m_currentQrHolderValue;
    // Set while the characters are a picture's data, which go here instead
    // of into m_currentContent and are not cut.
    bool m_collectingPicture = false;
    std::optional<QByteArray> m_pictureText;
    QStringList m_elementStack;
    QString m_currentContent;
    bool m_insideLabelObjects = false;
    bool m_insideFormattedText = false;
    bool m_insideObjectLayout = false;
    bool m_insideDYMORect = false;
    QStringList m_collectedTextSpans;
    QList<ParsedDymoObject> m_parsedObjects;
    QList<std::pair<QString, int>> m_skippedObjects;
    QHash<QString, qsizetype> m_skippedKindIndex;
    qsizetype m_objectCount = 0;
};
