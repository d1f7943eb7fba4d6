#pragma once
// The disciplines that teachers teach and inspectors inspect: a short code (unique, whatever the
// letter case) and a label. The table has no commands of its own: every change is an order, so that
// it can travel from a client to the station that carries it out.
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/VerificateurNetQa.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

class TTableauIndices;

struct Discipline {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<8> Code;
    ShortString<15> Libelle;
    uint8_t Remplissage[3];
};
static_assert(sizeof(Discipline) == 36 && offsetof(Discipline, Code) == 8 && offsetof(Discipline, Libelle) == 17);

// The table's verifier: every discipline is sound.
class TVerificateurDiscipline : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurDiscipline)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

// The kind of the disciplines' count (record events of ".DSP"), subscribed by the teachers table:
// whether some teacher teaches a discipline (record number).
constexpr int kDisciplineProfesseurs = 0;

TUniteTable& UniteDisciplines();
DescriptionTable DescriptionDisciplines();
Discipline& DisciplineCourante();
TVL_UNITE_DU_RECORD(Discipline, UniteDisciplines)

void DisciplinesInitialiserEnregistrement(Discipline& r);
// The family; the cursor is saved on the store's own position stack, the unit keeps none.
TVL_DECLARER_FAMILLE(Disciplines)
// The verifier of the table as last registered; nullptr before.
TVerificateurDiscipline* VerificateurDisciplines();

// Each change is an order carried out at once or sent; True when it came back without error.
bool CreerDiscipline(const std::string& code, const std::string& libelle);
bool ModifierCodeDiscipline(const std::string& code);
bool ModifierLibelleDiscipline(const std::string& libelle);
// True when the deletion failed.
bool SupprimerDisciplineCourante();
// The disciplines by record number; True at once for an empty list.
bool SupprimerDisciplines(const TTableauIndices& liste);
void SupprimerDisciplinesInutilisees();

bool DisciplineCouranteEstUtilisee();
bool DisciplinesChercherParCode(const std::string& code);
uint32_t IdentDisciplineDeCode(const std::string& code);
uint32_t DisciplineDIdent(uint32_t ident);
uint32_t LireIdentDiscipline(uint32_t discipline);
bool DisciplineExiste(uint32_t discipline);
void LireCodeDisciplineCourante(std::string& texte);
// The label, or the code when the label is empty.
void LireLibelleDisciplineCourante(std::string& texte);
void LibelleDiscipline(uint32_t discipline, std::string& texte);
void FormaterDisciplineCourante(const std::string& separateur, std::string& texte);
void FormaterDiscipline(uint32_t discipline, const std::string& separateur, std::string& texte);
using RappelDiscipline = bool (*)(void* donnees);
// Record-number order, each made current; cursor kept.
bool DisciplinesParcourir(RappelDiscipline rappel, void* donnees);

void InitialiserDisciplines();
void FinaliserDisciplines();

} // namespace tvl
