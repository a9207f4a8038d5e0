// Image atoms for bonds that cross a cell face (with allbonds).
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scene/image_list.hpp"
#include "scene/image_search.hpp"
#include "scene/phases.hpp"
#include "scene/stored_atoms.hpp"

namespace quorvel {

namespace {

// The partner's number among the atoms read. Under allbonds every atom with
// a known element is stored, so this is its store position unless an atom of
// unknown element was read (and not stored) before it.
std::int32_t sourceOf(const Run& run, std::int32_t stored) {
  const auto s = static_cast<std::size_t>(stored);
  return s < run.storedSource.size() ? run.storedSource[s] : stored;
}

}  // namespace

void writeBondImages(Run& run) {
  if (!run.opt.allbonds) return;
  const std::int32_t count = static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(run.ncoor, 0)), run.coor.size()) /
      kRealsPerStoredAtom);
  if (count <= 0) return;

  // Element and radius of each stored atom. Marker atoms carry their own
  // numbers and radii (Q's radius is negative, so its bonds are shorter); an
  // atom without a valid element number takes no part (NaN radius).
  std::vector<int> element(static_cast<std::size_t>(count));
  std::vector<float> radius(static_cast<std::size_t>(count));
  for (std::int32_t s = 0; s < count; ++s) {
    const int e = storedElement(run.coor[static_cast<std::size_t>(s) * kRealsPerStoredAtom + 3]);
    element[static_cast<std::size_t>(s)] = e;
    radius[static_cast<std::size_t>(s)] =
        e != 0 ? run.elements[e].radius : std::numeric_limits<float>::quiet_NaN();
  }

  const std::span<const float> stored(run.coor.data(), static_cast<std::size_t>(count) * kRealsPerStoredAtom);
  const BondImageSearch search(stored, radius, run.xtal.cellvec);
  std::vector<BondImage> images;
  for (std::int32_t i = 0; i < count; ++i) {
    images.clear();
    search.imagesOf(i, images);
    if (images.empty()) continue;
    const int ei = element[static_cast<std::size_t>(i)];
    const Symbol homeSymbol = storedSymbol(ei);
    for (const BondImage& image : images) {
      const int ek = element[static_cast<std::size_t>(image.partner)];
      run.scene.writeImageAtom({.image = storedSymbol(ek),
                                .position = image.position,
                                .home = homeSymbol,
                                .homeNumber = i + 1,
                                .partnerNumber = image.partner + 1,
                                .homeRadius = run.elements[ei].radius,
                                .partnerRadius = run.elements[ek].radius,
                                .distance = image.distance});
      appendImage(run, image.position, sourceOf(run, image.partner), "norig_allbonds");
    }
  }
}

}  // namespace quorvel
