/*
 * Builds a scrolling form over a profile model and moves values between the two at set moments.
 * The first show event loads the model and copies its form into the fields; the fields then hold
 * the edits until the save button copies them back and asks the model to save. The logo takes its
 * own path: choosing or removing a picture goes straight to the model, whose logoChanged signal
 * redraws the preview. The widget pointers are filled by the build methods that the constructor
 * runs, and showForm, readForm and refreshLogo rely on that.
 */
#include "Views/Settings/BusinessSettingsView.h"

#include "Platform/PictureDecoder.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* captionLabel(const QString& text, QWidget* parent, AppTheme::TextStyle style = AppTheme::TextStyle::Caption)
{
    QLabel* label = ThemedLabel::make(text, AppTheme::font(style), ThemedText::Level::Tertiary, parent);
    label->setWordWrap(true);
    return label;
}

// The logo scaled to fit the preview box, keeping its aspect ratio, corners rounded 8.
QPixmap previewOf(const QImage& logo, const QSize& box, qreal ratio)
{
    // The box counts device-independent pixels, so it is multiplied by the screen ratio first. At
    // ratio 2 a square logo in a 120x80 box is fitted into 240x160 and becomes 160x160 pixels,
    // shown as 80x80. A logo smaller than the box is enlarged in the same way.
    const QImage scaled = logo.scaled(box * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap(scaled.size());
    // A new QPixmap holds undefined pixels; without the fill, the corners cut off by the clip path
    // would show them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(pixmap.rect()), 8 * ratio, 8 * ratio);
    painter.setClipPath(rounded);
    painter.drawImage(0, 0, scaled);
    painter.end();
    // Set last, so that the drawing above counts in device pixels. A painter opened on a pixmap
    // that already had the ratio would scale the radius and the image by it once more.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}

// Only builds and connects widgets. Loading is left to the first show event, so the fields stay
// blank until then.
BusinessSettingsView::BusinessSettingsView(ModelContext& context, ToastManager& toasts, FileDialogs& dialogs,
                                           QWidget* parent)
    : QWidget(parent)
    , m_model(context, toasts)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("businessSettings"));
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(16);
    stack->addWidget(captionLabel(tr("This information appears on printed labels and reports."), content));
    stack->addWidget(buildLogoCard());
    stack->addWidget(buildInfoForm());

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    auto* save = new QPushButton(tr("Save"), content);
    save->setObjectName(QStringLiteral("saveButton"));
    ProminentButtonStyle::apply(save);
    // The form has to be read first: save() takes no arguments and works on what the model holds,
    // which without readForm() would lack the latest edits.
    connect(save, &QPushButton::clicked, this, [this] {
        readForm();
        m_model.save();
    });
    saveRow->addWidget(save);
    stack->addLayout(saveRow);
    stack->addStretch();

    ScrollingPage::wrap(this, content);

    // The preview labels and the remove button exist by now, and refreshLogo uses them without a
    // null check.
    connect(&m_model, &BusinessSettingsModel::logoChanged, this, &BusinessSettingsView::refreshLogo);
}

QWidget* BusinessSettingsView::buildLogoCard()
{
    auto* card = new QWidget;
    auto* rows = new QVBoxLayout(card);
    rows->setSpacing(12);
    QLabel* heading = captionLabel(tr("LOGO"), card, AppTheme::TextStyle::Caption2);
    // Starts from the label's own font, so the caption style stays and only the spacing between
    // letters grows by one pixel.
    QFont spaced = heading->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    heading->setFont(spaced);
    rows->addWidget(heading);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(buildPreview());

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    auto* choose = new QPushButton(tr("Choose Logo"), card);
    choose->setObjectName(QStringLiteral("chooseLogoButton"));
    connect(choose, &QPushButton::clicked, this, &BusinessSettingsView::chooseLogo);
    m_removeLogo = new QPushButton(tr("Remove Logo"), card);
    m_removeLogo->setObjectName(QStringLiteral("removeLogoButton"));
    m_removeLogo->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; }").arg(StyleProperty::colorText(AppTheme::danger())));
    // Runs in the model without passing through this view; the preview and this button change only
    // when logoChanged arrives.
    connect(m_removeLogo, &QPushButton::clicked, &m_model, &BusinessSettingsModel::removeLogo);
    buttons->addWidget(choose, 0, Qt::AlignLeft);
    buttons->addWidget(m_removeLogo, 0, Qt::AlignLeft);
    buttons->addStretch();
    row->addLayout(buttons);
    row->addStretch();
    rows->addLayout(row);
    CardStyle::apply(card);
    return card;
}

// Puts the picture and the placeholder into one box of fixed size. refreshLogo shows one and hides
// the other, and since a hidden widget takes no room in a layout, the visible one gets the whole
// box.
QWidget* BusinessSettingsView::buildPreview()
{
    auto* box = new QWidget;
    box->setFixedSize(kPreviewSize);
    auto* layers = new QVBoxLayout(box);
    layers->setContentsMargins(0, 0, 0, 0);
    m_logoImage = new QLabel(box);
    m_logoImage->setObjectName(QStringLiteral("logoPreview"));
    m_logoImage->setAlignment(Qt::AlignCenter);
    layers->addWidget(m_logoImage);

    m_noLogo = new QWidget(box);
    m_noLogo->setObjectName(QStringLiteral("noLogoPlaceholder"));
    m_noLogo->setAttribute(Qt::WA_StyledBackground, true);
    auto* placeholder = new QVBoxLayout(m_noLogo);
    placeholder->setSpacing(4);
    placeholder->addStretch();
    m_noLogoSymbol = new QLabel(m_noLogo);
    placeholder->addWidget(m_noLogoSymbol, 0, Qt::AlignHCenter);
    placeholder->addWidget(captionLabel(tr("No Logo"), m_noLogo, AppTheme::TextStyle::Caption2), 0, Qt::AlignHCenter);
    placeholder->addStretch();
    layers->addWidget(m_noLogo);
    restylePlaceholder();
    return box;
}

// The colours are resolved for the widget's present look and then fixed in the style sheet and in
// the drawn symbol. Neither follows a later theme change by itself, which is why changeEvent runs
// this again.
void BusinessSettingsView::restylePlaceholder()
{
    // The selector matches the object name set in buildPreview and keeps the border off the labels
    // inside, which would inherit a rule written without a selector.
    m_noLogo->setStyleSheet(QStringLiteral("#noLogoPlaceholder { background-color: %1; border: 1px solid %2; "
                                           "border-radius: 8px; }")
                                .arg(StyleProperty::colorText(AppTheme::surfaceElevated().resolved(*this)),
                                     StyleProperty::colorText(AppTheme::border().resolved(*this))));
    // Takes the height of the title font, so the symbol grows and shrinks with the text style.
    const int symbolSize = QFontMetrics(AppTheme::font(AppTheme::TextStyle::Title2)).height();
    m_noLogoSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("photo"), AppTheme::textTertiary().resolved(*this),
                                                  symbolSize, devicePixelRatioF()));
}

void BusinessSettingsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        restylePlaceholder();
    QWidget::changeEvent(event);
}

QWidget* BusinessSettingsView::buildInfoForm()
{
    auto* group = new QGroupBox(tr("Business Info"));
    auto* form = new QFormLayout(group);
    const auto field = [group](const char* name) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    m_businessName = field("businessNameField");
    m_dbaName = field("dbaNameField");
    m_useDBA = new QCheckBox(tr("Use DBA as dealer name"), group);
    m_useDBA->setObjectName(QStringLiteral("useDBAToggle"));
    m_address = new QPlainTextEdit(group);
    m_address->setObjectName(QStringLiteral("addressField"));
    // Tab moves on to the phone field instead of putting a tab character into the address.
    m_address->setTabChangesFocus(true);
    // Keeps the address box between two and four lines tall, with 12 pixels to spare: a line
    // spacing of 16 gives 44 to 76 pixels.
    const int line = m_address->fontMetrics().lineSpacing();
    m_address->setMinimumHeight(2 * line + 12);
    m_address->setMaximumHeight(4 * line + 12);
    m_phone = field("phoneField");
    m_email = field("emailField");
    m_website = field("websiteField");

    form->addRow(tr("Business Name"), m_businessName);
    form->addRow(tr("DBA (Doing Business As)"), m_dbaName);
    // A row added as a single widget spans both the label and the field column.
    form->addRow(m_useDBA);
    form->addRow(captionLabel(
        tr("When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer"), group));
    form->addRow(tr("Address"), m_address);
    form->addRow(tr("Phone"), m_phone);
    form->addRow(tr("Email"), m_email);
    form->addRow(tr("Website"), m_website);
    return group;
}

// A show event can come more than once, for example after the window was minimised. The
// hasLoaded() check keeps those later ones from replacing typed but unsaved text with the model's
// form.
void BusinessSettingsView::showEvent(QShowEvent* event)
{
    if (!m_model.hasLoaded()) {
        m_model.load();
        showForm();
        refreshLogo();
    }
    QWidget::showEvent(event);
}

// The reverse of readForm. Both must cover the same seven values: one missing here would show
// blank and then be saved blank, one missing there would lose its edits.
void BusinessSettingsView::showForm()
{
    const BusinessProfileForm& form = m_model.form();
    m_businessName->setText(form.businessName);
    m_dbaName->setText(form.dbaName);
    m_useDBA->setChecked(form.useDBA);
    m_address->setPlainText(form.address);
    m_phone->setText(form.phone);
    m_email->setText(form.email);
    m_website->setText(form.website);
}

// Writes through the reference into the model's own form. The texts are taken as typed, without
// trimming or checking.
void BusinessSettingsView::readForm()
{
    BusinessProfileForm& form = m_model.form();
    form.businessName = m_businessName->text();
    form.dbaName = m_dbaName->text();
    form.useDBA = m_useDBA->isChecked();
    form.address = m_address->toPlainText();
    form.phone = m_phone->text();
    form.email = m_email->text();
    form.website = m_website->text();
}

// The button and the preview follow different tests: the button needs stored bytes, the picture
// needs bytes that decode. A logo that cannot be decoded therefore shows the placeholder but can
// still be removed.
void BusinessSettingsView::refreshLogo()
{
    const std::optional<QByteArray> logo = m_model.logoData();
    m_removeLogo->setVisible(logo.has_value());
    const std::optional<QImage> image = logo ? PictureDecoder::decode(*logo) : std::nullopt;
    m_logoImage->setVisible(image.has_value());
    m_noLogo->setVisible(!image);
    if (image)
        m_logoImage->setPixmap(previewOf(*image, kPreviewSize, devicePixelRatioF()));
}

// An empty result leaves the present logo alone. The preview is not touched here, as it follows
// logoChanged.
void BusinessSettingsView::chooseLogo()
{
    if (const std::optional<QByteArray> chosen = m_dialogs.choosePicture(this, tr("Choose Logo")))
        m_model.setLogo(*chosen);
}
