#include "cli/Common.h"

namespace ll::cli {

void RegisterHeadToHeadCommands(CLI::App& app, CRunState& state) {
    (void)app;
    (void)state;
}

} // namespace ll::cli
