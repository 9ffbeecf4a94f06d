#pragma once
// Network-availability monitors probed with libcurl on one background thread.
//
// The thread probes every monitored address (each address once a round, however many
// monitors watch it) with a HEAD request and short time-outs, so a frame never waits on
// the network. A monitor reports through the mailbox once its first probe has settled
// and again whenever the answer changes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/services.h"

namespace platform {

class CurlNetwork : public rt::Network {
public:
    /// `interval`: time between rounds of probes.
    explicit CurlNetwork(rt::Mailbox& mailbox, std::chrono::milliseconds interval = std::chrono::seconds(5));
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    std::shared_ptr<rt::NetworkMonitor> startMonitor(const std::string& url) override;

private:
    class Monitor;
    void run();
    bool probe(const std::string& url);

    rt::Mailbox& mailbox_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_{false};
    std::atomic<bool> abort_{false};  // read by curl while a probe runs
    bool fresh_{false};  // a monitor is waiting for its first probe
    std::vector<std::shared_ptr<Monitor>> monitors_;
    std::thread thread_;
};

}  // namespace platform
