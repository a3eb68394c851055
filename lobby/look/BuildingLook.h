#pragma once

#include <string>
#include <vector>

#include "lobby/buildings/BuildingConfig.h"
#include "platform/Engine.h"
#include "platform/assets/AssetReader.h"
#include "platform/base/Math.h"

namespace Emberlane {

// Editor values of one part of a building template: canvas units inside the
// building's plot (its centre at 0, 0, y up).
struct BuildingPartLook {
    std::string name;
    int neededBricks = 1;
    std::string sprite;  // catalog sprite key
    Zorvik::Platform::Color tint = Zorvik::Platform::Color::White();
    Zorvik::Platform::Vec2 position;
    Zorvik::Platform::Vec2 size{200, 200};
    std::string description;
    std::string completeSprite;  // catalog sprite key of the part-complete popup's picture
    std::string rewards;         // the "rewards" list as JSON text

    void Read(const Zorvik::Platform::AssetReader& in);
};

// Editor values of one building template (content/lobby/buildings/).
struct BuildingLook {
    std::string name;
    std::string title;
    Zorvik::Platform::Color plot = Zorvik::Platform::Color::Hex(0x6FBF73);
    std::vector<BuildingPartLook> parts;

    void Read(const Zorvik::Platform::AssetReader& in);
};

// The lobby's editor data, read once per engine from the content folder:
// the building sequence ("lobby.building_config") and each building
// template's look (its key plus ".look"). Unreadable files are logged and
// give an empty sequence or a building without parts.
class BuildingLooks {
public:
    static constexpr const char* kConfigKey = "lobby.building_config";
    static const BuildingConfig& Config(Zorvik::Platform::Engine& engine);
    static const BuildingLook& Of(Zorvik::Platform::Engine& engine, const std::string& templateKey);
};

}  // namespace Emberlane
