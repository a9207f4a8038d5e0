// Compiled, not run, by two tests: with a valid layout string it builds; with
// a typo in the string the build fails, because every layout of the program
// is parsed at compile time.
#include "text/layout.hpp"

#ifdef QUORVEL_LAYOUT_TYPO
constexpr quorvel::Layout kRecord("(a,3f10.3,i)");
#else
constexpr quorvel::Layout kRecord("(a,3f10.3,i5)");
#endif
