#pragma once
// The resident memory of the process around one call, in MiB: what it held before, and its peak
// during the call (the kernel's high-water mark is reset first, so what came before does not count).
#include <cstdio>
#include <cstring>

namespace tvl::bench {

// A line "Name:   N kB" of /proc/self/status; 0 where it is missing.
inline double LigneStatutMio(const char* nom) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char ligne[256];
    long kio = 0;
    const size_t n = std::strlen(nom);
    while (std::fgets(ligne, sizeof ligne, f))
        if (std::strncmp(ligne, nom, n) == 0 && ligne[n] == ':') {
            std::sscanf(ligne + n + 1, "%ld", &kio);
            break;
        }
    std::fclose(f);
    return double(kio) / 1024;
}

struct MemoireAppel {
    double Avant = 0, Crete = 0;
};

template <typename F>
MemoireAppel MesurerMemoire(F&& f) {
    MemoireAppel m;
    m.Avant = LigneStatutMio("VmRSS");
    // "5" resets the peak to the current size (Linux 4.0 on); where it is refused the peak is the process's
    if (std::FILE* c = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", c);
        std::fclose(c);
    }
    f();
    m.Crete = LigneStatutMio("VmHWM");
    return m;
}

} // namespace tvl::bench
