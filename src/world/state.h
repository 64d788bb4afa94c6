// The registry of the game's state. Every variable of the simulation is a plain global declared once,
// in the header of the subsystem that owns it, and registered on the line below with ZX_STATE:
//
//     inline int32_t scrollPixels = 0;
//     ZX_STATE(scrollPixels, perStage);
//
// The state hash, the resets when a game and a stage start, and the tests' fresh world all come
// from the registry, so a registered variable is never missed by any of them. Program flags and
// what only shows or sounds are registered with ZX_UNHASHED_STATE: reset alike, never hashed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace zx {

struct ObjectList;
struct Marker;
struct SceneryObject;
template <class T>
struct NodeList;

// When a variable goes back to its value at program start.
enum class Reset : uint8_t {
    never,     // only for the tests' fresh world: the game sets it itself
    perGame,   // when a game starts; carried from stage to stage
    perStage,  // when a stage starts, a game's first stage included
};

enum class StateKind : uint8_t { plain, objects, markers, scenery };

struct StateVar {
    const char* name;
    Reset reset;
    bool hashed;
    StateKind kind;
    void* address;
    size_t size;                         // plain: the bytes of the variable
    std::vector<unsigned char> initial;  // plain: their value at program start
};

bool registerState(const StateVar& var);

template <class T>
bool registerState(const char* name, T& var, Reset reset, bool hashed) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&var);
    return registerState(StateVar{name, reset, hashed, StateKind::plain, &var, sizeof var, {bytes, bytes + sizeof var}});
}
bool registerState(const char* name, ObjectList& list, Reset reset, bool hashed);
bool registerState(const char* name, NodeList<Marker>& list, Reset reset, bool hashed);
bool registerState(const char* name, NodeList<SceneryObject>& list, Reset reset, bool hashed);

#define ZX_STATE(var, reset) \
    inline const bool var##Registered = ::zx::registerState(#var, var, ::zx::Reset::reset, true)
#define ZX_UNHASHED_STATE(var, reset) \
    inline const bool var##Registered = ::zx::registerState(#var, var, ::zx::Reset::reset, false)

// Every registered variable, by name.
std::span<const StateVar> registeredState();

// Puts back every variable of the scope.
void resetState(Reset scope);
// Puts back every registered variable, whatever its scope: the state of a program just started.
void resetAllState();

// A fingerprint of the game's state (FNV-1a, 64 bits), to prove that the same inputs give the same
// game. Each hashed variable that differs from its value at program start adds its name and its
// bytes, in the order of the names; a list adds its records unless it is empty. A variable that
// stays at its start value adds nothing, so registering a new one leaves the hashes of games that
// never touch it as they were.
uint64_t stateHash();

}  // namespace zx
