#pragma once
// What the guidance entry screen shows of one pupil besides the entries themselves, loaded in one
// working record: classes, MEF and options of both years, absences, appeal, and the twelve steps that
// map each row of the six guidance lists to the pupil's entry and what derives from it. Nothing here
// is written to the base.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tvl {

struct EtapeOrientation {
    uint8_t Genre;    // 1 to 6
    uint32_t Voeu;    // 1 to 4 for the family requests, 1 otherwise
    uint32_t Entree;  // the pupil's guidance entry, 0 none
    uint32_t Nature;  // the orientation's nature at the level of the chosen class
    uint32_t Secteur; // kinds 3 to 6 only: the speciality's sector
    uint32_t Zone;    // kinds 3 to 6 only
};

struct DossierOrientationEleve {
    uint32_t Eleve = 0;
    uint8_t GenrePeriodes = 0;
    uint32_t ClasseAnneePrecedente = 0;
    uint32_t Classe = 0; // the first selected class, not the pupil's own
    uint32_t Mef[2] = {0, 0};
    std::set<uint32_t> MatieresOptions[2];
    float NombreAbsences = 0;
    uint8_t Appel = 0;
    // Unique on (kind, wish); `EtapeCourante` is the steps' cursor.
    std::unique_ptr<std::map<std::pair<uint8_t, uint32_t>, EtapeOrientation>> Etapes;
    EtapeOrientation* EtapeCourante = nullptr;
};

// The screen attaches the record while it is active; detached, the operations below return at once.
void AttacherDossierOrientationEleve();
void DetacherDossierOrientationEleve();
DossierOrientationEleve* DossierOrientationEleveCourant();

// `classe` is the resource selection's first selected class, handed over by the screen.
void ChargerOrientationEleve(uint32_t eleve, uint32_t classe);
void PreparerOrientationEleve();
void ViderOrientationEleve();
bool TrouverEtapeOrientation(uint8_t genre, uint32_t voeu);
void SauverPositionEtapes();
void RestaurerPositionEtapes();
// The LV1 record of the last option subject of the year (0 previous, 1 current) whose label holds
// "LV1" and whose code names an LV1; 0 when none or nothing loaded.
uint32_t ChercherLV1Eleve(uint8_t annee);
void LireOptionsEleve(uint8_t annee, std::string& texte);
// The label of a kind of entry; only its low 7 bits count, kind 0 gives an empty text.
void LibelleGenreEtape(uint8_t genre, std::string& texte);

} // namespace tvl
