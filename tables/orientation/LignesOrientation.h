#pragma once
// The rows of the guidance list: one per pupil of the classes asked, with the family requests and
// council answers of both steps, the council's opinion and decision, the appeal, the definitive
// decision, the effective orientation and the yearly general average. Rows hold record numbers (a
// pupil or an entry deleted meanwhile by another station is found missing, never another one) and
// sort keys taken from the name indexes when they were built. The averages are computed in the
// scheme of each pupil's class, and the calculation context the screens show is put back after.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "tables/notes/MoyennesEleves.h"

namespace tvl {

// One family request of a step as the list shows it.
struct DemandeLigneOrientation {
    uint32_t Entree = 0; // the guidance entry's record number
    uint32_t Voeu = 0;   // its wish number, 1 to 4
    uint32_t Orientation = 0;
    uint8_t Avis = 0;    // low 7 bits of the entry's answer
    std::string Code;    // the orientation's code
    std::string Reponse; // the short answer text
};

// The single entries, by their place in `Orientations`.
enum : size_t {
    kLigneAvisConseil = 0,
    kLigneDecision = 1,
    kLigneDecisionDefinitive = 2,
    kLigneOrientationEffective = 3
};

struct LigneOrientation {
    uint32_t Eleve = 0, Classe = 0; // record numbers
    uint32_t PositionEleve = 0;     // in the pupils' name index when built
    uint32_t PositionClasse = 0;    // in the classes' index 3 when built
    std::string Nom;                // name then first name
    std::string NomClasse;
    std::string Prenom; // normalised first name
    // The first (0) and second (1) step's requests, in wish order, missing wishes skipped.
    std::array<std::vector<DemandeLigneOrientation>, 2> Demandes;
    // The orientations of the opinion, decision, definitive decision, effective orientation; 0 none.
    std::array<uint32_t, 4> Orientations{};
    std::array<std::string, 4> Codes;
    bool Appel = false;
    TNote Moyenne = kNoteSansValeur; // the yearly general average (weighted)
    std::string MoyenneAnnuelle;     // its text, empty when there is none
    uint32_t NombreLignes = 1;       // the larger request count of both steps, at least 1
    uint32_t CleTri = 0;
};

// The context the screens show with the period scheme given (1 trimesters, 2 semesters, 3 the
// year), as the period chooser would take it, without touching the chooser or the screens' context.
ContexteCalcul ContexteCalculDuGenre(uint8_t genre);

// The levels the list offers, in the levels' name order, the unnamed one left out, each with its
// label and rank.
struct NiveauListeOrientation {
    uint32_t Niveau = 0;
    std::string Libelle;
};
std::vector<NiveauListeOrientation> NiveauxListeOrientation();

// The classes of a level that the list offers, in the classes' order, extracted and active; a
// teacher (record number) whose profile does not show the guidance of every class sees only those
// he is a head teacher of.
std::vector<uint32_t> ClassesListeOrientation(uint32_t niveau, uint32_t professeur);

// The rows of the classes given, for the pupils in them between the dates (each pupil once per
// class), in the order built; keys by name.
std::vector<LigneOrientation> ConstruireLignesOrientation(const std::vector<uint32_t>& classes, double debut,
                                                          double fin);

// Where a pupil (record number) stands in the rows' second order, first name then name: his
// normalised first name and his position in the pupils' name index. False when he is gone.
bool CleNomEleveOrientation(uint32_t eleve, std::string& prenom, uint32_t& position);
// The row of the pupil, else the first row after him in that order, else none (-1).
int RangEleveOuSuivantOrientation(const std::vector<LigneOrientation>& lignes, uint32_t eleve);

// A row's key for a column (1 to 12, as the list numbers them); any other column sorts by name.
uint32_t CleTriLigneOrientation(const LigneOrientation& ligne, uint32_t colonne);
// Ascending by the column's key, ties in name order.
void TrierLignesOrientation(std::vector<LigneOrientation>& lignes, uint32_t colonne);

// The label of a step (1 or 2) over the classes of the chooser (its class items in order) with the
// item chosen (0 all of them): the period of the step in their scheme, or "Période" and the step
// when the classes differ in scheme or there is at most one item.
std::string LibelleEtapeListeOrientation(uint32_t etape, const std::vector<uint32_t>& classes,
                                         uint32_t entree, uint32_t nombreEntrees);

// The four requests of a pupil's step (1 or 2), wish by wish: for the information window.
struct DemandeEtapeOrientation {
    bool AvecOrientation = false;
    std::string Libelle;
    std::string Avis;
};
std::array<DemandeEtapeOrientation, 4> DemandesEtapeEleve(uint32_t eleve, int etape);

} // namespace tvl
