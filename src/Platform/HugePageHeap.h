#pragma once

#include <optional>
#include <string>
#include <string_view>

// A restore or export of a whole shop touches more than a gigabyte of fresh
// heap. In 4 KB pages the kernel is entered for every one of them and the
// processor's address cache misses all the time, which on a virtual machine
// costs a third of a 100,000-item restore; in 2 MB pages next to nothing.
// glibc's malloc asks for transparent huge pages only when told so before
// the program starts (GLIBC_TUNABLES), so the program starts itself once
// more with that set, and then gives the caller's own setting back to the
// environment its children inherit.
namespace HugePageHeap {

// What the start is made of, as read from the process and its environment.
struct Launch {
    // GLIBC_TUNABLES as the caller set it, or none when unset.
    std::optional<std::string_view> tunables;
    // /sys/kernel/mm/transparent_hugepage/enabled.
    std::string_view kernelSetting;
    std::string_view preloaded;
    // Whether the kernel started this program file through its loader, so
    // that /proc/self/exe is the file holding main(). Started as
    // "ld-linux-x86-64.so.2 ./quenbridge", /proc/self/exe is the loader.
    bool startedAsItsOwnFile = true;
    // A debugger would stop at main() twice.
    bool traced = false;
};

// The GLIBC_TUNABLES to start again with, or nothing when a new start would
// not help or not be the same program: the kernel gives huge pages without
// being asked or never ("[madvise]" is the only setting that needs asking),
// the user has already chosen for the heap, another allocator is preloaded
// (a memory checker, a profiler), the loader was started by hand, or a
// debugger is attached.
std::optional<std::string> tunablesToStartWith(const Launch& launch);

// Call first in main(). Returns when nothing is to be done, when the new
// start fails (the program goes on with the heap it has), or in the second
// start, once the caller's GLIBC_TUNABLES is back; true in that one.
bool startAgainWithHugePagesIfUseful(char** argv);

}
