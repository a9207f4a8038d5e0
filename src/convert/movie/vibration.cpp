#include "movie/vibration.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "text/layout.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

constexpr std::int32_t kBlockModes = 9;

// One block of up to nine modes read side by side from the mode table.
class ModeAnimation {
 public:
  ModeAnimation(Run& run, StructureCursor& input) : run_(run), input_(input) {}
  void animate();

 private:
  void computeAmplitudes();
  void readTableLine();
  void readModeVectorLine();
  void readBlock(std::int32_t mode0, std::int32_t nblk);
  void writeFrames(std::int32_t mode0, std::int32_t nblk);
  // The report's "Error:" line with the count, then a fatal stop whose
  // diagnostic says `cause`.
  [[noreturn]] void stop(std::string_view message, const std::string& cause);

  Run& run_;
  StructureCursor& input_;
  std::vector<float> ampl_;
  float freq_[kBlockModes] = {};
  // Mode vectors of the current block: mode m, atom a, component k at
  // m * 3 nat + 3 a + k.
  std::vector<float> vib_;
  // The atoms, then the images, where the optimisation left them: every
  // frame moves the scene's points from there.
  std::vector<Vec3> base_;
  // Last count reached by the frame loop; the two "Error:" messages print it.
  std::int32_t counter_ = 0;
};

void ModeAnimation::animate() {
  const std::int32_t nat = run_.nat();
  static constexpr Layout kEntry("(a,3i5)");
  run_.out.write(kEntry, {"parsing vibration vectors now", nat, run_.nimg(), 3 * nat});
  computeAmplitudes();

  const std::int32_t modes = 3 * nat;
  if (modes == 0) return;
  vib_.assign(static_cast<std::size_t>(kBlockModes) * 3 * static_cast<std::size_t>(nat), 0.0f);
  base_ = run_.scene.movingPoints();
  const bool traced = run_.command.followsStructure();
  if (traced) run_.trajectory.setModeBase(base_);
  for (std::int32_t mode0 = 1; mode0 <= modes; mode0 += kBlockModes) {
    const std::int32_t nblk = std::min(kBlockModes, modes - mode0 + 1);
    readBlock(mode0, nblk);
    if (traced) {
      for (std::int32_t m = 0; m < nblk; ++m) {
        run_.trajectory.addMode(freq_[m],
                                vib_.data() + static_cast<std::size_t>(m) * 3 * run_.scene.atoms().size());
      }
    }
    writeFrames(mode0, nblk);
  }
  // The run ends here: "End, last line " then shows the second line after
  // the last block.
}

// nanim samples of one sine period, starting at 0; the closing sample that
// would repeat the first is left out.
void ModeAnimation::computeAmplitudes() {
  const std::int32_t nanim = run_.opt().nanim;
  ampl_.assign(nanim > 0 ? static_cast<std::size_t>(nanim) : 0, 0.0f);
  if (nanim > 0) {
    const float q = 6.28318f / static_cast<float>(nanim);
    for (std::int32_t s = 1; s <= nanim; ++s) {
      ampl_[static_cast<std::size_t>(s - 1)] = std::sin(static_cast<float>(s - 1) * q) * run_.opt().vibampli;
    }
  }
  std::vector<Value> values;
  values.reserve(ampl_.size() + 1);
  values.emplace_back("anim");
  for (float a : ampl_) values.emplace_back(a);
  static constexpr Layout kAnim("(a,(t7,10f7.3))");
  run_.out.write(kAnim, values);
  // Before any frame the count stands where the amplitude loop left it.
  counter_ = nanim >= 1 ? nanim + 1 : 1;
}

void ModeAnimation::stop(std::string_view message, const std::string& cause) {
  run_.out.writeFree({message, counter_});
  throw FatalStop{"", cause};
}

// A frequency line, the line after it, or one of the two lines that close a block.
void ModeAnimation::readTableLine() {
  switch (input_.read()) {
    case LineOutcome::Read:
      return;
    case LineOutcome::End:
      stop("Error: eof parsing vibration modes",
           input_.afterLine() + ": the file ends inside a vibration-mode table");
    case LineOutcome::Failed:
      stop("Error: parsing vibration modes",
           input_.afterLine() + ": cannot read the next line of a vibration-mode table");
  }
}

void ModeAnimation::readModeVectorLine() {
  const LineOutcome outcome = input_.read();
  if (outcome == LineOutcome::Read) return;
  const std::string where =
      "quorvel: " + input_.name() + ", after line " + std::to_string(input_.lineNumber()) + ": ";
  if (outcome == LineOutcome::End) {
    throw RunFailure{where + "the file ends inside the mode vectors of a vibration-mode table"};
  }
  throw RunFailure{where + "cannot read the next line of the mode vectors of a vibration-mode table"};
}

void ModeAnimation::readBlock(std::int32_t mode0, std::int32_t nblk) {
  const std::size_t count = static_cast<std::size_t>(nblk);
  readTableLine();
  static constexpr Layout kFrequencies("(4x,9(6x,f7.1))");
  std::vector<ReadTarget> targets;
  targets.reserve(count + 1);
  for (std::size_t m = 0; m < count; ++m) targets.emplace_back(&freq_[m]);
  LayoutReadResult result = kFrequencies.read(input_.line(), targets);
  if (!result.ok) input_.unreadableNumber(result.firstColumn, result.lastColumn);
  static constexpr Layout kEcho("(i3,a)");
  run_.out.write(kEcho, {mode0, input_.line()});
  readTableLine();

  // Mode-vector lines: three per atom (x, y, z), the block's modes side by side.
  static constexpr Layout kModeVector("(1x,a2,2x,9f13.3)");
  std::string symbol;
  float row[kBlockModes] = {};
  targets.clear();
  targets.emplace_back(&symbol);
  for (std::size_t m = 0; m < count; ++m) targets.emplace_back(&row[m]);
  const std::size_t values = 3 * run_.scene.atoms().size();
  for (std::size_t v = 0; v < values; ++v) {
    readModeVectorLine();
    result = kModeVector.read(input_.line(), targets);
    if (!result.ok) {
      static constexpr Layout kError97("(a,i5/a)");
      run_.out.write(kError97, {"Error: 97", nblk, input_.line()});
      stop("Error: eof parsing vibration modes",
           input_.unreadableField(result.firstColumn, result.lastColumn) + " in a vibration-mode table");
    }
    for (std::size_t m = 0; m < count; ++m) vib_[m * values + v] = row[m];
  }
  readTableLine();
  readTableLine();
}

void ModeAnimation::writeFrames(std::int32_t mode0, std::int32_t nblk) {
  SceneModel& scene = run_.scene;
  std::vector<Vec3>& atoms = scene.atoms().positions();
  const std::size_t nat = atoms.size();
  const std::size_t points = base_.size();
  for (std::int32_t m = 0; m < nblk; ++m) {
    run_.movie.mvcontent = true;
    const float* mode = vib_.data() + static_cast<std::size_t>(m) * 3 * nat;
    for (float amplitude : ampl_) {
      // Atoms move along their mode vector; images along their source atom's.
      counter_ = 0;
      for (std::size_t i = 0; i < nat; ++i) {
        Vec3& point = atoms[i];
        const Vec3& base = base_[i];
        const float* along = mode + 3 * i;
        for (std::size_t k = 0; k < 3; ++k) point[k] = along[k] * amplitude + base[k];
      }
      for (std::size_t i = nat; i < points; ++i) {
        Vec3& point = scene.imagePosition(i - nat);
        const Vec3& base = base_[i];
        const float* along = mode + 3 * static_cast<std::size_t>(scene.imageCopyOf(i - nat).source);
        for (std::size_t k = 0; k < 3; ++k) point[k] = along[k] * amplitude + base[k];
      }
      counter_ = static_cast<std::int32_t>(3 * points);
      run_.movie.file.writeModeFrame(mode0 + m, freq_[m], amplitude, scene);
      if (run_.command.followsStructure()) run_.trajectory.noteFrame(-1);
    }
  }
}

}  // namespace

void animateVibrations(Run& run, StructureCursor& input) {
  ModeAnimation animation(run, input);
  animation.animate();
}

}  // namespace quorvel
