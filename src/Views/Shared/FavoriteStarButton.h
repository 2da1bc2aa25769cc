#pragma once

#include <QToolButton>

// The star at the start of a label record's row: filled in the accent colour
// for a favourite, an outline in the faintest text colour otherwise. Its
// accessible name says what a click does.
class FavoriteStarButton : public QToolButton {
    Q_OBJECT

public:
    explicit FavoriteStarButton(bool favorite, QWidget* parent = nullptr);

    bool isFavorite() const { return m_favorite; }

private:
    bool m_favorite;
};
