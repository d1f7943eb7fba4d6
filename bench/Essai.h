#pragma once
// Smoke runs of the benchmarks inside the tests (TAVELIN_BENCH_ESSAI=1): the same code on tiny
// sizes, so that a benchmark that stops running, or waits for somebody, is caught in seconds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace tvl::bench {

inline bool EssaiRapide() {
    static const bool oui = [] {
        const char* v = std::getenv("TAVELIN_BENCH_ESSAI");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return oui;
}

// The size measured: n itself, or in a smoke run a hundredth of it, never below the minimum.
template <class T> T Taille(T n, T minimum = 10) { return EssaiRapide() ? std::max<T>(n / 100, minimum) : n; }

// The physical limit of a file's save and read: the same bytes written beside, pushed to the disk and
// renamed, then read back with plain read calls.
inline void EcrireBrut(const std::string& chemin, const std::vector<uint8_t>& o) {
    const std::string t = chemin + ".tmp";
    const int fd = ::open(t.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (size_t fait = 0; fait < o.size();) {
        const ssize_t k = ::write(fd, o.data() + fait, std::min<size_t>(o.size() - fait, 1 << 20));
        if (k <= 0) break;
        fait += size_t(k);
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(t.c_str(), chemin.c_str());
}
inline std::vector<uint8_t> LireBrut(const std::string& chemin) {
    std::vector<uint8_t> o(std::filesystem::file_size(chemin));
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    for (size_t fait = 0; fait < o.size();) {
        const ssize_t k = ::read(fd, o.data() + fait, o.size() - fait);
        if (k <= 0) break;
        fait += size_t(k);
    }
    ::close(fd);
    return o;
}

} // namespace tvl::bench
