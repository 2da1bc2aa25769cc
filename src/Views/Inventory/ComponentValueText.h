#pragma once

#include <QString>
#include <QUrl>

// How the item form reads a component field's name and value: which fields
// hold a date, and which values are web addresses shown as links.
namespace ComponentValueText {

// A name with "date" anywhere in it, in any case ("Update Log" too).
bool isDateField(const QString& fieldName);
// A value that starts with "http://", "https://" or "www." (exactly so
// written, after trimming) and makes an absolute web address.
bool isURL(const QString& value);
// The trimmed value, "https://" put before a leading "www.".
QString normalizeURL(const QString& value);
// The address a link row opens; invalid when the value makes none.
QUrl linkTarget(const QString& value);
// The host of the address without a leading "www."; the value itself when
// it has no host.
QString displayHost(const QString& value);

}
