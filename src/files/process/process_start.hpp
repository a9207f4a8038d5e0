#pragma once
// The life of a program's process, the same for all three programs: what is
// set up before anything else, and the one place that turns how a run ended
// into the exit status.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Reopens each closed standard descriptor (0, 1, 2) on /dev/null, so that no
// file the program opens becomes its standard output; ignores SIGPIPE, so
// that a reader that stops early makes a write fail instead of ending the
// program silently; and removes temporary output files when SIGINT, SIGTERM
// or SIGHUP ends the program. False when a closed descriptor cannot be
// reopened.
bool prepareProcess();

// One whole run of a program: `args` without the program's name, its text
// to `out` and `err`; returns the exit status.
using ProgramRun = int (*)(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// The whole process of program `name`: prepareProcess(), then `run` on the
// arguments after the name with standard output and error, and its exit
// status. Memory that runs out is one line, "NAME: out of memory", and exit
// status 2, wherever it runs out; so is any other failure that escapes the
// run ("NAME: internal error: WHAT"). A closed descriptor that cannot be
// reopened is exit status 2 before anything is read.
int runProcess(int argc, char** argv, std::string_view name, ProgramRun run);

}  // namespace quorvel
