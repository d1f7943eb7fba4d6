#pragma once
// Wall time of one call, in the unit asked (milliseconds unless told), and medians of rounds that
// alternate our code and its peer in one process: a first print, a first query or a burst of load
// then falls on both alike instead of on a single shot.
#include <algorithm>
#include <chrono>
#include <ratio>
#include <vector>

namespace tvl::bench {

template <typename Unite = std::milli, typename F>
double Mesurer(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, Unite>(std::chrono::steady_clock::now() - t0).count();
}

inline double Mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Medianes {
    double notre = 0;
    double pair = 0;
    double Rapport() const { return pair > 0 ? notre / pair : 0; }
};

// Each round measures both, the order swapped from one round to the next; `apres`, when given,
// runs unmeasured after each of our rounds (what puts the state back for the next one).
template <typename Unite = std::milli, typename FNotre, typename FPair, typename FApres>
Medianes MedianesAlternees(int tours, FNotre&& notre, FPair&& pair, FApres&& apres) {
    std::vector<double> a, b;
    for (int i = 0; i < std::max(tours, 1); ++i) {
        if (i % 2 == 0) {
            a.push_back(Mesurer<Unite>(notre));
            apres();
            b.push_back(Mesurer<Unite>(pair));
        } else {
            b.push_back(Mesurer<Unite>(pair));
            a.push_back(Mesurer<Unite>(notre));
            apres();
        }
    }
    return {Mediane(std::move(a)), Mediane(std::move(b))};
}

template <typename Unite = std::milli, typename FNotre, typename FPair>
Medianes MedianesAlternees(int tours, FNotre&& notre, FPair&& pair) {
    return MedianesAlternees<Unite>(tours, notre, pair, [] {});
}

} // namespace tvl::bench
