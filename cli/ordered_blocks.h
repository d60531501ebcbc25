// Numbered blocks of work turned into text on two cores and written to
// standard output in their order, in constant memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace varnolt::cli {

/// Blocks made but not yet written, at the most: memory stays flat however
/// many blocks there are.
inline constexpr int kBlocksInFlight = 8;

/// Appends the text of block `index` to `out`. Each thread owns one, so it
/// may keep state from block to block.
using BlockWork = std::function<void(long long index, std::string& out)>;

/// Writes `head`, then the text of blocks 0 to `count` − 1, in order, to
/// standard output. Blocks are made on persistent worker threads, each
/// equipped by a call of `makeWork` on it (after setting up its
/// floating-point environment); a single block is made on the calling thread. When a block's work
/// throws, the text it appended before the throw is written and the exception
/// is rethrown here; nothing of a later block is written. Returns the exit
/// status: a closed output pipe ends it quietly and a failed write with a
/// message, without waiting for the blocks still to come.
int WriteBlocksInOrder(std::string_view head, long long count,
                       const std::function<BlockWork()>& makeWork);

}  // namespace varnolt::cli
