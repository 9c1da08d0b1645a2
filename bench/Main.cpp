/*
 * Runs the registered benchmarks in shuffled order and prints one table, in which some values are
 * judged against a goal. The reporter is handed finished runs, keeps one per benchmark name, and
 * prints the table only in Finalize, because several rows are ratios of two measures. Its lookups
 * throw if a name or counter is absent, so every benchmark that the table mentions has to have
 * run.
 */
#include "bench/Workload.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>

namespace velturamic::bench
{
namespace
{
/** Collects each benchmark's median and prints them as one table against the goals. */
class Summary final : public benchmark::BenchmarkReporter
{
public:
    // Returning false here would keep the benchmarks from running.
    bool ReportContext (const Context&) override
    {
        std::printf ("Measuring on %s\n", juce::SystemStats::getCpuModel().toRawUTF8());
        return true;
    }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        // A repeated benchmark reports its single runs as well as several aggregates, of which
        // only the median is kept. One without repetitions, such as reopenWindow, has no median,
        // so its only run is taken. The function name leaves out suffixes such as the iteration
        // count.
        for (const auto& run : runs)
            if (run.aggregate_name == "median" || run.repetitions == 1)
                medians.emplace (run.run_name.function_name, run);
    }

    void Finalize() override
    {
        const auto chain = nsPerFrame ("chain/usualBlocks");

        show ("Network step, plain scalar loop", nsPerFrame ("plainNetwork"), "ns");
        show ("Network step, ours", nsPerFrame ("networks/one"), "ns");
        show ("Whole chain, a stereo frame", chain, "ns");
        // Nanoseconds per frame times frames per second gives the busy share of a second: 1000 ns
        // would be 1000e-9 * 48000 * 100 = 4.8 %.
        show ("Whole chain at 48 kHz, share of one core", chain * 1.0e-9 * sampleRate * 100.0, "%");
        atLeast (3.5, "Plain loop / our network step", nsPerFrame ("plainNetwork") / nsPerFrame ("networks/one"), "x");
        // Both sides cover two channels, so 1.25 lets everything besides the networks cost a
        // quarter of what they do.
        atMost (1.25, "Whole chain / its two networks", chain / nsPerFrame ("networks/two"), "x");
        atMost (1.25, "32-sample blocks / 512-sample blocks", nsPerFrame ("chain/smallBlocks") / chain, "x");
        atMost (1.1, "Silence after a signal / signal", nsPerFrame ("chain/silence") / nsPerFrame ("chain/noHiss"),
                "x");
        atMost (100.0, "Create and activate an instance", milliseconds ("activate"), "ms");
        atMost (50.0, "Release an instance", milliseconds ("release"), "ms");
        atMost (40.0, "Private memory of each further instance", megabytes ("activate"), "MB");
        atMost (1000.0, "Open the window, up to the reels' first frame", milliseconds ("openWindow"), "ms");
        atMost (2.0, "Memory gained over 50 openings and closings", megabytes ("reopenWindow"), "MB");
    }

private:
    // The time of one iteration, in nanoseconds because no benchmark here sets another unit.
    double nanoseconds (const std::string& name) const { return medians.at (name).GetAdjustedRealTime(); }
    double nsPerFrame (const std::string& name) const { return nanoseconds (name) / framesPerIteration; }
    double milliseconds (const std::string& name) const { return nanoseconds (name) * 1.0e-6; }
    // Only activate and reopenWindow set this counter.
    double megabytes (const std::string& name) const { return medians.at (name).counters.at ("megabytes"); }

    static void show (const char* measure, double value, const char* unit, const juce::String& verdict = {})
    {
        std::printf ("%-48s %8.2f %-3s %s\n", measure, value, unit, verdict.toRawUTF8());
    }

    // A value that equals the goal counts as met, here and in atMost.
    static void atLeast (double goal, const char* measure, double value, const char* unit)
    {
        show (measure, value, unit,
              juce::String (value >= goal ? "met" : "MISSED") + ": at least " + juce::String (goal));
    }

    static void atMost (double goal, const char* measure, double value, const char* unit)
    {
        show (measure, value, unit,
              juce::String (value <= goal ? "met" : "MISSED") + ": at most " + juce::String (goal));
    }

    std::map<std::string, Run> medians;
};
} // namespace
} // namespace velturamic::bench

int main (int, char* argv[])
{
    // Declared first, so that the message manager is there before the benchmarks open windows and
    // goes only after the rest.
    const juce::ScopedJuceInitialiser_GUI framework;

    // The summary needs every benchmark, so there are no options to pass on.
    std::string shuffle = "--benchmark_enable_random_interleaving";
    // Initialize takes writable arguments, hence the string's own buffer instead of a literal.
    std::array<char*, 2> arguments { argv[0], shuffle.data() };
    auto count = (int) arguments.size();
    benchmark::Initialize (&count, arguments.data());

    velturamic::bench::Summary summary;
    benchmark::RunSpecifiedBenchmarks (&summary);
    benchmark::Shutdown();
}
