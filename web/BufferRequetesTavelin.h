#pragma once
// The buffer of the web entries that the web server fills from its threads. This program creates
// it at start-up with its journal, its lock and its zeroed areas, sets its keep-the-entry-files
// flag from the server parameters, and frees it at exit; nothing here takes the lock.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "web/HttpJournal.h"

namespace tvl {

class TBufferRequetesTavelin {
public:
    static constexpr size_t kTaillePremiereZone = 80000;
    static constexpr size_t kTailleSecondeZone = 40000;

    TBufferRequetesTavelin();
    TBufferRequetesTavelin(const TBufferRequetesTavelin&) = delete;
    TBufferRequetesTavelin& operator=(const TBufferRequetesTavelin&) = delete;

    // What the counters and areas mean is the web server's.
    int32_t CompteurA = 0;
    int32_t CompteurB = 1;
    int32_t CompteurC = 1;
    int32_t CompteurD = 0;
    std::mutex Verrou;
    const std::unique_ptr<THttpJournal> Journal;
    std::array<uint8_t, kTaillePremiereZone> PremiereZone{};
    int32_t EntreZones = 0;
    std::array<uint8_t, kTailleSecondeZone> SecondeZone{};
    bool ConserverFichiersSaisie = false;
};

// The program's one buffer, from the module start to its end.
extern TBufferRequetesTavelin* BufferRequetesTavelin;

// After the parameters' module: the flag reads "ConserverFichierSaisie".
void InitialiserBufferRequetesTavelin();
void FinaliserBufferRequetesTavelin();

} // namespace tvl
