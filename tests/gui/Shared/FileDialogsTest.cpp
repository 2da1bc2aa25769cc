/*
 * Checks how file and folder panels pick the folder they start in and remember it for each kind of
 * file. The fixture points HOME at a temporary folder and clears the remembered folders around
 * each test. Real panels are opened; since those calls block, answerNextPanel must be called
 * first, so that its timer fires inside the panel's event loop and chooses or cancels. The tests
 * then compare the folder shown, the path returned and the folder remembered.
 */
#include "Views/Shared/CSVFileExchange.h"
#include "Views/Shared/FileDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using Kind = FileDialogs::FileKind;

// Drives the clearing of remembered folders. A new kind has to be added here, or its folder would
// carry over from one test to the next.
constexpr Kind kKinds[] = {Kind::CSV, Kind::PDF, Kind::Picture, Kind::Other};

// Answers the next file panel from inside its own event loop: notes the
// folder it shows, then chooses `file`, or cancels when there is none.
void answerNextPanel(QString* shownFolder, const std::optional<QString>& file)
{
    // The panel may not be up after 10 ms, or another widget may be the modal one. In both cases
    // the function sets itself up again and keeps trying. The string behind shownFolder must live
    // until then.
    QTimer::singleShot(10, [shownFolder, file] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!panel) {
            answerNextPanel(shownFolder, file);
            return;
        }
        *shownFolder = panel->directory().canonicalPath();
        if (file) {
            panel->selectFile(*file);
            // As the panel's own button does; QFileDialog keeps its override protected.
            static_cast<QDialog*>(panel)->accept();
        } else {
            panel->reject();
        }
    });
}

// With HOME replaced, the standard folders resolve inside the temporary one, so results do not
// depend on the user's own folders.
class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        forgetFolders();
    }
    void TearDown() override
    {
        forgetFolders();
        qputenv("HOME", m_previousHome);
    }
    static void forgetFolders()
    {
        for (Kind kind : kKinds)
            FileDialogs::lastFolderSetting(kind).remove();
    }
    // Canonical paths resolve symbolic links, so a temporary folder reached by two routes still
    // compares equal. The result is empty for a folder that does not exist, so tests create
    // folders before naming them.
    QString folder(const QString& name) const { return QDir(home.filePath(name)).canonicalPath(); }
    static QString startFolder(Kind kind) { return QDir(FileDialogs::startFolder(kind)).canonicalPath(); }

    QTemporaryDir home;

private:
    QByteArray m_previousHome;
};

}

TEST_F(FileDialogsTest, TheKindIsToldByTheFilterPatternsWhateverItsLabelSays)
{
    // The German label gives the same kind as the built-in CSV filter, because *.csv decides. An
    // unknown pattern or no filter at all falls to Other.
    const std::pair<QString, Kind> cases[] = {
        {CSVFileExchange::csvFilter(), Kind::CSV},
        {u"CSV-Dateien (*.csv)"_s, Kind::CSV},
        {u"PDF documents (*.pdf)"_s, Kind::PDF},
        {FileDialogs::pictureFilter(), Kind::Picture},
        {u"Sauvegardes (*.quenbridge)"_s, Kind::Other},
        {QString(), Kind::Other},
    };
    for (const auto& [filter, kind] : cases)
        EXPECT_EQ(FileDialogs::kindOf(filter), kind) << filter.toStdString();
    EXPECT_NE(FileDialogs::lastFolderSetting(Kind::CSV).key(), FileDialogs::lastFolderSetting(Kind::PDF).key());
}

TEST_F(FileDialogsTest, APanelStartsInTheLastFolderOfItsKindElseTheUsersOwnFolderNeverTheWorkingOne)
{
    EXPECT_EQ(startFolder(Kind::CSV), folder(u"."_s)) << "without a Documents folder, the home folder";
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"Documents"_s)));
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"Pictures"_s)));
    EXPECT_EQ(startFolder(Kind::CSV), folder(u"Documents"_s));
    EXPECT_EQ(startFolder(Kind::Picture), folder(u"Pictures"_s));

    // A real save panel: it opens in Documents and remembers where the file went.
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"exports"_s)));
    // The file itself is not created; choosing its path is enough for the exports folder to be
    // remembered.
    const QString target = folder(u"exports"_s) + u"/production_export.csv"_s;
    QString shown;
    answerNextPanel(&shown, target);
    const std::optional<QString> chosen = FileDialogs::shared().chooseFileToSave(
        nullptr, QString(), u"production_export.csv"_s, CSVFileExchange::csvFilter());
    EXPECT_EQ(shown, folder(u"Documents"_s));
    EXPECT_EQ(chosen, target);
    EXPECT_EQ(QDir(FileDialogs::lastFolderSetting(Kind::CSV).value()).canonicalPath(), folder(u"exports"_s));

    // The next CSV panel, an open one, starts there; other kinds keep their own.
    answerNextPanel(&shown, std::nullopt);
    // Cancelling gives no path, which is distinct from an empty one.
    EXPECT_EQ(FileDialogs::shared().chooseFileToOpen(nullptr, QString(), CSVFileExchange::csvFilter()), std::nullopt);
    EXPECT_EQ(shown, folder(u"exports"_s));
    EXPECT_EQ(startFolder(Kind::PDF), folder(u"Documents"_s));

    // A remembered folder that is gone is passed over.
    ASSERT_TRUE(QDir(home.filePath(u"exports"_s)).removeRecursively());
    // The setting still names exports, but as the folder no longer exists the default for the kind
    // is used.
    EXPECT_EQ(startFolder(Kind::CSV), folder(u"Documents"_s));
}

TEST_F(FileDialogsTest, AFolderPanelGivesTheChosenFolderAndNextOpensBesideIt)
{
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"Documents/Backups"_s)));
    QString shown;
    answerNextPanel(&shown, folder(u"Documents/Backups"_s));
    const std::optional<QString> chosen = FileDialogs::shared().chooseFolder(nullptr, u"Choose Backup Folder"_s);
    EXPECT_EQ(shown, folder(u"Documents"_s));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QDir(*chosen).canonicalPath(), folder(u"Documents/Backups"_s));

    // If the chosen folder itself had been remembered as the start, this panel would show
    // Documents/Backups.
    answerNextPanel(&shown, std::nullopt);
    EXPECT_EQ(FileDialogs::shared().chooseFolder(nullptr, QString()), std::nullopt);
    EXPECT_EQ(shown, folder(u"Documents"_s)) << "the chosen folder's parent, so the folder shows";
}
