/*
 * Turns the arguments after the program name into options and runs the app; bad arguments print
 * the reason and usage to stderr and exit with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::Options options;
    if (auto error = App::ParseOptions(args, options)) {
        std::fprintf(stderr, "dunkora: %s\n%s", error->c_str(), App::Usage());
        return 2;
    }
    return App::Run(std::move(options));
}
