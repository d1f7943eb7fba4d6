/*
 * Turns the elements of the pupils file into staging articles and links them while the file is
 * being read. Pupils are indexed by their address identifier, and each address, when it closes,
 * looks up the pupils that carry its identifier and makes them refer to it. Last year's schooling
 * takes its enclosing pupil directly, whereas options and structures look the pupil up by the
 * identifier their enclosing article holds. An address reaches only the pupils staged before it
 * closes. A pupil with an incomplete identity is set aside with a reason, and the reading goes on.
 */
#include "imports/eleves/ElevesSconet.h"

#include "imports/eleves/DonneesCommunesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "objectdb/Traduction.h"

namespace tvl {

// The k constants of the class are positions in this list, counted from 1: EleveId is 1, DateNaiss
// 9, Regime 17, AdresseId 20 and Adresse 21. A column inserted before one of them shifts it, and
// the constants must follow. Adresse has no XML element because it is filled later, by the address
// that bears the same AdresseId.
TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveEleve,
    {"ELEVE",
     {{"EleveId", "ELEVE_ID"}, {"Elenoet", "ELENOET"}, {"IdNational", "ID_NATIONAL"}, {"IdEleveEtab", "ID_ELEVE_ETAB"},
      {"Nom", "NOM"}, {"Prenom", "PRENOM"}, {"Prenom2", "PRENOM2"}, {"Prenom3", "PRENOM3"},
      {"DateNaiss", "DATE_NAISS", csDate}, {"Doublement", "DOUBLEMENT"}, {"TelProfessionnel", "TEL_PROFESSIONNEL"},
      {"Pays", "CODE_PAYS", csReference, &TArticleDbSconetBEEGeoPaysNationalite::Classe},
      {"AccepteSMS", "ACCEPTE_SMS"}, {"DateModification", "DATE_MODIFICATION", csDate},
      {"DateSortie", "DATE_SORTIE", csDate}, {"Mel", "MEL"},
      {"Regime", "CODE_REGIME", csReference, &TArticleDbSconetBEENomencRegime::Classe},
      {"DateEntree", "DATE_ENTREE", csDate}, {"VilleNaissance", "VILLE_NAISS"}, {"AdresseId", "ADRESSE_ID"},
      {"Adresse", nullptr, csReference, &TArticleDbSconetBEEEleveAdresse::Classe},
      {"MotifSortie", "CODE_MOTIF_SORTIE", csReference, &TArticleDbSconetBEENomencMotifSortie::Classe},
      {"TelPersonnel", "TEL_PERSONNEL"}, {"CodeSexe", "CODE_SEXE"}, {"TelPortable", "TEL_PORTABLE"},
      {"PaysNat", "CODE_PAYS_NAT", csReference, &TArticleDbSconetBEEGeoPaysNationalite::Classe},
      {"MEF", "CODE_MEF", csReference, &TArticleDbSconetBEENomencMEF::Classe},
      {"DepartementNaiss", "CODE_DEPARTEMENT_NAISS", csReference, &TArticleDbSconetBEEGeoDepartement::Classe},
      {"CommuneNaiss", "CODE_COMMUNE_INSEE_NAISS", csReference, &TArticleDbSconetBEEGeoCommune::Classe},
      {"AdhesionTransport", "ADHESION_TRANSPORT"},
      {"Provenance", "CODE_PROVENANCE", csReference, &TArticleDbSconetBEENomencProvenance::Classe}},
     "EleveParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveScolariteAnDernier,
    {nullptr,
     {{"Eleve", nullptr, csReference, &TArticleDbSconetBEEEleveEleve::Classe},
      {"MEF", "CODE_MEF", csReference, &TArticleDbSconetBEENomencMEF::Classe}, {"CodeStructure", "CODE_STRUCTURE"},
      {"CodeRNE", "CODE_RNE"}, {"CodeNature", "CODE_NATURE"}, {"Sigle", "SIGLE"}, {"DenomPrinc", "DENOM_PRINC"},
      {"DenomCompl", "DENOM_COMPL"}, {"Ligne1Adresse", "LIGNE1_ADRESSE"}, {"Ligne2Adresse", "LIGNE2_ADRESSE"},
      {"Ligne3Adresse", "LIGNE3_ADRESSE"}, {"Ligne4Adresse", "LIGNE4_ADRESSE"}, {"BoitePostale", "BOITE_POSTALE"},
      {"CommuneEtrangere", "COMMUNE_ETRANGERE"}, {"Mel", "MEL"}, {"Telephone", "TELEPHONE"},
      {"CodeCommuneInsee", "CODE_COMMUNE_INSEE"}, {"LLCommuneInsee", "LL_COMMUNE_INSEE"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveAdresse,
    {"ADRESSE",
     {{"AdresseId", "ADRESSE_ID"}, {"Ligne1Adresse", "LIGNE1_ADRESSE"}, {"Ligne2Adresse", "LIGNE2_ADRESSE"},
      {"Ligne3Adresse", "LIGNE3_ADRESSE"}, {"Ligne4Adresse", "LIGNE4_ADRESSE"}, {"BoitePostale", "BOITE_POSTALE"},
      {"CommuneEtrangere", "COMMUNE_ETRANGERE"}, {"CodePostal", "CODE_POSTAL"}, {"CodePays", "CODE_PAYS"},
      {"CodeCommuneInsee", "CODE_COMMUNE_INSEE"}, {"LLPays", "LL_PAYS"}, {"CodeDepartement", "CODE_DEPARTEMENT"},
      {"LibellePostal", "LIBELLE_POSTAL"}},
     "AdresseElParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveOption, {"OPTION", {{"EleveId", "ELEVE_ID"}, {"Elenoet", "ELENOET"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveOptionEleve,
    {nullptr,
     {{"Eleve", nullptr, csReference, &TArticleDbSconetBEEEleveEleve::Classe}, {"NumOption", "NUM_OPTION"},
      {"ModaliteElect", "CODE_MODALITE_ELECT", csReference, &TArticleDbSconetBEENomencModaliteElection::Classe},
      {"Matiere", "CODE_MATIERE", csReference, &TArticleDbSconetBEENomencMatiere::Classe}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructuresEleve,
    {"STRUCTURES_ELEVE", {{"EleveId", "ELEVE_ID"}, {"Elenoet", "ELENOET"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructures,
    {nullptr,
     {{"Eleve", nullptr, csReference, &TArticleDbSconetBEEEleveEleve::Classe},
      {"CodeStructure", "CODE_STRUCTURE", csTexteRogneFin}, {"TypeStructure", "TYPE_STRUCTURE"}},
     "IndexBEEEleveStructuresParNumeroEleve"})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveBourse,
    {"BOURSE",
     {{"EleveId", "ELEVE_ID"}, {"Elenoet", "ELENOET"},
      {"Bourse", "CODE_BOURSE", csReference, &TArticleDbSconetBEENomencBourse::Classe}}})

namespace {

// Number of the index by address, 0 until DefinirIndex has run. There is one value for the whole
// program, so it is that of the last pupils table defined.
int32_t gIndexElevesParAdresse = 0;

// The pupil whose identifier the enclosing article holds (nil, its lookup status given back when it
// reported one); none without an enclosing article or with an empty identifier.
TArticle* ElevesSconetEleveDuParent(const TArticleDbXML& article, TErreurStatut*& statut) {
    statut = nullptr;
    if (!article.ArticleParent || !article.BaseXML) return nullptr;
    // Column 1 is the EleveId of both OPTION and STRUCTURES_ELEVE, the articles that enclose the
    // callers; that column has to stay first in their descriptions.
    TArticle* a = TConversionBaseDbXML::ArticleDeCle(article.ArticleParent->GetString(1),
                                                     TArticleDbSconetBEEEleveEleve::Classe(), false, *article.BaseXML, statut);
    // An article that comes with a status is not used: it is released here and the caller gets
    // null with the status, which it then has to report or return. When an article is returned,
    // the caller releases it.
    if (a && statut) {
        a->Relacher();
        return nullptr;
    }
    return a;
}

} // namespace

// ---- the pupil

void TArticleDbSconetBEEEleveEleve::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    // The schooling article has no element name of its own in its description; this association is
    // what ties it to SCOLARITE_AN_DERNIER inside a pupil.
    l.AjouterAssociation("SCOLARITE_AN_DERNIER", gaArticleSeul, TArticleDbSconetBEEEleveScolariteAnDernier::Classe());
}

void TArticleDbSconetBEEEleveEleve::DefinirIndex(TTable& table) const {
    // The inherited call comes first and the index by address is added to what it defines. This
    // index carries no uniqueness rule, since several pupils, brothers and sisters for instance,
    // may name the same address.
    TArticleDbXMLSconetDecrit::DefinirIndex(table);
    gIndexElevesParAdresse = table.CreerIndex("EleveParAdresseId", {{kAdresseId, 0, 0}}, ruiSansRegle);
}

int32_t TArticleDbSconetBEEEleveEleve::IndexParAdresse() { return gIndexElevesParAdresse; }

TErreurStatut* TArticleDbSconetBEEEleveEleve::Convertir(int32_t colonne, const std::string& texte) {
    // Remembers whether the file gave any text for the birth date. The date column alone cannot
    // tell, because Terminer finds 0 both for an absent date and for one that could not be read.
    if (colonne == kDateNaiss) dateNaissanceDonnee_ = !RognerSconet(texte).empty();
    // Trimmed before its lookup: blanks alone are no code, and report nothing.
    if (colonne == kRegime) return TArticleDbXMLSconetDecrit::Convertir(colonne, RognerSconet(texte));
    return TArticleDbXMLSconetDecrit::Convertir(colonne, texte);
}

// A pupil has no parent to link, so this step only clears the flag, which has to happen before the
// pupil's own columns are converted. Otherwise a pupil without DATE_NAISS, read after one who had
// it, would be refused for an invalid date instead of a missing one.
TErreurStatut* TArticleDbSconetBEEEleveEleve::LierAuParent() {
    // The article object is reused from one pupil to the next.
    dateNaissanceDonnee_ = false;
    return nullptr;
}

// Checks the identity once all the columns are in: identifier, name, first name, then birth date.
// Only the first failure found is kept as the reason. The result is null even for a refused pupil,
// because the refusal goes through EcarterArticle and not through the returned status.
TErreurStatut* TArticleDbSconetBEEEleveEleve::Terminer() {
    if (!BaseXML) return nullptr;
    std::string raison;
    for (const auto& [colonne, element] : {std::pair{kEleveId, "ELEVE_ID"}, std::pair{kNom, "NOM"}, std::pair{kPrenom, "PRENOM"}})
        if (raison.empty() && RognerSconet(GetString(colonne)).empty())
            raison = FormaterTexte(TraduireCle("XmlRefusElementManquantDans_SS"), {element, "ELEVE"});
    // A date of 0 has two reasons: blanks or no element at all count as missing, while a text that
    // left the column at 0 counts as invalid.
    if (raison.empty() && GetDateTime(kDateNaiss) == 0)
        raison = FormaterTexte(TraduireCle(dateNaissanceDonnee_ ? "XmlRefusDateInvalideDans_SS" : "XmlRefusElementManquantDans_SS"),
                               {"DATE_NAISS", "ELEVE"});
    if (raison.empty()) return nullptr;
    // One pupil without his identity is left out and named; the file's other pupils come in.
    std::string identite = RognerSconet(RognerSconet(GetString(kNom)) + " " + RognerSconet(GetString(kPrenom)));
    const std::string id = RognerSconet(GetString(kEleveId));
    // With the name N, no first name and the identifier 123 the report names "N (123)"; with the
    // identifier alone it is "(123)", and with nothing at all the word ELEVE stands in. The outer
    // trimming above removes the space left by a missing name or first name.
    if (!id.empty()) identite += (identite.empty() ? "" : " ") + std::string("(") + id + ")";
    if (identite.empty()) identite = "ELEVE";
    BaseXML->EcarterArticle(*this, FormaterTexte(TraduireCle("SconetEleveEcarte_SS"), {identite, raison}));
    return nullptr;
}

// The enclosing article is the pupil itself, so no lookup by identifier is needed. The class is
// checked first because column 1 is declared as a reference to a pupil; an absent parent or one of
// another class refuses the link.
TErreurStatut* TArticleDbSconetBEEEleveScolariteAnDernier::LierAuParent() {
    if (!ArticleParent || !ArticleParent->ClassType()->HeriteDe(TArticleDbSconetBEEEleveEleve::Classe()))
        return LienParentImpossible(*this);
    SetReference(1, ArticleParent);
    return nullptr;
}

// ---- the address: given to the pupils that name it

TErreurStatut* TArticleDbSconetBEEEleveAdresse::Terminer() {
    // Without a base or a pupils table there is nobody to link, and the address closes normally.
    TTable* eleves = BaseXML ? BaseXML->TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe()) : nullptr;
    if (!eleves) return nullptr;
    // Not the table's normal state at every address: that would end its loading for the rest of the reading.
    if (auto* t = dynamic_cast<TTableDbXMLSconet*>(eleves)) t->IndexAJour();
    const int32_t index = TArticleDbSconetBEEEleveEleve::IndexParAdresse();
    const std::string id = GetString(1);
    // The search takes an article as its key. This transient one carries nothing but the address
    // identifier, is not added to the table, and is released as soon as the position is known.
    TArticle* cle = TArticle::CreerTransitoire(eleves->ClasseArticle, nullptr, kIndiceArticleNul);
    cle->SetString(TArticleDbSconetBEEEleveEleve::kAdresseId, id);
    uint8_t resultat = 2;
    uint32_t position = eleves->ChercherArticle(cle, index, resultat);
    cle->Relacher();
    // Only 0 counts as a match; the starting value 2 does not. An address that no staged pupil
    // names is no error.
    if (resultat != 0) return nullptr;
    // Pupils with the same address identifier stand side by side in the index, so the walk starts
    // at the position found and ends at the first different identifier or at the end of the index.
    // With the identifiers 12, 15, 15, 20 and the address 15, it links the two pupils at 15 and
    // stops at 20.
    for (;; ++position) {
        const uint32_t n = eleves->NumeroEnPosition(position, index);
        TArticle* e = n == kIndiceArticleNul ? nullptr : eleves->ArticleDeNumero(n, true);
        if (!e) break;
        if (e->GetString(TArticleDbSconetBEEEleveEleve::kAdresseId) != id) {
            e->Relacher();
            break;
        }
        // Only the reference changes, not AdresseId, which is the key of the index being walked;
        // the positions still to visit therefore stay valid after Modifier.
        e->SetReference(TArticleDbSconetBEEEleveEleve::kAdresse, this);
        // A pupil that cannot be saved is reported, and the walk goes on with the next one.
        if (TErreur* erreur = e->Modifier()) BaseXML->SignalerEtLiberer(TErreurStatut::DepuisErreur(erreur, TErreurStatut::kErreur));
        e->Relacher();
    }
    return nullptr;
}

// ---- options and structures, linked to the pupil their enclosing article names

void TArticleDbSconetBEEEleveOption::DefinirAssociations(TDbXMLReader& l) const {
    // OPTIONS_ELEVE is read inside OPTION, which holds the pupil's identifier; the inner article
    // has no column for it and gets its pupil through the enclosing one.
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    l.AjouterAssociation("OPTIONS_ELEVE", gaArticleSeul, TArticleDbSconetBEEEleveOptionEleve::Classe());
}

// Unlike the structures further down, a failed lookup is reported here at once, and the missing
// pupil then refuses the link as well.
TErreurStatut* TArticleDbSconetBEEEleveOptionEleve::LierAuParent() {
    TErreurStatut* statut = nullptr;
    TArticle* eleve = ElevesSconetEleveDuParent(*this, statut);
    if (statut) BaseXML->SignalerEtLiberer(statut);
    if (!eleve) return LienParentImpossible(*this);
    SetReference(1, eleve);
    // SetReference is done, so the reference obtained from the lookup can be given up.
    eleve->Relacher();
    return nullptr;
}

// Works as for the options: STRUCTURES_ELEVE holds the identifier, and each STRUCTURE inside it
// becomes an article linked to that pupil.
void TArticleDbSconetBEEEleveStructuresEleve::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    l.AjouterAssociation("STRUCTURE", gaArticleSeul, TArticleDbSconetBEEEleveStructures::Classe());
}

TErreurStatut* TArticleDbSconetBEEEleveStructures::LierAuParent() {
    TErreurStatut* statut = nullptr;
    TArticle* eleve = ElevesSconetEleveDuParent(*this, statut);
    // A pupil not found refuses the structure with the lookup's warning.
    if (statut) return statut;
    // Reached when there was no status to return, as when the article has no enclosing one.
    if (!eleve) return LienParentImpossible(*this);
    SetReference(1, eleve);
    eleve->Relacher();
    return nullptr;
}

} // namespace tvl
