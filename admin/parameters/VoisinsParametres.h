#pragma once
// Ce que les règles de l'année demandent aux dossiers qui tiennent les données datées : la vie
// scolaire, l'emploi du temps, les notes, le cahier de textes. Tant qu'un dossier n'est pas là, son
// port ne fait rien et ne date rien.
#include <array>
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
    // Le début de la journée déplacé de `decalage` places (DecalerPlaceGrille, admin/settings/
    // GrilleHoraire.h) : punitions, absences, retards et passages à l'infirmerie décalés, ceux qui
    // quittent leur jour supprimés. Simuler n'écrit rien. Rend les genres qui perdraient des
    // enregistrements (kPertePunitions...).
    std::function<uint8_t(int32_t decalage, int32_t placesParJour, double nouveauDebut, bool simuler)> DecalerHoraires =
        [](int32_t, int32_t, double, bool) -> uint8_t { return 0; };
    // Les demi-journées ouvertes ont changé : sélections de jours des vues refaites, comptes de
    // demi-journées des absences recalculés contre les anciennes.
    std::function<void(const std::array<uint8_t, 14>& anciennes)> RecompterDemiJournees = [](const std::array<uint8_t, 14>&) {};
    // La mi-journée seule a bougé : les absences replacées depuis l'ancien bloc de la grille.
    std::function<void(const std::array<int32_t, 8>& ancienneGrille)> ReplacerAbsences = [](const std::array<int32_t, 8>&) {};
    std::function<void()> ReconstruireSelectionsHeures = [] {};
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

struct EmploiDuTempsPourAdministration {
    // Supprime les cours qui recouvrent la demi-journée (0 matin, 1 après-midi) de la colonne.
    std::function<void(int colonne, int demiJournee)> CoursSupprimerDemiJournee = [](int, int) {};
    std::function<void(double ancienneOrigine, double nouvelleOrigine)> CoursDecalerSemaines = [](double, double) {};
    // La semaine d'aujourd'hui rendue aux vues de l'emploi du temps.
    std::function<void()> ReinitialiserSemaines = [] {};
    // Vrai quand des cours tiennent la demi-journée (0 matin, 1 après-midi) du jour (0 lundi).
    std::function<bool(int jour, int demiJournee)> CoursSurDemiJournee = [](int, int) { return false; };
    // Les places des cours converties après un changement de la grille (même correspondance que
    // ConvertirPlacesDonneesVieScolaire).
    std::function<void(const std::vector<int32_t>& correspondance)> ConvertirPlaces = [](const std::vector<int32_t>&) {};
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
