// A separate process for the tests that need one: saving as another user, under a file size
// limit, or in a loop that the test kills.
//   save <file> <name>                 save the initial values with that name
//   save-limited <file> <name> <bytes> the same with files limited to <bytes> (a full disc)
//   load <file>                        print the loaded name and problem count
//   loop <file> <n> <m>                save the names "a" x n and "b" x m in turn for ever,
//                                      writing "." after each save
//   save-own <kind> <name>,            the same at this program's own place as a copy of that
//   load-own <kind>                    kind ("portable": beside this executable; "installed":
//                                      the per-user file of the environment)
//   where-own <kind>                   print the per-user file of that place (nothing if none)
//   save-without-memory <file>         save with every allocation of 1 MiB or more failing,
//                                      as when memory runs out
// Exit status: 0 done, 3 the save failed (its message on standard output), 4 memory ran out
// ("out of memory" on standard output), 2 bad usage.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "Failure.h"
#include "Settings.h"

namespace {

bool largeAllocationsFail = false;

int Save(const parumin::SettingsPlace& place, const std::string& name) {
    parumin::StoredSettings values;
    values.Name = name;
    try {
        parumin::SaveSettings(place, values);
        return 0;
    } catch (const parumin::DrillFailure& failure) {
        std::cout << failure.what();
        return 3;
    } catch (const std::bad_alloc&) {
        std::cout << "out of memory";
        return 4;
    }
}

int Load(const parumin::SettingsPlace& place) {
    parumin::StoredSettings values;
    parumin::LoadSettings(place, values);
    std::cout << values.Name << "|" << values.ProblemCount;
    return 0;
}

bool IsKind(const std::string& kind) { return kind == "portable" || kind == "installed"; }

parumin::SettingsPlace OwnPlace(const std::string& kind) {
    return parumin::SettingsPlaceOfThisProgram(kind == "installed" ? parumin::CopyKind::Installed
                                                                   : parumin::CopyKind::Portable);
}

}  // namespace

// Every allocation of this program comes here, so that memory can run out on purpose.
void* operator new(std::size_t size) {
    if (largeAllocationsFail && size >= (1u << 20)) throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "save" && argc == 4) return Save(std::filesystem::path(argv[2]), argv[3]);
    if (mode == "save-limited" && argc == 5) {
        std::signal(SIGXFSZ, SIG_IGN);  // so that the write fails instead of killing us
        const rlimit limit{std::strtoul(argv[4], nullptr, 10), std::strtoul(argv[4], nullptr, 10)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return Save(std::filesystem::path(argv[2]), argv[3]);
    }
    if (mode == "load" && argc == 3) return Load(std::filesystem::path(argv[2]));
    if (mode == "save-own" && argc == 4 && IsKind(argv[2])) return Save(OwnPlace(argv[2]), argv[3]);
    if (mode == "load-own" && argc == 3 && IsKind(argv[2])) return Load(OwnPlace(argv[2]));
    if (mode == "where-own" && argc == 3 && IsKind(argv[2])) {
        const parumin::SettingsPlace place = OwnPlace(argv[2]);
        if (place.PerUser()) std::cout << place.PerUser()->string();
        return 0;
    }
    if (mode == "save-without-memory" && argc == 3) {
        largeAllocationsFail = true;
        return Save(std::filesystem::path(argv[2]), "");
    }
    if (mode == "loop" && argc == 5) {
        // Lengths rather than names: a command line cannot carry names this long.
        const std::string names[2] = {std::string(std::strtoul(argv[3], nullptr, 10), 'a'),
                                      std::string(std::strtoul(argv[4], nullptr, 10), 'b')};
        for (int turn = 0;; turn = 1 - turn) {
            if (Save(std::filesystem::path(argv[2]), names[turn]) != 0) return 3;
            if (write(STDOUT_FILENO, ".", 1) != 1) return 0;
        }
    }
    std::cerr
        << "usage: settings_helper save|save-limited|load|loop|save-own|load-own|where-own|save-without-memory ...\n";
    return 2;
}
