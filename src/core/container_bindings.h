#pragma once

// Implementations that a higher layer gives every container: a feature
// binds its own from a file in its folder, so no central list grows with
// the features:
//
//     void bindPreviews(core::Container &c) { c.bind<sources::Opener, ChatOpener>(); }
//     KESTRUM_CONTAINER_BINDING(previews, bindPreviews)
//
// Every container applies them when it is made, in the order of their
// names; a test may still replace one with overrideWith<T>().

namespace kestrum::core {

class Container;

using ContainerBinding = void (*)(Container &);

// Adds a feature's bindings; a second feature of the same name is refused.
bool addContainerBinding(const char *feature, ContainerBinding binding);
// Applies every binding to `container`.
void applyContainerBindings(Container &container);

} // namespace kestrum::core

#define KESTRUM_CONTAINER_BINDING(feature, function) \
    static const bool kestrumContainerBinding_##feature = ::kestrum::core::addContainerBinding(#feature, &function);
