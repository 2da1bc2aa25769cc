#include "Services/Labels/BarcodeGenerator.h"

#include "Platform/Graphemes.h"
#include "Platform/SecureRandom.h"

namespace BarcodeGenerator {

QString generate(const QString& itemName)
{
    return Graphemes::leading(itemName, 3).toUpper() + u'-' + SecureRandom::digits(8);
}

}
