#pragma once
// The lattice record and its routines: reciprocal vectors, cell parameters,
// lengths, angles and folding of points into the home cell.
#include <array>

namespace quorvel {

using Vec3 = std::array<float, 3>;
// cell[v][c]: component c of vector v, so one vector's components are contiguous.
using Cell = std::array<Vec3, 3>;

struct Lattice {
  Cell cellvec{};  // bohr
  Cell recvec{};   // 1/bohr, the dual basis (no factor 2 pi)
  int ndim = 0;    // 0 for a molecule, 3 once a cell is read
};

// Reciprocal vectors of `cell` into `rec` and the (absolute) cell volume.
void recip(const Cell& cell, Cell& rec, float& volume);
// a, b, c (times factor), volume (times factor cubed), alpha, beta, gamma.
void abc(std::array<float, 7>& params, const Cell& cell, float factor, float volume);
float vecnorm(const Vec3& v);
float angle(const Vec3& u, const Vec3& v);
// Fold `point` into the home cell and hand back its reduced fractional
// coordinates. Does nothing (and leaves `fractional` alone) when ndim <= 0.
void redresa(const Lattice& xtal, Vec3& point, Vec3& fractional);
void redresb(const Lattice& xtal, Vec3& point);
// True when the reciprocal vectors that `recip` gave for a cell, and its
// volume, are finite and the volume is not zero: only then does folding give
// real points. Coplanar vectors (volume 0) or vectors so long that their
// products overflow fail.
bool cellIsUsable(const Lattice& xtal, float volume);

}  // namespace quorvel
