#pragma once

#include <QWidget>

class QToolButton;

// A titled group whose content folds away: a header button with an arrow
// (and an optional symbol) over the content, collapsed when it opens.
class DisclosureGroup : public QWidget {
    Q_OBJECT

public:
    // A symbol, when given, stands before the header.
    DisclosureGroup(const QString& title, QWidget* content, QWidget* symbol = nullptr, QWidget* parent = nullptr);

    QToolButton* header() const { return m_header; }
    QWidget* content() const { return m_content; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    QToolButton* m_header;
    QWidget* m_content;
};
