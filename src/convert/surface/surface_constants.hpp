#pragma once
// Fixed numbers of the solvation surface: the Gaussian averaging width and
// its derived values, unit factors and colour-class steps.

namespace quorvel {

// Averaging radius w (bohr) and its derived values, each computed once in float.
inline constexpr float kAveragingRadius = 0.94486344f;
inline constexpr float kAveragingRadiusSquared = kAveragingRadius * kAveragingRadius;
inline constexpr float kPiAveragingRadiusSquared = 3.1415927f * kAveragingRadiusSquared;
inline constexpr float kInverseAveragingRadiusSquared = 1.0f / kAveragingRadiusSquared;

inline constexpr float kSurfaceEnergyFactor = 1556834.9f;  // hartree/bohr^2 -> mN/m
inline constexpr float kAreaFactor = 0.002800283f;         // bohr^2 -> nm^2

inline constexpr float kAveragedClassStep = 0.0005600566f;  // e/bohr^2 per colour class
inline constexpr float kPlainClassStep = 0.010000001f;      // with the factor 5.5
inline constexpr float kPlainClassFactor = 5.5f;
inline constexpr float kNeutralClass = 11.0f;

}  // namespace quorvel
