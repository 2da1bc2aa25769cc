#include "ComparableBackup.h"

#include "Platform/JsonField.h"
#include "Services/Backup/Format/AnyBackupFile.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Picture elements of label designs name their picture by its key in the
// store that wrote the file: the key becomes the picture's position.
void nameComparablePictures(BackupFile& file)
{
    QHash<QString, QString> pictureKeys;
    for (qsizetype index = 0; index < file.labelImages.size(); ++index) {
        LabelImageDTO& image = file.labelImages[index];
        const QString position = QStringLiteral("labelImages#%1").arg(index);
        pictureKeys.insert(image.storeIdentifier.value_or(QString()), position);
        image.storeIdentifier = position;
    }
    for (LabelDesignDTO& design : file.labelDesigns) {
        if (auto renamed = JsonField::replaceTextMembers(design.elementsData, "imageId", pictureKeys))
            design.elementsData = renamed;
    }
}

}

QByteArray comparableBackupText(BackupScope scope, const QByteArray& text)
{
    AnyBackupFile file = AnyBackupFiles::decode(scope, text).value();
    std::visit(
        [](auto& decoded) {
            if constexpr (std::is_same_v<std::decay_t<decltype(decoded)>, BackupFile>)
                nameComparablePictures(decoded);
            decoded.metadata.backupDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        },
        file);
    QByteArray comparable = AnyBackupFiles::encode(file).value();

    // Backup ids and store keys both become the position of their record.
    QHash<QString, QString> positions;
    QHash<QString, QString> storeKeys;
    const QJsonObject root = QJsonDocument::fromJson(comparable).object();
    for (auto member = root.begin(); member != root.end(); ++member) {
        const QJsonArray records = member.value().toArray();
        for (qsizetype index = 0; index < records.size(); ++index) {
            const QJsonObject record = records.at(index).toObject();
            const QString position = member.key() + u'#' + QString::number(index);
            const QString id = record.value(QStringLiteral("id")).toString();
            if (!id.isEmpty())
                positions.insert(id, position);
            const QString storeKey = record.value(QStringLiteral("storeIdentifier")).toString();
            if (!storeKey.isEmpty())
                storeKeys.insert(storeKey, position);
        }
    }
    static const QRegularExpression backupId(QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    QString normalized = QString::fromUtf8(comparable);
    for (auto key = storeKeys.cbegin(); key != storeKeys.cend(); ++key)
        normalized.replace(u'"' + key.key() + u'"', u'"' + key.value() + u'"');
    QString result;
    qsizetype last = 0;
    for (auto match = backupId.globalMatch(normalized); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += QStringView(normalized).sliced(last, found.capturedStart() - last);
        // A record the file links to but does not hold (a production order's
        // customer in a production backup) has an id of this writing only:
        // it becomes the order in which such ids first appear.
        if (!positions.contains(found.captured()))
            positions.insert(found.captured(), QStringLiteral("unlisted#%1").arg(positions.size()));
        result += positions.value(found.captured());
        last = found.capturedEnd();
    }
    result += QStringView(normalized).sliced(last);
    return result.toUtf8();
}
