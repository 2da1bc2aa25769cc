/*
 * Lowercases the whole key, then raises a letter only at the start or right after a space: "GOOGLE
 * sheets" becomes "Google Sheets".
 */
#include "Services/Integrations/Shared/ProviderDisplayName.h"

QString providerDisplayName(QStringView provider)
{
    QString name = provider.toString().toLower();
    bool wordStart = true;
    for (QChar& character : name) {
        if (wordStart && character.isLetter())
            character = character.toUpper();
        wordStart = character.isSpace();
    }
    return name;
}
