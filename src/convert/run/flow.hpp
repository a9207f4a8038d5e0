#pragma once
// What a phase that reads the structure file reports to the driver: whether
// the input goes on or has ended. The end of the file is the normal end of a
// run, not a failure, so it travels as a value; exceptions are left to the
// stops and failures.
namespace quorvel {

enum class Flow { Continue, InputEnded };

}  // namespace quorvel
