#pragma once

#include "Views/Navigation/SidebarDestination.h"

#include <QWidget>

class EmptyStateView;
class ModelContext;
class PageHeader;
class QVBoxLayout;

// The screen of an area whose own screen is not part of this version: the
// page header with the area's title and a note saying what the area is for.
// The title reads as the area's sidebar row does, in every language; the
// note's text is an English source text of the "AreaScreens" context, shown
// in the interface language.
class AreaPlaceholderView : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kTranslationContext = "AreaScreens";

    AreaPlaceholderView(SidebarDestination area, const char* purpose, ModelContext& context,
                        QWidget* parent = nullptr);

    QString title() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    SidebarDestination m_area;
    const char* m_purpose;
    QVBoxLayout* m_layout;
    PageHeader* m_header;
    EmptyStateView* m_note = nullptr;
};
