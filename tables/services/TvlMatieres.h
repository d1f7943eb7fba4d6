#pragma once
// The subjects taught in the school: code, label, long label and reference subject (the family
// that groups subjects across levels). Every base holds a default subject with an empty code and
// label that is never deleted. Services, sub-subjects, options, courses and marks refer to
// subjects; what they keep is reached through the hooks below, installed by their own units.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/OrdresReseau.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Matiere {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<16> Code;
    ShortString<30> Libelle;
    ShortString<65> LibelleLong;
    uint8_t Extraite;
    uint32_t Reserve;     // carried in the base file, read by no routine
    uint32_t MetaMatiere; // the reference subject, 0 none
};
static_assert(sizeof(Matiere) == 132 && offsetof(Matiere, Code) == 8 && offsetof(Matiere, Libelle) == 25 &&
              offsetof(Matiere, LibelleLong) == 56 && offsetof(Matiere, Extraite) == 122 &&
              offsetof(Matiere, Reserve) == 124 && offsetof(Matiere, MetaMatiere) == 128);

constexpr uint32_t kReserveMatiere = 0x80000001;
constexpr uint32_t kCouleurMatiereSansMetaMatiere = 0x00949494;

constexpr uint32_t CM_CREER_MATIERES_PAR_DEFAUT = 0x80170000;
constexpr uint32_t CM_CREER_MATIERE = 0x80170100;
constexpr uint32_t CM_MODIFIER_MATIERE = 0x80170200;
constexpr uint32_t CM_MODIFIER_CODE_MATIERE = 0x80170201;
constexpr uint32_t CM_MODIFIER_LIBELLE_MATIERE = 0x80170202;
constexpr uint32_t CM_ECRIRE_METAMATIERE_MATIERE = 0x80170203;
constexpr uint32_t CM_AFFECTER_METAMATIERE_MATIERE = 0x80170204;
constexpr uint32_t CM_MODIFIER_METAMATIERE_MATIERES_DU_TABLEAU = 0x80170205;
constexpr uint32_t CM_SUPPRIMER_MATIERE = 0x80170300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_MATIERES = 0x80170301;
constexpr uint32_t CM_SUPPRIMER_MATIERE_DU_TABLEAU = 0x80170302;

// The reference subjects (record numbers in memory, Idents on disk), installed by their unit.
extern TableVoisine MetaMatieresMatieres; // .MTM

// The subjects ask the reference subjects, the services, sub-subjects and options directly (their
// uses, their default sub-subjects), the multi-year history through the results' data port.

// What hangs on a subject in other tables follows the record events of ".MAT"
// (tables/EvenementsEnregistrements.h), inside the change's bracket: created (the school-life
// display and teacher-absence statistics selections in use take it), modified with MetaMatiere (the
// level links of its services' levels, here; the accumulated teacher averages, multi-year history
// and annual appraisals, from the folders that keep them) and deleted: in module order, its
// sub-subjects with their services, then its services (the services), then its pupils' options of
// both years (the options); exemptions, courses and selections subscribe from their own folders,
// the marks' coefficients too. Then its reference subject goes when no subject uses it any more.

// Uses of a subject (MatiereDonnerUtilisations).
enum : uint8_t {
    kMatiereDansServices = 1,
    kMatiereDansSousServices = 2,
    kMatiereDansOptions = 4,
    kMatiereDansOptionsAnneePrecedente = 8,
    kMatiereDansHistorique = 16,
};

// The long label of a subject, changed through an order.
class TOrdreModifierLibelleLongMatiere : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierLibelleLongMatiere)
public:
    explicit TOrdreModifierLibelleLongMatiere(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierLibelleLongMatiere(uint32_t identMatiere, const std::string& libelleLong);
    TErreur* Executer() override;
};

TVL_DECLARER_UNITE(Matiere, Matieres, MatiereCourante)

void MatieresCreerParDefaut();
// Gives a reference subject to every subject but the default one that has none.
void MatieresAttribuerMetaMatieresManquantes();
// Gives the current subject its reference subject, found by correspondence or by its own label;
// written with the correspondences (TvlCorrespondanceMetaMatiere.cpp), which include this header.
void AttribuerMetaMatiere(uint32_t couleur);

bool CreerMatiere(const std::string& libelle, const std::string& code, uint32_t metaMatiere, uint32_t couleur,
                  bool avecSousMatieres);
bool CreerMatiereVieScolaire();
bool MatiereVieScolaireExiste();
bool MatieresLibellesEnMajuscules();
bool MatiereEstParDefaut();
bool MatiereExiste(uint32_t matiere);
uint32_t MatiereIdentDHandle(uint32_t matiere);
bool MatieresChercherParLibelleEtCode(const std::string& libelle, const std::string& code);
uint32_t MatieresTrouverIdentParLibelleEtCode(const std::string& code, const std::string& libelle);
bool MatieresPositionnerSurCodeOuLibelle(const std::string& texte, bool parCode);
// The index of the subjects in code order (the one the search by code walks).
uint32_t MatieresIndexCode();
using RappelMatiere = bool (*)(void* donnees);
bool MatieresParcourir(RappelMatiere rappel, void* donnees);
bool MatieresParcourirExtraites(RappelMatiere rappel, void* donnees);
// In label order (then code).
bool MatieresParcourirParLibelle(RappelMatiere rappel, void* donnees);
// The subjects of a reference subject (a record number of that table).
bool MetaMatiereParcourirMatieres(uint32_t metaMatiere, RappelMatiere rappel, void* donnees);
uint32_t MatieresCompterExtraites();
uint32_t MatieresCompterExtraitesParIndex();
uint32_t NiveauCompterMatieres(uint32_t niveau);
void LireLibelleMatiereCourante(std::string& texte);
void LireLibelleMatiere(uint32_t matiere, bool avecCode, std::string& texte);
void LireLibellesMatieres(const LongSet& ensemble, std::string& texte);
void LireCodeMetaMatiereMatiereCourante(std::string& texte);
void LireCodeMetaMatiereMatiere(uint32_t matiere, std::string& texte);
void LireLibelleMetaMatiereMatiereCourante(std::string& texte);
uint32_t LireCouleurMatiereCourante();
uint32_t LireCouleurMatiere(uint32_t matiere);
// A subject's code, label and reference subject, cursor kept; empty or 0 when there is none.
std::string LireCodeMatiere(uint32_t matiere);
std::string LireLibelleMatiere(uint32_t matiere);
uint32_t LireMetaMatiereDeMatiere(uint32_t matiere);
// Some subject has the reference subject.
bool MatiereAvecMetaMatiere(uint32_t metaMatiere);
bool MatiereEstLangueVivante1(uint32_t matiere);
bool MatiereEstLangueVivante2(uint32_t matiere);
bool MatiereEstLangueVivante3(uint32_t matiere);
bool MatiereEstLangueVivante(uint32_t matiere);
bool MatiereCouranteEstLangueVivante();

// Changes and deletion.
bool ModifierCodeMatiere(const std::string& code);
bool ModifierLibelleMatiere(const std::string& libelle);
bool ModifierLibelleLongMatiere(const std::string& libelleLong);
bool EcrireMetaMatiereMatiere(uint32_t metaMatiere);
void ModifierMetaMatiereMatiere(uint32_t metaMatiere);
void ModifierMetaMatiereMatieresDuTableau(LongSet& ensemble, uint32_t metaMatiere);
bool ModifierExtraiteMatiere(bool extraite);
bool ModifierExtraiteMatiereParHandle(uint32_t matiere, bool extraite);
void MatieresExtraire(bool extraire);
void MatieresExtraireTout();
void MatieresDesextraireTout();
void MatieresExtraireSansService();
// The subjects of the list being shown (PersonnesDonnees.ListeAffichee) get the mark.
void MatieresListeSelection(bool extraite);
void MatieresExtraireSelection();
void MatieresDesextraireSelection();
void MatiereDonnerUtilisations(uint8_t& utilisations);
uint8_t MatiereDonnerUtilisationsParHandle(uint32_t matiere);
void SupprimerMatiere();
bool SupprimerMatiereParHandle(uint32_t matiere);
void SupprimerMatieresDuTableau(LongSet& ensemble);
bool SupprimerMatieresSelection(LongSet& ensemble);

// Some pupil has the subject (record number) among his options of the year (1 current, 0 previous);
// written with the options (tables/personnes/TvlRelationMatiereEleve.cpp), which include this header.
bool MatiereAOptions(uint32_t matiere, uint8_t annee);

} // namespace tvl
