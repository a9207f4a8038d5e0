#pragma once
// The scene as one typed value: an ordered list of records with their kinds,
// plus the cell, the box ends and the unit of the files written from it.
// The converter's phases append to it; "l0.bs" is written from it whole
// (formats/scene_file.hpp), and every movie frame writes its moving points
// in its order (formats/movie_file.hpp). Records of one kind are kept
// together, the order as runs of records of one kind, so that an atom costs
// no more than its record.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "formats/length_unit.hpp"
#include "formats/scene_records.hpp"
#include "lattice/lattice.hpp"

namespace quorvel {

// `count` records of one kind in a row, from record `first` of that kind.
struct RecordRun {
  RecordKind kind;
  std::uint32_t first;
  std::uint32_t count;
};

class SceneModel {
 public:
  void add(const StructureAtom& r) { push(atoms_, RecordKind::StructureAtom, r); }
  void add(const BondImage& r) { push(bondImages_, RecordKind::BondImage, r); }
  void add(const FaceCopy& r) { push(faceCopies_, RecordKind::FaceCopy, r); }
  void add(const Line& r) { push(lines_, RecordKind::Line, r); }
  void add(const CellCorner& r) { push(corners_, RecordKind::CellCorner, r); }
  void add(const CornerSpecies& r) { push(cornerSpecies_, RecordKind::CornerSpecies, r); }
  void add(const CornerBond& r) { push(cornerBonds_, RecordKind::CornerBond, r); }
  void add(const SurfacePoint& r) { push(surfacePoints_, RecordKind::SurfacePoint, r); }
  void add(const PlainSurfacePoint& r) { push(plainSurfacePoints_, RecordKind::PlainSurfacePoint, r); }
  void add(const ElementSpecies& r) { push(elementSpecies_, RecordKind::ElementSpecies, r); }
  void add(const ClassSpecies& r) { push(classSpecies_, RecordKind::ClassSpecies, r); }
  void add(const SpeciesBond& r) { push(speciesBonds_, RecordKind::SpeciesBond, r); }
  void addEmpty() { note(RecordKind::Empty, empties_++); }
  // The closing record: the scene is finished, and takes no record after it.
  void close() {
    note(RecordKind::Closing, closings_);
    ++closings_;
  }
  bool closed() const { return closings_ > 0; }

  // The records in order, as runs of one kind.
  std::span<const RecordRun> order() const { return order_; }

  // The records of each kind, in order. The positions may change (a movie
  // frame moves the points); what the records are does not.
  std::vector<StructureAtom>& atoms() { return atoms_; }
  const std::vector<StructureAtom>& atoms() const { return atoms_; }
  std::vector<BondImage>& bondImages() { return bondImages_; }
  const std::vector<BondImage>& bondImages() const { return bondImages_; }
  std::vector<FaceCopy>& faceCopies() { return faceCopies_; }
  const std::vector<FaceCopy>& faceCopies() const { return faceCopies_; }
  std::vector<CellCorner>& corners() { return corners_; }
  const std::vector<CellCorner>& corners() const { return corners_; }
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<CornerSpecies>& cornerSpecies() const { return cornerSpecies_; }
  const std::vector<CornerBond>& cornerBonds() const { return cornerBonds_; }
  const std::vector<SurfacePoint>& surfacePoints() const { return surfacePoints_; }
  const std::vector<PlainSurfacePoint>& plainSurfacePoints() const { return plainSurfacePoints_; }
  const std::vector<ElementSpecies>& elementSpecies() const { return elementSpecies_; }
  const std::vector<ClassSpecies>& classSpecies() const { return classSpecies_; }
  const std::vector<SpeciesBond>& speciesBonds() const { return speciesBonds_; }

  // Bond images, then face copies: the images in the order the scene lists
  // them, each with the atom it copies and its cell offset.
  std::size_t imageCount() const { return bondImages_.size() + faceCopies_.size(); }
  Vec3& imagePosition(std::size_t m) {
    return m < bondImages_.size() ? bondImages_[m].position : faceCopies_[m - bondImages_.size()].position;
  }
  const CopyOf& imageCopyOf(std::size_t m) const {
    return m < bondImages_.size() ? bondImages_[m].copyOf : faceCopies_[m - bondImages_.size()].copyOf;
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

  // The cell of the structure (ndim 0 for a molecule) and the box's lower
  // and upper end along its third vector, as multiples of it from the
  // centre: -1 and 1 for the whole cell, a slab's layer otherwise.
  Lattice cell;
  std::array<float, 2> boxEnds{-1.0f, 1.0f};

 private:
  template <class Record>
  void push(std::vector<Record>& records, RecordKind kind, const Record& record) {
    note(kind, records.size());
    records.push_back(record);
  }
  void note(RecordKind kind, std::size_t index);

  std::vector<RecordRun> order_;
  std::vector<StructureAtom> atoms_;
  std::vector<BondImage> bondImages_;
  std::vector<FaceCopy> faceCopies_;
  std::vector<Line> lines_;
  std::vector<CellCorner> corners_;
  std::vector<CornerSpecies> cornerSpecies_;
  std::vector<CornerBond> cornerBonds_;
  std::vector<SurfacePoint> surfacePoints_;
  std::vector<PlainSurfacePoint> plainSurfacePoints_;
  std::vector<ElementSpecies> elementSpecies_;
  std::vector<ClassSpecies> classSpecies_;
  std::vector<SpeciesBond> speciesBonds_;
  std::size_t empties_ = 0;
  std::size_t closings_ = 0;
  std::optional<LengthUnit> unit_;
};

}  // namespace quorvel
