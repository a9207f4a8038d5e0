#pragma once
// The lattice record and its routines: reciprocal vectors, cell parameters,
// lengths, angles and folding of points into the home cell.
#include <array>
#include <span>

#include "lattice/vec3.hpp"

namespace quorvel {

// Lengths are bohr inside the program; these are the only unit factors.
inline constexpr float kAngstromPerBohr = 0.529177f;
inline constexpr float kPicometrePerBohr = 52.9177f;

// cell[v][c]: component c of vector v, so one vector's components are contiguous.
using Cell = std::array<Vec3, 3>;

struct Lattice {
  Cell cellvec{};  // bohr
  Cell recvec{};   // 1/bohr, the dual basis (no factor 2 pi)
  int ndim = 0;    // 0 for a molecule, 3 once a cell is read
};

// Reciprocal vectors of `cell` into `rec` and the (absolute) cell volume.
void recip(const Cell& cell, Cell& rec, float& volume);
// The lengths of the three cell vectors, the volume and the angles between
// the vectors (alpha between the second and third, beta between the third and
// first, gamma between the first and second), in degrees.
struct CellParameters {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float volume = 0.0f;
  float alpha = 0.0f;
  float beta = 0.0f;
  float gamma = 0.0f;

  // In that order, for the reports that print them as one row.
  std::array<float, 7> row() const { return {a, b, c, volume, alpha, beta, gamma}; }
};
// The parameters of `cell`, lengths times factor and `volume` times factor
// cubed.
CellParameters abc(const Cell& cell, float factor, float volume);
float angle(const Vec3& u, const Vec3& v);
// Fractional coordinates of `point`: its dotFromZero with each reciprocal vector.
Vec3 toFractional(const Vec3& point, const Cell& recvec);
// The point at fractional coordinates `f`: for each component c,
// ((0 + f0 cell[0][c]) + f1 cell[1][c]) + f2 cell[2][c].
Vec3 fromFractional(const Vec3& f, const Cell& cellvec);
// Fold `point` into the home cell and hand back its reduced fractional
// coordinates. Does nothing (and leaves `fractional` alone) when ndim <= 0.
void redresa(const Lattice& xtal, Vec3& point, Vec3& fractional);
// The same fold for a displacement, whose fractions are not needed: it
// becomes its periodic image in the home cell, the one that joins two atoms
// across the nearest cell boundary. A molecule (ndim <= 0) keeps it as it is.
void redresb(const Lattice& xtal, Vec3& point);
// True when the reciprocal vectors that `recip` gave for a cell, and its
// volume, are finite and the volume is not zero: only then does folding give
// real points. Coplanar vectors (volume 0) or vectors so long that their
// products overflow fail.
bool cellIsUsable(const Lattice& xtal, float volume);

// The eight corners of a cell box in scene order A1, B1, A2, B2, A3, B3, A4,
// B4, for the sign pairs (m, l) = (-1,-1), (-1,1), (1,-1), (1,1) of the first
// two vectors and h = -(m l): A = 0.5 ((m v1 + l v2) + end(h)) and
// B = -(0.5 ((m v1 + l v2) - end(-h))), where end(-1) and end(+1) are the
// lower and upper ends of the box along the third direction.
std::array<Vec3, 8> cellBoxCorners(const Vec3& v1, const Vec3& v2, const Vec3& lowerEnd,
                                   const Vec3& upperEnd);

// The box moved from the origin to its centre at fractions `centre` of the
// cell vectors (each 0 or 1/2): the points of `box` are left exactly as they
// are when every fraction is 0.
void centreBox(std::span<Vec3> box, const Cell& cellvec, const Vec3& centre);

// The corners of the box drawn for the cell `cellvec` (the structure's, or a
// movie step's): from ends[0] to ends[1] times its third vector, centred at
// fractions `centre`.
std::array<Vec3, 8> drawnCellBox(const Cell& cellvec, const std::array<float, 2>& ends, const Vec3& centre);

}  // namespace quorvel
