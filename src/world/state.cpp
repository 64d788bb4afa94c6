/*
 * Keeps a registry of the game's state variables, filled by the ZX_STATE registrations while
 * globals are initialised, and serves it sorted by name. From it, resetState and resetAllState put
 * variables back (a plain variable to the bytes snapshotted at registration, a list by clearing
 * it), and stateHash fingerprints only the hashed variables that have left their start value. The
 * hash leaves out list links and parent pointers, whose addresses change from run to run, so equal
 * games give equal hashes.
 */
#include "world/state.h"

#include "world/objects.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zx {

namespace {

// Filled while the program's globals are initialised, before main.
std::vector<StateVar>& entries() {
    // A function-local static is built on its first call, so registrations from globals in any
    // translation unit find the vector ready, whatever order the globals are initialised in.
    static std::vector<StateVar> all;
    return all;
}

// The bytes now against the snapshot taken at registration.
bool plainAtStart(const StateVar& v) { return std::memcmp(v.address, v.initial.data(), v.size) == 0; }

template <class T>
bool emptyList(const NodeList<T>& list) {
    return list.first == nullptr;
}

bool atStart(const StateVar& v) {
    switch (v.kind) {
    case StateKind::plain:
        return plainAtStart(v);
    case StateKind::objects: {
        const auto& list = *static_cast<const ObjectList*>(v.address);
        static const GameObject blank{};
        // At start means no nodes, no parent on the list's own record, and every byte from x to
        // the record's end equal to a value-initialised record; the links before x are not
        // compared.
        return emptyList(list) && list.self.parent == nullptr &&
               std::memcmp(&list.self.x, &blank.x, sizeof(GameObject) - offsetof(GameObject, x)) == 0;
    }
    case StateKind::markers:
        return emptyList(*static_cast<const MarkerList*>(v.address));
    case StateKind::scenery:
        return emptyList(*static_cast<const SceneryList*>(v.address));
    }
    // Reached only by a kind outside the enum; true makes such a variable add nothing to the hash.
    return true;
}

// FNV-1a, 64-bit.
struct Hasher {
    // The FNV-1a 64-bit offset basis; each byte is xored in and then multiplied by the FNV prime.
    uint64_t h = 14695981039346656037ull;

    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }

    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }

    // The record's data after its links; for the parent only whether there is one.
    void object(const GameObject& o) {
        // Only whether a parent exists: the pointer's value would make equal games hash apart.
        value(static_cast<int32_t>(o.parent != nullptr));
        bytes(&o.x, sizeof(GameObject) - offsetof(GameObject, x));
    }

    // The list's own record (the ship, in playerList), then its nodes and their count.
    void objectList(const ObjectList& list) {
        object(list.self);
        int32_t count = 0;
        for (const GameObject* p = list.first; p != nullptr; p = p->next, ++count) object(*p);
        // The count closes the list, so records moved between neighbouring lists still change the
        // hash.
        value(count);
    }

    // Each record from its first data field on (the links left out), then the count.
    template <class T, class Field>
    void recordList(const NodeList<T>& list, Field first) {
        int32_t count = 0;
        for (const T* p = list.first; p != nullptr; p = p->next, ++count) {
            const auto* start = reinterpret_cast<const unsigned char*>(p);
            // The field's offset is measured on a live node. For a 40-byte record whose first data
            // field sits at 16, the last 24 bytes are hashed.
            size_t offset = reinterpret_cast<const unsigned char*>(&(p->*first)) - start;
            bytes(start + offset, sizeof(T) - offset);
        }
        value(count);
    }

    void variable(const StateVar& v) {
        // The terminating null goes in too, marking where the name ends and the data begins.
        bytes(v.name, std::strlen(v.name) + 1);
        switch (v.kind) {
        case StateKind::plain:
            bytes(v.address, v.size);
            break;
        case StateKind::objects:
            objectList(*static_cast<const ObjectList*>(v.address));
            break;
        case StateKind::markers:
            recordList(*static_cast<const MarkerList*>(v.address), &Marker::x);
            break;
        case StateKind::scenery:
            recordList(*static_cast<const SceneryList*>(v.address), &SceneryObject::started);
            break;
        }
    }
};

void restore(const StateVar& v) {
    switch (v.kind) {
    case StateKind::plain:
        // Back to the bytes copied at registration.
        std::memcpy(v.address, v.initial.data(), v.size);
        break;
    case StateKind::objects:
        static_cast<ObjectList*>(v.address)->clear();
        break;
    case StateKind::markers:
        static_cast<MarkerList*>(v.address)->clear();
        break;
    case StateKind::scenery:
        static_cast<SceneryList*>(v.address)->clear();
        break;
    }
}

}  // namespace

bool registerState(const StateVar& var) {
    // Always true, so the result can initialise the inline const bool that ZX_STATE declares.
    entries().push_back(var);
    return true;
}

bool registerState(const char* name, ObjectList& list, Reset reset, bool hashed) {
    return registerState(StateVar{name, reset, hashed, StateKind::objects, &list, 0, {}});
}

bool registerState(const char* name, MarkerList& list, Reset reset, bool hashed) {
    return registerState(StateVar{name, reset, hashed, StateKind::markers, &list, 0, {}});
}

bool registerState(const char* name, SceneryList& list, Reset reset, bool hashed) {
    return registerState(StateVar{name, reset, hashed, StateKind::scenery, &list, 0, {}});
}

std::span<const StateVar> registeredState() {
    // Sorted once, on the first call. The name order makes resets and hashing independent of the
    // order in which globals were initialised.
    static const bool ordered = [] {
        std::ranges::sort(entries(), {}, [](const StateVar& v) { return std::string_view(v.name); });
        return true;
    }();
    (void)ordered;
    return entries();
}

void resetState(Reset scope) {
    for (const StateVar& v : registeredState()) {
        // Only an exact match: resetState(perGame) leaves perStage and never variables alone.
        if (v.reset == scope) restore(v);
    }
}

void resetAllState() {
    for (const StateVar& v : registeredState()) restore(v);
}

uint64_t stateHash() {
    Hasher h;
    for (const StateVar& v : registeredState()) {
        // Unhashed variables and those still at their start value add nothing.
        if (v.hashed && !atStart(v)) h.variable(v);
    }
    return h.h;
}

}  // namespace zx
