#include "Services/KeychainService.h"

KeychainService& KeychainService::shared()
{
    static KeychainService instance;
    return instance;
}
