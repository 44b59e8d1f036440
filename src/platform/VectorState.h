// The processor's vector state at the entry of the geometry.
//
// The GUI libraries use 256- and 512-bit vector code and return with the upper halves of the
// vector registers still in use. The program itself is built for every x86-64 processor, so
// its arithmetic is plain SSE; on processors that track those upper halves, every SSE
// instruction then waits on them and the geometry runs several times slower than it does
// headless. Each public computation of the core clears that state first.
#pragma once

namespace vantrel {

// Marks the upper halves of the vector registers unused (VZEROUPPER) on a processor and
// system that have AVX; does nothing elsewhere. Costs a few cycles.
void ClearVectorUpperState();

} // namespace vantrel
