// Temporary folders that a test program removes when it ends.
#pragma once

#include <string>

// A new folder named `stem`-XXXXXX, private to this user, inside one folder of this run in the
// temporary folder. The process that made the run's folder removes it with all it holds when it
// ends normally (returns from main or calls exit); the children it starts (a death test's)
// make theirs inside it and leave it alone. A run's folder left by a process that was killed
// is removed by the next run of the same user. Fails the test when none can be made.
std::string TemporaryFolderForThisRun(const std::string& stem);
