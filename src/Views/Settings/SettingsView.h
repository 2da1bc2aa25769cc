#pragma once

#include <QWidget>

class ModelContext;
class QListWidget;
class QVBoxLayout;

// The Settings area: the list of sections beside the chosen section's
// screen, shown in place. Choosing a section builds its screen anew, so a
// screen always starts from what is stored. With no section chosen the
// content side shows a hint.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kListWidth = 220;

    explicit SettingsView(ModelContext& context, QWidget* parent = nullptr);

    void selectSection(const QString& id);
    void clearSelection();
    // Empty while no section is chosen.
    QString selectedSectionId() const { return m_selectedId; }
    QWidget* currentScreen() const { return m_screen; }
    QListWidget* sectionList() const { return m_list; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void onSelectionChanged();
    void showScreen(QWidget* screen);
    QWidget* buildHint();
    void retranslate();
    void restyleList();

    ModelContext& m_context;
    QListWidget* m_list;
    QVBoxLayout* m_content;
    QWidget* m_screen = nullptr;
    QString m_selectedId;
};
