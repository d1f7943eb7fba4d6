#include "tables/personnes/TvlOrdresSousFamille.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreModifierNomSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierNomSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreModifierFamilleSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierFamilleSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauSousFamille, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauSousFamille>)

namespace {

constexpr TParametreOrdre kParametresCreer[] = {{"IdentFamille", "CARDINAL", tkInteger},
                                                 {"Nom", "STRING", tkString},
                                                 {"IdentSousFamille", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresNom[] = {{"IdentSousFamille", "CARDINAL", tkInteger}, {"Nom", "STRING", tkString}};
constexpr TParametreOrdre kParametresFamille[] = {{"IdentSousFamille", "CARDINAL", tkInteger},
                                                   {"IdentFamille", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresSupprimer[] = {{"IdentSousFamille", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableau[] = {{"TableauIdentSousFamille", "TTableauIndices", tkClass}};

TUniteTable& U() { return UniteSousFamilles(); }
SousFamille& C() { return SousFamilleCourante(); }

bool Recrire() { return RecrireCourantJournalise(U(), static_cast<uint32_t>(C().CleFichier)); }

std::string Nom(TOrdreReseau& o, int rang) {
    std::string nom;
    o.GetString(rang, nom);
    return nom;
}

} // namespace

TOrdreCreerSousFamille::TOrdreCreerSousFamille(uint32_t famille, const std::string& nom) {
    SetCardinal(0, FamilleLireIdent(famille));
    SetString(1, nom.substr(0, 16));
    SetCardinal(2, 0);
}

TErreur* TOrdreCreerSousFamille::Executer() {
    TPositionSauvee familles(UniteFamilles().Table());
    TCrochetTable crochet;
    if (!U().Table() || !FamilleTrouverParIdent(GetCardinal(0))) return new TErreur("la famille n'existe pas!");
    SousFamille r;
    U().InitialiserEnregistrement(&r);
    r.Famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    r.Nom.Affecter(Nom(*this, 1));
    r.Ident = ++U().Compteur();
    C() = r;
    StockageAjouterRecord(U().Table());
    if (StockageStatut != 1) {
        --U().Compteur();
        return new TErreur("Impossible de cr\xE9" "er la sousfamille");
    }
    SetCardinal(2, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierNomSousFamille::TOrdreModifierNomSousFamille(uint32_t sousFamille, const std::string& nom) {
    SetCardinal(0, SousFamilleLireIdent(sousFamille));
    SetString(1, nom.substr(0, 16));
}

TErreur* TOrdreModifierNomSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierNomSousFamille)");
    C().Nom.Affecter(Nom(*this, 1));
    if (!Recrire()) return new TErreur("Impossible de renommer la sousfamille");
    return nullptr;
}

TErreur* TOrdreModifierFamilleSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierFamilleSousFamille)");
    const uint32_t sousFamille = StockageNumeroRecordCourant(U().Table());
    if (!FamilleTrouverParIdent(GetCardinal(1))) return nullptr;
    StockageAllerAuRecord(U().Table(), sousFamille);
    C().Famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    if (!Recrire()) return new TErreur("Impossible de changer la famille");
    return nullptr;
}

TOrdreSupprimerSousFamille::TOrdreSupprimerSousFamille(uint32_t sousFamille) {
    SetCardinal(0, SousFamilleLireIdent(sousFamille));
}

TErreur* TOrdreSupprimerSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerSousFamille)");
    SupprimerCourantJournalise(U());
    return nullptr;
}

TOrdreSupprimerTableauSousFamille::TOrdreSupprimerTableauSousFamille(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauSousFamille::~TOrdreSupprimerTableauSousFamille() { delete possede_; }

TErreur* TOrdreSupprimerTableauSousFamille::Executer() {
    TCrochetTable crochet;
    if (!U().Table()) return nullptr;
    return SupprimerParIdents(U(), GetTableauIndices(0), [] { return !SousFamilleSupprimer(); },
                              "TOrdreSupprimerTableauSousFamille", "la sousfamille %s n'a pas \xE9t\xE9 supprim\xE9!");
}

void InitialiserOrdresSousFamille() {
    DeclarerParametresOrdre(TOrdreCreerSousFamille::Classe(), kParametresCreer);
    DeclarerParametresOrdre(TOrdreModifierNomSousFamille::Classe(), kParametresNom);
    DeclarerParametresOrdre(TOrdreModifierFamilleSousFamille::Classe(), kParametresFamille);
    DeclarerParametresOrdre(TOrdreSupprimerSousFamille::Classe(), kParametresSupprimer);
    DeclarerParametresOrdre(TOrdreSupprimerTableauSousFamille::Classe(), kParametresTableau);
}

} // namespace tvl
