/*
 * Parses the arguments, prints the usage text after an error or for --help, and otherwise runs the
 * app and returns its exit code.
 */
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/emberlane/AppOptions.h"
#include "app/emberlane/EmberlaneApp.h"

int main(int argc, char** argv) {
    using namespace Emberlane;
    // Leaves out the program name. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "emberlane: %s\n\n%s", error.c_str(), AppUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    return EmberlaneApp(std::move(*options)).Run();
}
