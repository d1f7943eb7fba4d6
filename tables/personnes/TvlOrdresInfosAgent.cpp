/*
 * Changes the address lines, the country and the authorised senders of a staff details record
 * through orders. Constructors replace the record number by an Ident; Executer reads the new value
 * from parameter 1 and gives AffecterOrdresInfosAgent a function that sets one field. That helper
 * finds the record, applies the function and rewrites it, so the orders share the same two error
 * cases. A null result means success.
 */
#include "tables/personnes/TvlOrdresInfosAgent.h"

#include "foundation/Erreurs.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlInfosAgent.h"

namespace tvl {

namespace {

TUniteTable& U_OrdresInfosAgent() { return UniteInfosAgents(); }

// Finds the details record of parameter 0, lets `changer` write the field, rewrites the record.
template <class F>
TErreur* AffecterOrdresInfosAgent(TOrdreReseau& ordre, F&& changer) {
    // Covers both the search and the rewriting, because the record found must still be the current
    // one when it is written.
    TCrochetTable crochet;
    // A missing table and an unknown Ident give the same error, and the field is left alone in
    // both cases.
    if (!U_OrdresInfosAgent().Table() || !InfosAgentsTrouverParIdent(ordre.GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    changer(InfosAgentCourant());
    // The rewriting goes through RecrireCourantJournalise with the record's file key; a false
    // result becomes the order's error.
    if (!RecrireCourantJournalise(U_OrdresInfosAgent(), static_cast<uint32_t>(InfosAgentCourant().CleFichier)))
        return new TErreur("Affectation InfosAgent impossible");
    return nullptr;
}

// The line is an index from 0 to 3, given by the macro below. The text is captured by reference,
// which holds because the function is called before this one returns.
TErreur* AffecterAdresseOrdresInfosAgent(TOrdreReseau& ordre, int ligne) {
    std::string texte;
    ordre.GetString(1, texte);
    return AffecterOrdresInfosAgent(ordre, [&](InfosAgent& r) { r.Adresse[ligne].Affecter(texte); });
}

void ConstruireOrdresInfosAgent(TOrdreReseau& ordre, uint32_t infos, const std::string& texte) {
    ordre.SetCardinal(0, InfosAgentIdentDeNumero(infos));
    // Cuts the text to 32 bytes before it enters the order: 35 bytes become 32, while an empty
    // text stays empty and so clears the line.
    ordre.SetString(1, texte.substr(0, 32));
}

// Row n describes the order that writes Adresse[n]. Parameter 0 is the Ident in each row, as
// AffecterOrdresInfosAgent expects.
constexpr TParametreOrdre kParametresOrdresInfosAgent[4][2] = {
    {{"IdentInfosAgent", "CARDINAL", tkInteger}, {"Adresse1", "STRING", tkString}},
    {{"IdentInfosAgent", "CARDINAL", tkInteger}, {"Adresse2", "STRING", tkString}},
    {{"IdentInfosAgent", "CARDINAL", tkInteger}, {"Adresse3", "STRING", tkString}},
    {{"IdentInfosAgent", "CARDINAL", tkInteger}, {"Adresse4", "STRING", tkString}},
};
constexpr TParametreOrdre kParametresPaysOrdresInfosAgent[] = {{"IdentInfosAgent", "CARDINAL", tkInteger},
                                                {"NumeroPays", "CARDINAL", tkInteger}};
// The value is declared as an INTEGER, so it goes through SetInteger and GetInteger, unlike the
// country, which is a CARDINAL.
constexpr TParametreOrdre kParametresExpediteurs[] = {{"IdentInfosAgent", "CARDINAL", tkInteger},
                                                       {"I_ExpediteursAutorises", "INTEGER", tkInteger}};

} // namespace

// Generates what one address order needs; only the class name and the line index vary, so a change
// to the common behaviour belongs in the two helpers it calls.
#define TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent(Classe, ligne)                                                          \
    TVL_DEFINIR_CLASSE(Classe, TOrdreReseau, nullptr, CreerVierge<Classe>)                                \
    Classe::Classe(uint32_t infos, const std::string& texte) { ConstruireOrdresInfosAgent(*this, infos, texte); }         \
    TErreur* Classe::Executer() { return AffecterAdresseOrdresInfosAgent(*this, ligne); }

TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent(TOrdreModifierAdresse1InfosAgent, 0)
TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent(TOrdreModifierAdresse2InfosAgent, 1)
TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent(TOrdreModifierAdresse3InfosAgent, 2)
TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent(TOrdreModifierAdresse4InfosAgent, 3)
#undef TVL_DEFINIR_ORDRE_ADRESSEOrdresInfosAgent

TVL_DEFINIR_CLASSE(TOrdreModifierPaysInfosAgent, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierPaysInfosAgent>)

TErreur* TOrdreModifierPaysInfosAgent::Executer() {
    // Read before the record is searched and captured by value; no check is made that such a
    // country exists.
    const uint32_t pays = GetCardinal(1);
    return AffecterOrdresInfosAgent(*this, [pays](InfosAgent& r) { r.Pays = pays; });
}

TVL_DEFINIR_CLASSE(TOrdreModifierExpediteursAutorisesInfosAgent, TOrdreReseau, nullptr,
                   CreerVierge<TOrdreModifierExpediteursAutorisesInfosAgent>)

TOrdreModifierExpediteursAutorisesInfosAgent::TOrdreModifierExpediteursAutorisesInfosAgent(uint32_t infos, uint8_t valeur) {
    SetCardinal(0, InfosAgentIdentDeNumero(infos));
    // The byte widens to an integer without loss, so values from 0 to 255 come back unchanged in
    // Executer.
    SetInteger(1, valeur);
}

TErreur* TOrdreModifierExpediteursAutorisesInfosAgent::Executer() {
    // Keeps the low byte, the width of the field: 200 stays 200, 256 becomes 0 and -1 becomes 255.
    const auto valeur = static_cast<uint8_t>(GetInteger(1) & 0xFF);
    return AffecterOrdresInfosAgent(*this, [valeur](InfosAgent& r) { r.ExpediteursAutorises = valeur; });
}

void InitialiserOrdresInfosAgent() {
    // Row and class go together: row 0 with Adresse1, up to row 3 with Adresse4.
    DeclarerParametresOrdre(TOrdreModifierAdresse1InfosAgent::Classe(), kParametresOrdresInfosAgent[0]);
    DeclarerParametresOrdre(TOrdreModifierAdresse2InfosAgent::Classe(), kParametresOrdresInfosAgent[1]);
    DeclarerParametresOrdre(TOrdreModifierAdresse3InfosAgent::Classe(), kParametresOrdresInfosAgent[2]);
    DeclarerParametresOrdre(TOrdreModifierAdresse4InfosAgent::Classe(), kParametresOrdresInfosAgent[3]);
    DeclarerParametresOrdre(TOrdreModifierPaysInfosAgent::Classe(), kParametresPaysOrdresInfosAgent);
    DeclarerParametresOrdre(TOrdreModifierExpediteursAutorisesInfosAgent::Classe(), kParametresExpediteurs);
}

} // namespace tvl
