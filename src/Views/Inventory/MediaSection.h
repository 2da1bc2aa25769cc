#pragma once

#include <QByteArray>
#include <QGroupBox>

#include <optional>

class InventoryFormModel;
class QLabel;
class QPushButton;

// The item form's "Image": the item's one picture at most 200 wide with
// "Remove Image" while it decodes, and "Choose Image", which scales a
// picture wider than 800 down as it is chosen.
class MediaSection : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 200;

    explicit MediaSection(InventoryFormModel& model, QWidget* parent = nullptr);

    void chooseImage();

private:
    void refresh();

    InventoryFormModel& m_model;
    QWidget* m_pictureRow;
    QLabel* m_picture;
    QPushButton* m_remove;
    std::optional<QByteArray> m_shown;
    bool m_drawn = false;
};
