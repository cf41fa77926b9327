/*
 * Keeps one callback in a function-local static and calls it afresh for each State(), answering ""
 * while it is empty.
 */
#include "platform/services/host_page.h"

namespace rl::HostPage {

namespace {
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}
}  // namespace

void SetStateSource(std::function<std::string()> source) {
    Source() = std::move(source);
}

std::string State() {
    return Source() ? Source()() : std::string();
}

}  // namespace rl::HostPage
