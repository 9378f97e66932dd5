// Arbitrary bytes as a settings file: loading never fails; saving what was loaded succeeds;
// loading the saved file gives every value back as the reader sees a written value; and a
// file that reads back unchanged is written back byte for byte. These are round-trip
// properties of our own reader and writer: a fault they share (a key spelt wrong in both) is
// for the tests that compare a written file with literal lines.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Settings.h"
#include "SettingsReadBack.h"

namespace {

using parumin::AsReadBack;
using parumin::StoredSettings;

std::filesystem::path SettingsFile() {
    static const std::filesystem::path file = [] {
        // Memory-backed when there is one: every run writes and syncs the file twice.
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/fuzz-settings-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern) / "parumin.ini";
    }();
    return file;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings round trip: %s\n", what);
        std::abort();
    }
}

// Different from anything a file gives, so that a value the second load fails to find shows.
StoredSettings Unlikely() {
    StoredSettings values;
    values.ProblemCount = values.TimeLimit = -123456789;
    for (std::string* text : {&values.KindTitle, &values.OperatorSign, &values.Name, &values.PenaltyText}) *text = "\n";
    values.Multipliers.fill("\n");
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = SettingsFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StoredSettings loaded;
    parumin::LoadSettings(file, loaded);

    parumin::SaveSettings(file, loaded);  // a failure throws, and libFuzzer reports it
    const std::string saved = ReadBytes(file);
    StoredSettings again = Unlikely();
    parumin::LoadSettings(file, again);
    Check(again == AsReadBack(loaded), "the second load differs from what was saved");

    parumin::SaveSettings(file, again);
    if (again == loaded) Check(ReadBytes(file) == saved, "saving unchanged values changed the file");
    return 0;
}
