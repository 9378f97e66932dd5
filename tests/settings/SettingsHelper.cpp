// A separate process for the tests that need one: saving as another user, under a file size
// limit, or in a loop that the test kills.
//   save <file> <name>                 save the initial values with that name
//   save-limited <file> <name> <bytes> the same with files limited to <bytes> (a full disc)
//   load <file>                        print the loaded name and problem count
//   loop <file> <n> <m>                save the names "a" x n and "b" x m in turn for ever,
//                                      writing "." after each save
// Exit status: 0 done, 3 the save failed (its message on standard output), 2 bad usage.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Failure.h"
#include "Settings.h"

namespace {

int Save(const char* file, const std::string& name) {
    parumin::StoredSettings values;
    values.Name = name;
    try {
        parumin::SaveSettings(file, values);
        return 0;
    } catch (const parumin::DrillFailure& failure) {
        std::cout << failure.what();
        return 3;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "save" && argc == 4) return Save(argv[2], argv[3]);
    if (mode == "save-limited" && argc == 5) {
        std::signal(SIGXFSZ, SIG_IGN);  // so that the write fails instead of killing us
        const rlimit limit{std::strtoul(argv[4], nullptr, 10), std::strtoul(argv[4], nullptr, 10)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return Save(argv[2], argv[3]);
    }
    if (mode == "load" && argc == 3) {
        parumin::StoredSettings values;
        parumin::LoadSettings(argv[2], values);
        std::cout << values.Name << "|" << values.ProblemCount;
        return 0;
    }
    if (mode == "loop" && argc == 5) {
        // Lengths rather than names: a command line cannot carry names this long.
        const std::string names[2] = {std::string(std::strtoul(argv[3], nullptr, 10), 'a'),
                                      std::string(std::strtoul(argv[4], nullptr, 10), 'b')};
        for (int turn = 0;; turn = 1 - turn) {
            if (Save(argv[2], names[turn]) != 0) return 3;
            if (write(STDOUT_FILENO, ".", 1) != 1) return 0;
        }
    }
    std::cerr << "usage: settings_helper save|save-limited|load|loop ...\n";
    return 2;
}
