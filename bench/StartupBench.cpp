#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end with its output dropped; seconds of wall time,
// or a negative number when it did not start or did not exit with 0.
double RunSeconds(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "DISPLAY=", "WAYLAND_DISPLAY="};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 && v.rfind("SDL_", 0) != 0) env.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// `emberlane --headless --frames N` against the bare SDL program drawing the
// same frames on the same renderer, run in turns. Counters: the medians of
// both in milliseconds and their ratio (game over floor).
void BM_StartupAgainstFloor(benchmark::State& state) {
    const std::string frames = std::to_string(state.range(0));
    std::vector<double> game, floor;
    for (auto _ : state) {
        const double f = RunSeconds({EMBERLANE_FLOOR_EXE, "--frames", frames});
        const double g = RunSeconds({EMBERLANE_GAME_EXE, "--headless", "--frames", frames, "--data-dir",
                                     EMBERLANE_BENCH_DATA_DIR});
        if (f < 0 || g < 0) {
            state.SkipWithError("the game or the floor program failed");
            return;
        }
        floor.push_back(f);
        game.push_back(g);
        state.SetIterationTime(g);
    }
    const double floorMedian = Median(floor), gameMedian = Median(game);
    state.counters["floor_ms"] = floorMedian * 1e3;
    state.counters["game_ms"] = gameMedian * 1e3;
    state.counters["ratio"] = floorMedian > 0 ? gameMedian / floorMedian : 0;
}
BENCHMARK(BM_StartupAgainstFloor)->ArgName("frames")->Arg(1)->Arg(60)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
