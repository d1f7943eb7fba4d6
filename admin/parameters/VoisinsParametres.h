#pragma once
// Ce que les règles de l'année demandent au dossier pas encore construit qui tient des données datées :
// le cahier de textes (la vie scolaire répond par controls/VieScolairePourEcrans.h). Les tables datées
// elles-mêmes (absences, retards, punitions, sanctions, dispenses, cours) sont appelées directement
// (voir ReglesAnnee.h), comme les écrans de l'emploi du temps, placés sous l'administration
// (timetable/ModulesTimetable.h). Tant qu'un dossier n'est pas là, son port ne fait rien et ne date rien.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

enum : uint8_t { kPertePunitions = 1, kPerteAbsences = 2, kPerteRetards = 4, kPerteInfirmerie = 8 };

struct CahierTextesPourAdministration {
    // La semaine d'aujourd'hui rendue au récapitulatif et à la liste du cahier de textes.
    std::function<void(bool liste)> ReinitialiserSemaines = [](bool) {};
};
extern CahierTextesPourAdministration CahierTextesAdministration;

} // namespace tvl
