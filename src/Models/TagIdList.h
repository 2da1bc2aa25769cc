#pragma once

#include <QByteArray>
#include <QList>
#include <QUuid>

#include <optional>

// Progress-tag ids as work orders and templates store them: a JSON array of
// hyphenated UUID texts. One unreadable element empties the whole list.
namespace TagIdList {

QList<QUuid> read(const std::optional<QByteArray>& bytes);
std::optional<QByteArray> write(const QList<QUuid>& ids);

}
