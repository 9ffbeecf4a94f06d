// Desktop services that need no window: the extension stand-ins and the libcurl
// network monitor (against servers on this machine's loopback only).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/curl_network.h"
#include "platform/extension_ids.h"
#include "platform/standin_extensions.h"

using namespace platform;

TEST(StandInExtensions, AnswerAsTheServicesWouldAndLogNoArgument) {
    struct Case {
        const char* extension;
        const char* op;
        bool playerSaysYes;
        std::vector<std::string> statuses;
    };
    const Case cases[] = {
        {kAdExtension, "initADSDK", false, {"calljavatest"}},
        {kAdExtension, "showVideo", false, {"videoComplete"}},
        {kAdExtension, "showBanner", false, {}},
        {kStoreExtension, "sdkExit", true, {"exitSuccess"}},
        {kStoreExtension, "sdkExit", false, {}},
        {kStoreExtension, "initGameSDK", true, {}},
        {kAnalyticsExtension, "UMAnalyticsActivate", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.op);
        rt::Mailbox mailbox;
        std::vector<std::string> asked, logged, heard;
        StandInExtensions ext(
            mailbox,
            [&](const std::string& q, std::function<void(bool)> answer) {
                asked.push_back(q);
                // Answers inside the question callback, so a status that bypassed the mailbox
                // would already be in `heard` when call() returns.
                answer(c.playerSaysYes);
            },
            [&](const std::string& line) { logged.push_back(line); });
        // Listens on the three extensions, not just the one called, so that a misdirected status
        // is seen.
        for (const char* id : {kAdExtension, kStoreExtension, kAnalyticsExtension})
            ext.addStatusListener(id, [&, id](const std::string& code, const std::string&) {
                EXPECT_EQ(id, std::string(c.extension)) << "a status reached another extension's listener";
                heard.push_back(code);
            });
        ext.call(c.extension, c.op, {std::string("1234567"), std::string("0123456789abcdef0123456789abcdef")});
        EXPECT_TRUE(heard.empty()) << "statuses come between frames";
        mailbox.drain();
        EXPECT_EQ(heard, c.statuses);
        EXPECT_EQ(asked.size(), std::string(c.op) == "sdkExit" ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], "Quit the game?");
        }
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(c.op), std::string::npos);
        // Half of the 32-character argument is searched for, so a shortened copy of it would be
        // found too.
        EXPECT_EQ(logged[0].find("0123456789abcdef"), std::string::npos) << "an argument was logged";
        EXPECT_EQ(logged[0].find("1234567"), std::string::npos) << "an argument was logged";
    }
}

namespace {

// A minimal HTTP server on 127.0.0.1 that answers every request with 200.
class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the zeroed address is 0, which lets the system choose a free one;
        // getsockname then reads it back for url().
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor returns.
        listen(fd_, 8);
        thread_ = std::thread([this] {
            while (!stop_) {
                int c = accept(fd_, nullptr, nullptr);
                if (c < 0) break;
                char buf[1024];
                (void)!read(c, buf, sizeof buf);
                const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
                (void)!write(c, reply, sizeof reply - 1);
                close(c);
            }
        });
    }
    // stop_ is set first so that a thread busy with a request leaves by the loop condition; on
    // Linux the shutdown makes a blocked accept return, and without that the join would not end.
    ~LoopbackServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_{-1};
    int port_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Delivers mailbox work until `done` or a generous cap (the probe's own time-outs are
// a few seconds); returns whether `done` came.
template <class F>
bool deliverUntil(rt::Mailbox& mailbox, F done) {
    // At most 1000 rounds of 10 ms, about ten seconds. Listeners run on this thread, inside
    // drain().
    for (int i = 0; i < 1000 && !done(); ++i) {
        mailbox.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace

TEST(CurlNetwork, AMonitorReportsOnceItsFirstProbeSettles) {
    rt::Mailbox mailbox;
    LoopbackServer server;
    std::string refused;
    {
        LoopbackServer gone;
        // The server is destroyed at the end of this block, so the address stays well formed but
        // nothing listens there.
        refused = gone.url();
    }
    CurlNetwork network(mailbox, std::chrono::seconds(60));
    struct Case {
        std::string url;
        bool available;
    };
    const Case cases[] = {{server.url(), true}, {refused, false}, {"file:///etc/hostname", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto monitor = network.startMonitor(c.url);
        int reports = 0;
        monitor->onStatus([&] { ++reports; });
        ASSERT_TRUE(deliverUntil(mailbox, [&] { return reports > 0; })) << "no report";
        EXPECT_EQ(monitor->available(), c.available);
        EXPECT_EQ(reports, 1);
        // The listener refers to `reports`, which is destroyed before the monitor declared above
        // it, so it is taken off first.
        monitor->onStatus({});
    }
}

#include "platform/gesture.h"

TEST(Swipe, OnlyALongMostlySidewaysDragIsASwipe) {
    struct Case {
        rt::Point from, to;
        int direction;
    };
    // The least distance is 60 sideways: from 300, an end at 359 is no swipe and 360 is one. 120
    // across with 30 down still counts, 100 across with 100 down does not. Leftward is -1.
    const Case cases[] = {
        {{300, 500}, {200, 500}, -1}, {{300, 500}, {420, 530}, 1}, {{300, 500}, {359, 500}, 0},
        {{300, 500}, {360, 500}, 1},  {{300, 500}, {400, 600}, 0}, {{300, 500}, {300, 300}, 0},
        {{300, 500}, {300, 500}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::swipeDirection(c.from, c.to), c.direction)
            << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << "," << c.to.y << ")";
}
