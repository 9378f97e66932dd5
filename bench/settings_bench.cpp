// Reading and writing the settings file: the twenty lines the program writes itself, and a
// file of about 1 MB in which the program's sections come after thousands of sections it does
// not know (every one of them kept byte for byte on writing). In memory (ReadSettingsFrom,
// WriteSettingsInto) and on a file (LoadSettings at start-up, SaveSettings at close).
//
//   bench_settings [--benchmark_repetitions=9 ...]
//
// The files go to a fresh folder under $PARUMIN_BENCH_DIR (default: the system's temp folder):
// point it at the disc the program will live on, since saving flushes the file to it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Cp932.h"
#include "Settings.h"

namespace {

using parumin::StoredSettings;

// What a child's own file holds after a few games.
StoredSettings PlayedSettings() {
    StoredSettings values;
    values.ProblemCount = 10;
    values.TimeLimit = 180;
    values.KindTitle = "くりさがりありのひきざん";
    values.OperatorSign = "－";
    values.Name = "たろう";
    return values;
}

// The same values after one more game: a different name and kind, so every record is rewritten.
StoredSettings NextSettings() {
    StoredSettings values = PlayedSettings();
    values.Name = "はなこ";
    values.KindTitle = "かけざん";
    values.OperatorSign = "×";
    return values;
}

std::string TypicalFile() { return parumin::WriteSettingsInto("", PlayedSettings()); }

// About 1 MiB: unknown sections of a few keys each, some of them in code page 932, with a
// comment now and then, and the program's own sections at the end.
std::string LargeFile() {
    const std::string japanese = parumin::EncodeCp932("ひっさんのれんしゅう");
    std::string bytes;
    for (int section = 0; bytes.size() < (1 << 20); ++section) {
        const std::string n = std::to_string(section);
        bytes += "[other" + n + "]\r\n";
        if (section % 16 == 0) bytes += "; kept as it is\r\n";
        bytes += "count=" + n + "\r\n";
        bytes += "title=" + japanese + n + "\r\n";
        bytes += "path=C:\\Program Files\\other\\" + n + ".dat\r\n";
    }
    return bytes + TypicalFile();
}

const std::string& FileOfSize(bool large) {
    static const std::string typical = TypicalFile();
    static const std::string big = LargeFile();
    return large ? big : typical;
}

void ReadInMemory(benchmark::State& state, bool large) {
    const std::string& bytes = FileOfSize(large);
    for (auto _ : state) {
        StoredSettings values;
        parumin::ReadSettingsFrom(bytes, values);
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void WriteInMemory(benchmark::State& state, bool large) {
    const std::string& bytes = FileOfSize(large);
    const StoredSettings next = NextSettings();
    for (auto _ : state) {
        std::string written = parumin::WriteSettingsInto(bytes, next);
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// A folder of our own for the files, removed at the end.
class Folder {
public:
    Folder() {
        const char* base = std::getenv("PARUMIN_BENCH_DIR");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        m_path = root / ("settings-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

// What the program does with its file at start-up.
void LoadFile(benchmark::State& state, bool large) {
    const Folder folder;
    const auto file = folder / "parumin.ini";
    WriteFile(file, FileOfSize(large));
    for (auto _ : state) {
        StoredSettings values;
        parumin::LoadSettings(file, values);
        benchmark::DoNotOptimize(values);
    }
    StoredSettings values;
    parumin::LoadSettings(file, values);
    if (!(values == PlayedSettings())) state.SkipWithError("the file did not load the values it holds");
}

// One start and one close: load, then save other values, which replaces the file in one step
// (written beside it, flushed to the disc, renamed over it).
void FileRoundTrip(benchmark::State& state, bool large) {
    const Folder folder;
    const auto file = folder / "parumin.ini";
    WriteFile(file, FileOfSize(large));
    const StoredSettings played = PlayedSettings(), next = NextSettings();
    bool odd = false;
    for (auto _ : state) {
        StoredSettings values;
        parumin::LoadSettings(file, values);
        parumin::SaveSettings(file, (odd = !odd) ? next : played);
    }
    StoredSettings values;
    parumin::LoadSettings(file, values);
    if (!(values == (odd ? next : played))) state.SkipWithError("the saved values did not load back");
}

BENCHMARK_CAPTURE(ReadInMemory, typical, false);
BENCHMARK_CAPTURE(ReadInMemory, large, true);
BENCHMARK_CAPTURE(WriteInMemory, typical, false);
BENCHMARK_CAPTURE(WriteInMemory, large, true);
BENCHMARK_CAPTURE(LoadFile, typical, false);
BENCHMARK_CAPTURE(LoadFile, large, true);
BENCHMARK_CAPTURE(FileRoundTrip, typical, false)->UseRealTime();
BENCHMARK_CAPTURE(FileRoundTrip, large, true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
