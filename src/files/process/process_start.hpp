#pragma once
// What a program that writes output files sets up before anything else.
namespace quorvel {

// Reopens each closed standard descriptor (0, 1, 2) on /dev/null, so that no
// file the program opens becomes its standard output; ignores SIGPIPE, so
// that a reader that stops early makes a write fail instead of ending the
// program silently; and removes temporary output files when SIGINT, SIGTERM
// or SIGHUP ends the program. False when a closed descriptor cannot be
// reopened.
bool prepareProcess();

}  // namespace quorvel
