// Starts as the application does, then says whether it started again and
// what a child process of it finds in its environment.
#include "Platform/HugePageHeap.h"

#include <cstdio>
#include <cstdlib>

int main(int, char** argv)
{
    const bool startedAgain = HugePageHeap::startAgainWithHugePagesIfUseful(argv);
    std::printf("startedAgain=%d\n", startedAgain ? 1 : 0);
    std::fflush(stdout);
    return std::system("printf 'child=%s|%s\\n' \"${GLIBC_TUNABLES-(unset)}\" "
                       "\"${QUENBRIDGE_CALLER_GLIBC_TUNABLES-(none)}\"");
}
