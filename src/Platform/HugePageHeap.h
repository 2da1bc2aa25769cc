#pragma once

#include <optional>
#include <string>
#include <string_view>

// A restore or export of a whole shop touches more than a gigabyte of fresh
// heap. In 4 KB pages the kernel is entered for every one of them, which on a
// virtual machine can cost as much as the work itself; in 2 MB pages a
// five-hundredth of that. glibc's malloc asks for transparent huge pages only
// when told so before the program starts (GLIBC_TUNABLES), so the program
// starts itself once more with that set.
namespace HugePageHeap {

// The GLIBC_TUNABLES to start again with, or nothing when a new start would
// not help: the kernel gives huge pages only on request ("[madvise]" in its
// setting), the user has already chosen for the heap, or another allocator is
// preloaded (a memory checker, a profiler).
std::optional<std::string> tunablesToStartWith(std::string_view currentTunables, std::string_view kernelSetting,
                                               std::string_view preloaded);

// Call first in main(). Returns when nothing is to be done or the new start
// fails, in which case the program goes on with the heap it has.
void startAgainWithHugePagesIfUseful(char** argv);

}
