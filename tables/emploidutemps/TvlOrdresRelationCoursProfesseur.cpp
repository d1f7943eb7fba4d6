/*
 * Links teachers to a course and removes these links through orders. One creation order carries a
 * whole list of teachers, while each deletion order carries a single link. The client functions
 * turn record numbers into idents, and Executer turns them back into the record numbers that the
 * links store. Replacing teachers joins the two, deletion first, and a course about to be deleted
 * loses its links through the same deletion loop. InitialiserOrdresRelationCoursProfesseur must
 * run before teachers can be added, as it fills the teacher lookup.
 */
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"

#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerRelationCoursProfesseur, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreCreerRelationCoursProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerRelationCoursProfesseur, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerRelationCoursProfesseur>)

namespace {

constexpr char kAbonneRelationsCoursProfesseur[] = "RelationsCoursProfesseur";
constexpr TParametreOrdre kParametresCreerRelationCoursProfesseur[] = {{"IdentCours", "CARDINAL", tkInteger},
                                                                       {"TableauIdentProfesseur", "TTableauIndices", tkClass}};
constexpr TParametreOrdre kParametresSupprimerRelationCoursProfesseur[] = {{"IdentRelation", "CARDINAL", tkInteger}};

// Filled from the teacher table at initialisation and used both ways: IdentDe when building the
// list, NumeroParIdent when carrying it out.
TableVoisine ProfesseursOrdresCours_;

} // namespace

// The course comes as a record number and is translated here, whereas the array must already hold
// idents. The order frees the array, so the caller gives it up.
TOrdreCreerRelationCoursProfesseur::TOrdreCreerRelationCoursProfesseur(uint32_t cours, TTableauIndices* identsProfesseurs) {
    possede_ = identsProfesseurs;
    SetCardinal(0, CoursLireIdent(cours));
    SetTableauIndices(1, identsProfesseurs);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreCreerRelationCoursProfesseur::~TOrdreCreerRelationCoursProfesseur() { delete possede_; }

TErreur* TOrdreCreerRelationCoursProfesseur::Executer() {
    TCrochetTable crochet;
    TUniteTable& liens = UniteRelationsCoursProfesseur();
    if (!liens.Table() || !UniteCours().Table()) return new TErreur("le cours n'existe pas!");
    uint32_t cours = 0;
    {
        // The inner scope ends the saved position right after the search: only the number is
        // needed later, not the cursor on the course.
        TPositionSauvee position(UniteCours().Table());
        cours = CoursNumeroDeIdent(GetCardinal(0));
    }
    if (cours == 0) return new TErreur("le cours n'existe pas!");
    TErreur* erreur = nullptr;
    TTableauIndices* idents = GetTableauIndices(1);
    // The array counts from 1, so the last index is NombreElements itself. A null or empty array
    // creates nothing and returns no error.
    for (int32_t i = 1; idents && i <= idents->NombreElements(); ++i) {
        const uint32_t professeur = ProfesseursOrdresCours_.NumeroParIdent ? ProfesseursOrdresCours_.NumeroParIdent((*idents)[i]) : 0;
        // A teacher not found is passed over without an error, and the rest of the list is still
        // linked.
        if (professeur == 0) continue;
        RelationCoursProfesseur r{};
        // The counter moves before the record is added and steps back if that fails, so a refused
        // link uses up no ident. From 40, the link tries 41; if refused, the counter returns to 40
        // and the next teacher tries 41 again.
        r.Ident = ++liens.Compteur();
        r.Cours = cours;
        r.Professeur = professeur;
        RelationCoursProfesseurCourante() = r;
        StockageAjouterRecord(liens.Table());
        // The add reports success as 1, not 0, and the status must be read before another storage
        // call.
        if (StockageStatut != 1) {
            --liens.Compteur();
            // Failures pile up in one error while the loop goes on, so a returned error doesn't
            // mean that no link was made.
            AjouterCause(erreur, "TOrdreCreerRelationCoursProfesseur",
                         new TErreur(FormaterTexte("la relation n'a pas \xE9t\xE9 cr\xE9" "e avec le Prof No %s !", {std::to_string(professeur)})));
            continue;
        }
        // Reached only for a link really added, so a refused one is neither signalled nor marks
        // the base as modified.
        ReseauTables.Signaler(kOperationCreation, liens.IndexRegistre(), 0);
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    return erreur;
}

TOrdreSupprimerRelationCoursProfesseur::TOrdreSupprimerRelationCoursProfesseur(uint32_t lien) {
    SetCardinal(0, RelationCoursProfesseurLireIdent(lien));
}

TErreur* TOrdreSupprimerRelationCoursProfesseur::Executer() {
    TCrochetTable crochet;
    // The search also makes the link current, which the deletion below depends on.
    if (!RelationCoursProfesseurTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerRelationCoursProfesseur)");
    SupprimerRelationCoursProfesseurCourante();
    return nullptr;
}

bool AjouterProfesseursAuCours(const std::vector<uint32_t>& professeurs) {
    auto* idents = new TTableauIndices(16);
    // A teacher without an ident is left out here, so the order may carry fewer teachers than the
    // caller gave.
    for (uint32_t p : professeurs)
        if (const uint32_t ident = ProfesseursOrdresCours_.IdentDe ? ProfesseursOrdresCours_.IdentDe(p) : 0) idents->AjouterEnFin(ident);
    return OrdreReussi(new TOrdreCreerRelationCoursProfesseur(CoursNumeroCourant(), idents));
}

namespace {
bool SupprimerLiensDuCours(uint32_t cours, uint32_t professeurAGarder) {
    for (uint32_t lien : RelationsDuCours(cours)) {
        // Read again for each link, so one that can no longer be read is skipped. With links to
        // teachers 5, 8 and 9 and 8 to keep, two orders go out; with 0 to keep, three.
        const auto r = LireEnregistrement<RelationCoursProfesseur>(lien);
        if (!r || (professeurAGarder != 0 && r->Professeur == professeurAGarder)) continue;
        // Links deleted before the failing one stay deleted.
        if (!OrdreReussi(new TOrdreSupprimerRelationCoursProfesseur(lien))) return false;
    }
    return true;
}
} // namespace

bool SupprimerProfesseursDuCours(uint32_t professeurAGarder) { return SupprimerLiensDuCours(CoursNumeroCourant(), professeurAGarder); }

// The kept teacher's link is still there when the list is added, so that teacher should not be in
// professeurs too: the pair would count as linked already. With an empty list, the result is that
// of the deletion alone.
bool RemplacerProfesseursDuCours(const std::vector<uint32_t>& professeurs, uint32_t professeurAGarder) {
    if (!SupprimerProfesseursDuCours(professeurAGarder)) return false;
    return professeurs.empty() || AjouterProfesseursAuCours(professeurs);
}

void InitialiserOrdresRelationCoursProfesseur() {
    DeclarerParametresOrdre(TOrdreCreerRelationCoursProfesseur::Classe(), kParametresCreerRelationCoursProfesseur);
    DeclarerParametresOrdre(TOrdreSupprimerRelationCoursProfesseur::Classe(), kParametresSupprimerRelationCoursProfesseur);
    ProfesseursOrdresCours_ = VoisineParTag(".PRO");
    // The 0 keeps no teacher: all links must go while the course record still exists.
    EvenementsDe(".COU").AbonnerAvantSuppression(kAbonneRelationsCoursProfesseur, [](uint32_t cours) { SupprimerLiensDuCours(cours, 0); });
}

void FinaliserOrdresRelationCoursProfesseur() { EvenementsEnregistrements.Desabonner(kAbonneRelationsCoursProfesseur); }

} // namespace tvl
