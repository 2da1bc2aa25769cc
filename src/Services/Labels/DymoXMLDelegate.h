#pragma once

#include "Platform/Result.h"
#include "Services/Labels/DymoParseResult.h"

#include <QByteArray>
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
    QString barcodeText;
};

// Follows the events of one pass over one Dymo label file (element starts
// and ends by their names as written, and character data in pieces) and
// collects the label's printable rectangle, its name and its objects. The
// objects it knows are those inside LabelObjects; anything else there, and
// everything inside it, is passed over. Made for one file, asked once.
class DymoXMLDelegate {
public:
    void startElement(QStringView name);
    void characters(QStringView text);
    void endElement(QStringView name);

    // The label in fractions of its printable size; NoPrintableArea when
    // the file gave no label-level rectangle of positive size.
    Result<DymoParseResult> buildResult() const;

    const QList<ParsedDymoObject>& parsedObjects() const { return m_parsedObjects; }

private:
    void beginObject(QStringView name);
    void takeObjectProperty(QStringView name, const QString& text);
    void finishObject(QStringView name);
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
    QString m_currentImageBase64;
    QString m_currentCounterPrefix;
    QString m_currentBarcodeText;
    QStringList m_elementStack;
    QString m_currentContent;
    bool m_insideLabelObjects = false;
    bool m_insideFormattedText = false;
    bool m_insideObjectLayout = false;
    bool m_insideDYMORect = false;
    QStringList m_collectedTextSpans;
    QList<ParsedDymoObject> m_parsedObjects;
};
