// Image atoms for bonds that cross a cell face (with allbonds).
#include <cstdint>
#include <limits>
#include <vector>

#include "scene/image_search.hpp"
#include "scene/phases.hpp"

namespace quorvel {

Flow writeBondImages(Run& run) {
  // Position, element and radius of each stored atom. Marker atoms carry
  // their own numbers and radii (Q's radius is negative, so its bonds are
  // shorter); an atom without a valid element number takes no part (NaN radius).
  const std::size_t count = run.atoms.coor.size();
  std::vector<Vec3> position(count);
  std::vector<int> element(count);
  std::vector<float> radius(count);
  for (std::size_t s = 0; s < count; ++s) {
    const StoredAtom& atom = run.atoms.coor[s];
    const int e = ElementTable::valid(atom.element) ? atom.element : 0;
    position[s] = atom.position;
    element[s] = e;
    radius[s] = e != 0 ? run.elements[e].radius : std::numeric_limits<float>::quiet_NaN();
  }

  const BondImageSearch search(position, radius, run.header.xtal.cellvec);
  std::vector<FoundImage> images;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(count); ++i) {
    images.clear();
    search.imagesOf(i, images);
    if (images.empty()) continue;
    const int ei = element[static_cast<std::size_t>(i)];
    const Symbol homeSymbol = symbolOrBlanks(ei);
    for (const FoundImage& image : images) {
      const int ek = element[static_cast<std::size_t>(image.partner)];
      const std::int32_t source = run.atoms.coor[static_cast<std::size_t>(image.partner)].source;
      run.scene.add(BondImage{.symbol = symbolOrBlanks(ek),
                              .position = image.position,
                              .home = homeSymbol,
                              .homeNumber = i + 1,
                              .partnerNumber = image.partner + 1,
                              .homeRadius = run.elements[ei].radius,
                              .partnerRadius = run.elements[ek].radius,
                              .distance = image.distance,
                              .copyOf = {source, offsetMultiples(image.offset)}});
    }
  }
  return Flow::Continue;
}

}  // namespace quorvel
