#pragma once

#include "Views/Shared/FileDialogs.h"

#include <QStringList>

// Answers every panel the way a test tells it: with a path, or with cancel
// when `answer` is none. Records what the screens asked for.
class AnsweringFileDialogs : public FileDialogs {
public:
    std::optional<QString> answer;
    QStringList filtersAsked;
    QStringList suggestedNames;

    std::optional<QString> chooseFileToOpen(QWidget*, const QString&, const QString& nameFilter) override
    {
        filtersAsked.append(nameFilter);
        return answer;
    }

    std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString& suggestedName,
                                            const QString& nameFilter) override
    {
        filtersAsked.append(nameFilter);
        suggestedNames.append(suggestedName);
        return answer;
    }

    std::optional<QString> chooseFolder(QWidget*, const QString&) override
    {
        filtersAsked.append(QString());
        return answer;
    }
};
