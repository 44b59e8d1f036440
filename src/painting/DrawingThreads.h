// The drawing threads: a large picture's work shared among the processor's cores.
#pragma once

#include <functional>

namespace vantrel {

// Runs work(0) to work(parts - 1), each once, on the drawing threads and the calling thread, and
// returns when every part has run. Parts run in any order and side by side: each may touch only
// what is its own. A part that throws stops the parts not yet begun; once the others have stopped,
// the first exception is thrown on. Any thread may call it, but never a part: a part waiting for
// parts of its own could wait for the drawing threads that wait for it.
void RunParts(int parts, const std::function<void(int)>& work);

} // namespace vantrel
