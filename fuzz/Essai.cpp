// The deterministic smoke run of the readers, inside the tests: from the seeds that our own
// writers make, a fixed number of mutated inputs per reader, generated from a fixed seed, each
// read under the checks of the long runs: no crash, no exception other than the documented
// refusal, no input over two seconds, no allocation over 1 GiB. Prints, per reader, the inputs
// run and the time taken.
//   fuzz_essai                  every reader
//   fuzz_essai NOM [N]          one reader, N inputs
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <new>
#include <random>
#include <string>

#include "Lecteurs.h"

// Nothing the readers allocate from an input may reach 1 GiB at once.
namespace {
constexpr std::size_t kAllocationMax = std::size_t(1) << 30;
void* Allouer(std::size_t n) {
    if (n >= kAllocationMax) {
        std::fprintf(stderr, "ALLOCATION DE %zu OCTETS\n", n);
        std::abort();
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
} // namespace
void* operator new(std::size_t n) { return Allouer(n); }
void* operator new[](std::size_t n) { return Allouer(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The library's nothrow forms would otherwise take memory from an allocator that ours does not free.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allouer(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try { return Allouer(n); } catch (...) { return nullptr; }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace tvl::fuzz;

namespace {

// The values that sizes and counts are made of at their edges.
constexpr uint32_t kValeurs[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0xFFFF, 0x10000, 100000000,
                                 500000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

Octets Muter(const Octets& graine, std::mt19937& alea) {
    Octets o = graine;
    auto au = [&](size_t n) { return n ? size_t(alea() % n) : 0; };
    const int operations = 1 + int(alea() % 4);
    for (int k = 0; k < operations; ++k) {
        switch (alea() % 8) {
        case 0: // one bit
            if (!o.empty()) o[au(o.size())] ^= uint8_t(1u << (alea() % 8));
            break;
        case 1: // one byte
            if (!o.empty()) o[au(o.size())] = uint8_t(alea());
            break;
        case 2: // a 32-bit edge value, little-endian, anywhere
        case 3:
            if (o.size() >= 4) {
                const size_t p = au(o.size() - 3);
                const uint32_t v = kValeurs[alea() % std::size(kValeurs)];
                for (int i = 0; i < 4; ++i) o[p + size_t(i)] = uint8_t(v >> (8 * i));
            }
            break;
        case 4: // cut short
            o.resize(au(o.size() + 1));
            break;
        case 5: { // a piece repeated
            if (o.empty()) break;
            const size_t d = au(o.size()), n = 1 + au(std::min<size_t>(o.size() - d, 64));
            o.insert(o.begin() + std::ptrdiff_t(au(o.size())), o.begin() + std::ptrdiff_t(d), o.begin() + std::ptrdiff_t(d + n));
            break;
        }
        case 6: { // a piece taken out
            if (o.empty()) break;
            const size_t d = au(o.size()), n = 1 + au(std::min<size_t>(o.size() - d, 64));
            o.erase(o.begin() + std::ptrdiff_t(d), o.begin() + std::ptrdiff_t(std::min(o.size(), d + n)));
            break;
        }
        default: // random bytes put in
            for (size_t n = 1 + au(8), p = au(o.size() + 1); n > 0; --n) o.insert(o.begin() + std::ptrdiff_t(p), uint8_t(alea()));
            break;
        }
    }
    return o;
}

// Runs one reader; false on a finding.
bool Essayer(const Lecteur& l, int nombre) {
    using Horloge = std::chrono::steady_clock;
    const auto debut = Horloge::now();
    const std::vector<Octets> graines = l.Graines();
    std::mt19937 alea(20261214u);
    double pire = 0;
    bool ok = true;
    for (int i = 0; i < nombre && ok; ++i) {
        // the seeds themselves first, then their mutations
        const Octets entree = i < int(graines.size()) ? graines[size_t(i)] : Muter(graines[alea() % graines.size()], alea);
        const auto t0 = Horloge::now();
        try {
            l.Lire(entree.data(), entree.size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s : entrée %d : %s\n", l.Nom, i, e.what());
            ok = false;
        }
        const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
        pire = std::max(pire, ms);
        if (ms > 2000) {
            std::fprintf(stderr, "%s : entrée %d : %.0f ms\n", l.Nom, i, ms);
            ok = false;
        }
    }
    const double total = std::chrono::duration<double>(Horloge::now() - debut).count();
    std::printf("%-18s %6d entrées  %6.2f s  (la plus lente %.1f ms)%s\n", l.Nom, nombre, total, pire, ok ? "" : "  ÉCHEC");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Preparer(argc, argv);
    bool ok = true;
    if (argc >= 2) {
        const Lecteur* l = LecteurNomme(argv[1]);
        if (!l) return 2;
        ok = Essayer(*l, argc >= 3 ? std::atoi(argv[2]) : l->NombreEssai);
    } else {
        for (const Lecteur& l : Lecteurs()) ok = Essayer(l, l.NombreEssai) && ok;
    }
    std::fflush(stdout);
    // the modules hold nothing that must reach the disk: no finalisation to wait for
    std::_Exit(ok ? 0 : 1);
}
