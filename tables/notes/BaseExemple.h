#pragma once
// The data steps of the sample base's move to the following school year (tests moved on, pupils'
// class and group memberships spanning the new year), run by the administration's conversion
// inside its bracket; and the services stress test, an entry of tests and benchmarks, never a
// menu command. Failed changes of a record are skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

class TTraceSimple;

// Every test: after the new first day, it lands on the first day + 364; otherwise it moves by 364.
void DecalerDevoirsBaseExemple(double premierJour);
// Every pupil-class and pupil-group membership: from the new first day to the first day + 364.
void EtendreInscriptionsBaseExemple(double premierJour);

// What the services test did; its lines also go to the trace given (none when null).
struct ResultatServicesTest {
    bool Lance = false; // false: a run was already going on
    uint32_t Cible = 0;
    uint32_t Supprimes = 0;
    uint32_t NonSupprimes = 0;
    uint32_t Crees = 0;
    std::vector<std::string> Lignes;
};
ResultatServicesTest GenererServicesTest(TTraceSimple* trace = nullptr);
// For the tests: the run believes another one is going on (a re-entrant call).
void SimulerServicesTestEnCours(bool enCours);

} // namespace tvl
