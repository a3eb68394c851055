#pragma once

// Names of the engine layer's main types, for headers that only pass them
// by reference. Include the type's own header where it is used.
namespace Zorvik::Platform {

class Component;
class Engine;
class EngineService;
class FrameStreams;
class GameObject;
class Preferences;
class RoutineHost;
class RoutineScheduler;
class SceneManager;
class TemplateRegistry;
class Transform;
class UtcClock;
class World;
struct FrameTime;
template <class T>
class Handle;

}  // namespace Zorvik::Platform
