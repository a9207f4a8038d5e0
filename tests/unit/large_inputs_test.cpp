// Whole runs on inputs generated here, larger than any fixed store would
// hold: every atom, image and segment must reach the files.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "whole_run.hpp"
#include "work_folder.hpp"

namespace quorvel {
namespace {

using testing_support::Outcome;
using testing_support::runWhole;
using testing_support::WorkFolder;

// A line with a two-letter field and x, y, z in columns 11-30, 31-50, 51-70.
std::string xyzLine(const char* head, double x, double y, double z) {
  char text[128];
  std::snprintf(text, sizeof text, "%-10s%20.14f%20.14f%20.14f\n", head, x, y, z);
  return text;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// z of an atom or image record of "l0.bs" (columns 38-47).
double recordZ(const std::string& line) { return std::stod(line.substr(37, 10)); }

TEST(LargeInputs, SlabBeyondTheOldStoresKeepsEveryAtomAndImage) {
  // Simple cubic carbon, bonded to its six nearest neighbours only (2.9 bohr
  // against a radius sum of 3.514): 30 x 30 in the plane, 26 layers centred
  // at half height of a cell with 32.9 bohr of vacuum. 23400 atoms to
  // complete; each of the 4 n L bonds across a side face gives an image at
  // both ends, 3120 images; no bond crosses the vacuum.
  constexpr int n = 30;
  constexpr int layers = 26;
  constexpr double spacing = 2.9;
  const double side = n * spacing;
  const double height = layers * spacing + 30.0;
  WorkFolder dir;
  std::string file = "$cell vector\n" + xyzLine("", side, 0, 0) + xyzLine("", 0, side, 0) +
                     xyzLine("", 0, 0, height) + "$allbonds\n$coordinates\n";
  const double bottom = height / 2 - (layers - 1) / 2.0 * spacing;
  const double top = height / 2 + (layers - 1) / 2.0 * spacing;
  for (int k = 0; k < layers; ++k) {
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        file +=
            xyzLine("C", (i - n / 2 + 0.25) * spacing, (j - n / 2 + 0.25) * spacing, bottom + k * spacing);
      }
    }
  }
  dir.write("INCOOR", file + "$end\n");

  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_NE(outcome.out.find("slab detected!"), std::string::npos);

  int atoms = 0;
  int images = 0;
  for (const std::string& line : linesOf(dir.read("l0.bs"))) {
    if (!line.starts_with(" atom      C ")) continue;
    // Image records go on with the home atom after the position.
    ++(line.size() > 47 ? images : atoms);
    const double z = recordZ(line);
    EXPECT_TRUE(z > bottom - 0.01 && z < top + 0.01) << line;
  }
  EXPECT_EQ(atoms, n * n * layers);
  EXPECT_EQ(images, 4 * n * layers);
  EXPECT_TRUE(dir.read("l0.bs").ends_with("inc      1.000\n"));
}

TEST(LargeInputs, SegmentBlockBeyondTheOldStoreIsDrawnWhole) {
  // 16000 six-value segments on a plane grid, one bohr apart.
  constexpr int count = 16000;
  WorkFolder dir;
  std::string file = "$title\n$coordinates\nO\n$end\n  Dielectric energy [a.u.]    =   -0.0061234\n";
  file += "$segment_information\n#\n#\n";
  for (int s = 1; s <= count; ++s) {
    file += std::to_string(s) + " 1 " + std::to_string(s % 125) + " " + std::to_string(s / 125) +
            " 3.0 0.001 0.5 0.0\n";
  }
  dir.write("INCOOR", file + "$end\n");

  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.find("too many segments"), std::string::npos);
  std::vector<std::string> points;
  for (const std::string& line : linesOf(dir.read("l0.bs"))) {
    // A surface point's class stands where an atom's symbol would.
    if (line.starts_with(" atom      ") && std::isdigit(static_cast<unsigned char>(line[12]))) {
      points.push_back(line);
    }
  }
  ASSERT_EQ(points.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(points.back().substr(16, 35), "  0.00000 128.00000   3.00000 16000");
}

}  // namespace
}  // namespace quorvel
