#pragma once
// Ce que les règles de l'année partagent avec les dossiers qui tiennent des données datées (la vie
// scolaire répond par controls/VieScolairePourEcrans.h). Les tables datées elles-mêmes (absences,
// retards, punitions, sanctions, dispenses, cours) sont appelées directement (voir ReglesAnnee.h), comme
// les écrans de l'emploi du temps et du cahier de textes, placés sous l'administration
// (timetable/ModulesTimetable.h, homework/CahierDeTexte.h).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

enum : uint8_t { kPertePunitions = 1, kPerteAbsences = 2, kPerteRetards = 4, kPerteInfirmerie = 8 };

} // namespace tvl
