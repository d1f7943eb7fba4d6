#include "tables/personnes/TvlOrdresEntreprise.h"

#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "tables/personnes/TvlEntreprises.h"

namespace tvl {

namespace {

TUniteTable& U() { return UniteEntreprises(); }
Entreprise& C() { return EntrepriseCourante(); }

// Finds the company of parameter 0, lets `changer` write the field, rewrites the record.
template <class F>
TErreur* Affecter(TOrdreReseau& ordre, F&& changer) {
    TCrochetTable crochet;
    if (!U().Table() || !EntreprisesTrouverParIdent(ordre.GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    changer(C());
    StockageModifierRecord(U().Table());
    if (StockageStatut != 0) return new TErreur("Affectation Entreprise impossible");
    ReseauTables.Signaler(kOperationModification, U().IndexRegistre(), static_cast<uint32_t>(C().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TErreur* AffecterAdresse(TOrdreReseau& ordre, int ligne) {
    std::string texte;
    ordre.GetString(1, texte);
    return Affecter(ordre, [&](Entreprise& e) { e.Adresse[ligne].Affecter(texte); });
}

void Construire(TOrdreReseau& ordre, uint32_t entreprise, const std::string& texte) {
    ordre.SetCardinal(0, EntrepriseIdentDeNumero(entreprise));
    ordre.SetString(1, texte.substr(0, 32));
}

constexpr TParametreOrdre kParametres[4][2] = {
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse1", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse2", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse3", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse4", "STRING", tkString}},
};
constexpr TParametreOrdre kParametresPays[] = {{"IdentEntreprise", "CARDINAL", tkInteger},
                                                {"NumeroPays", "CARDINAL", tkInteger}};

} // namespace

#define TVL_DEFINIR_ORDRE_ADRESSE(Classe, ligne)                                                     \
    TVL_DEFINIR_CLASSE(Classe, TOrdreReseau, nullptr, CreerVierge<Classe>)                           \
    Classe::Classe(uint32_t entreprise, const std::string& texte) { Construire(*this, entreprise, texte); } \
    TErreur* Classe::Executer() { return AffecterAdresse(*this, ligne); }

TVL_DEFINIR_ORDRE_ADRESSE(TOrdreModifierAdresse1Entreprise, 0)
TVL_DEFINIR_ORDRE_ADRESSE(TOrdreModifierAdresse2Entreprise, 1)
TVL_DEFINIR_ORDRE_ADRESSE(TOrdreModifierAdresse3Entreprise, 2)
TVL_DEFINIR_ORDRE_ADRESSE(TOrdreModifierAdresse4Entreprise, 3)
#undef TVL_DEFINIR_ORDRE_ADRESSE

TVL_DEFINIR_CLASSE(TOrdreModifierPaysEntreprise, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierPaysEntreprise>)

TErreur* TOrdreModifierPaysEntreprise::Executer() {
    const uint32_t pays = GetCardinal(1);
    return Affecter(*this, [pays](Entreprise& e) { e.Pays = pays; });
}

void InitialiserOrdresEntreprise() {
    DeclarerParametresOrdre(TOrdreModifierAdresse1Entreprise::Classe(), kParametres[0]);
    DeclarerParametresOrdre(TOrdreModifierAdresse2Entreprise::Classe(), kParametres[1]);
    DeclarerParametresOrdre(TOrdreModifierAdresse3Entreprise::Classe(), kParametres[2]);
    DeclarerParametresOrdre(TOrdreModifierAdresse4Entreprise::Classe(), kParametres[3]);
    DeclarerParametresOrdre(TOrdreModifierPaysEntreprise::Classe(), kParametresPays);
}

} // namespace tvl
