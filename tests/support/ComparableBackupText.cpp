#include "ComparableBackupText.h"

#include "Platform/JsonField.h"
#include "Services/Backup/AnyBackupFile.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

void nameLabelPicturesByPosition(BackupFile& file)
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

QHash<QString, QString> recordPositionsOfIds(const QByteArray& text)
{
    QHash<QString, QString> positions;
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    for (auto member = root.begin(); member != root.end(); ++member) {
        const QJsonArray records = member.value().toArray();
        for (qsizetype index = 0; index < records.size(); ++index) {
            const QString id = records.at(index).toObject().value(QStringLiteral("id")).toString();
            if (!id.isEmpty())
                positions.insert(id, member.key() + u'#' + QString::number(index));
        }
    }
    return positions;
}

}

namespace ComparableBackupText {

QByteArray of(BackupScope scope, const QByteArray& text)
{
    AnyBackupFile file = AnyBackupFiles::decode(scope, text).value();
    std::visit(
        [](auto& envelope) {
            if constexpr (std::is_same_v<std::decay_t<decltype(envelope)>, BackupFile>)
                nameLabelPicturesByPosition(envelope);
            envelope.metadata.backupDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        },
        file);
    const QByteArray comparable = AnyBackupFiles::encode(file).value();

    QHash<QString, QString> positions = recordPositionsOfIds(comparable);
    static const QRegularExpression backupId(
        QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    const QString normalized = QString::fromUtf8(comparable);
    QString result;
    qsizetype last = 0;
    qsizetype elsewhere = 0;
    for (auto match = backupId.globalMatch(normalized); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += QStringView(normalized).sliced(last, found.capturedStart() - last);
        auto position = positions.find(found.captured());
        if (position == positions.end())
            position = positions.insert(found.captured(), QStringLiteral("elsewhere#%1").arg(elsewhere++));
        result += *position;
        last = found.capturedEnd();
    }
    result += QStringView(normalized).sliced(last);
    return result.toUtf8();
}

}
