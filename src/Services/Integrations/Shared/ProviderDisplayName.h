#pragma once

#include <QString>
#include <QStringView>

// How a provider key ("google", "square", "shopify") reads in results and
// progress labels: each word with a capital initial and the rest lower case
// ("Google", "Square push...").
QString providerDisplayName(QStringView provider);
