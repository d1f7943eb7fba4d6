/*
 * Assigns a discipline to one teacher or to several, or removes it when the discipline is 0.
 * Callers use record numbers; the orders carry Idents, which Executer turns back into record
 * numbers. The array order calls ModifierDisciplineProfesseur for each teacher, so the actual
 * write is always made by the single-teacher order. Both tables have a current record that these
 * searches move, hence the saved positions.
 */
#include "tables/personnes/TvlOrdresProfesseur.h"

#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierDisciplineProfesseur, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierDisciplineProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreModifierDisciplineTableauProf, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierDisciplineTableauProf>)

namespace {
// The indexes match the constructor and Executer: 0 designates the teacher, 1 the discipline,
// where 0 means none.
constexpr TParametreOrdre kParametresProfesseur[] = {{"IdentProfesseur", "CARDINAL", tkInteger},
                                                     {"IdentDiscipline", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresProfesseur[] = {{"TableauIdentProfesseurs", "TTableauIndices", tkClass},
                                                  {"IdentDiscipline", "CARDINAL", tkInteger}};

TTableStockage* T_OrdresProfesseur() { return UniteProfesseurs().Table(); }

// The record number of a discipline Ident; 0 when none (or no such discipline).
uint32_t DisciplineDIdent(uint32_t ident, bool& trouvee) {
    // Set first, so that the early return also leaves it defined.
    trouvee = false;
    if (ident == 0 || !UniteDisciplines().Table()) return 0;
    // The search moves the current discipline, so the position is saved around it.
    TPositionSauvee position(UniteDisciplines().Table());
    trouvee = DisciplinesTrouverParIdent(ident);
    // The result is 0 both for Ident 0 and for an unknown one, and trouvee is false in both; a
    // caller that must tell them apart also tests the Ident.
    return trouvee ? StockageNumeroRecordCourant(UniteDisciplines().Table()) : 0;
}
} // namespace

TOrdreModifierDisciplineProfesseur::TOrdreModifierDisciplineProfesseur(uint32_t professeur, uint32_t discipline) {
    SetCardinal(0, LireIdentProfesseur(professeur));
    // 0 is kept as it is, without a lookup, and means that the discipline is to be removed.
    SetCardinal(1, discipline != 0 ? LireIdentDiscipline(discipline) : 0);
}

TErreur* TOrdreModifierDisciplineProfesseur::Executer() {
    // Without a teachers table the order does nothing and reports no error.
    if (!T_OrdresProfesseur()) return nullptr;
    TCrochetTable crochet;
    if (!ProfesseursTrouverParIdent(GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    // The default teacher never has a discipline. It is the target that counts, not whichever
    // teacher happens to be current on the station that carries the order out.
    if (ProfesseurEstVide()) return nullptr;
    bool trouvee;
    // The field holds a record number, not an Ident. trouvee is not consulted here, so an Ident
    // that matches nothing stores 0.
    ProfesseurCourant().Discipline = DisciplineDIdent(GetCardinal(1), trouvee);
    StockageModifierRecord(T_OrdresProfesseur());
    if (StockageStatut != 0) {
        StockageAllerAuRecord(T_OrdresProfesseur(), StockageNumeroRecordCourant(T_OrdresProfesseur()));
        return new TErreur("Impossible de modifier la discipline du professeur");
    }
    // Reached only after an accepted write, so a refused change is neither signalled nor marked in
    // the base.
    ReseauTables.Signaler(kOperationModification, UniteProfesseurs().IndexRegistre(),
                          static_cast<uint32_t>(ProfesseurCourant().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierDisciplineTableauProf::TOrdreModifierDisciplineTableauProf(TTableauIndices* idents, uint32_t discipline) {
    // The order takes ownership of the array; parameter 0 refers to it and the destructor deletes
    // it.
    possede_ = idents;
    SetTableauIndices(0, idents);
    SetCardinal(1, discipline != 0 ? LireIdentDiscipline(discipline) : 0);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreModifierDisciplineTableauProf::~TOrdreModifierDisciplineTableauProf() { delete possede_; }

TErreur* TOrdreModifierDisciplineTableauProf::Executer() {
    if (!T_OrdresProfesseur()) return nullptr;
    TPositionSauvee positionDisciplines(UniteDisciplines().Table());
    TCrochetTable crochet;
    const std::unique_ptr<TTableauIndices> professeurs = ConvertirIdentsEnNumeros(GetTableauIndices(0), T_OrdresProfesseur());
    bool trouvee;
    const uint32_t discipline = DisciplineDIdent(GetCardinal(1), trouvee);
    // An Ident that matches no discipline leaves every teacher unchanged, with no error. Ident 0
    // goes on, since it asks for a removal.
    if (GetCardinal(1) != 0 && !trouvee) return nullptr;
    TErreur* racine = nullptr;
    // Elements count from 1; an empty array skips the loop and returns null.
    for (int32_t i = 1; i <= professeurs->NombreElements(); ++i) {
        const uint32_t professeur = professeurs->GetElement(i);
        // Takes the record number found above, which the nested order converts to an Ident again.
        // A teacher number of 0 is refused there and so adds a cause, and the loop goes on with
        // the next teacher.
        if (ModifierDisciplineProfesseur(professeur, discipline)) continue;
        AjouterCause(racine, "TOrdreModifierDisciplineTableauProf",
                     new TErreur("Le professeur " + std::to_string(professeur) + " n'a pas \xE9t\xE9 modifi\xE9!"));
    }
    return racine;
}

// The teacher is the one current at the time of the call; its record number goes to the
// constructor, which stores the Ident.
bool ModifierDisciplineProfesseurCourant(uint32_t discipline) {
    if (!T_OrdresProfesseur()) return false;
    return OrdreReussi(new TOrdreModifierDisciplineProfesseur(StockageNumeroRecordCourant(T_OrdresProfesseur()), discipline));
}

bool ModifierDisciplineProfesseur(uint32_t professeur, uint32_t discipline) {
    if (!T_OrdresProfesseur() || professeur == 0) return false;
    // The move below changes the current teacher; the saved position stays alive until the order
    // has finished.
    TPositionSauvee position(T_OrdresProfesseur());
    if (!StockageAllerAuRecord(T_OrdresProfesseur(), professeur)) return false;
    return ModifierDisciplineProfesseurCourant(discipline);
}

bool ModifierDisciplineProfesseursDuTableau(const TTableauIndices& professeurs, uint32_t discipline) {
    if (!T_OrdresProfesseur()) return false;
    // release hands the converted array to the order; the caller's own array is only read.
    return OrdreReussi(new TOrdreModifierDisciplineTableauProf(ConvertirNumerosEnIdents(&professeurs, T_OrdresProfesseur()).release(), discipline));
}

void InitialiserOrdresProfesseur() {
    // The single order starts with a cardinal and the array order with an array, so the two lists
    // cannot be exchanged.
    DeclarerParametresOrdre(TOrdreModifierDisciplineProfesseur::Classe(), kParametresProfesseur);
    DeclarerParametresOrdre(TOrdreModifierDisciplineTableauProf::Classe(), kParametresTableauOrdresProfesseur);
}

void FinaliserOrdresProfesseur() {}

} // namespace tvl
