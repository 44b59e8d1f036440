// The drawing threads: a large picture's work shared among the processor's cores.
#pragma once

#include <functional>

namespace vantrel {

// Runs work(0) to work(parts - 1), each once, on the drawing threads and the calling thread, and
// returns when every part has run. Parts run in any order and side by side: each may touch only
// what is its own. The caller runs every part no drawing thread has taken, and waits only for the
// parts under way: never for a drawing thread that has not begun (all busy, or slow to wake on a
// loaded machine). A part that throws stops the parts not yet begun; once the others have
// stopped, the first exception is thrown on. Any thread may call it, but never a part.
void RunParts(int parts, const std::function<void(int)>& work);

} // namespace vantrel
