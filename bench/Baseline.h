#pragma once

#include "engine/core/Error.h"

#include <sys/resource.h>

#include <cstdio>

/// What another program costs on this machine, as a yardstick.
struct Baseline {
    double frameMs = 0, firstFrameMs = 0, peakMegabytes = 0;

    /// Runs a command whose first line with a colon reads "...: 21.5 ms first=180".
    static Baseline Of(const std::string& command) {
        Baseline baseline;
        FILE* output = popen(command.c_str(), "r");
        const bool printed =
            output && std::fscanf(output, "%*[^:]: %lf ms first=%lf", &baseline.frameMs, &baseline.firstFrameMs) >= 1;
        if (!output || pclose(output) != 0 || !printed)
            throw engine::Error("'{}' did not print a frame time", command);
        baseline.peakMegabytes = PeakMegabytes(RUSAGE_CHILDREN);
        return baseline;
    }

    static double PeakMegabytes(int who) {
        rusage usage{};
        getrusage(who, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }
};
