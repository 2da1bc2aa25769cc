#include "Views/Shared/FormSheetFrame.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Shared/ColumnScrollArea.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Ctrl+Return and Ctrl+S press the confirming button from anywhere in the
// form while it is enabled; Return alone keeps its meaning in the fields.
void addConfirmKeys(QWidget* form, QPushButton* confirm)
{
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter, Qt::CTRL | Qt::Key_S}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), form);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, confirm, [confirm] {
            if (confirm->isEnabled() && confirm->isVisible())
                confirm->click();
        });
    }
}

}

FormSheetFrame FormSheetFrame::build(QWidget* form, const QString& cancelTitle, const QString& confirmTitle,
                                     const QString& sectionsName)
{
    FormSheetFrame frame;
    auto* layout = new QVBoxLayout(form);

    auto* actions = new QHBoxLayout;
    // Return in a text field must not save or dismiss the form behind the user's back.
    frame.cancel = new QPushButton(cancelTitle, form);
    frame.cancel->setAutoDefault(false);
    frame.confirm = new QPushButton(confirmTitle, form);
    frame.confirm->setAutoDefault(false);
    ProminentButtonStyle::apply(frame.confirm);
    actions->addWidget(frame.cancel);
    actions->addStretch(1);
    actions->addWidget(frame.confirm);
    layout->addLayout(actions);
    addConfirmKeys(form, frame.confirm);

    auto* scroll = new ColumnScrollArea(form);
    frame.content = new QWidget(scroll);
    frame.content->setObjectName(sectionsName);
    frame.content->setStyleSheet(
        QStringLiteral("#%1 { background: %2; }").arg(sectionsName, AppTheme::background().current().name()));
    frame.sections = new QVBoxLayout(frame.content);
    scroll->setWidget(frame.content);
    layout->addWidget(scroll, 1);
    return frame;
}
