#pragma once
// Web requests whose only outcome the game uses is success or error (the connectivity probe before
// the secondary advert service is asked for an advert). The default back end opens no connection at
// all: every request fails at once as "offline". A build that may go online installs its own.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace rl {

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Done with an error (empty while running, and after a success).
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }

    // For back ends: the request's one outcome; later calls change nothing.
    void Succeed();
    void Fail(std::string_view why);

private:
    std::string url_;
    std::string error_;
    bool done_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

class WebBackend {
public:
    virtual ~WebBackend() = default;
    // Starts `request`; the back end settles it now or in a later frame.
    virtual void Start(const WebRequestPtr& request) = 0;
    // Once a frame, on the game thread.
    virtual void Pump() {}
};

// Answers every request at once with "offline" and never touches the network.
class OfflineWeb final : public WebBackend {
public:
    void Start(const WebRequestPtr& request) override { request->Fail("offline"); }
};

class Web : public Service {
public:
    // Starts a GET of `url` through the current runtime's back end.
    static WebRequestPtr Get(std::string_view url);
    void SetBackend(std::unique_ptr<WebBackend> backend);
    WebBackend& backend();
    void BeginFrame() override { backend().Pump(); }

private:
    std::unique_ptr<WebBackend> backend_;
};

}  // namespace rl
