#pragma once
// What the data layers (record files, tables, base files) need of the layers above them: one port
// per providing folder, each in its own header. The record-file layer puts them back at its
// finalisation, with the pacing of the repeated opens.
#include <cstdint>
#include <functional>
#include <string>

#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/TablesPourDonnees.h"

namespace tvl {

// Pacing of the repeated opens of a shared file: a new attempt every PasMs, and after
// QuestionApresMs of waiting the user is asked whether to keep waiting. Settable for tests.
struct RythmeAttente {
    int32_t PasMs = 25;
    int32_t QuestionApresMs = 30000;
};
extern RythmeAttente RythmeAttenteReseau;

// Repeats the attempt until it succeeds or fails for good (attempt answers 1 success, 0 busy, -1
// failed for good; it may wait up to the given milliseconds for a holder to let go), showing the
// wait window with the text when it is not empty. True on success; False when the attempt failed
// for good or the user chose to stop waiting.
bool AttendreReseau(const std::function<int(int32_t attenteMs)>& essai, const std::string& texteAttente);

// Puts every port above and the pacing back to their defaults (finalisation, tests).
void ReinitialiserCrochetsReseau();

} // namespace tvl
