#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Dymo label files as the label software writes them, put together from
// their parts: the label-level printable rectangle and name, and the objects
// inside LabelObjects.
namespace DymoLabelFiles {

using namespace Qt::StringLiterals;

struct Frame {
    QString x, y, width, height;
};

inline QString layout(const Frame& frame)
{
    return QStringLiteral("<ObjectLayout><DYMOPoint><X>%1</X><Y>%2</Y></DYMOPoint>"
                          "<Size><Width>%3</Width><Height>%4</Height></Size></ObjectLayout>")
        .arg(frame.x, frame.y, frame.width, frame.height);
}

// One object: its own elements, then its frame (none leaves ObjectLayout out).
inline QString object(const QString& type, const QString& inside,
                      const std::optional<Frame>& frame = Frame{u"0.35"_s, u"0.1"_s, u"1.75"_s, u"0.5"_s})
{
    return u'<' + type + u"><Name>" + type + u"1</Name>" + inside + (frame ? layout(*frame) : QString()) + u"</"
        + type + u'>';
}

inline QString formattedText(const QStringList& spans, const QString& extra = {})
{
    QString text = u"<FormattedText><FitMode>AlwaysFit</FitMode>"_s + extra + u"<LineTextSpan>"_s;
    for (const QString& span : spans) {
        text += u"<TextSpan><Text>"_s + span
            + u"</Text><FontInfo><FontName>Segoe UI</FontName><FontSize>12</FontSize></FontInfo></TextSpan>"_s;
    }
    return text + u"</LineTextSpan></FormattedText>"_s;
}

// The whole file. `printable` is the label-level DYMORect's inside.
inline QByteArray labelWithRect(const QString& objects, const QString& labelName, const QString& printable,
                                const QString& prologue = {})
{
    return (u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"_s + prologue
            + u"<DesktopLabel Version=\"1\"><DYMOLabel Version=\"3\"><Description>DYMO Label</Description>"
              "<Orientation>Landscape</Orientation><LabelName>"_s
            + labelName + u"</LabelName><InitialLength>0</InitialLength><DYMORect>"_s + printable
            + u"</DYMORect><BorderStyle>SolidLine</BorderStyle><DynamicLayoutManager>"
              "<RotationBehavior>ClearObjects</RotationBehavior><LabelObjects>"_s
            + objects + u"</LabelObjects></DynamicLayoutManager></DYMOLabel></DesktopLabel>\n"_s)
        .toUtf8();
}

// A label whose printable rectangle starts at the paper's corner unless
// `x` and `y` move it, as DYMO Connect does by the printer's margins.
inline QByteArray label(const QString& objects, const QString& labelName = u"Address30252"_s,
                        const QString& width = u"3.5"_s, const QString& height = u"1.125"_s,
                        const QString& x = u"0"_s, const QString& y = u"0"_s)
{
    return labelWithRect(objects, labelName,
                         u"<DYMOPoint><X>"_s + x + u"</X><Y>"_s + y + u"</Y></DYMOPoint><Size><Width>"_s + width
                             + u"</Width><Height>"_s + height + u"</Height></Size>"_s);
}

// The data of a barcode or QR code object of DYMO Connect: one DataString,
// or, when `list` is given, its strings in a MultiDataString.
inline QString data(const QString& value, const QStringList& list = {})
{
    if (list.isEmpty())
        return u"<Data><DataString>"_s + value + u"</DataString></Data>"_s;
    QString strings;
    for (const QString& item : list)
        strings += u"<DataString>"_s + item + u"</DataString>"_s;
    return u"<Data><MultiDataString>"_s + strings + u"</MultiDataString></Data>"_s;
}

// A barcode object of DYMO Connect: its format, data and caption position.
inline QString barcode(const QString& value, const QStringList& list = {})
{
    return u"<BarcodeFormat>Code128Auto</BarcodeFormat>"_s + data(value, list)
        + u"<HorizontalAlignment>Center</HorizontalAlignment><Size>Medium</Size>"
          "<TextPosition>Bottom</TextPosition>"_s;
}

// A QR code object of DYMO Connect: its kind of data, the data string and
// the text holder's value.
inline QString qrCode(const QString& kind, const QString& value, const QString& holderValue = {},
                      const QStringList& list = {})
{
    return u"<BarcodeFormat>QRCode</BarcodeFormat>"_s + data(value, list)
        + u"<HorizontalAlignment>Center</HorizontalAlignment><Size>AutoFit</Size><EQRCodeType>"_s + kind
        + u"</EQRCodeType><TextDataHolder><Value>"_s + holderValue + u"</Value></TextDataHolder>"_s;
}

}
