#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <utility>

// The seed files of a fuzz target (fuzz/corpus/<target>), name and bytes,
// for tests that hold every reader of them to one verdict.
inline QList<std::pair<QString, QByteArray>> fuzzCorpus(const QString& target)
{
    const QDir corpus(QStringLiteral(QUENBRIDGE_TEST_DATA "/../../fuzz/corpus/") + target);
    QList<std::pair<QString, QByteArray>> files;
    for (const QString& name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        files.append({name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    }
    return files;
}
