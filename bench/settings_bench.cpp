// Reading and writing the settings file: the twenty lines the program writes itself, and a
// file of about 1 MB in which the program's sections come after thousands of sections it does
// not know (every one of them kept byte for byte on writing). In memory (ReadSettingsFrom,
// WriteSettingsInto) and on a file (LoadSettings at start-up, SaveSettings at close), and
// the first load of a freshly started process (ColdLoadFile), which is what start-up pays.
//
//   bench_settings [--benchmark_repetitions=9 ...]
//
// The files go to a fresh folder under $PARUMIN_BENCH_DIR (default: the system's temp folder):
// point it at the disc the program will live on, since saving flushes the file to it.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern char** environ;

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

// The one load of a program that has just started: this benchmark runs again as a new process
// (--cold-load), which loads a returning child's file once, with nothing of the code page
// converted before, and prints how long the load took.
int ColdLoad(const char* file) {
    const auto start = std::chrono::steady_clock::now();
    StoredSettings values;
    parumin::LoadSettings(file, values);
    const auto took = std::chrono::steady_clock::now() - start;
    if (!(values == PlayedSettings())) return 1;
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
    return 0;
}

// Nanoseconds that one fresh process took to load the file; negative when it failed.
long long LoadInFreshProcess(const std::filesystem::path& file) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string(), flag = "--cold-load",
                path = file.string();
    char* argv[] = {self.data(), flag.data(), path.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    for (ssize_t got; error == 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    if (error != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atoll(output.c_str());
}

void ColdLoadFile(benchmark::State& state) {
    const Folder folder;
    const auto file = folder / "parumin.ini";
    WriteFile(file, FileOfSize(false));
    for (auto _ : state) {
        const long long nanoseconds = LoadInFreshProcess(file);
        if (nanoseconds < 0) {
            state.SkipWithError("the fresh process did not load the values the file holds");
            break;
        }
        state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
    }
}

BENCHMARK(ColdLoadFile)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadInMemory, typical, false);
BENCHMARK_CAPTURE(ReadInMemory, large, true);
BENCHMARK_CAPTURE(WriteInMemory, typical, false);
BENCHMARK_CAPTURE(WriteInMemory, large, true);
BENCHMARK_CAPTURE(LoadFile, typical, false);
BENCHMARK_CAPTURE(LoadFile, large, true);
BENCHMARK_CAPTURE(FileRoundTrip, typical, false)->UseRealTime();
BENCHMARK_CAPTURE(FileRoundTrip, large, true)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--cold-load") == 0) return ColdLoad(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
