/*
 * Passes the user's edits to UnitQuickAdd and shows in the widgets what the screen model holds. An
 * edit goes straight to a setter of m_quickAdd; its changed signal then runs refresh, which writes
 * the model's values back to the widgets. Opening and closing takes the same round trip through
 * the screen model. Applying goes through apply, which may first put a question to the user. The
 * connections are chosen so that refresh does not set off another edit.
 */
#include "Views/Production/QuickAddPanel.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/UnitQuickAdd.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/LineEdits.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using LineEdits::setTextKeepingCursor;

// Applied to the Start field while Manual Override is off and the field takes no typing.
constexpr qreal kQuickAddDisabledOpacity = 0.6;

// The single space gives the label the height of a text line. A caption that never gets a text,
// such as the one above a check box, therefore still holds its control level with the captioned
// fields beside it.
QLabel* caption(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setFont(AppTheme::captionAdaptive());
    ThemedText::apply(label, ThemedText::Level::Tertiary);
    return label;
}

}

QuickAddPanel::QuickAddPanel(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_quickAdd(screen.quickAdder())
    , m_header(new QPushButton(this))
{
    setObjectName(QStringLiteral("quickAddPanel"));
    m_header->setFlat(true);
    m_header->setFont(AppTheme::subheading());
    m_header->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 16px;"));
    m_header->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(buildBody());

    // The click only changes the model; the body is shown or hidden by refresh once
    // quickAddExpandedChanged arrives.
    connect(m_header, &QPushButton::clicked, this,
            [this] { m_screen.setQuickAddExpanded(!m_screen.isQuickAddExpanded()); });
    connect(&m_screen, &ProductionScreenModel::quickAddExpandedChanged, this, &QuickAddPanel::refresh);
    connect(&m_quickAdd, &UnitQuickAdd::changed, this, &QuickAddPanel::refresh);
    // Both calls use the widgets made in buildBody, so they must come after it. The refresh shows
    // the state the model already has, since no signal has announced it yet.
    retranslate();
    refresh();
}

QWidget* QuickAddPanel::buildBody()
{
    m_body = new QWidget(this);
    m_startCaption = caption(m_body);
    m_endCaption = caption(m_body);
    m_start = new QLineEdit(m_body);
    m_end = new QLineEdit(m_body);
    for (QLineEdit* field : {m_start, m_end}) {
        field->setFont(AppTheme::monoBody());
        field->setFixedWidth(kSerialFieldWidth);
    }
    // The field owns the effect once it is set; the pointer is kept so that refresh can change the
    // opacity.
    m_startOpacity = new QGraphicsOpacityEffect(m_start);
    m_start->setGraphicsEffect(m_startOpacity);
    m_start->setPlaceholderText(QStringLiteral("1"));
    m_end->setPlaceholderText(QStringLiteral("10"));
    m_manual = new QCheckBox(m_body);
    m_includeDate = new QCheckBox(m_body);
    m_date = new QDateEdit(m_body);
    m_date->setCalendarPopup(true);
    m_apply = new QPushButton(m_body);
    ProminentButtonStyle::apply(m_apply, AppTheme::accent());
    m_reset = new QPushButton(m_body);
    m_help = new QLabel(m_body);
    m_help->setFont(AppTheme::caption2Adaptive());
    ThemedText::apply(m_help, ThemedText::Level::Tertiary);

    auto* buttons = new QWidget(m_body);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    buttonRow->addWidget(m_apply);
    buttonRow->addWidget(m_reset);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(column(m_startCaption, m_start));
    row->addWidget(column(m_endCaption, m_end));
    row->addWidget(column(caption(m_body), m_manual));
    row->addWidget(column(caption(m_body), m_includeDate));
    // The holder is kept rather than the date field alone, so that refresh hides the caption, and
    // with it the column's whole space, in one step.
    m_dateColumn = column(caption(m_body), m_date);
    row->addWidget(m_dateColumn);
    row->addStretch(1);
    row->addWidget(column(caption(m_body), buttons));

    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(16, 0, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(row);
    layout->addWidget(m_help);

    // textEdited comes only from the user's typing, not from setText, so the values refresh writes
    // do not return to the model as edits.
    connect(m_start, &QLineEdit::textEdited, &m_quickAdd, &UnitQuickAdd::setStartSerial);
    connect(m_end, &QLineEdit::textEdited, &m_quickAdd, &UnitQuickAdd::setEndSerial);
    // Return can arrive while the Apply button is disabled, which is why apply checks canApply
    // itself.
    connect(m_end, &QLineEdit::returnPressed, this, &QuickAddPanel::apply);
    // clicked, unlike toggled, is not emitted by setChecked, so refresh can set both boxes without
    // calling these setters.
    connect(m_manual, &QCheckBox::clicked, &m_quickAdd, &UnitQuickAdd::setManualSerial);
    connect(m_includeDate, &QCheckBox::clicked, &m_quickAdd, &UnitQuickAdd::setIncludeDate);
    // dateChanged also follows a setDate from code, so refresh has to block the field's signals
    // while it sets the day.
    connect(m_date, &QDateEdit::dateChanged, &m_quickAdd, &UnitQuickAdd::setDay);
    connect(m_apply, &QPushButton::clicked, this, &QuickAddPanel::apply);
    connect(m_reset, &QPushButton::clicked, &m_quickAdd, &UnitQuickAdd::resetQuickAdd);
    return m_body;
}

// Adding the two widgets to the holder's layout makes them its children, whatever parent they were
// created with, so hiding the holder hides both.
QWidget* QuickAddPanel::column(QLabel* captionLabel, QWidget* control)
{
    auto* holder = new QWidget(m_body);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(captionLabel);
    layout->addWidget(control);
    return holder;
}

void QuickAddPanel::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::surface().resolved(*this));
}

// The chevron is a pixmap drawn in one fixed colour and does not follow a new palette by itself;
// it has to be drawn again.
void QuickAddPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshChevron();
    QWidget::changeEvent(event);
}

void QuickAddPanel::retranslate()
{
    m_header->setText(tr("Quick Add Serials"));
    // Upper case is applied after translation, so one translated text serves both the caption and
    // the accessible name.
    m_startCaption->setText(tr("Start Serial").toUpper());
    m_endCaption->setText(tr("End Serial").toUpper());
    m_start->setAccessibleName(tr("Start Serial"));
    m_end->setAccessibleName(tr("End Serial"));
    m_manual->setText(tr("Manual Override"));
    m_includeDate->setText(tr("Mfg Date"));
    m_date->setAccessibleName(tr("Mfg Date"));
    m_apply->setText(tr("Apply Quick Add"));
    m_reset->setText(tr("Reset"));
    m_help->setText(tr("Default start uses last numeric serial + 1; if none, starts at 1."));
}

// Brings every input in line with the model, and may run after each keystroke. It must therefore
// neither disturb the user's typing nor report its own writes as edits.
void QuickAddPanel::refresh()
{
    const ProductionScreenModel::QuickAdd& input = m_screen.quickAdd();
    m_body->setVisible(m_screen.isQuickAddExpanded());
    refreshChevron();
    // While the user types, this writes to the very field being edited; a plain setText would send
    // the cursor to the end.
    setTextKeepingCursor(m_start, input.startSerial);
    setTextKeepingCursor(m_end, input.endSerial);
    m_start->setEnabled(input.isManualSerial);
    m_startOpacity->setOpacity(input.isManualSerial ? 1.0 : kQuickAddDisabledOpacity);
    m_manual->setChecked(input.isManualSerial);
    m_includeDate->setChecked(input.includeDate);
    m_dateColumn->setVisible(input.includeDate);
    {
        // Without the blocker, setDate would emit dateChanged and call setDay from a refresh that
        // is only meant to show the state.
        const QSignalBlocker blocker(m_date);
        m_date->setDate(input.date.date());
    }
    m_apply->setEnabled(m_quickAdd.canApply());
}

// One symbol serves both states: a turn of 90 degrees, clockwise on screen, makes the
// right-pointing chevron of the closed panel point down when it is open.
void QuickAddPanel::refreshChevron()
{
    QPixmap chevron = SymbolImage::pixmap(QStringLiteral("chevron.right"), AppTheme::textPrimary().resolved(*this),
                                          AppTheme::captionAdaptive().pointSize(), devicePixelRatioF());
    if (m_screen.isQuickAddExpanded())
        chevron = chevron.transformed(QTransform().rotate(90));
    m_header->setIcon(QIcon(chevron));
}

// Shared by the button and the Return key. The first applyQuickAdd call carries no consent; only
// the NeedsConfirmation outcome leads to the question.
void QuickAddPanel::apply()
{
    if (!m_quickAdd.canApply())
        return;
    if (m_quickAdd.applyQuickAdd() == UnitQuickAdd::Outcome::NeedsConfirmation)
        confirmLongRange();
}

void QuickAddPanel::confirmLongRange()
{
    // The question is the title and, where the desktop shows no title, the text.
    const QString question = tr("Add %1 units?").arg(m_quickAdd.rangeCountText());
    ConfirmationAlert::open(this, question, question, tr("Add"),
                            [this](bool confirmed) {
                                // Only a yes repeats the call, now with true as the user's
                                // consent; a no calls nothing.
                                if (confirmed)
                                    m_quickAdd.applyQuickAdd(true);
                            });
}
