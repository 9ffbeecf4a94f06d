// One displayed frame of a game-sized tree: 500 clips, 10 of them playing animations,
// and 20 per-frame callbacks that each test two clips for overlap, as dragged items do.
// This is game logic only: nothing is drawn (the drawing has its own benchmark,
// drawing_bench.cpp). After the table, each benchmark's logic per displayed frame is
// printed, every other logic benchmark of this binary (a stage of the game) as a ratio to
// this runtime frame, and each drawn screen as a ratio to a bare SDL loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace {

constexpr int kGroups = 50;       // each group is itself a clip with 9 children: 500 clips
constexpr int kPerGroup = 9;
constexpr int kAnimations = 10;
constexpr int kOverlapTests = 20;

rt::ClipDef def(std::string name, int frames, bool plays = false) {
    rt::ClipDef d;
    d.name = std::move(name);
    d.frames = frames;
    d.plays = plays;
    rt::Look l;
    l.rect = {-20, -20, 40, 40};
    l.label = d.name;
    d.looks[1] = l;
    return d;
}

class Root : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 1) return;
        // Pairs of clips in neighbouring groups, tested once per displayed frame.
        for (int i = 0; i < kOverlapTests; ++i) {
            rt::Clip* a = find("g" + std::to_string(i % kGroups) + ".c" + std::to_string(i % kPerGroup));
            rt::Clip* b = find("g" + std::to_string((i + 1) % kGroups) + ".c" + std::to_string((i + 3) % kPerGroup));
            stage().onEnterFrame(*this, "overlap" + std::to_string(i), [a, b, this] { hits += a->hitTestObject(*b); });
        }
    }

public:
    long hits{0};
};

void registerTree(rt::Registry& r) {
    r.add(def("leafmc", 1));
    r.add(def("animmc", 12, true));
    rt::ClipDef group = def("groupmc", 1);
    rt::ClipDef animGroup = def("animgroupmc", 1);
    for (int c = 0; c < kPerGroup; ++c) {
        float x = static_cast<float>(c % 3) * 30, y = static_cast<float>(c / 3) * 30;
        group.placements.push_back({"c" + std::to_string(c), "leafmc", 1, 1, x, y});
        animGroup.placements.push_back({"c" + std::to_string(c), c == 0 ? "animmc" : "leafmc", 1, 1, x, y});
    }
    r.add(group);
    r.add(animGroup);
    rt::ClipDef root = def("benchrootmc", 1);
    root.looks.clear();
    for (int g = 0; g < kGroups; ++g)
        root.placements.push_back({"g" + std::to_string(g), g < kAnimations ? "animgroupmc" : "groupmc", 1, 1,
                                   static_cast<float>((g % 5) * 120 + 40), static_cast<float>((g / 5) * 100 + 40)});
    r.add<Root>(root);
}

class CountingCanvas : public rt::Canvas {
public:
    void drawLook(const rt::Look& look, rt::Point origin, float alpha) override {
        drawn += static_cast<long>(look.rect.w + origin.x + alpha) != 0;
    }
    long drawn{0};
};

/// The tree on a stage of its own, with no platform but the mailbox.
struct Tree {
    Tree() {
        registerTree(registry);
        services.mailbox = &mailbox;
        stage = std::make_unique<rt::Stage>(registry, services);
        stage->setRoot("benchrootmc");
    }
    rt::Registry registry;
    rt::Mailbox mailbox;
    rt::Services services;
    std::unique_ptr<rt::Stage> stage;
};

void BM_DisplayedFrame(benchmark::State& state) {
    Tree tree;
    rt::Stage& stage = *tree.stage;
    for (auto _ : state) stage.tick();
    benchmark::DoNotOptimize(static_cast<Root*>(stage.root())->hits);
}
BENCHMARK(BM_DisplayedFrame);

void BM_DisplayedFrameAndDraw(benchmark::State& state) {
    Tree tree;
    rt::Stage& stage = *tree.stage;
    CountingCanvas canvas;
    for (auto _ : state) {
        stage.tick();
        rt::drawTree(stage.top(), canvas);
    }
    benchmark::DoNotOptimize(canvas.drawn);
}
BENCHMARK(BM_DisplayedFrameAndDraw);

// The console table, then what the figures mean: the logic benchmarks' time per
// displayed frame and their ratios to the runtime frame, and the drawing benchmarks'
// median frames as ratios to the bare SDL loop (and a first frame to its steady one).
class FrameReporter : public benchmark::ConsoleReporter {
public:
    FrameReporter() : ConsoleReporter(OO_None) {}  // plain text: the figures go into logs
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations == 0 || run.error_occurred) continue;
            const std::string& name = run.benchmark_name();
            if (name.rfind("BM_Draw", 0) == 0) {
                // By the screen's name alone: a first frame runs a set number of times,
                // which its full name says too.
                draws_[run.run_name.function_name] = Draw{counter(run, "median_ms"), counter(run, "worst_ms"), counter(run, "shapes"),
                                    counter(run, "labels"), counter(run, "pictures")};
                continue;
            }
            // In seconds whatever the unit the table shows.
            logic_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, seconds] : logic_)
            std::printf("%s: %.2f us of game logic per displayed frame (nothing drawn)\n", name.c_str(), seconds * 1e6);
        if (auto base = logic_.find("BM_DisplayedFrame"); base != logic_.end() && base->second > 0)
            for (const auto& [name, seconds] : logic_)
                if (name.rfind("BM_Displayed", 0) != 0)
                    std::printf("%s: %.2f times the runtime benchmark's displayed frame\n", name.c_str(),
                                seconds / base->second);
        auto bare = draws_.find("BM_DrawBareLoop");
        if (bare == draws_.end() || bare->second.median <= 0) return;
        std::printf("BM_DrawBareLoop: %.2f ms median, %.0f filled and outlined rectangles, %.0f labels\n",
                    bare->second.median, bare->second.shapes, bare->second.labels);
        for (const auto& [name, d] : draws_) {
            if (name == bare->first) continue;
            std::printf("%s: %.2f ms median (worst %.2f), %.2f times the bare loop; %.0f shapes, %.0f labels, "
                        "%.0f pictures",
                        name.c_str(), d.median, d.worst, d.median / bare->second.median, d.shapes, d.labels,
                        d.pictures);
            const std::string first = "BM_DrawFirstFrame/";
            if (name.rfind(first, 0) == 0)
                if (auto steady = draws_.find("BM_DrawScreen/" + name.substr(first.size()));
                    steady != draws_.end() && steady->second.median > 0)
                    std::printf("; %.2f times its steady frame", d.median / steady->second.median);
            std::printf("\n");
        }
    }

private:
    struct Draw {
        double median, worst, shapes, labels, pictures;
    };
    static double counter(const Run& run, const char* name) {
        auto it = run.counters.find(name);
        return it == run.counters.end() ? 0 : static_cast<double>(it->second);
    }
    std::map<std::string, double> logic_;
    std::map<std::string, Draw> draws_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
