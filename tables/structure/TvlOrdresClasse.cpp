/*
 * Turns three changes to classes into orders run through Traiter: the RelevePersonnalise flag of
 * one class, the same flag for a list, and the MaquetteReleve of one class. The functions near the
 * end build an order from Idents and hand it to ExecuterOrdreClasses. For a single class, Executer
 * finds it again from its Ident, changes the current record and stores it through
 * JournaliserOrdresClasse; the list goes class by class through
 * ModifierRelevePersonnaliseClasseParHandle.
 */
#include "tables/structure/TvlOrdresClasse.h"

#include <memory>
#include <vector>

#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {

// Positions in these tables are the numbers given to the setters and getters: IdentClasse is 0 and
// RelevePersonnalise is 1. Reordering one side alone would make Executer read the wrong parameter.
constexpr TParametreOrdre kParametresReleve[] = {{"IdentClasse", "CARDINAL", tkInteger},
                                                  {"RelevePersonnalise", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresReleveTableau[] = {{"TableauIdentClasses", "TTableauIndices", tkClass},
                                                         {"RelevePersonnalise", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresMaquette[] = {{"IdentClasse", "CARDINAL", tkInteger},
                                                    {"IdentMaquetteReleve", "CARDINAL", tkInteger}};

// Expects the class to be current and its buffer already changed. The network signal and the
// modified mark come only after a write with status 0, so a failed write announces nothing.
bool JournaliserOrdresClasse() {
    StockageModifierRecord(UniteClasses().Table());
    if (StockageStatut != 0) return false;
    ReseauTables.Signaler(kOperationModification, UniteClasses().IndexRegistre(),
                          static_cast<uint32_t>(ClasseCourante().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

} // namespace

TVL_DEFINIR_CLASSE(TOrdreModifierRelevePersonnaliseClasse, TOrdreReseau, nullptr,
                   CreerVierge<TOrdreModifierRelevePersonnaliseClasse>)
TVL_DEFINIR_CLASSE(TOrdreModifierRelevePersonnaliseTableauClasses, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierRelevePersonnaliseTableauClasses>)
TVL_DEFINIR_CLASSE(TOrdreModifierMaquetteReleveClasse, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierMaquetteReleveClasse>)

TOrdreModifierRelevePersonnaliseClasse::TOrdreModifierRelevePersonnaliseClasse(uint32_t identClasse, bool personnalise) {
    SetCardinal(0, identClasse);
    SetBooleen(1, personnalise);
}

TErreur* TOrdreModifierRelevePersonnaliseClasse::Executer() {
    TCrochetTable crochet;
    if (!ClassesTrouverParIdent(GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    ClasseCourante().RelevePersonnalise = GetBooleen(1) ? 1 : 0;
    if (!JournaliserOrdresClasse()) return new TErreur("Personnalisation du relev\xE9 impossible");
    return nullptr;
}

TOrdreModifierRelevePersonnaliseTableauClasses::TOrdreModifierRelevePersonnaliseTableauClasses(TTableauIndices* idents,
                                                                                               bool personnalise) {
    // The order takes over idents and deletes it in its destructor. The parameter holds the same
    // pointer, so the caller must not delete the array.
    possede_ = idents;
    SetTableauIndices(0, idents);
    SetBooleen(1, personnalise);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreModifierRelevePersonnaliseTableauClasses::~TOrdreModifierRelevePersonnaliseTableauClasses() { delete possede_; }

TErreur* TOrdreModifierRelevePersonnaliseTableauClasses::Executer() {
    TCrochetTable crochet;
    std::vector<uint32_t> classes;
    // The array counts from 1. Idents are resolved to handles before the first change, and one
    // that matches no class is skipped without an error.
    if (TTableauIndices* idents = GetTableauIndices(0))
        for (int32_t i = 1; i <= idents->NombreElements(); ++i)
            if (const uint32_t classe = ClasseHandleDIdent((*idents)[i])) classes.push_back(classe);
    TErreur* erreur = nullptr;
    const bool personnalise = GetBooleen(1);
    // A refused class adds its cause and the loop goes on, so the others are still changed. erreur
    // stays null when no class is refused.
    for (uint32_t classe : classes)
        if (!ModifierRelevePersonnaliseClasseParHandle(classe, personnalise))
            AjouterCause(erreur, "TOrdreModifierRelevePersonnaliseTableauClasses",
                         new TErreur(FormaterTexte("La classe %s n'a pas \xE9t\xE9 modifi\xE9!", {std::to_string(classe)})));
    return erreur;
}

TOrdreModifierMaquetteReleveClasse::TOrdreModifierMaquetteReleveClasse(uint32_t identClasse, uint32_t identMaquette) {
    SetCardinal(0, identClasse);
    SetCardinal(1, identMaquette);
}

TErreur* TOrdreModifierMaquetteReleveClasse::Executer() {
    TCrochetTable crochet;
    if (!ClassesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierMaquetteReleveClasse)");
    const uint32_t maquette = MaquettesReleveClasses.NumeroParIdent ? MaquettesReleveClasses.NumeroParIdent(GetCardinal(1)) : 0;
    // An Ident that matches nothing, or the absence of a lookup function, gives 0: the class stays
    // as it was and no error is returned.
    if (maquette == 0) return nullptr;
    ClasseCourante().MaquetteReleve = maquette;
    if (!JournaliserOrdresClasse()) return new TErreur("Impossible de changer la MaquetteReleve");
    return nullptr;
}

namespace {
bool ExecuterOrdreClasses(TOrdreReseau* ordre) {
    // The order is deleted here whatever the outcome. The error is owned too and reduced to a yes
    // or no, null meaning success; its text goes no further.
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    return erreur == nullptr;
}
} // namespace

// The changes of the classes that travel as orders, sent from here so that the classes' unit names
// no order.
bool ModifierRelevePersonnaliseClasse(bool personnalise) {
    return ExecuterOrdreClasses(new TOrdreModifierRelevePersonnaliseClasse(ClasseCourante().Ident, personnalise));
}

bool ModifierRelevePersonnaliseClassesDuTableau(const TTableauIndices& classes, bool personnalise) {
    // Orders carry Idents, so each handle is translated and one without an Ident is left out. The
    // array is not deleted here because the order built below owns it.
    auto* idents = new TTableauIndices();
    for (int32_t i = 1; i <= classes.NombreElements(); ++i) {
        const uint32_t ident = ClasseIdentDHandle(classes[i]);
        if (ident) idents->AjouterEnFin(ident);
    }
    return ExecuterOrdreClasses(new TOrdreModifierRelevePersonnaliseTableauClasses(idents, personnalise));
}

bool ModifierMaquetteReleveClasse(uint32_t maquette) {
    // The maquette's handle becomes an Ident for the journey, and Executer turns it back with
    // NumeroParIdent.
    return ExecuterOrdreClasses(new TOrdreModifierMaquetteReleveClasse(ClasseCourante().Ident, IdentPourDisque(MaquettesReleveClasses, maquette)));
}

void InitialiserOrdresClasse() {
    DeclarerParametresOrdre(TOrdreModifierRelevePersonnaliseClasse::Classe(), kParametresReleve);
    DeclarerParametresOrdre(TOrdreModifierRelevePersonnaliseTableauClasses::Classe(), kParametresReleveTableau);
    DeclarerParametresOrdre(TOrdreModifierMaquetteReleveClasse::Classe(), kParametresMaquette);
}

} // namespace tvl
