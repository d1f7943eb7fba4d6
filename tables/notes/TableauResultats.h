#pragma once
// The columns of a results table: the teaching services (one class, group or teacher) or the
// reference subjects (several classes or groups compared) that a results screen or printout shows,
// in the order it shows them, with each column's coefficients and the summary figures the averages
// table writes into it. A work table of the record store, never saved, on the current state.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "recordstore/Stockage.h"

namespace tvl {

// Kinds of resources the columns are filled from.
enum : uint8_t { kColonnesProfesseursResultats = 2, kColonnesClasses = 3, kColonnesGroupes = 4 };

struct TLigneTableauResultats {
    uint8_t Principale;          // counts in general averages
    uint8_t EnTete;              // a heading grouping the columns after it
    uint8_t Facultatif;
    uint8_t Affichee;
    uint8_t GroupeMultiClasses;
    uint8_t CoefficientVariable;
    uint8_t Remplissage[2];
    int32_t OrdreUtilisateur;    // the level link's order of the column's reference subject
    uint32_t Service;            // one resource
    uint32_t MetaMatiere;        // several resources
    uint32_t OrdreMetaMatiere;
    uint32_t OrdreNiveau;
    uint32_t OrdreMatiere, OrdreMatiereBis;
    uint32_t OrdreSousMatiere;
    uint32_t OrdreSurMatiere;
    uint32_t Regroupement, RangRegroupement;
    uint32_t OrdreClasse, OrdreGroupe, OrdreProfesseur;
    uint32_t ServiceReference;
    uint32_t OrdreMatierePere, OrdreClassePere, OrdreGroupePere, OrdreProfesseurPere;
    uint32_t NombreSousServices;
    uint32_t NombreRattaches;
    uint32_t ServiceRattachement;
    uint16_t CoefficientPeriode; // 0xFFFF: differs between the periods
    uint16_t CoefficientGeneral;
    TNote MoyenneAnnee;
    TNote MoyennesPeriodes[3];
    TNote PlusHaute, PlusBasse, Mediane;
    TNote MoyenneTroisieme;
    TNote MoyenneGroupe;
    uint16_t Remplissage2;
};
static_assert(sizeof(TLigneTableauResultats) == 120 && offsetof(TLigneTableauResultats, OrdreUtilisateur) == 8);

struct TEtatTableauResultats {
    TTableStockage* Table = nullptr;
    bool ServicesActifsSeulement = false;
    bool ParClasses = false;
    bool PlusieursRessources = false;
    bool ParNiveau = false;
    bool RegroupementBulletin = false;
    bool ValeursRegroupement = false;
    bool AvecEnTetes = false;
    bool SousServices = false;
    std::set<uint8_t> GenresPeriodes;
    uint8_t Genre = 0;
};

// The state the routines below work on; set and cleared by the owner with its own state.
extern TEtatTableauResultats* EtatTableauResultatsCourant;
// Makes a state the current one for the object's life.
class GardeEtatTableauResultats {
public:
    explicit GardeEtatTableauResultats(const TEtatTableauResultats* etat)
        : garde_(EtatTableauResultatsCourant) { EtatTableauResultatsCourant = const_cast<TEtatTableauResultats*>(etat); }
    ~GardeEtatTableauResultats() { EtatTableauResultatsCourant = garde_; }
    GardeEtatTableauResultats(const GardeEtatTableauResultats&) = delete;
    GardeEtatTableauResultats& operator=(const GardeEtatTableauResultats&) = delete;

private:
    TEtatTableauResultats* garde_;
};

// What the docked screens tell the columns and the averages: the grade-statistics page, the
// results-by-teacher container, the simulations screen, the results container are docked; the
// grade-statistics page recalculates in place. All false until their screens set them.
extern bool ZentilAffiche;
extern bool RecalculSurPlace;
extern bool ResultatsProfesseurAffiche;
extern bool SimulationsAffichees;
extern bool ConteneurResultatsAffiche;

constexpr uint32_t kIndexColonnesAffichage = 1;
constexpr uint32_t kIndexColonnesBulletin = 2;

// Frees and recreates the current state's table with the indexes of its layout.
void TableauResultatsCreer();
void TableauResultatsLiberer();
// Fills the current state's table from the resources (record numbers) of that kind, for the
// calculation context the screens show.
void TableauResultatsRemplir(uint8_t genre, const std::vector<uint32_t>& ressources, bool actifsSeulement, bool silencieux);
// The number of shown columns (first in index 1); every record when all are shown or when grouped.
uint32_t CompterLignesTableauResultats();
bool TableauResultatsContientGroupeMultiClasses(const TEtatTableauResultats& etat);
uint32_t TableauResultatsCompterRegroupement(const TEtatTableauResultats& etat, uint32_t regroupement);
// The columns of the current column's grouping value before it and after it in the report card's
// order; whether it has a super-subject and is the last of its group (the last column ends one too).
// The cursor is kept.
uint32_t TableauResultatsCompterAvant(const TEtatTableauResultats& etat);
uint32_t TableauResultatsCompterApres(const TEtatTableauResultats& etat);
bool TableauResultatsFinDeRegroupement(const TEtatTableauResultats& etat);
// The three for a column given by record number, for the screens that read it.
struct PlaceColonneRegroupement {
    uint32_t Avant = 0, Apres = 0;
    bool Fin = false;
};
PlaceColonneRegroupement TableauResultatsPlaceColonne(const TEtatTableauResultats& etat, uint32_t numero);
void TableauResultatsSauverPosition();
void TableauResultatsRestaurerPosition();

// The current state's columns in an index's order, each read out of the table.
// With their record numbers when asked.
std::vector<TLigneTableauResultats> ColonnesTableauResultats(uint32_t index, std::vector<uint32_t>* numeros = nullptr);
// The current state's shown columns in display order: those the averages walk.
std::vector<TLigneTableauResultats> ColonnesAfficheesTableauResultats();

// The label of the super-subject at that position of the super-subjects' name order (a column's
// `OrdreSurMatiere`); empty for none.
std::string NomSurMatiereColonne(uint32_t ordreSurMatiere);

// The level classes share: their level when they have one, else the first level record (0 without class).
uint32_t NiveauCommunClasses(const std::vector<uint32_t>& classes);
// The order and the shown flag that the level's link keeps for the reference subject; a subject
// without link is shown, after the ordered ones.
void LienNiveauMetaMatiere(uint32_t niveau, uint32_t metaMatiere, int32_t& ordre, bool& affichee);

// The cursor stack lives for the whole run.
void InitialiserTableauResultats();
void FinaliserTableauResultats();

} // namespace tvl
