#include "platform/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedLeagueMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 64 MB come from the heap, and up to 128 MB of free heap stays mapped.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
