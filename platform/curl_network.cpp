/*
 * Probes web addresses on one background thread and tells the game thread of changed answers.
 * Monitors go to the thread through a list guarded by the mutex, and answers come back only as
 * mailbox posts, so a monitor's own fields need no lock.
 */
#include "platform/curl_network.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <optional>

#include "platform/url.h"

namespace platform {

class CurlNetwork::Monitor : public rt::NetworkMonitor {
public:
    explicit Monitor(std::string url) : url_(std::move(url)) {}
    [[nodiscard]] bool available() const override { return available_; }
    void onStatus(std::function<void()> handler) override { handler_ = std::move(handler); }

    const std::string url_;
    // Game thread only: the answer as last delivered, and who hears of it.
    bool available_{false};
    std::function<void()> handler_;
    // Probe thread only: the answer last posted.
    std::optional<bool> posted_;
};

namespace {

// Curl's progress callback: a non-zero return aborts the transfer, so shutting down
// never waits out a time-out.
int abortWhenStopping(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

}  // namespace

CurlNetwork::CurlNetwork(rt::Mailbox& mailbox, std::chrono::milliseconds interval)
    : mailbox_(mailbox), interval_(interval) {
    // Must run before the thread starts, as curl's global set-up has to be finished before other
    // threads use curl.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_ = std::thread([this] { run(); });
}

CurlNetwork::~CurlNetwork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Separate from stopping_ and atomic, because the probe loop and curl's callback read it
    // without holding the mutex.
    abort_ = true;
    wake_.notify_all();
    thread_.join();
    curl_global_cleanup();
}

std::shared_ptr<rt::NetworkMonitor> CurlNetwork::startMonitor(const std::string& url) {
    auto monitor = std::make_shared<Monitor>(url);
    {
        std::lock_guard lock(mutex_);
        monitors_.push_back(monitor);
        fresh_ = true;
    }
    wake_.notify_all();
    return monitor;
}

bool CurlNetwork::probe(const std::string& url) {
    if (!isWebAddress(url)) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // A redirect is an answer in itself, so it is not followed.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 4000L);
    // Keeps curl from using signals for its time-outs, which does not go together with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    // Any answer of the server counts: the address can be reached.
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // A 404 gives CURLE_OK too, since curl is not told to fail on HTTP errors; a failed
    // connection, a time-out or an abort gives false.
    return rc == CURLE_OK;
}

void CurlNetwork::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Cleared under the lock before the list is copied: a monitor added during the round sets
        // it again, and the wait below then ends at once.
        fresh_ = false;
        auto monitors = monitors_;
        lock.unlock();

        std::map<std::string, bool> answers;
        for (auto& m : monitors) {
            if (abort_) break;
            auto it = answers.find(m->url_);
            if (it == answers.end()) it = answers.emplace(m->url_, probe(m->url_)).first;
            bool now = it->second;
            // An empty posted_ equals neither true nor false, so the first answer is posted even
            // when it is false.
            if (m->posted_ == now) continue;
            m->posted_ = now;
            // The post holds the shared pointer, so the monitor is still there when the game
            // thread runs it.
            mailbox_.post([m, now] {
                m->available_ = now;
                if (m->handler_) m->handler_();
            });
        }

        lock.lock();
        wake_.wait_for(lock, interval_, [this] { return stopping_ || fresh_; });
    }
}

}  // namespace platform
