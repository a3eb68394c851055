/*
 * Holds the strings that lobby states return from ID() and pass to ChangeState.
 */
#pragma once

namespace Emberlane {

struct LobbyStateMachineKeys {
    static constexpr const char* START = "Start";
    static constexpr const char* BUILDING = "Building";
    static constexpr const char* NORMAL = "Normal";
};

}  // namespace Emberlane
