#pragma once

#include <QMap>
#include <QString>

// The fixed values the designer's canvas shows for placeholder tokens, so a
// text reads like a printed label while it is laid out. The dates are fixed
// texts, not today's date.
namespace LabelDesignerSamples {

// Every token of a known placeholder replaced by its sample, exactly and
// case-sensitively; any other text in braces stays as typed.
QString resolvePlaceholders(const QString& text);
// Every placeholder's token with its sample, as the values of a label.
QMap<QString, QString> fields();

}
