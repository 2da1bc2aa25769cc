#include "Services/PrintServerService.h"

PrintServerService& PrintServerService::shared()
{
    static PrintServerService instance;
    return instance;
}

void PrintServerService::start()
{
    // Discovery, the stored servers and the retry loop come with the print
    // services; until then there is no server to reach and nothing to start.
}
