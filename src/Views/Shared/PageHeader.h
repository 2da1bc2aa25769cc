#pragma once

#include <QWidget>

class ModelContext;
class PageHeaderModel;
class QLabel;

// The title block at the top of every area screen: the business name in
// the accent colour above the screen's title. Both lines are shown as given;
// the caller passes a title already in the interface language.
class PageHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineSpacing = 4;

    PageHeader(const QString& title, ModelContext& context, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString businessName() const;

private:
    PageHeaderModel* m_model;
    QLabel* m_businessName;
    QLabel* m_title;
};
