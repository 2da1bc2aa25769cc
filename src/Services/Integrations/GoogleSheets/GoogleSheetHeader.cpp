#include "Services/Integrations/GoogleSheets/GoogleSheetHeader.h"

#include "Platform/UserInput.h"

#include <QCoreApplication>

namespace GoogleSheetHeader {

QString columnLetters(qsizetype index)
{
    QString letters;
    for (qsizetype n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + int((n - 1) % 26)));
    return letters;
}

std::optional<QString> mismatch(const QList<QStringList>& grid, const QStringList& layout, const QString& worksheet,
                                const Accepts& alsoAccepted)
{
    if (grid.isEmpty())
        return std::nullopt;
    const QStringList& header = grid.constFirst();
    for (qsizetype column = 0; column < layout.size(); ++column) {
        const QString held = UserInput::trimmed(column < header.size() ? header.at(column) : QString());
        if (held.compare(layout.at(column), Qt::CaseInsensitive) == 0 || (alsoAccepted && alsoAccepted(column, held)))
            continue;
        if (held.isEmpty())
            return QCoreApplication::translate("IntegrationService",
                                               "Column %1 of worksheet \"%2\" has no title where \"%3\" belongs; "
                                               "nothing was read or written there")
                .arg(columnLetters(column), worksheet, layout.at(column));
        return QCoreApplication::translate("IntegrationService",
                                           "Column %1 of worksheet \"%2\" is headed \"%3\" where \"%4\" belongs; "
                                           "nothing was read or written there")
            .arg(columnLetters(column), worksheet, held, layout.at(column));
    }
    return std::nullopt;
}

}
