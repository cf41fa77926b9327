/*
 * Settles each request once and hands new ones to the runtime's back end, creating the offline one
 * when none is installed.
 */
#include "platform/services/web.h"

#include "platform/core/runtime.h"

namespace rl {

void WebRequest::Succeed() {
    if (done_) return;
    done_ = true;
}

void WebRequest::Fail(std::string_view why) {
    if (done_) return;
    done_ = true;
    // succeeded() tests for an empty error_, so a failure without a reason still needs text here.
    error_ = why.empty() ? "failed" : std::string(why);
}

WebRequestPtr Web::Get(std::string_view url) {
    auto request = std::make_shared<WebRequest>(std::string(url));
    World().Get<Web>().backend().Start(request);
    return request;
}

void Web::SetBackend(std::unique_ptr<WebBackend> backend) {
    backend_ = std::move(backend);
}

WebBackend& Web::backend() {
    if (!backend_) backend_ = std::make_unique<OfflineWeb>();
    return *backend_;
}

}  // namespace rl
