#pragma once
// The game's heap on the processor's large pages. Between two frames the processor forgets the game's
// memory, caches and address translations alike, so a busy frame pays for every page it touches again. On
// small pages the pieces, nodes and records of one clear lie on hundreds of pages; on large pages (2 MB
// where the system offers them) the whole heap is a handful, and a busy frame pays for its cache lines
// alone. Desktop systems give large pages to memory that asks for them; this asks for the heap's.

#include <cstddef>

namespace engine {

// Room laid ahead of the heap each time it grows, so that what the game allocates next lies in memory that
// asked for large pages. Reserved only: a page is taken from the system when it is first touched.
inline constexpr size_t kHeapRoomAhead = size_t{512} << 20;

// Blocks up to this size come from the heap, on its large pages; larger ones are mapped apart. (Setting the
// room ahead stops the heap from raising its own such bound as it sees large blocks come and go.)
inline constexpr size_t kLargestHeapBlock = size_t{4} << 20;

// Asks that the process's main heap grow by kHeapRoomAhead at a time and that its memory from here on be
// given large pages. Call it first thing in main, while the heap is small and one thread runs: what the
// heap held before stays on small pages. False, changing nothing, where the system gives no large pages.
bool growHeapOnLargePages();

// Whether the system gives large pages to memory that asks for them, or to all memory.
bool largePagesOffered();

}  // namespace engine
