#pragma once

// Implementations that a higher layer gives every container: a feature
// binds its own from a file in its folder, so no central list grows with
// the features:
//
//     void bindPreviews(core::Container &c) { c.bind<sources::Opener, ChatOpener>(); }
//     KESTRUM_CONTAINER_BINDING(previews, bindPreviews)
//
// Every container applies them when it is made, in the order of their
// names, and a feature whose library loads later (the App library, after
// the first frame) binds its own into the containers that exist by then;
// a test may still replace one with overrideWith<T>().

namespace kestrum::core {

class Container;

using ContainerBinding = void (*)(Container &);

// Adds a feature's bindings and applies them to every container that
// exists; a second feature of the same name is refused.
bool addContainerBinding(const char *feature, ContainerBinding binding);
// Applies every binding to `container`.
void applyContainerBindings(Container &container);

} // namespace kestrum::core

#define KESTRUM_CONTAINER_BINDING(feature, function) \
    static const bool kestrumContainerBinding_##feature = ::kestrum::core::addContainerBinding(#feature, &function);
