#pragma once
// A component's operations by name, for OnMessage: a table of {"Name", &Class::Method} rows, so a
// message or a delayed call by name reaches the operation it names.
#include <span>
#include <string_view>

namespace rl {

template <class T>
struct NamedOperation {
    std::string_view name;
    void (T::*call)();
};

// Calls the operation named `message`; false when the table has none of that name.
template <class T>
bool CallNamed(T& self, std::span<const NamedOperation<T>> operations, std::string_view message) {
    for (const NamedOperation<T>& op : operations)
        if (op.name == message) {
            (self.*op.call)();
            return true;
        }
    return false;
}

}  // namespace rl
