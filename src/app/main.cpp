// Command-line entry point: the window by default, --headless without one, and the
// balance table (waveforge balance), and save export, import and check (waveforge save).
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/BalanceReport.h"
#include "app/common/Options.h"
#include "app/common/SaveCommand.h"
#include "app/headless/HeadlessRunner.h"
#ifdef WAVEFORGE_HAS_CLIENT
#include "app/client/Client.h"
#include "app/client/SpritePng.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "balance") return app::RunBalance({args.begin() + 1, args.end()});
#ifdef WAVEFORGE_HAS_CLIENT
    // Not in --help: the build draws the desktop icons with it.
    if (!args.empty() && args.front() == "draw-sprite")
        return app::client::RunDrawSprite({args.begin() + 1, args.end()});
#endif
    if (!args.empty() && args.front() == "save") return app::RunSave({args.begin() + 1, args.end()});
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "waveforge: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("waveforge %s\n", WAVEFORGE_VERSION);
        return 0;
    }
    if (options->headless) return app::RunHeadless(*options);
#ifdef WAVEFORGE_HAS_CLIENT
    return app::client::Run(*options);
#else
    std::fprintf(stderr, "waveforge: this build has no window; run with --headless\n");
    return 2;
#endif
}
