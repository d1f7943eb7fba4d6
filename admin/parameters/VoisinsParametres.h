#pragma once
// Ce que les règles de l'année demandent aux écrans et aux dossiers pas encore construits qui tiennent
// des données datées : la vie scolaire, l'emploi du temps, le cahier de textes. Les tables datées
// elles-mêmes (absences, retards, punitions, sanctions, dispenses, cours) sont appelées directement
// (voir ReglesAnnee.h). Tant qu'un dossier n'est pas là, son port ne fait rien et ne date rien.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

struct VieScolairePourAdministration {
    // La grille de saisie des absences : sa semaine recalculée (ses cellules sont libérées par les
    // tables, tables/viescolaire/GrilleAbsences.h).
    std::function<void()> GrilleAbsenceRecalculerSemaine = [] {};
    // Le début de la journée déplacé de `decalage` places (DecalerPlaceGrille, admin/settings/
    // GrilleHoraire.h) : punitions, absences, retards et passages à l'infirmerie décalés, ceux qui
    // quittent leur jour supprimés. Simuler n'écrit rien. Rend les genres qui perdraient des
    // enregistrements (kPertePunitions...).
    std::function<uint8_t(int32_t decalage, int32_t placesParJour, double nouveauDebut, bool simuler)> DecalerHoraires =
        [](int32_t, int32_t, double, bool) -> uint8_t { return 0; };
    // La grille d'absences d'un élève, montrée en semaine, suit la forme de la nouvelle grille.
    std::function<void()> AdapterGrilleAbsencesEleve = [] {};
    // Les passages à l'infirmerie ramenés dans les bornes de la journée.
    std::function<void()> InfirmerieBornerJournee = [] {};
    // La fin de la journée avancée (heure du jour) : passages partis après supprimés, retours après
    // ramenés à elle.
    std::function<void(double finJournee)> InfirmerieFinJournee = [](double) {};
    // La mi-journée a changé d'heure : chaque passage ramené dans la demi-journée ouverte de sa date.
    std::function<void(double miJournee)> InfirmerieMiJournee = [](double) {};
};
enum : uint8_t { kPertePunitions = 1, kPerteAbsences = 2, kPerteRetards = 4, kPerteInfirmerie = 8 };
extern VieScolairePourAdministration VieScolaireAdministration;

// Les cours eux-mêmes sont appelés directement (tables/emploidutemps/MaintenanceCours.h) : ils suivent
// l'origine, la grille et les jours fermés avec les tables datées.
struct EmploiDuTempsPourAdministration {
    // La semaine d'aujourd'hui rendue aux vues de l'emploi du temps.
    std::function<void()> ReinitialiserSemaines = [] {};
};
extern EmploiDuTempsPourAdministration EmploiDuTempsAdministration;

struct CahierTextesPourAdministration {
    // La semaine d'aujourd'hui rendue au récapitulatif et à la liste du cahier de textes.
    std::function<void(bool liste)> ReinitialiserSemaines = [](bool) {};
    // Vrai quand des séances du cahier de textes tiennent les cours de la demi-journée du jour.
    std::function<bool(int jour, int demiJournee)> SeancesSurDemiJournee = [](int, int) { return false; };
};
extern CahierTextesPourAdministration CahierTextesAdministration;

} // namespace tvl
