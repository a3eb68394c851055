#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {
class TextLabel;
}

namespace Emberlane {

// The player's own entry below the list; hidden until the player's score comes.
class MyRankItem final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> rankTxt;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> nameTxt;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> scoreTxt;

    // Shows the entry; the name as plain text.
    void SetupMyRank(std::int64_t rank, const std::string& name, std::int64_t score);
};

}  // namespace Emberlane
