/*
 * Builds a dialog around one QuickInventoryAddModel that holds the state. Typed codes, scanned
 * codes and button presses go to the model, and its changed signal comes back to refresh(), which
 * copies code, search state and message into the widgets. The constructor calls buildScanSection()
 * and buildBanner() while it lays out the column; the banner members are null until the second has
 * run, so refresh() may first be called after both. The same toast manager serves the model and
 * the overlay on the sheet.
 */
#include "Views/Inventory/QuickInventoryAddView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/BarcodeScannerView.h"
#include "Views/Inventory/QuickAddFoundCard.h"
#include "Views/Inventory/QuickAddNewItemCard.h"
#include "Views/Inventory/QuickInventoryAddModel.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ToastOverlay.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kScanSymbolSize = 40;
constexpr int kBannerSymbolSize = 16;
// An upper limit, not a fixed width: in a narrower sheet the column shrinks with the window.
constexpr int kColumnWidth = 520;

}

// The cards are built from *m_model and m_resultArea, so both must stay declared before the cards
// in the class: members are initialised in declaration order, whatever the order of this list.
QuickInventoryAddView::QuickInventoryAddView(ModelContext& context, QWidget* parent, ToastManager& toasts)
    : QDialog(parent)
    , m_model(new QuickInventoryAddModel(context, toasts, this))
    , m_code(new QLineEdit(this))
    , m_camera(new QPushButton(this))
    , m_lookup(new QPushButton(tr("Lookup"), this))
    , m_done(new QPushButton(tr("Done"), this))
    , m_resultArea(new QWidget(this))
    , m_found(new QuickAddFoundCard(*m_model, m_resultArea))
    , m_newItem(new QuickAddNewItemCard(*m_model, m_resultArea))
    , m_banner(nullptr)
    , m_bannerText(nullptr)
{
    setObjectName(QStringLiteral("quickInventoryAddSheet"));
    setWindowTitle(tr("Quick Add"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 450);
    resize(560, 620);
    // The window colour of the application palette is the theme's background.

    m_done->setObjectName(QStringLiteral("quickAddDone"));
    // Push buttons inside a dialog are auto-default, which lets Return press them from another
    // widget. It is switched off here and for the camera and lookup buttons.
    m_done->setAutoDefault(false);
    auto* title = new QLabel(tr("Quick Add"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_done);
    topRow->addStretch(1);
    topRow->addWidget(title);
    topRow->addStretch(1);
    // Balances "Done" so the title sits in the middle.
    topRow->addSpacing(m_done->sizeHint().width());

    auto* results = new QVBoxLayout(m_resultArea);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(16);
    results->addWidget(new Divider(m_resultArea));
    results->addWidget(m_found);
    results->addWidget(m_newItem);

    auto* column = new QWidget;
    column->setMaximumWidth(kColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(20);
    columnLayout->addWidget(buildScanSection());
    columnLayout->addWidget(m_resultArea);
    columnLayout->addWidget(buildBanner());
    columnLayout->addStretch(1);
    auto* content = new QWidget;
    // The column's stretch of 100 against 1 on either side gives it nearly the whole width until
    // it reaches its maximum. What is left is then split evenly: at 720 inside the margins, 520 go
    // to the column and 100 to each side.
    auto* centring = new QHBoxLayout(content);
    centring->addStretch(1);
    centring->addWidget(column, 100);
    centring->addStretch(1);
    auto* scroll = new ColumnScrollArea(this);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() turns the background fill of its widget on, so this has to come
    // after it; otherwise the content would paint its own background again.
    content->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(scroll, 1);
    // A failed save is told here, over the sheet that stays open.
    new ToastOverlay(this, toasts);

    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // textEdited reports typing only. The setText() in refresh() does not emit it, so a code set
    // by the model is not sent back to the model.
    connect(m_code, &QLineEdit::textEdited, m_model, &QuickInventoryAddModel::setScannedCode);
    connect(m_code, &QLineEdit::returnPressed, m_model, &QuickInventoryAddModel::lookupCode);
    connect(m_lookup, &QPushButton::clicked, m_model, &QuickInventoryAddModel::lookupCode);
    connect(m_camera, &QPushButton::clicked, this, &QuickInventoryAddView::showScanner);
    // After a change or a creation the field is ready for the next scan;
    // the cards' own handlers have run by then.
    for (QPushButton* action : {m_found->actionButton(), m_newItem->createButton()}) {
        connect(action, &QPushButton::clicked, this, [this] {
            // Idle is the sign that the action went through. After a failed save the card stays,
            // the state is not Idle, and the focus is left where it was.
            if (m_model->searchState() == QuickInventoryAddModel::SearchState::Idle)
                m_code->setFocus();
        });
    }
    connect(m_model, &QuickInventoryAddModel::changed, this, &QuickInventoryAddView::refresh);
    connect(m_model, &QuickInventoryAddModel::listsChanged, m_newItem, &QuickAddNewItemCard::reloadCategories);
    // No changed signal has been sent to this sheet yet, so the first state is copied by hand.
    refresh();
    m_code->setFocus();
}

// open() returns at once, so the caller gets the sheet while it is on screen. The pointer dangles
// once the sheet is closed; a caller that keeps it needs a QPointer.
QuickInventoryAddView* QuickInventoryAddView::present(QWidget* window, ModelContext& context)
{
    auto* sheet = new QuickInventoryAddView(context, window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

// The code field and its two buttons were created as children of the dialog; adding their row to
// the section's layout moves them under the section. The section itself gets its parent when the
// constructor adds it to the column.
QWidget* QuickInventoryAddView::buildScanSection()
{
    auto* section = new QWidget;
    auto* symbol = new QLabel(section);
    symbol->setAlignment(Qt::AlignHCenter);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("barcode.viewfinder"), AppTheme::accent(), kScanSymbolSize,
                                          devicePixelRatioF()));
    auto* hint = new QLabel(tr("Scan or enter a barcode to find or add inventory"), section);
    hint->setAlignment(Qt::AlignHCenter);
    hint->setWordWrap(true);
    ThemedText::apply(hint, ThemedText::Level::Secondary);

    m_code->setObjectName(QStringLiteral("quickAddCode"));
    m_code->setPlaceholderText(tr("Barcode / SKU..."));
    m_code->setFont(AppTheme::monoBody());
    m_camera->setObjectName(QStringLiteral("quickAddCamera"));
    m_camera->setIcon(SymbolImage::icon(QStringLiteral("camera.fill"), AppTheme::accent()));
    // The button shows an icon and no text, so this name is what a screen reader can announce.
    m_camera->setAccessibleName(tr("Scan Barcode"));
    m_camera->setAutoDefault(false);
    m_lookup->setObjectName(QStringLiteral("quickAddLookup"));
    m_lookup->setAutoDefault(false);
    ProminentButtonStyle::apply(m_lookup);
    auto* row = new QHBoxLayout;
    row->addWidget(m_code, 1);
    row->addWidget(m_camera);
    row->addWidget(m_lookup);

    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(symbol);
    layout->addWidget(hint);
    layout->addLayout(row);
    return section;
}

// Sets m_banner and m_bannerText, which refresh() uses without a null check. Colours are read once
// here and fixed in the style sheets.
QWidget* QuickInventoryAddView::buildBanner()
{
    const QColor success = AppTheme::success();
    m_banner = new QWidget;
    m_banner->setObjectName(QStringLiteral("quickAddBanner"));
    m_banner->setAttribute(Qt::WA_StyledBackground, true);
    QColor tint = success;
    tint.setAlphaF(0.1f);
    // The selector has to match the object name set above. Without a selector the rule would also
    // reach the labels inside, and the translucent tint would be painted a second time behind
    // them.
    m_banner->setStyleSheet(QStringLiteral("#quickAddBanner { background-color: %1; border-radius: 8px; }")
                                .arg(StyleProperty::colorText(tint)));
    auto* symbol = new QLabel(m_banner);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), success, kBannerSymbolSize,
                                          devicePixelRatioF()));
    m_bannerText = new QLabel(m_banner);
    m_bannerText->setObjectName(QStringLiteral("quickAddBannerText"));
    // By default QLabel guesses whether a text is rich text; a message with angle brackets could
    // then lose characters.
    m_bannerText->setTextFormat(Qt::PlainText);
    m_bannerText->setWordWrap(true);
    m_bannerText->setFont(AppTheme::font(AppTheme::TextStyle::Callout));
    m_bannerText->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(success)));
    auto* layout = new QHBoxLayout(m_banner);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    layout->addWidget(m_bannerText, 1);
    return m_banner;
}

void QuickInventoryAddView::showScanner()
{
    // m_scanner is a QPointer and turns null when the scanner is deleted after closing, so this
    // allows one scanner at a time and still lets it be opened again.
    if (m_scanner)
        return;
    // The scanner closes itself after handing over a code.
    m_scanner = new BarcodeScannerView([this](const QString& code) { m_model->lookUpScannedCode(code); }, this);
    m_scanner->setAttribute(Qt::WA_DeleteOnClose);
    m_scanner->open();
}

void QuickInventoryAddView::keyPressEvent(QKeyEvent* event)
{
    // Return runs the lookup in the code field and nothing else anywhere:
    // it must neither close the sheet nor press a button the user did not choose.
    const bool confirmKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The code field emits returnPressed and then passes the key on, so it arrives here as well
    // and is swallowed. With a button in focus, and for other keys such as Escape, QDialog
    // decides.
    if (confirmKey && !qobject_cast<QAbstractButton*>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuickInventoryAddView::refresh()
{
    // setText() moves the cursor to the end and clears the undo history even when the text is the
    // same, which would disturb typing in the middle of a code.
    if (m_code->text() != m_model->scannedCode())
        m_code->setText(m_model->scannedCode());
    m_lookup->setEnabled(m_model->canLookup());

    using SearchState = QuickInventoryAddModel::SearchState;
    const SearchState state = m_model->searchState();
    m_resultArea->setVisible(m_model->showsResultArea());
    // Both conditions are needed: a Found state without an item shows neither card.
    m_found->setVisible(state == SearchState::Found && m_model->matchedItem());
    m_newItem->setVisible(state == SearchState::NotFound);
    // isVisibleTo() asks whether the card would show inside the result area, so it also works
    // while the sheet is still hidden, as in the constructor's call; isVisible() would be false
    // then.
    if (m_found->isVisibleTo(m_resultArea))
        m_found->refresh();
    if (m_newItem->isVisibleTo(m_resultArea))
        m_newItem->refresh();

    const std::optional<QString>& message = m_model->statusMessage();
    m_banner->setVisible(message.has_value());
    m_bannerText->setText(message.value_or(QString()));
}
