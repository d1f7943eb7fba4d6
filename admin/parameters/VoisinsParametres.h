#pragma once
// Ce que les règles de l'année demandent aux dossiers qui tiennent les données datées : la vie
// scolaire, l'emploi du temps, les notes, le cahier de textes. Tant qu'un dossier n'est pas là, son
// port ne fait rien et ne date rien.
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

struct VieScolairePourAdministration {
    // Les dates extrêmes des absences, retards, punitions, sanctions, dispenses, repas manqués et
    // passages à l'infirmerie ; debut reste au-dessus de toute date quand rien n'est daté.
    std::function<void(double& debut, double& fin)> BornesDates = [](double&, double&) {};
    std::function<void(double ancienneOrigine)> AbsencesRecalerSurOrigine = [](double) {};
    std::function<void(double ancienneOrigine)> RetardsRecalerSurOrigine = [](double) {};
    std::function<void(double ancienneOrigine)> PunitionsRecalerSurOrigine = [](double) {};
    // Les places des absences, retards, punitions et passages à l'infirmerie, table par table.
    std::function<void(const std::vector<int32_t>& correspondance)> ConvertirPlaces = [](const std::vector<int32_t>&) {};
    std::function<void(uint8_t option)> SupprimerJoursFermes = [](uint8_t) {};
    // La grille de saisie des absences : ses cellules libérées, sa semaine recalculée.
    std::function<void()> GrilleAbsenceLibererCellules = [] {};
    std::function<void()> GrilleAbsenceRecalculerSemaine = [] {};
};
extern VieScolairePourAdministration VieScolaireAdministration;

struct EmploiDuTempsPourAdministration {
    // Supprime les cours qui recouvrent la demi-journée (0 matin, 1 après-midi) de la colonne.
    std::function<void(int colonne, int demiJournee)> CoursSupprimerDemiJournee = [](int, int) {};
    std::function<void(double ancienneOrigine, double nouvelleOrigine)> CoursDecalerSemaines = [](double, double) {};
    // La semaine d'aujourd'hui rendue aux vues de l'emploi du temps.
    std::function<void()> ReinitialiserSemaines = [] {};
};
extern EmploiDuTempsPourAdministration EmploiDuTempsAdministration;

struct NotesPourAdministration {
    // Les dates extrêmes des devoirs notés ; debut reste au-dessus de toute date sans devoir.
    std::function<void(double& debut, double& fin)> BornesDevoirs = [](double&, double&) {};
};
extern NotesPourAdministration NotesAdministration;

struct CahierTextesPourAdministration {
    // La semaine d'aujourd'hui rendue au récapitulatif et à la liste du cahier de textes.
    std::function<void(bool liste)> ReinitialiserSemaines = [](bool) {};
};
extern CahierTextesPourAdministration CahierTextesAdministration;

} // namespace tvl
