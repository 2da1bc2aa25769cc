#pragma once

#include <QMessageBox>

// The "About Quenbridge" box: the logo, the name, the version and the
// maker's credit with a link to the maker's site.
class AboutBox : public QMessageBox {
    Q_OBJECT

public:
    static QString version();

    explicit AboutBox(QWidget* parent = nullptr);
};
