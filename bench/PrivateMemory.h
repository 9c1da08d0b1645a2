#pragma once

#include <fstream>
#include <malloc.h>
#include <string>

namespace velturamic::bench
{
/** The memory that this process holds and shares with no other, in megabytes, without what has already been freed. */
inline double privateMegabytes()
{
    malloc_trim (0);
    std::ifstream status ("/proc/self/status");
    std::string word;

    while (status >> word && word != "RssAnon:")
    {
    }

    double kibibytes = 0.0;
    status >> kibibytes;
    return kibibytes * 1024.0 / 1.0e6;
}
} // namespace velturamic::bench
