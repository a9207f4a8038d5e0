#pragma once
// The scene as one typed value: an ordered list of records with their kinds,
// plus the box ends and the unit of the files written from it.
// The converter's phases append to it; "l0.bs" is written from it whole
// (formats/scene_file.hpp), and every movie frame writes its moving points
// in its order (formats/movie_file.hpp). Records of one kind are kept
// together, the order as runs of records of one kind, so that an atom costs
// no more than its record.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "formats/length_unit.hpp"
#include "formats/scene_records.hpp"
#include "lattice/vec3.hpp"

namespace quorvel {

// `count` records of one kind in a row, from record `first` of that kind.
struct RecordRun {
  RecordKind kind;
  std::uint32_t first;
  std::uint32_t count;
};

// The structure atoms of a scene, their positions kept apart from their
// symbols: a movie frame moves the positions and writes them as one array.
class StructureAtoms {
 public:
  void push_back(const StructureAtom& atom) {
    symbols_.push_back(atom.symbol);
    positions_.push_back(atom.position);
  }
  std::size_t size() const { return positions_.size(); }
  StructureAtom operator[](std::size_t i) const { return {symbols_[i], positions_[i]}; }
  const std::vector<Symbol>& symbols() const { return symbols_; }
  std::vector<Vec3>& positions() { return positions_; }
  const std::vector<Vec3>& positions() const { return positions_; }

 private:
  std::vector<Symbol> symbols_;
  std::vector<Vec3> positions_;
};

// How the records of one type are kept.
template <class Record>
struct RecordList {
  using type = std::vector<Record>;
};
template <>
struct RecordList<StructureAtom> {
  using type = StructureAtoms;
};

class SceneModel {
 public:
  template <class Record>
  void add(const Record& record) {
    auto& all = records<Record>();
    note(kindOf<Record>(), all.size());
    all.push_back(record);
  }
  void addEmpty() { note(RecordKind::Empty, empties_++); }
  // The closing record: the scene is finished, and takes no record after it.
  void close() {
    note(RecordKind::Closing, closings_);
    ++closings_;
  }
  bool closed() const { return closings_ > 0; }

  // The records in order, as runs of one kind.
  std::span<const RecordRun> order() const { return order_; }

  // The records of one type, in order. Their positions may change (a movie
  // frame moves the points); what the records are does not.
  template <class Record>
  typename RecordList<Record>::type& records() {
    return std::get<typename RecordList<Record>::type>(lists_);
  }
  template <class Record>
  const typename RecordList<Record>::type& records() const {
    return std::get<typename RecordList<Record>::type>(lists_);
  }
  // Calls `each(records)` with all the records of the run's kind, for a
  // kind that carries values; the run's own are [run.first, run.first + run.count).
  template <class Each>
  void withRecordsOf(const RecordRun& run, Each&& each) const {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((static_cast<std::size_t>(run.kind) == I ? (each(std::get<I>(lists_)), 0) : 0), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<RecordTypes>>{});
  }

  StructureAtoms& atoms() { return records<StructureAtom>(); }
  const StructureAtoms& atoms() const { return records<StructureAtom>(); }
  std::vector<BondImage>& bondImages() { return records<BondImage>(); }
  std::vector<CellCorner>& corners() { return records<CellCorner>(); }

  // Bond images, then face copies: the images in the order the scene lists
  // them, each with the atom it copies and its cell offset.
  std::size_t imageCount() const { return records<BondImage>().size() + records<FaceCopy>().size(); }
  Vec3& imagePosition(std::size_t m) { return imagePositionIn(*this, m); }
  const Vec3& imagePosition(std::size_t m) const { return imagePositionIn(*this, m); }
  // The points the movie frames move, where the scene placed them: the
  // atoms, then the images.
  std::vector<Vec3> movingPoints() const {
    std::vector<Vec3> points = atoms().positions();
    points.reserve(points.size() + imageCount());
    for (std::size_t m = 0; m < imageCount(); ++m) points.push_back(imagePosition(m));
    return points;
  }
  const CopyOf& imageCopyOf(std::size_t m) const {
    const std::size_t bonds = records<BondImage>().size();
    return m < bonds ? records<BondImage>()[m].copyOf : records<FaceCopy>()[m - bonds].copyOf;
  }

  // The unit the files are written in, set once before the first record is
  // written; reading it before, or setting it twice, is a programming error
  // (std::logic_error).
  void setUnit(LengthUnit unit) {
    if (unit_) throw std::logic_error("the unit of the scene is set once");
    unit_ = unit;
  }
  LengthUnit unit() const {
    if (!unit_) throw std::logic_error("the scene is written before its unit is set");
    return *unit_;
  }

  // The box's lower and upper end along the cell's third vector, as
  // multiples of it from the centre: -1 and 1 for the whole cell, a slab's
  // layer otherwise. The box's centre as fractions of the cell vectors, 0 or
  // 1/2 along each (the box from 0 to 1 around atoms written as read there).
  std::array<float, 2> boxEnds{-1.0f, 1.0f};
  Vec3 boxCentre{};

 private:
  // Image `m` of `scene`, a SceneModel or a const one.
  template <class Scene>
  static std::conditional_t<std::is_const_v<Scene>, const Vec3&, Vec3&> imagePositionIn(Scene& scene,
                                                                                        std::size_t m) {
    const std::size_t bonds = scene.template records<BondImage>().size();
    return m < bonds ? scene.template records<BondImage>()[m].position
                     : scene.template records<FaceCopy>()[m - bonds].position;
  }

  template <class... Record>
  static std::tuple<typename RecordList<Record>::type...> listsOf(std::tuple<Record...>*);

  void note(RecordKind kind, std::size_t index);

  std::vector<RecordRun> order_;
  decltype(listsOf(static_cast<RecordTypes*>(nullptr))) lists_;
  std::size_t empties_ = 0;
  std::size_t closings_ = 0;
  std::optional<LengthUnit> unit_;
};

}  // namespace quorvel
