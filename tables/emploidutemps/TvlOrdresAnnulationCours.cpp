/*
 * Creates, changes and deletes course cancellations through network orders. The client functions
 * build an order from local record numbers; its constructor turns these into idents, and Executer
 * finds the records again from the idents, inside a TCrochetTable, before it writes or deletes.
 * Lists of cancellations are deleted by one order holding an array of idents, and the
 * subscriptions to course and absence deletions use that same path.
 * InitialiserOrdresAnnulationCours has to run first: it declares the parameters and fills the
 * absence lookup that a positive cause needs in both the constructor and Executer.
 */
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerAnnulationCours, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreCreerAnnulationCours>)
TVL_DEFINIR_CLASSE(TOrdreModifierDomaineAnnulationCours, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreModifierDomaineAnnulationCours>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerAnnulationCours, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerAnnulationCours>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauAnnulationCours, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreSupprimerTableauAnnulationCours>)

namespace {

// Both subscriptions are made under this name and FinaliserOrdresAnnulationCours hands it to
// Desabonner, so the three uses must stay the same.
constexpr char kAbonneAnnulationsCours[] = "AnnulationsCours";
// The place of an entry is the index used by the setters and getters of the order: 0 course, 1
// cause, 2 weeks, 3 the new ident, which comes back as the answer. Moving an entry means changing
// the constructor, Executer and the 3 given to CreerParOrdre together.
constexpr TParametreOrdre kParametresCreerAnnulationCours[] = {{"IdentCours", "CARDINAL", tkInteger},
                                                               {"IdentCauseAnnulation", "INTEGER", tkInteger},
                                                               {"TabDomaine", "TFixedArrayOfTypeDomaine", tkClass},
                                                               {"IdentAnnulationCours", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresDomaineAnnulationCours[] = {{"IdentAnnulationCours", "CARDINAL", tkInteger},
                                                                 {"TabDomaine", "TFixedArrayOfTypeDomaine", tkClass}};
constexpr TParametreOrdre kParametresSupprimerAnnulationCours[] = {{"IdentAnnulationCours", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauAnnulationCours[] = {{"TableauIdentAnnulationCours", "TTableauIndices", tkClass}};

// Empty until InitialiserOrdresAnnulationCours fills it, hence the test of each function pointer
// before it is called.
TableVoisine AbsencesOrdresAnnulation_;

// Takes record numbers; the ident reader is passed along because the order must carry idents. The
// order built by the lambda becomes the owner of the array it receives.
bool SupprimerListeAnnulations(const std::vector<uint32_t>& numeros) {
    return SupprimerListeParOrdre(UniteAnnulationsCours(), numeros, AnnulationCoursLireIdent, [](TTableauIndices* idents) -> TOrdreReseau* { return new TOrdreSupprimerTableauAnnulationCours(idents); });
}

} // namespace

TOrdreCreerAnnulationCours::TOrdreCreerAnnulationCours(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    SetCardinal(0, CoursLireIdent(cours));
    // Only a positive cause is a record number and needs translating. Cause 12 travels as the
    // ident of absence record 12, while 0 or -3 travels unchanged.
    SetInteger(1, cause > 0 ? static_cast<int32_t>(AbsencesOrdresAnnulation_.IdentDe ? AbsencesOrdresAnnulation_.IdentDe(uint32_t(cause)) : 0)
                            : cause);
    // The parameter gets a bare pointer; possede_ is what keeps the array alive and frees it with
    // the order.
    SetDomaine(2, possede_.get());
    // The answer slot holds 0 until Executer puts the new ident there.
    SetCardinal(3, 0);
}

TErreur* TOrdreCreerAnnulationCours::Executer() {
    // The search by ident moves the course table's cursor, so the position is saved first. Being
    // declared before the bracket, it is also destroyed after it.
    TPositionSauvee positionCours(UniteCours().Table());
    TCrochetTable crochet;
    // A successful search leaves the table on the course, and CoursNumeroCourant below relies on
    // that: no other move of the course table may come between them.
    if (!UniteAnnulationsCours().Table() || !CoursTrouverParIdent(GetCardinal(0))) return new TErreur("le Cours n'existe pas!");
    AnnulationCours r{};
    r.Cours = CoursNumeroCourant();
    r.Cause = GetInteger(1);
    // Reverses the constructor's translation: the ident becomes the absence's record number in
    // this table. An absence that can't be found ends the order before anything is written; codes
    // of 0 or below skip the lookup.
    if (r.Cause > 0) {
        r.Cause = static_cast<int32_t>(AbsencesOrdresAnnulation_.NumeroParIdent ? AbsencesOrdresAnnulation_.NumeroParIdent(uint32_t(r.Cause)) : 0);
        if (r.Cause == 0) return new TErreur("l'abs prof n'existe pas!");
    }
    r.Semaines = DomaineDeParametre(*this, 2);
    uint32_t ident = 0;
    TErreur* erreur = CreerEnregistrementLien(UniteAnnulationsCours(), &r, ident, "Impossible de cr\xE9" "er l'AnnulationCours");
    // Set whether or not the creation succeeded; the returned error, not the ident, tells the
    // outcome.
    SetCardinal(3, ident);
    return erreur;
}

TOrdreModifierDomaineAnnulationCours::TOrdreModifierDomaineAnnulationCours(uint32_t annulation, const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    SetCardinal(0, AnnulationCoursLireIdent(annulation));
    SetDomaine(1, possede_.get());
}

TErreur* TOrdreModifierDomaineAnnulationCours::Executer() {
    TCrochetTable crochet;
    // The byte offset tells the shared helper where the weeks lie in the record, so it needs no
    // knowledge of AnnulationCours. The search result goes in as an argument, with the message for
    // an ident that is not found.
    return EcrireSemainesLien(UniteAnnulationsCours(), AnnulationCoursTrouverParIdent(GetCardinal(0)), offsetof(AnnulationCours, Semaines),
                              DomaineDeParametre(*this, 1),
                              "Impossible de modifier un article inexistant (TOrdreModifierDomaineAnnulationCours)",
                              "Impossible de changer le domaine de l'AnnulationCours");
}

TOrdreSupprimerAnnulationCours::TOrdreSupprimerAnnulationCours(uint32_t annulation) { SetCardinal(0, AnnulationCoursLireIdent(annulation)); }

TErreur* TOrdreSupprimerAnnulationCours::Executer() {
    TCrochetTable crochet;
    return SupprimerLien(UniteAnnulationsCours(), AnnulationCoursTrouverParIdent(GetCardinal(0)),
                         "Impossible de supprimer un article inexistant (TOrdreSupprimerAnnulationCours)");
}

// Takes over the array: the caller must not delete it afterwards. In an order built from TVierge
// possede_ stays null, and the destructor's delete then does nothing.
TOrdreSupprimerTableauAnnulationCours::TOrdreSupprimerTableauAnnulationCours(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauAnnulationCours::~TOrdreSupprimerTableauAnnulationCours() { delete possede_; }

TErreur* TOrdreSupprimerTableauAnnulationCours::Executer() {
    TCrochetTable crochet;
    // Without a table there is nothing to delete, and the order ends without error.
    if (!UniteAnnulationsCours().Table()) return nullptr;
    // The lambda works on the table's current record, so the helper must have placed the table on
    // it. StockageStatut is read straight after the deletion, before another storage call can
    // change it.
    return SupprimerParIdents(UniteAnnulationsCours(), GetTableauIndices(0),
                              [] {
                                  SupprimerAnnulationCoursCourante();
                                  return StockageStatut == 0;
                              },
                              "TOrdreSupprimerTableauAnnulationCours", "l'annulationcours %s n'a pas \xE9t\xE9 supprim\xE9!");
}

// The 3 is the index of the answer parameter, from which the new ident is read to place the table
// on the new cancellation.
bool AnnulationCoursCreer(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines) {
    return CreerParOrdre(new TOrdreCreerAnnulationCours(cours, cause, semaines), 3, AnnulationCoursTrouverParIdent);
}

// The cancellation is taken from the table's cursor when the order is built, so the caller must
// have placed the table on it.
bool AnnulationCoursModifierSemaines(const TypeDomaineHebdomadaire& semaines) {
    return OrdreReussi(new TOrdreModifierDomaineAnnulationCours(StockageNumeroRecordCourant(UniteAnnulationsCours().Table()), semaines));
}

bool AnnulationCoursSupprimer() {
    return OrdreReussi(new TOrdreSupprimerAnnulationCours(StockageNumeroRecordCourant(UniteAnnulationsCours().Table())));
}

bool AnnulationsCoursSupprimerListe(const std::vector<uint32_t>& annulations) { return SupprimerListeAnnulations(annulations); }

bool AnnulationsCoursSupprimerDuCours() { return SupprimerListeAnnulations(AnnulationsDuCours(CoursNumeroCourant())); }

void InitialiserOrdresAnnulationCours() {
    DeclarerParametresOrdre(TOrdreCreerAnnulationCours::Classe(), kParametresCreerAnnulationCours);
    DeclarerParametresOrdre(TOrdreModifierDomaineAnnulationCours::Classe(), kParametresDomaineAnnulationCours);
    DeclarerParametresOrdre(TOrdreSupprimerAnnulationCours::Classe(), kParametresSupprimerAnnulationCours);
    DeclarerParametresOrdre(TOrdreSupprimerTableauAnnulationCours::Classe(), kParametresTableauAnnulationCours);
    AbsencesOrdresAnnulation_ = VoisineParTag(".ABP");
    // Runs while the course still exists, so its cancellations go before its record number is free
    // for another course.
    EvenementsDe(".COU").AbonnerAvantSuppression(kAbonneAnnulationsCours, [](uint32_t cours) { SupprimerListeAnnulations(AnnulationsDuCours(cours)); });
    // a teacher absence takes the cancellations it caused: the next absence at its number would
    // inherit them, and the disk would read them as cancelled for no absence
    EvenementsDe(".ABP").AbonnerSuppression(kAbonneAnnulationsCours, [](uint32_t absence) {
        TTableStockage* t = UniteAnnulationsCours().Table();
        // Absence 0 is turned away because the comparison below would otherwise match every
        // cancellation whose Cause is 0.
        if (!t || absence == 0) return;
        TPositionSauvee position(t);
        std::vector<uint32_t> siennes;
        // The numbers are gathered first and deleted after the walk, so the table doesn't change
        // while it is being walked. When absence 7 goes, a Cause of 7 is gathered, and a Cause of
        // 0 or -2 is left alone.
        ParcourirNumeros(t, [&] {
            if (AnnulationCoursCourante().Cause == int32_t(absence)) siennes.push_back(StockageNumeroRecordCourant(t));
            return false;
        });
        SupprimerListeAnnulations(siennes);
    });
}

void FinaliserOrdresAnnulationCours() { EvenementsEnregistrements.Desabonner(kAbonneAnnulationsCours); }

} // namespace tvl
