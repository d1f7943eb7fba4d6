/*
 * Manages the links between a normal course and the course that stands in for it over given weeks,
 * through orders to create a link, change its weeks, and delete one link or an array of them.
 * Constructors translate record numbers into idents, and Executer resolves the idents again inside
 * a TCrochetTable before touching the link table. The shared helpers for link records do the
 * writing, so what is particular here is the parameters, the checks and the messages. Deleting a
 * course sends its links through the array order, by way of a subscription made at initialisation.
 */
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerRelationCoursSubstitut, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreCreerRelationCoursSubstitut>)
TVL_DEFINIR_CLASSE(TOrdreModifierDomaineRelationCoursSubstitut, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierDomaineRelationCoursSubstitut>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerRelationCoursSubstitut, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerRelationCoursSubstitut>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauRelationCoursSubstitut, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauRelationCoursSubstitut>)

namespace {

// The subscription and its removal are matched by this name, so both must use the same one.
constexpr char kAbonneRelationsCoursSubstitut[] = "RelationsCoursSubstitut";
// Two idents of the same kind stand side by side: index 0 is the normal course, 1 the substitute.
// Index 3 is the answer, and RelationCoursSubstitutCreer names it by that number.
constexpr TParametreOrdre kParametresCreerRelationCoursSubstitut[] = {{"IdentCoursNormal", "CARDINAL", tkInteger},
                                                                      {"IdentCoursSubstitut", "CARDINAL", tkInteger},
                                                                      {"TabDomaine", "TFixedArrayOfTypeDomaine", tkClass},
                                                                      {"IdentRelation", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresDomaineRelationCoursSubstitut[] = {{"IdentRelationCoursSubstitut", "CARDINAL", tkInteger},
                                                                        {"TabDomaine", "TFixedArrayOfTypeDomaine", tkClass}};
constexpr TParametreOrdre kParametresSupprimerRelationCoursSubstitut[] = {{"IdentRelationCoursSubstitut", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauRelationCoursSubstitut[] = {
    {"TableauIdentRelationCoursSubstitut", "TTableauIndices", tkClass}};

// Expects record numbers of links, not of courses; their idents are read on the way into the
// array. The order made by the lambda owns that array.
bool SupprimerListeSubstituts(const std::vector<uint32_t>& numeros) {
    return SupprimerListeParOrdre(UniteRelationsCoursSubstitut(), numeros, RelationCoursSubstitutLireIdent, [](TTableauIndices* idents) -> TOrdreReseau* { return new TOrdreSupprimerTableauRelationCoursSubstitut(idents); });
}

} // namespace

TOrdreCreerRelationCoursSubstitut::TOrdreCreerRelationCoursSubstitut(uint32_t coursNormal, uint32_t coursSubstitut,
                                                                     const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    // Each course is translated on its own, so the two idents may be looked up in either order,
    // but they must land in the slots Executer reads: normal first, substitute second.
    SetCardinal(0, CoursLireIdent(coursNormal));
    SetCardinal(1, CoursLireIdent(coursSubstitut));
    // Only the pointer is handed over; the array belongs to possede_ and lasts as long as the
    // order.
    SetDomaine(2, possede_.get());
    // Starts at 0 and receives the new link's ident in Executer.
    SetCardinal(3, 0);
}

TErreur* TOrdreCreerRelationCoursSubstitut::Executer() {
    // Resolving the two idents may move the course table, so the caller's place in it is saved
    // first. It is declared before the bracket and so destroyed after it.
    TPositionSauvee positionCours(UniteCours().Table());
    TCrochetTable crochet;
    RelationCoursSubstitut r{};
    // The number is stored and tested in one step, 0 meaning that no course has this ident. The
    // table test comes first and stops the search when there is no link table; both cases give the
    // same message.
    if (!UniteRelationsCoursSubstitut().Table() || (r.CoursNormal = CoursNumeroDeIdent(GetCardinal(0))) == 0)
        return new TErreur("le CoursNormal n'existe pas!");
    // Tested apart from the normal course so the message tells which of the two is missing.
    // Nothing has been written yet, so returning here leaves no half-made link.
    if ((r.CoursSubstitut = CoursNumeroDeIdent(GetCardinal(1))) == 0) return new TErreur("le CoursSubstitut n'existe pas!");
    r.Semaines = DomaineDeParametre(*this, 2);
    uint32_t ident = 0;
    TErreur* erreur = CreerEnregistrementLien(UniteRelationsCoursSubstitut(), &r, ident, "Impossible de cr\xE9" "er la relationCoursSubstitut");
    // Goes into the answer on failure too; callers judge by the error returned.
    SetCardinal(3, ident);
    return erreur;
}

TOrdreModifierDomaineRelationCoursSubstitut::TOrdreModifierDomaineRelationCoursSubstitut(uint32_t lien,
                                                                                         const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    SetCardinal(0, RelationCoursSubstitutLireIdent(lien));
    SetDomaine(1, possede_.get());
}

TErreur* TOrdreModifierDomaineRelationCoursSubstitut::Executer() {
    TCrochetTable crochet;
    // Only the weeks are passed for writing, located by their offset in the record, so the two
    // courses of a link can't be changed by this order. To move a link to another course, delete
    // it and create a new one.
    return EcrireSemainesLien(UniteRelationsCoursSubstitut(), RelationCoursSubstitutTrouverParIdent(GetCardinal(0)),
                              offsetof(RelationCoursSubstitut, Semaines), DomaineDeParametre(*this, 1),
                              "Impossible de modifier un article inexistant (TOrdreModifierDomaineRelationCoursSubstitut)",
                              "Impossible de changer le domaine de la relationCoursSubstitut");
}

TOrdreSupprimerRelationCoursSubstitut::TOrdreSupprimerRelationCoursSubstitut(uint32_t lien) {
    // The ident is read from the record now, as the order carries no record number.
    SetCardinal(0, RelationCoursSubstitutLireIdent(lien));
}

TErreur* TOrdreSupprimerRelationCoursSubstitut::Executer() {
    TCrochetTable crochet;
    // The search runs within the bracket and its result is passed on, so an ident that finds
    // nothing ends in the message given here.
    return SupprimerLien(UniteRelationsCoursSubstitut(), RelationCoursSubstitutTrouverParIdent(GetCardinal(0)),
                         "Impossible de supprimer un article inexistant (TOrdreSupprimerRelationCoursSubstitut)");
}

TOrdreSupprimerTableauRelationCoursSubstitut::TOrdreSupprimerTableauRelationCoursSubstitut(TTableauIndices* idents) {
    // Two uses of one array: possede_ is for freeing it, the parameter for sending it. An order
    // made from TVierge leaves possede_ null, even once its parameter has been filled.
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauRelationCoursSubstitut::~TOrdreSupprimerTableauRelationCoursSubstitut() { delete possede_; }

TErreur* TOrdreSupprimerTableauRelationCoursSubstitut::Executer() {
    TCrochetTable crochet;
    // No table means no links, so the order ends without error, unlike the creation, which
    // refuses.
    if (!UniteRelationsCoursSubstitut().Table()) return nullptr;
    // The helper goes through the idents, and the lambda deletes the link the table is on. The
    // lambda's result comes from the status left by that deletion, 0 being success, so nothing may
    // come between the two lines.
    return SupprimerParIdents(UniteRelationsCoursSubstitut(), GetTableauIndices(0),
                              [] {
                                  SupprimerRelationCoursSubstitutCourante();
                                  return StockageStatut == 0;
                              },
                              "TOrdreSupprimerTableauRelationCoursSubstitut", "la relationCoursSubstitut %s n'a pas \xE9t\xE9 supprim\xE9!");
}

// The finder is passed with answer index 3 so that the link table can be placed on the new link
// from the ident that came back.
bool RelationCoursSubstitutCreer(uint32_t coursNormal, uint32_t coursSubstitut, const TypeDomaineHebdomadaire& semaines) {
    return CreerParOrdre(new TOrdreCreerRelationCoursSubstitut(coursNormal, coursSubstitut, semaines), 3, RelationCoursSubstitutTrouverParIdent);
}

// Works on the link table's current record, not on the current course: the caller places the link
// table first.
bool RelationCoursSubstitutModifierSemaines(const TypeDomaineHebdomadaire& semaines) {
    return OrdreReussi(
        new TOrdreModifierDomaineRelationCoursSubstitut(StockageNumeroRecordCourant(UniteRelationsCoursSubstitut().Table()), semaines));
}

bool RelationCoursSubstitutSupprimer() {
    return OrdreReussi(new TOrdreSupprimerRelationCoursSubstitut(StockageNumeroRecordCourant(UniteRelationsCoursSubstitut().Table())));
}

bool RelationsCoursSubstitutSupprimerListe(const std::vector<uint32_t>& liens) { return SupprimerListeSubstituts(liens); }

// The course's links are listed in full before the deletion starts, then go out in one order.
bool RelationsCoursSubstitutSupprimerDuCours() { return SupprimerListeSubstituts(RelationsSubstitutDuCours(CoursNumeroCourant())); }

void InitialiserOrdresRelationCoursSubstitut() {
    DeclarerParametresOrdre(TOrdreCreerRelationCoursSubstitut::Classe(), kParametresCreerRelationCoursSubstitut);
    DeclarerParametresOrdre(TOrdreModifierDomaineRelationCoursSubstitut::Classe(), kParametresDomaineRelationCoursSubstitut);
    DeclarerParametresOrdre(TOrdreSupprimerRelationCoursSubstitut::Classe(), kParametresSupprimerRelationCoursSubstitut);
    DeclarerParametresOrdre(TOrdreSupprimerTableauRelationCoursSubstitut::Classe(), kParametresTableauRelationCoursSubstitut);
    // Subscribed to the event before deletion, when the course's number still stands for that
    // course and its links can be found by it. The event supplies the number, so the course
    // table's cursor plays no part.
    EvenementsDe(".COU").AbonnerAvantSuppression(kAbonneRelationsCoursSubstitut,
                                                 [](uint32_t cours) { SupprimerListeSubstituts(RelationsSubstitutDuCours(cours)); });
}

void FinaliserOrdresRelationCoursSubstitut() { EvenementsEnregistrements.Desabonner(kAbonneRelationsCoursSubstitut); }

} // namespace tvl
