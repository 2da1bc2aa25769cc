/*
 * Sets name, icon and size once from the constructor's flag; nothing here changes m_favorite
 * afterwards, so a click leaves isFavorite() as it was and showing the other state takes a new
 * button.
 */
#include "Views/Shared/FavoriteStarButton.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

FavoriteStarButton::FavoriteStarButton(bool favorite, QWidget* parent) : QToolButton(parent), m_favorite(favorite)
{
    setAutoRaise(true);
    setObjectName(QStringLiteral("favoriteButton"));
    setAccessibleName(favorite ? tr("Remove from Favorites") : tr("Add to Favorites"));
    setIcon(SymbolImage::icon(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                              favorite ? AppTheme::accent() : AppTheme::textTertiary().current()));
    setIconSize(QSize(12, 12));
}
