/*
 * Builds and runs the orders that create, change and delete boarding absences. Constructors turn
 * local record numbers into idents, and Executer finds the records again from those idents before
 * it writes, so an order does not carry record numbers. The parameter tables fix the ranks that a
 * constructor and its Executer share. The neighbour tables for pupils and reasons, and the
 * subscription to pupil deletions, are set up by InitialiserOrdresAbsenceInternat, which has to
 * run before an absence can be created.
 */
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerAbsenceInternat, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerAbsenceInternat>)
TVL_DEFINIR_CLASSE(TOrdreModifierDateAbsenceInternat, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierDateAbsenceInternat>)
TVL_DEFINIR_CLASSE(TOrdreModifierMotifAbsenceInternat, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierMotifAbsenceInternat>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerAbsenceInternat, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerAbsenceInternat>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauAbsenceInternat, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreSupprimerTableauAbsenceInternat>)

namespace {

// Subscribing and unsubscribing must use this same key.
constexpr char kAbonneAbsencesInternat[] = "AbsencesInternat";

// The position of an entry is the rank passed to SetCardinal, GetTDateTime and the like: the date
// is entry 2 here but entry 1 in the date order. Moving an entry means changing the constructor
// and Executer with it.
constexpr TParametreOrdre kParametresCreerInternat[] = {{"IdentAbsenceInternat", "CARDINAL", tkInteger, kSensReponse},
                                                        {"IdentEleve", "CARDINAL", tkInteger},
                                                        {"DateAbsence", "TDateTime", tkFloat},
                                                        {"IdentMotif", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresDateInternat[] = {{"IdentAbsenceInternat", "CARDINAL", tkInteger},
                                                       {"DateAbsence", "TDateTime", tkFloat}};
constexpr TParametreOrdre kParametresMotifInternat[] = {{"IdentAbsenceInternat", "CARDINAL", tkInteger},
                                                        {"IdentMotif", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresSupprimerInternat[] = {{"IdentAbsenceInternat", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauInternat[] = {{"TableauIdentAbsenceInternat", "TTableauIndices", tkClass}};

// Filled by the initialisation. Until then the two helpers below find no function to call and
// answer 0.
TableVoisine ElevesOrdresInternat_, MotifsOrdresInternat_;

TUniteTable& U_Internat() { return UniteAbsencesInternat(); }

// Number to ident, for building an order. 0 stands for "none" and comes back as 0 without a
// lookup, which is how an absence without a reason travels.
uint32_t IdentInternat(const TableVoisine& t, uint32_t numero) { return numero && t.IdentDe ? t.IdentDe(numero) : 0; }
// The way back, used when an order runs: ident to number, with the same treatment of 0.
uint32_t NumeroInternat(const TableVoisine& t, uint32_t ident) { return ident && t.NumeroParIdent ? t.NumeroParIdent(ident) : 0; }

// Shared by the date and reason orders. The search by ident makes the absence current, and
// `changer` then writes to that current record, so nothing may move the cursor in between.
TErreur* ModifierInternat(uint32_t ident, const char* inexistant, const char* refuse, const std::function<void(AbsenceInternat&)>& changer) {
    return ModifierTrouveJournalise(U_Internat(), U_Internat().Table() && AbsencesInternatTrouverParIdent(ident), inexistant, refuse,
                                    [&] { changer(AbsenceInternatCourante()); });
}

// Takes a list of the record numbers first, so that a caller can delete without disturbing the
// walk. The callback returns false to go on to the next record.
std::vector<uint32_t> ToutesInternat() {
    std::vector<uint32_t> v;
    ParcourirNumeros(U_Internat().Table(), [&] {
        v.push_back(StockageNumeroRecordCourant(U_Internat().Table()));
        return false;
    });
    return v;
}

} // namespace

// The date comes before the reason here, while CreerAbsenceInternat takes the reason first; both
// are numeric, so swapped arguments would still compile.
TOrdreCreerAbsenceInternat::TOrdreCreerAbsenceInternat(uint32_t eleve, double date, uint32_t motif) {
    SetCardinal(0, 0);
    SetCardinal(1, IdentInternat(ElevesOrdresInternat_, eleve));
    SetTDateTime(2, date);
    SetCardinal(3, IdentInternat(MotifsOrdresInternat_, motif));
}

TErreur* TOrdreCreerAbsenceInternat::Executer() {
    TCrochetTable crochet;
    // The pupil is looked up again because he may have been deleted after the order was built; the
    // creation is then refused, whereas a missing reason is tolerated.
    const uint32_t eleve = NumeroInternat(ElevesOrdresInternat_, GetCardinal(1));
    if (!U_Internat().Table() || eleve == 0) return new TErreur("l'\xE9l\xE8ve n'existe pas!");
    AbsenceInternat r{};
    r.Eleve = eleve;
    r.Date = GetTDateTime(2);
    // a reason gone since the order was built is none
    r.Motif = NumeroInternat(MotifsOrdresInternat_, GetCardinal(3));
    uint32_t ident = 0;
    TErreur* erreur = CreerEnregistrementLien(U_Internat(), &r, ident, "Impossible de cr\xE9" "er le AbsenceInternat");
    // The answer is written whether or not the creation succeeded, which is why the error is held
    // in a variable instead of being returned at once.
    SetCardinal(0, ident);
    return erreur;
}

TOrdreModifierDateAbsenceInternat::TOrdreModifierDateAbsenceInternat(uint32_t absence, double date) {
    SetCardinal(0, AbsenceInternatIdentDe(absence));
    SetTDateTime(1, date);
}

TErreur* TOrdreModifierDateAbsenceInternat::Executer() {
    TCrochetTable crochet;
    const double date = GetTDateTime(1);
    return ModifierInternat(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierDateAbsenceInternat)",
                            "Impossible de changer la date", [&](AbsenceInternat& r) { r.Date = date; });
}

TOrdreModifierMotifAbsenceInternat::TOrdreModifierMotifAbsenceInternat(uint32_t absence, uint32_t motif) {
    SetCardinal(0, AbsenceInternatIdentDe(absence));
    SetCardinal(1, IdentInternat(MotifsOrdresInternat_, motif));
}

TErreur* TOrdreModifierMotifAbsenceInternat::Executer() {
    TCrochetTable crochet;
    // An ident of 0, or one whose reason is no longer found, gives 0: the absence then loses its
    // reason and the order is not refused.
    const uint32_t motif = NumeroInternat(MotifsOrdresInternat_, GetCardinal(1));
    return ModifierInternat(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierMotifAbsenceInternat)",
                            "Impossible de changer le motif", [&](AbsenceInternat& r) { r.Motif = motif; });
}

TOrdreSupprimerAbsenceInternat::TOrdreSupprimerAbsenceInternat(uint32_t absence) { SetCardinal(0, AbsenceInternatIdentDe(absence)); }

TErreur* TOrdreSupprimerAbsenceInternat::Executer() {
    TCrochetTable crochet;
    // With the table closed the search is skipped and the record counts as not found.
    return SupprimerLien(U_Internat(), U_Internat().Table() && AbsencesInternatTrouverParIdent(GetCardinal(0)),
                         "Impossible de supprimer un article inexistant (TOrdreSupprimerAbsenceInternat)");
}

// The array is kept twice: as the parameter at rank 0, which Executer reads, and in possede_,
// which the destructor frees. A blank order keeps possede_ null, so deleting it frees nothing.
TOrdreSupprimerTableauAbsenceInternat::TOrdreSupprimerTableauAbsenceInternat(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauAbsenceInternat::~TOrdreSupprimerTableauAbsenceInternat() { delete possede_; }

TErreur* TOrdreSupprimerTableauAbsenceInternat::Executer() {
    TCrochetTable crochet;
    // A closed table gives no error here, unlike in the single deletion.
    if (!U_Internat().Table()) return nullptr;
    // The callback takes no ident: it deletes the current absence, through a single-deletion order
    // of its own.
    return SupprimerParIdents(U_Internat(), GetTableauIndices(0), [] { return SupprimerAbsenceInternat() == IssueOrdre::Reussi; },
                              "TOrdreSupprimerTableauAbsenceInternat", "le AbsenceInternat %s n'a pas \xE9t\xE9 supprim\xE9!", true);
}

bool CreerAbsenceInternat(uint32_t eleve, uint32_t motif, double date) {
    if (!U_Internat().Table()) return false;
    // The 0 is the rank of the answer: the new ident is read there and handed to the search, which
    // puts the table on the new absence.
    return CreerParOrdre(new TOrdreCreerAbsenceInternat(eleve, date, motif), 0, AbsencesInternatTrouverParIdent);
}

IssueOrdre SupprimerAbsenceInternat() {
    // Without a current absence no order is built and the result is Echoue.
    const uint32_t n = AbsenceInternatNumeroCourant();
    return n != 0 && OrdreReussi(new TOrdreSupprimerAbsenceInternat(n)) ? IssueOrdre::Reussi : IssueOrdre::Echoue;
}

bool SupprimerTableauAbsencesInternat(const std::vector<uint32_t>& absences) {
    // With the table closed, only an empty list can count as done.
    if (!U_Internat().Table()) return absences.empty();
    return SupprimerListeParOrdre(U_Internat(), absences, AbsenceInternatIdentDe,
                                  [](TTableauIndices* idents) -> TOrdreReseau* { return new TOrdreSupprimerTableauAbsenceInternat(idents); });
}

// Works in two passes: the dates that no longer convert to a place are gathered, then deleted with
// one array order. The converted place itself is not used, and a record that cannot be read is
// left alone.
void AbsencesInternatSuivreOrigine() {
    std::vector<uint32_t> hors;
    for (uint32_t n : ToutesInternat()) {
        const auto r = LireEnregistrement<AbsenceInternat>(n);
        uint32_t place = 0;
        if (r && !EssayerConvertirDateEnPlace(r->Date, place)) hors.push_back(n);
    }
    SupprimerTableauAbsencesInternat(hors);
}

void InitialiserOrdresAbsenceInternat() {
    DeclarerParametresOrdre(TOrdreCreerAbsenceInternat::Classe(), kParametresCreerInternat);
    DeclarerParametresOrdre(TOrdreModifierDateAbsenceInternat::Classe(), kParametresDateInternat);
    DeclarerParametresOrdre(TOrdreModifierMotifAbsenceInternat::Classe(), kParametresMotifInternat);
    DeclarerParametresOrdre(TOrdreSupprimerAbsenceInternat::Classe(), kParametresSupprimerInternat);
    DeclarerParametresOrdre(TOrdreSupprimerTableauAbsenceInternat::Classe(), kParametresTableauInternat);
    // Needed by the creation order: without the pupils' table each pupil resolves to 0 and
    // creation is refused.
    ElevesOrdresInternat_ = VoisineParTag(".ELE");
    MotifsOrdresInternat_ = VoisineParTag(".MOS");
    // The pupil's absences are listed when the deletion is announced, then removed by one array
    // order.
    AbonnerSuppressionEleve(kAbonneAbsencesInternat, CascadeEleve::AbsencesInternat,
                            [](uint32_t eleve) { SupprimerTableauAbsencesInternat(AbsencesInternatDeLEleve(eleve)); });
}

void FinaliserOrdresAbsenceInternat() { EvenementsEnregistrements.Desabonner(kAbonneAbsencesInternat); }

} // namespace tvl
