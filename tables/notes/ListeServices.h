#pragma once
// The temporary list of services the services screen, the report-card customisation and the
// results views show: one row per main service, each followed by the rows of its sub-services
// active in the period selection. It is reached through one shared reference, which a screen may
// point at storage of its own for a while (TListeServicesPropre puts it back on every path). Also
// the selection of rows, the texts of a row, the column titles and the drawing of the three
// columns subject, class and group, teacher.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/structure/SelectionPeriodes.h"

class QPainter;
class QRect;

namespace tvl {

struct LigneService {
    uint8_t Gardee = 1;          // shown (kept by the filter)
    uint32_t Service = 0;        // record number
    uint8_t SousService = 0;     // 1 for a sub-service row, which follows its main service's row
    uint32_t Matiere = 0;        // the subject (the sub-subject's subject on a sub-service row)
    uint32_t SousMatiere = 0;    // sub-service rows
    uint32_t Classe = 0, Groupe = 0, Professeur = 0;
    // The texts the sort compares; the first key may be rewritten by the caller.
    std::string CleTri;
    std::string TexteMatiere, TexteClasseGroupe, TexteProfesseur;
    uint8_t EstPrincipal = 0;
    uint8_t ServiceDeClasse = 0;  // a whole-class service
    uint8_t Rattache = 0;
    uint8_t CoEnseigne = 0;       // some active sub-service is taught by another teacher
    uint8_t Facultatif = 0;
    uint32_t NombreSousServices = 0, NombreRattaches = 0, NombreCoEnseignants = 0;
    // Tests of the row (the pupil's in the pupils view; negative: unknown) and of the service.
    int32_t NombreDevoirs = 0;
    int32_t NombreDevoirsService = 0;
};

struct TListeServices {
    std::vector<LigneService> Lignes;
    uint32_t ServiceChoisi = 0, NombreChoisis = 0, MatiereChoisie = 0, SousMatiereChoisie = 0;
    int32_t LigneCourante = -1;
    std::vector<int32_t> Positions; // the saved current rows
    // What it was built from, to build it again.
    uint8_t Genre = 0;
    std::vector<uint32_t> Ressources;
    bool SansProfesseurParticulier = false;
    uint32_t Classe = 0;
    // The selection the rows' counts of tests are for.
    EtatAffichagePeriodes Periodes;
};

// The shared list; never null.
TListeServices& ListeServices();
// Points the shared reference at a screen's own list for the object's life.
class TListeServicesPropre {
public:
    explicit TListeServicesPropre(TListeServices& propre);
    ~TListeServicesPropre();
    TListeServicesPropre(const TListeServicesPropre&) = delete;
    TListeServicesPropre& operator=(const TListeServicesPropre&) = delete;

private:
    TListeServices* garde_;
};

// Kinds of resources the list is built from.
enum : uint8_t { kListeParMatieres = 1, kListeParProfesseurs = 2, kListeParClasses = 3, kListeParGroupes = 4, kListeParEleves = 5 };

// The services of the resources (record numbers) of that kind, for the period selection. Unless
// `sansProfesseurParticulier`, a connected teacher sees only the services he teaches. A class
// given keeps only that class's services (and the group services holding its pupils).
void ConstruireListeServices(const EtatAffichagePeriodes& periodes, uint8_t genre, const std::vector<uint32_t>& ressources,
                             bool sansProfesseurParticulier, uint32_t classe);
// For the selection the screens show.
void ConstruireListeServices(uint8_t genre, const std::vector<uint32_t>& ressources, bool sansProfesseurParticulier,
                             uint32_t classe);
// Builds it again from the same arguments.
void ReconstruireListeServicesEcran();
// Safe when nothing was built.
void LibererListeServices();
// Column names "ColServiceMatiere", "ColServiceEleve" (class and group), "ColServiceProfesseur";
// empty names give the first two. A sub-service row stays after its main service.
void TrierListeServices(const std::string& colonne1, const std::string& colonne2);
// The first main row whose subject begins with the text, case ignored; -1 when none.
int32_t ChercherDansListeServices(const std::string& texte);
uint32_t CompterServicesListe();
void ListeServicesSauverPosition();
void ListeServicesRestaurerPosition();

// Texts of a row.
void ListeServicesDonnerClasseGroupe(bool groupeDAbord, int32_t ligne, std::string& texte);
void ListeServicesDonnerLibelleMatiere(int32_t ligne, std::string& texte);
void ListeServicesDonnerLibelleCourtMatiere(int32_t ligne, std::string& texte);
void LireMatiereLigneService(int32_t ligne, std::string& texte);
void LireProfesseurLigneService(int32_t ligne, std::string& texte);
void LireCoEnseignantsLigneService(int32_t ligne, std::string& texte);
void LireDevoirsLigneService(int32_t ligne, std::string& texte);
void LirePeriodesActivesService(int32_t ligne, std::string& texte);
void LireVolumeHoraireService(int32_t ligne, std::string& texte);

// The coefficients of a row for the selection of periods: the service's own (the same over the
// periods the selection covers, else undetermined) and the second one, its subject's general
// coefficient in its class or in its sub-services' classes.
struct CoefficientsLigneService {
    bool AvecCoefficient = false;
    bool LignePrincipale = false;
    bool SurLeService = false;
    bool Indetermine = false;
    uint16_t Coefficient = 0; // 256 = 1.00
    bool SecondExiste = false;
    bool SecondIndetermine = false;
    uint16_t Second = 0;
};
CoefficientsLigneService LireCoefficientsLigneService(const LigneService& ligne, const SelectionPeriode& selection);

// Column titles.
std::string TitreColonneMatiereService();
std::string TitreColonneClasseGroupeService();
std::string TitreColonneProfesseurService();
std::string TitreColonneFacultatifService();
std::string TitreColonneDevoirsService();
std::string TitreColonneVolumeHoraireService();

// The selection of rows: sorted rows, sorted services, and whether it holds main rows and
// sub-service rows.
struct TSelectionServices {
    std::vector<int32_t> Lignes;
    std::vector<uint32_t> Services;
    bool AvecPrincipal = false;
    bool AvecSousService = false;
};
// From the rows chosen: the sorted rows and services and the two flags.
TSelectionServices CalculerEtatSelectionServices(const std::vector<int32_t>& lignes);

// Drawing of the three columns in a cell, the title row included.
void DessinerTitreMatiereService(QPainter& p, const QRect& r);
void DessinerMatiereService(QPainter& p, const QRect& r, int32_t ligne);
// Titled "Groupe" in a list built by groups, "Groupe / Classe" otherwise.
void DessinerTitreClasseGroupeService(QPainter& p, const QRect& r);
void DessinerClasseGroupeService(QPainter& p, const QRect& r, int32_t ligne, bool groupeDAbord);
void DessinerTitreProfesseurService(QPainter& p, const QRect& r);
// The teacher; for a co-taught row the number of co-teachers, in red when the connected teacher
// does not teach the service.
void DessinerProfesseurService(QPainter& p, const QRect& r, int32_t ligne);

} // namespace tvl
