#pragma once

#include <QString>

// The business profile's texts as the user edits them on screen; written to
// the record only by "Save".
struct BusinessProfileForm {
    QString businessName;
    QString dbaName;
    bool useDBA = false;
    QString address;
    QString phone;
    QString email;
    QString website;
};
