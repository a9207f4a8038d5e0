#include "geometry/default_view.hpp"

#include <cmath>
#include <cstddef>
#include <utility>

namespace quorvel {

namespace {

// Spreads closer than this part of the larger count as equal.
constexpr float kEqualSpread = 0.02f;
// Below this part of the diagonal, what is left off it counts as nothing.
constexpr float kSettled = 1e-7f;
constexpr int kLargestSweeps = 32;
// The turn of a cell box: 20 degrees about up, then 15 about right.
constexpr float kCosAboutUp = 0.93969262f, kSinAboutUp = 0.34202014f;
constexpr float kCosAboutRight = 0.96592583f, kSinAboutRight = 0.25881905f;

// `v` with its largest component (the first of equal ones) made positive.
Vec3 signedAxis(const Vec3& v) {
  std::size_t largest = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (std::fabs(v[i]) > std::fabs(v[largest])) largest = i;
  }
  return v[largest] < 0.0f ? negated(v) : v;
}

// Turns columns p and q of `a` by the rotation of cosine c and sine s.
void turnColumns(float (&a)[3][3], std::size_t p, std::size_t q, float c, float s) {
  for (auto& row : a) {
    const float atP = row[p];
    const float atQ = row[q];
    row[p] = c * atP - s * atQ;
    row[q] = s * atP + c * atQ;
  }
}

// The eigenvectors of the symmetric `m` (left with its eigenvalues on the
// diagonal) by cyclic Jacobi rotations, as the columns of `axes`.
void diagonalise(float (&m)[3][3], float (&axes)[3][3]) {
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) axes[i][j] = i == j ? 1.0f : 0.0f;
  }
  static constexpr std::size_t kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (int sweep = 0; sweep < kLargestSweeps; ++sweep) {
    bool settled = true;
    for (const auto& pair : kPairs) {
      const std::size_t p = pair[0];
      const std::size_t q = pair[1];
      const float off = m[p][q];
      if (std::fabs(off) <= kSettled * (std::fabs(m[p][p]) + std::fabs(m[q][q]))) continue;
      settled = false;
      // The rotation by the angle whose tangent is t zeroes m[p][q].
      const float theta = (m[q][q] - m[p][p]) / (2.0f * off);
      float t = 1.0f / (std::fabs(theta) + std::sqrt(theta * theta + 1.0f));
      if (theta < 0.0f) t = -t;
      const float c = 1.0f / std::sqrt(t * t + 1.0f);
      const float s = t * c;
      turnColumns(m, p, q, c, s);
      for (std::size_t k = 0; k < 3; ++k) {
        const float pk = m[p][k];
        const float qk = m[q][k];
        m[p][k] = c * pk - s * qk;
        m[q][k] = s * pk + c * qk;
      }
      m[p][q] = m[q][p] = 0.0f;
      turnColumns(axes, p, q, c, s);
    }
    if (settled) break;
  }
}

bool equalSpreads(float larger, float smaller) { return larger - smaller <= kEqualSpread * larger; }

// The view for the axes of decreasing spread, with ties settled by the
// coordinate axes.
View viewOfAxes(const Vec3 (&axis)[3], const float (&spread)[3]) {
  const bool firstTwo = equalSpreads(spread[0], spread[1]);
  const bool lastTwo = equalSpreads(spread[1], spread[2]);
  View view;
  if (firstTwo && lastTwo) return view;
  if (firstTwo) {
    // Any turn within the picture is as good: up as for --view.
    viewFrom(signedAxis(axis[2]), view);
    return view;
  }
  const Vec3 right = signedAxis(axis[0]);
  Vec3 toward = signedAxis(axis[2]);
  if (lastTwo) {
    // The line of sight: of z, y and x the one that lies most across `right`.
    static constexpr Vec3 kPreferred[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    float best = 0.0f;
    for (const Vec3& candidate : kPreferred) {
      const Vec3 across = minus(candidate, scaled(dot(candidate, right), right));
      const float length = vecnorm(across);
      if (length > best + 1e-4f) {
        best = length;
        toward = signedAxis(divided(across, length));
      }
    }
  }
  view.right = right;
  view.toward = toward;
  view.up = cross(toward, right);
  return view;
}

View turnedOffItsAxes(const View& view) {
  const Vec3 toward = plus(scaled(kCosAboutUp, view.toward), scaled(kSinAboutUp, view.right));
  const Vec3 right = minus(scaled(kCosAboutUp, view.right), scaled(kSinAboutUp, view.toward));
  return {right, minus(scaled(kCosAboutRight, view.up), scaled(kSinAboutRight, toward)),
          plus(scaled(kCosAboutRight, toward), scaled(kSinAboutRight, view.up))};
}

}  // namespace

View principalView(const std::vector<float>& points) {
  const std::size_t count = points.size() / 3;
  if (count == 0) return {};
  Vec3 mean{0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < count; ++i)
    mean = plus(mean, {points[3 * i], points[3 * i + 1], points[3 * i + 2]});
  mean = scaled(1.0f / static_cast<float>(count), mean);
  // Spreads of points scaled to within one unit of their mean, so that no
  // product leaves the float range.
  float reach = 0.0f;
  for (std::size_t i = 0; i < 3 * count; ++i) reach = std::fmax(reach, std::fabs(points[i] - mean[i % 3]));
  if (!(reach > 0.0f) || !std::isfinite(reach)) return {};
  float m[3][3] = {};
  for (std::size_t i = 0; i < count; ++i) {
    const float d[3] = {(points[3 * i] - mean[0]) / reach, (points[3 * i + 1] - mean[1]) / reach,
                        (points[3 * i + 2] - mean[2]) / reach};
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t b = a; b < 3; ++b) m[a][b] += d[a] * d[b];
    }
  }
  m[1][0] = m[0][1], m[2][0] = m[0][2], m[2][1] = m[1][2];
  float columns[3][3];
  diagonalise(m, columns);
  // Largest spread first; equal ones keep their order.
  std::size_t order[3] = {0, 1, 2};
  for (std::size_t i = 1; i < 3; ++i) {
    for (std::size_t j = i; j > 0 && m[order[j]][order[j]] > m[order[j - 1]][order[j - 1]]; --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
  Vec3 axis[3];
  float spread[3];
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t c = order[k];
    axis[k] = {columns[0][c], columns[1][c], columns[2][c]};
    spread[k] = std::fmax(m[c][c], 0.0f);
  }
  return viewOfAxes(axis, spread);
}

View defaultView(const Scene& scene) {
  std::vector<float> box(scene.lines);
  std::vector<float> drawn;
  for (std::size_t i = 0; i < scene.atomCount(); ++i) {
    const Species& species = scene.species[scene.atomSpecies[i]];
    const auto p = scene.atomPositions.begin() + static_cast<std::ptrdiff_t>(3 * i);
    if (i < scene.atomKinds.size() && scene.atomKinds[i] == AtomKind::kCellCorner)
      box.insert(box.end(), p, p + 3);
    if (species.described) drawn.insert(drawn.end(), p, p + 3);
  }
  if (!box.empty()) return turnedOffItsAxes(principalView(box));
  return principalView(drawn);
}

}  // namespace quorvel
