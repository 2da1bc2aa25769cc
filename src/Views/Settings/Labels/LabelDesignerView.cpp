#include "Views/Settings/Labels/LabelDesignerView.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Labels/LabelCanvasView.h"
#include "Views/Settings/Labels/LabelDesignerInspector.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerTexts.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/SheetTopRow.h"
#include "Views/Shared/SurfaceBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCanvasColumnMinimumWidth = 400;
constexpr int kSizePickerMaximumWidth = 300;
constexpr int kProductionInfoWidth = 260;
constexpr QSize kDesignerMinimumSize(800, 500);
constexpr QSize kDesignerPreferredSize(1080, 700);

QFont designerCaptionFont()
{
    return AppTheme::font(AppTheme::TextStyle::Caption);
}

}

LabelDesignerView::LabelDesignerView(QBLabelDesign& design, ToastManager& toasts, FileDialogs& dialogs,
                                     QWidget* parent)
    : QWidget(parent), m_model(new LabelDesignerModel(design, toasts, this)), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("labelDesigner"));
    setMinimumSize(kDesignerMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QWidget(this);
    top->setLayout(buildTopRow());
    layout->addWidget(top);
    layout->addWidget(new Divider(this));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->setContentsMargins(16, 16, 16, 16);
    canvasColumn->setSpacing(12);
    canvasColumn->addLayout(buildTopBar());
    m_canvas = new LabelCanvasView(*m_model, this);
    canvasColumn->addWidget(new LabelCanvasWell(m_canvas, this), 1);
    auto* canvasArea = new QWidget(this);
    canvasArea->setMinimumWidth(kCanvasColumnMinimumWidth);
    canvasArea->setLayout(canvasColumn);
    columns->addWidget(canvasArea, 1);

    auto* side = new SurfaceBox(this);
    side->setObjectName(QStringLiteral("labelDesignerSide"));
    side->setFixedWidth(kSideColumnWidth);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(0);
    sideColumn->addWidget(buildPalette());
    sideColumn->addWidget(new Divider(side));
    sideColumn->addWidget(buildInspectorPane(), 1);
    columns->addWidget(side);
    layout->addLayout(columns, 1);

    connect(m_model, &LabelDesignerModel::designChanged, this, &LabelDesignerView::refreshDesign);
    connect(m_model, &LabelDesignerModel::templatesChanged, this, &LabelDesignerView::refreshSizes);
    connect(m_model, &LabelDesignerModel::selectionChanged, this, &LabelDesignerView::refreshInspectorPane);
    connect(m_model, &LabelDesignerModel::elementsChanged, this, &LabelDesignerView::refreshInspectorPane);
    refreshDesign();
    refreshInspectorPane();
}

QDialog* LabelDesignerView::open(QWidget* parent, QBLabelDesign& design)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("labelDesignerSheet"));
    auto* designer = new LabelDesignerView(design, ToastManager::shared(), FileDialogs::shared(), sheet);
    designer->setDismiss([sheet] { sheet->close(); });
    if (parent) {
        const QSize room = parent->window()->size() - QSize(40, 40);
        sheet->resize(kDesignerPreferredSize.boundedTo(room).expandedTo(kDesignerMinimumSize));
    }
    FormSheet::present(sheet, designer, designer->model().title());
    return sheet;
}

QLayout* LabelDesignerView::buildTopRow()
{
    m_close = new QPushButton(tr("Close"), this);
    m_close->setAutoDefault(false);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setAutoDefault(false);
    ProminentButtonStyle::apply(m_save);
    m_title = SheetTopRow::title(QString(), this);
    m_title->setObjectName(QStringLiteral("labelDesignerTitle"));
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (m_dismiss)
            m_dismiss();
    });
    connect(m_save, &QPushButton::clicked, m_model, &LabelDesignerModel::save);
    QHBoxLayout* row = SheetTopRow::make(m_close, m_title, m_save);
    row->setContentsMargins(12, 8, 12, 8);
    return row;
}

QLayout* LabelDesignerView::buildTopBar()
{
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Label Size"), this));
    m_sizePicker = new QComboBox(this);
    m_sizePicker->setObjectName(QStringLiteral("labelSizePicker"));
    m_sizePicker->setAccessibleName(tr("Label Size"));
    m_sizePicker->setMaximumWidth(kSizePickerMaximumWidth);
    m_sizePicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_sizePicker, &QComboBox::activated, this,
            [this] { m_model->chooseTemplate(RecordPicker::chosen<QBLabelTemplate>(m_sizePicker)); });
    bar->addWidget(m_sizePicker, 1);
    bar->addStretch(1);

    auto* production = new QHBoxLayout;
    production->setSpacing(4);
    m_production = new QCheckBox(tr("Production"), this);
    m_production->setObjectName(QStringLiteral("productionSwitch"));
    m_production->setFont(designerCaptionFont());
    connect(m_production, &QCheckBox::clicked, m_model, &LabelDesignerModel::setProductionLabel);
    production->addWidget(m_production);
    m_info = new QToolButton(this);
    m_info->setObjectName(QStringLiteral("productionInfoButton"));
    m_info->setAutoRaise(true);
    m_info->setAccessibleName(tr("About production labels"));
    m_info->setIcon(SymbolImage::icon(QStringLiteral("info.circle"), AppTheme::textTertiary().current()));
    connect(m_info, &QToolButton::clicked, this, &LabelDesignerView::toggleProductionInfo);
    production->addWidget(m_info);
    bar->addLayout(production);

    m_sizeText = ThemedLabel::make(QString(), AppTheme::monoCaption(), ThemedText::Level::Tertiary, this);
    m_sizeText->setObjectName(QStringLiteral("labelSizeText"));
    bar->addWidget(m_sizeText);
    return bar;
}

QWidget* LabelDesignerView::buildPalette()
{
    auto* palette = new QWidget(this);
    palette->setObjectName(QStringLiteral("elementPalette"));
    auto* column = new QVBoxLayout(palette);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::panelHeader(tr("ELEMENTS"), palette));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Tiles at least 80 points wide: two to a row in the side column.
    constexpr int kTilesPerRow = 2;
    const QColor ink = AppTheme::textSecondary().current();
    const QString tileRules = QStringLiteral("QToolButton { background: %1; border: none; border-radius: 4px;"
                                             " padding: 8px; color: %2; }")
                                  .arg(AppTheme::surfaceElevated().current().name(), ink.name());
    for (const LabelElementType type : kLabelElementTypes.allCases()) {
        auto* tile = new QToolButton(palette);
        tile->setObjectName(QStringLiteral("paletteTile"));
        tile->setText(LabelDesignerTexts::elementTypeName(type));
        tile->setIcon(SymbolImage::icon(LabelDesignerTexts::elementTypeIcon(type), ink));
        tile->setIconSize(QSize(20, 20));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setFont(AppTheme::font(AppTheme::TextStyle::Caption2));
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tile->setStyleSheet(tileRules);
        connect(tile, &QToolButton::clicked, this, [this, type] { addElement(type); });
        const int at = int(m_tiles.size());
        grid->addWidget(tile, at / kTilesPerRow, at % kTilesPerRow);
        m_tiles.append(tile);
    }
    column->addLayout(grid);
    return palette;
}

QWidget* LabelDesignerView::buildInspectorPane()
{
    m_inspectorPages = new QStackedWidget(this);
    m_hint = new QWidget(m_inspectorPages);
    auto* hintColumn = new QVBoxLayout(m_hint);
    hintColumn->addStretch(1);
    QLabel* hint = ThemedLabel::make(tr("Select an element to edit its properties"), designerCaptionFont(),
                                     ThemedText::Level::Tertiary, m_hint);
    hint->setObjectName(QStringLiteral("inspectorHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hintColumn->addWidget(hint);
    hintColumn->addStretch(1);
    m_inspectorPages->addWidget(m_hint);

    auto* scroll = new QScrollArea(m_inspectorPages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inspector = new LabelDesignerInspector(*m_model, scroll);
    scroll->setWidget(m_inspector);
    // The side column's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    m_inspector->setAutoFillBackground(false);
    m_inspectorPages->addWidget(scroll);
    return m_inspectorPages;
}

QWidget* LabelDesignerView::inspectorPane() const
{
    return m_inspectorPages->currentIndex() == 0 ? m_hint : m_inspector;
}

QToolButton* LabelDesignerView::paletteTile(LabelElementType type) const
{
    return m_tiles.value(kLabelElementTypes.allCases().indexOf(type));
}

void LabelDesignerView::addElement(LabelElementType type)
{
    if (type == LabelElementType::Image)
        importImage();
    else
        m_model->addElement(type);
}

void LabelDesignerView::importImage()
{
    const std::optional<FileDialogs::ChosenFile> chosen =
        m_dialogs.choosePictureFile(window(), tr("Select an image for the label"));
    if (chosen)
        m_model->insertImageElement(LabelDesignerModel::imageName(chosen->path), chosen->bytes);
}

void LabelDesignerView::toggleProductionInfo()
{
    if (m_productionInfo) {
        m_productionInfo->close();
        return;
    }
    auto* info = new QFrame(this, Qt::Popup);
    info->setObjectName(QStringLiteral("productionInfo"));
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(info);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Production Label"), AppTheme::font(AppTheme::TextStyle::Headline),
                                        ThemedText::Level::Primary, info));
    QStringList texts{tr("When enabled, this label is intended for manufacturing and serialized unit printing. "
                         "Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) "
                         "will be shown.")};
    if (m_model->design().isDualLabel()) {
        texts.append(tr("This label size (30333) automatically prints two identical copies stacked on a single "
                        "1\" \u00d7 0.5\" label."));
    }
    for (const QString& text : texts) {
        QLabel* label = ThemedLabel::make(text, designerCaptionFont(), ThemedText::Level::Secondary, info);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    info->setFixedWidth(kProductionInfoWidth);
    info->adjustSize();
    info->move(m_info->mapToGlobal(QPoint(m_info->width() / 2 - kProductionInfoWidth / 2, m_info->height())));
    m_productionInfo = info;
    info->show();
}

void LabelDesignerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window coming back from being minimised is no new showing.
    if (!event->spontaneous())
        m_model->loadElements();
}

void LabelDesignerView::refreshDesign()
{
    const QBLabelDesign& design = m_model->design();
    m_title->setText(m_model->title());
    if (QWidget* sheet = window(); sheet != this && qobject_cast<QDialog*>(sheet))
        sheet->setWindowTitle(m_model->title());
    m_production->setChecked(design.isProductionLabel());
    m_sizeText->setText(LabelCanvasGeometry::sizeText(m_model->canvas()));
    refreshSizes();
}

void LabelDesignerView::refreshSizes()
{
    RecordPicker::Entries entries{{tr("No template"), RecordPicker::valueOf(nullptr)}};
    for (const QBLabelTemplate* labelSize : m_model->templates())
        entries.append({LabelDesignerTexts::sizeChoice(*labelSize), RecordPicker::valueOf(labelSize)});
    RecordPicker::sync(m_sizePicker, entries, RecordPicker::valueOf(m_model->design().labelTemplate()));
}

void LabelDesignerView::refreshInspectorPane()
{
    m_inspectorPages->setCurrentIndex(m_model->selectedIndex() < 0 ? 0 : 1);
}
