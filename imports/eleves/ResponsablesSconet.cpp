/*
 * Describes the persons, addresses and guardian links, and completes them as their elements close.
 * A person keeps the identifier of its address as text and is indexed by it; a closing address
 * looks up that index and puts itself as a reference into the persons found, so only persons
 * already in the table are linked. A link refers to its pupil, person and kinship by code, and
 * notes separately whether the first two codes were given. The mandatory elements are checked in
 * Terminer, once the columns have been converted.
 */
#include "imports/eleves/ResponsablesSconet.h"

#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "objectdb/Traduction.h"

namespace tvl {

// The column constants of the classes depend on the order of these lists: in PERSONNE, Nom is
// fourth, AdresseId twelfth and Adresse thirteenth, hence kNom = 4, kAdresseId = 12 and kAdresse =
// 13. Adresse has no XML name because the address fills it, not the file.
TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespAdresse,
    {"ADRESSE",
     {{"AdresseId", "ADRESSE_ID"}, {"Ligne1Adresse", "LIGNE1_ADRESSE"}, {"Ligne2Adresse", "LIGNE2_ADRESSE"},
      {"Ligne3Adresse", "LIGNE3_ADRESSE"}, {"Ligne4Adresse", "LIGNE4_ADRESSE"}, {"BoitePostale", "BOITE_POSTALE"},
      {"CommuneEtrangere", "COMMUNE_ETRANGERE"}, {"CodePostal", "CODE_POSTAL"}, {"CodePays", "CODE_PAYS"},
      {"CodeCommuneInsee", "CODE_COMMUNE_INSEE"}, {"LLPays", "LL_PAYS"}, {"CodeDepartement", "CODE_DEPARTEMENT"},
      {"LibellePostal", "LIBELLE_POSTAL"}},
     "AdresseParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespPersonne,
    {"PERSONNE",
     {{"PersonneId", "PERSONNE_ID"}, {"LCCivilite", "LC_CIVILITE"}, {"LLCivilite", "LL_CIVILITE"}, {"Nom", "NOM"},
      {"Prenom", "PRENOM"}, {"TelPersonnel", "TEL_PERSONNEL"}, {"TelPortable", "TEL_PORTABLE"},
      {"AccepteSMS", "ACCEPTE_SMS"}, {"TelProfessionnel", "TEL_PROFESSIONNEL"}, {"Mel", "MEL"},
      {"CommunicationAdresse", "COMMUNICATION_ADRESSE"}, {"AdresseId", "ADRESSE_ID"},
      {"Adresse", nullptr, csReference, &TArticleDbSconetBEERespAdresse::Classe},
      {"Profession", "CODE_PROFESSION", csReference, &TArticleDbSconetBEENomencProfession::Classe}},
     "PersonneParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespResponsableEleve,
    {"RESPONSABLE_ELEVE",
     {{"Eleve", "ELEVE_ID", csReference, &TArticleDbSconetBEEEleveEleve::Classe},
      {"Personne", "PERSONNE_ID", csReference, &TArticleDbSconetBEERespPersonne::Classe},
      {"RespLegal", "RESP_LEGAL"},
      {"Parente", "CODE_PARENTE", csReference, &TArticleDbSconetBEENomencLienParente::Classe},
      {"RespFinancier", "RESP_FINANCIER"}, {"PersPaiement", "PERS_PAIEMENT"}, {"PersContact", "PERS_CONTACT"}}})

namespace {

// Shared by the whole process and rewritten at each DefinirIndex of the persons; it is 0 until the
// first.
int32_t indexParAdresseIdSconet = 0;

// The attribute binds RefuserLecture never to return: the behaviour would be undefined if it did.
[[noreturn]] void RefuserSansElementSconet(TBaseDbXML& base, const char* element, const char* article) {
    base.RefuserLecture(FormaterTexte(TraduireCle("XmlRefusElementManquantDans_SS"), {element, article}));
}

} // namespace

// ---- persons

void TArticleDbSconetBEERespPersonne::DefinirIndex(TTable& table) const {
    TArticleDbXMLSconetDecrit::DefinirIndex(table);
    // Members of a family can share an address, so this index must accept equal keys; the walk in
    // the address's Terminer expects them side by side.
    indexParAdresseIdSconet = table.CreerIndex("PersonneParAdresseId", {{kAdresseId, 0, 0}}, ruiSansRegle);
}

int32_t TArticleDbSconetBEERespPersonne::IndexParAdresseId() { return indexParAdresseIdSconet; }

TErreurStatut* TArticleDbSconetBEERespPersonne::Terminer() {
    // A person without its code cannot be linked; one without a name would become a nameless guardian.
    // Blanks count as nothing, as for a pupil: an attribute keeps them where element text loses them.
    if (BaseXML && RognerSconet(GetString(kPersonneId)).empty()) RefuserSansElementSconet(*BaseXML, "PERSONNE_ID", "PERSONNE");
    // The code is checked first, so a person lacking both is refused for PERSONNE_ID.
    if (BaseXML && RognerSconet(GetString(kNom)).empty()) RefuserSansElementSconet(*BaseXML, "NOM", "PERSONNE");
    return nullptr;
}

// ---- addresses

TErreurStatut* TArticleDbSconetBEERespAdresse::Terminer() {
    TTable* personnes = TableImport(TArticleDbSconetBEERespPersonne::Classe());
    if (!personnes) return nullptr;
    // Not the table's normal state at every address: that would end its loading for the rest of the reading.
    if (auto* t = dynamic_cast<TTableDbXMLSconet*>(personnes)) t->IndexAJour();
    const int32_t index = TArticleDbSconetBEERespPersonne::IndexParAdresseId();
    const std::string id = GetString(kAdresseId);
    // A transient person serves as the search key: only its address identifier is filled, and it
    // is released as soon as the search ends.
    TArticle* cle = TArticle::CreerTransitoire(personnes->ClasseArticle, nullptr, kIndiceArticleNul);
    cle->SetString(TArticleDbSconetBEERespPersonne::kAdresseId, id);
    uint8_t resultat = 2;
    uint32_t position = personnes->ChercherArticle(cle, index, resultat);
    cle->Relacher();
    // Entered only if the search sets resultat to 0; the loop never changes it, so the exits are
    // the two breaks. With persons at A1, A2, A2, A3, an address A2 starts at the second, updates
    // two and stops on A3.
    for (; resultat == 0; ++position) {
        const uint32_t numero = personnes->NumeroEnPosition(position, index);
        if (numero == kIndiceArticleNul) break;
        TArticle* p = personnes->ArticleDeNumero(numero, true);
        const bool meme = p->GetString(TArticleDbSconetBEERespPersonne::kAdresseId) == id;
        if (meme) {
            // Only the reference changes, not the key of the index being walked, so the positions
            // stay valid for the next step.
            p->SetReference(TArticleDbSconetBEERespPersonne::kAdresse, this);
            // A failure is a status 4, which the base does not trace: the walk goes on.
            delete p->Modifier();
        }
        // Released before the break, so that the person ending the walk is let go too.
        p->Relacher();
        if (!meme) break;
    }
    return nullptr;
}

// ---- guardian links

TErreurStatut* TArticleDbSconetBEERespResponsableEleve::LierAuParent() {
    eleveDonne_ = personneDonnee_ = false;
    return nullptr;
}

TErreurStatut* TArticleDbSconetBEERespResponsableEleve::Convertir(int32_t colonne, const std::string& texte) {
    // Separates a code not given from one not found: an ELEVE_ID of blanks leaves the flag false
    // and Terminer refuses the link, while an unknown "123" sets it and the link stays.
    const bool donne = !RognerSconet(texte).empty();
    if (colonne == kEleve && donne) eleveDonne_ = true;
    if (colonne == kPersonne && donne) personneDonnee_ = true;
    return TArticleDbXMLSconetDecrit::Convertir(colonne, texte);
}

TErreurStatut* TArticleDbSconetBEERespResponsableEleve::Terminer() {
    // A pupil or a person not found is a warning and the link stays; without its codes it would be
    // matched on an empty key.
    if (!BaseXML) return nullptr;
    if (!eleveDonne_) RefuserSansElementSconet(*BaseXML, "ELEVE_ID", "RESPONSABLE_ELEVE");
    if (!personneDonnee_) RefuserSansElementSconet(*BaseXML, "PERSONNE_ID", "RESPONSABLE_ELEVE");
    // No flag is needed here: RESP_LEGAL is plain text, so its stored value shows whether it was
    // given.
    if (RognerSconet(GetString(kRespLegal)).empty()) RefuserSansElementSconet(*BaseXML, "RESP_LEGAL", "RESPONSABLE_ELEVE");
    return nullptr;
}

} // namespace tvl
