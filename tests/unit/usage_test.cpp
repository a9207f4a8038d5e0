/*
 * Checks the command-line front end: which words ask for information, how arguments split into
 * operands and options, and the version and help texts. It also checks that the man page quorvel.1
 * agrees with the help. Help and version text are captured through printInformation into a
 * temporary file. Keywords are pulled out of any text with one regular expression, so help, man
 * page and the header keyword table can be compared as sets.
 */
#include "driver/usage.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "input/header_keywords.hpp"

namespace quorvel {
namespace {

// Captures what printInformation writes for one argument by sending it to a temporary file and
// reading that file back from its start.
std::string informationFor(std::string_view arg) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  printInformation(arg, file);
  std::string text = testing_support::textFromStart(file);
  std::fclose(file);
  return text;
}

std::string manPage() {
  // QUORVEL_SOURCE_DIR is pasted onto the literal, so it must expand to a string literal.
  std::ifstream in(QUORVEL_SOURCE_DIR "/quorvel.1");
  EXPECT_TRUE(in) << "cannot read quorvel.1";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "$" keyword the help text lists, plus the lattice-optimisation marker.
std::set<std::string> keywordsIn(const std::string& text) {
  // Alternatives are tried left to right, so "$cell vector" is matched whole before "$[A-Za-z]+"
  // could take only "$cell".
  static const std::regex kKeyword(R"((\$cell vector|\$[A-Za-z]+|lat_opt))");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), kKeyword), end; it != end; ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(Usage, OnlyTheThreeExactWordsAreInformationRequests) {
  for (const char* arg : {"-h", "--help", "--version"}) EXPECT_TRUE(isInformationRequest(arg)) << arg;
  // Matching is exact and case-sensitive: no prefix, padding or other spelling counts, so " -h",
  // "-H" and "--versions" are refused.
  for (const char* arg :
       {"", "-", "--", "-help", "--HELP", "-H", "--help ", " -h", "-v", "--versions", "INCOOR", "f"}) {
    EXPECT_FALSE(isInformationRequest(arg)) << '"' << arg << '"';
  }
}

TEST(Usage, ArgumentsSortedIntoOperandsAndOptions) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    Args operands;
    const char* information;
    const char* unknown;
  };
  // In these cases "-" counts as an unknown option, and only the first unknown one is kept ("-b",
  // not "--bad"). After "--" every word, even a second "--", is an operand. An empty word is an
  // operand, and --xyz and --html are flags rather than operands.
  const Case cases[] = {
      {{"INCOOR", "f"}, {"INCOOR", "f"}, "", ""},
      {{"INCOOR", "--version"}, {"INCOOR"}, "--version", ""},
      {{"-x"}, {}, "", "-x"},
      {{"-"}, {}, "", "-"},
      {{"INCOOR", "-b", "--bad"}, {"INCOOR"}, "", "-b"},
      {{"--", "-x", "--help"}, {"-x", "--help"}, "", ""},  // "--" ends the options
      {{"--", "--"}, {"--"}, "", ""},
      {{"", "-h"}, {""}, "-h", ""},
      {{"--xyz", "INCOOR", "--html"}, {"INCOOR"}, "", ""},
      {{"--", "--xyz"}, {"--xyz"}, "", ""},  // a structure file of that name
  };
  for (const Case& c : cases) {
    const CommandArguments sorted = sortArguments(c.args);
    EXPECT_EQ(sorted.operands, c.operands);
    EXPECT_EQ(sorted.information, c.information);
    EXPECT_EQ(sorted.unknownOption, c.unknown);
  }
  EXPECT_EQ(unknownOptionMessage("-x").find('\n'), std::string::npos);
  const CommandArguments outputs = sortArguments({"--xyz", "INCOOR", "--html"});
  EXPECT_TRUE(outputs.xyz && outputs.html);
  // After "--" the same word is a structure file name, so the xyz flag stays off.
  EXPECT_FALSE(sortArguments({"--", "--xyz"}).xyz);
}

TEST(Usage, VersionIsOneLineWithTheProjectVersion) {
  const std::string version = informationFor("--version");
  EXPECT_EQ(version, "quorvel " QUORVEL_VERSION "\n");
  // The version must be three dot-separated numbers, so a two-part version fails here even when it
  // matches QUORVEL_VERSION.
  EXPECT_TRUE(std::regex_match(version, std::regex(R"(quorvel \d+\.\d+\.\d+\n)"))) << version;
}

TEST(Usage, HelpCoversArgumentsKeywordsFilesAndExitStatuses) {
  for (const char* arg : {"-h", "--help"}) {
    const std::string help = informationFor(arg);
    for (const char* needed :
         {"usage: quorvel [--xyz] [--html] [--] [structure-file [f|b]]", "--xyz", "--html", "l0.xyz",
          "l0.html", "INCOOR", "ATOMR", "l0.bs", "l0.mv", "$coordinates", "\"f\"", "\"b\"", "Exit status",
          "  0  ", "  1  ", "  2  ", "man quorvel"}) {
      EXPECT_NE(help.find(needed), std::string::npos) << arg << " lacks " << needed;
    }
    const std::set<std::string> expected = {
        "$cell vector", "$allbonds",    "$allface", "$onlycell", "$slab",   "$allstrain",
        "$allsteps",    "$dolines",     "$doangs",  "$dopm",     "$unwrap", "$vibampli",
        "$cosmox",      "$cosmoX",      "$cosmoy",  "$cosmoY",   "$cosmoz", "$cosmoZ",
        "lat_opt",      "$coordinates", "$end",     "$title"};
    // Set equality makes the list exact both ways: a keyword missing from the help fails, and so
    // does any extra "$word" it mentions.
    EXPECT_EQ(keywordsIn(help), expected);
  }
}

TEST(Usage, HelpFitsAnEightyColumnTerminal) {
  std::istringstream lines(informationFor("--help"));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // getline strips the line feed, so this allows 79 characters, one less than the 80 columns.
    EXPECT_LE(line.size(), 79u) << "help line " << number << ": " << line;
  }
}

TEST(Usage, ManPageMirrorsHelpAndVersion) {
  const std::string man = manPage();
  for (const std::string& keyword : keywordsIn(informationFor("--help"))) {
    EXPECT_NE(man.find(keyword), std::string::npos) << "quorvel.1 lacks " << keyword;
  }
  // The loop above names each keyword the man page lacks; this equality also catches man-page
  // keywords that the help lacks.
  EXPECT_EQ(keywordsIn(man), keywordsIn(informationFor("--help")));
  EXPECT_NE(man.find("\"quorvel " QUORVEL_VERSION "\""), std::string::npos)
      << "the .TH line of quorvel.1 must name version " QUORVEL_VERSION;
  // These are written as they appear in roff source, where each hyphen is escaped as "\-".
  for (const char* output : {"\\-\\-xyz", "\\-\\-html", "l0.xyz", "l0.html"}) {
    EXPECT_NE(man.find(output), std::string::npos) << "quorvel.1 lacks " << output;
  }
  for (const char* section :
       {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH FILES", ".SH EXIT STATUS",
        ".SH LIMITS", ".SH EXAMPLES", ".SH BUGS", ".SH AUTHORS", ".SH SEE ALSO"}) {
    EXPECT_NE(man.find(section), std::string::npos) << "quorvel.1 lacks " << section;
  }
}

// Every keyword of the header table is explained in --help and in quorvel.1
// (the indented " lat_opt" under the name "lat_opt").
TEST(Usage, HelpAndManPageNameEveryKeyword) {
  const std::string help = informationFor("--help");
  const std::string man = manPage();
  for (const HeaderKeyword& keyword : headerKeywords()) {
    // Leading spaces are dropped, so the table's " lat_opt" is looked up as "lat_opt".
    std::string name(keyword.text.substr(keyword.text.find_first_not_of(' ')));
    EXPECT_NE(help.find(name), std::string::npos) << "--help lacks " << name;
    EXPECT_NE(man.find(name), std::string::npos) << "quorvel.1 lacks " << name;
  }
}

}  // namespace
}  // namespace quorvel
