/*
 * Describes the divisions and groups with their memberships, and the academies with their
 * establishments. The containers declare their nested lists in DefinirAssociations; each nested
 * article then takes its tie to the container from ArticleParent in LierAuParent, as the file does
 * not repeat it inside the element. The other end of a membership, a MEF or a division, is looked
 * up by its code. Divisions and groups must have a code of their own, checked when they close.
 */
#include "imports/eleves/StructuresSconet.h"

#include "imports/eleves/NomenclaturesSconet.h"
#include "objectdb/Traduction.h"

namespace tvl {

// CodeStructure must stay first in both DIVISION and GROUPE, as the check of the code reads column
// 1 of either. In MEF_APPARTENANCE, Structure refers to the common base class because its
// container may be a division or a group; it and EstGroupe have no XML name, being set from the
// parent.
TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructDivision,
    {"DIVISION",
     {{"CodeStructure", "CODE_STRUCTURE", csTexteRogneFin}, {"LibelleLong", "LIBELLE_LONG"},
      {"Contrat", "CODE_CONTRAT", csReference, &TArticleDbSconetBEENomencContrat::Classe}, {"CodeRNE", "CODE_RNE"}},
     "StructureParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructGroupe,
    {"GROUPE",
     {{"CodeStructure", "CODE_STRUCTURE", csTexteRogneFin}, {"LibelleLong", "LIBELLE_LONG"},
      {"Contrat", "CODE_CONTRAT", csReference, &TArticleDbSconetBEENomencContrat::Classe}, {"CodeRNE", "CODE_RNE"}},
     "GroupeParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructMEFAppartenace,
    {"MEF_APPARTENANCE",
     {{"MEF", "CODE_MEF", csReferenceSevere, &TArticleDbSconetBEENomencMEF::Classe},
      {"Structure", nullptr, csReference, &TArticleDbXMLSconet::Classe},
      {"EstGroupe", nullptr, csBooleen}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructDivisionsAppartenance,
    {"DIVISION_APPARTENANCE",
     {{"Structure", "CODE_STRUCTURE", csReferenceSevere, &TArticleDbSconetBEEStructDivision::Classe},
      {"Groupe", nullptr, csReference, &TArticleDbSconetBEEStructGroupe::Classe}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtAcademie, {"ACADEMIE", {{"CodeAcademie", "CODE_ACADEMIE"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtEtablissement,
    {"ETABLISSEMENT",
     {{"NumeroAcademie", nullptr, csCardinal}, {"CodeRNE", "CODE_RNE"}, {"CodeNature", "CODE_NATURE"},
      {"CodeTypeEtab", "CODE_TYPE_ETAB"}, {"CodeSecteur", "CODE_SECTEUR"}, {"Sigle", "SIGLE"},
      {"CodePays", "CODE_PAYS"}, {"DenomPrinc", "DENOM_PRINC"}, {"DenomCompl", "DENOM_COMPL"},
      {"Ministere", "MINISTERE"}, {"Ligne1Adresse", "LIGNE1_ADRESSE"}, {"Ligne2Adresse", "LIGNE2_ADRESSE"},
      {"Ligne3Adresse", "LIGNE3_ADRESSE"}, {"Ligne4Adresse", "LIGNE4_ADRESSE"}, {"BoitePostale", "BOITE_POSTALE"},
      {"CodeCommuneInsee", "CODE_COMMUNE_INSEE"}, {"CodePostal", "CODE_POSTAL"},
      {"CommuneEtrangere", "COMMUNE_ETRANGERE"}, {"DateOuverture", "DATE_OUVERTURE", csDate},
      {"DateFermeture", "DATE_FERMETURE", csDate}, {"Mel", "MEL"}, {"Telephone", "TELEPHONE"}},
     "EtabParCode", false, true, 2})

namespace {

// A division or a group without its code would be matched on an empty key.
void StructuresSconetExigerCode(TArticleDbXMLSconet& structure, const char* element) {
    // Blanks alone count as no code. Without a BaseXML there is no reading to refuse, and the
    // check is skipped.
    if (structure.BaseXML && RognerSconet(structure.GetString(1)).empty())
        structure.BaseXML->RefuserLecture(
            FormaterTexte(TraduireCle("XmlRefusElementManquantDans_SS"), {"CODE_STRUCTURE", element}));
}

} // namespace

void TArticleDbSconetBEEStructDivision::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    // The entries of this list become articles of their own table, with the division as their
    // parent.
    l.AjouterAssociation("MEFS_APPARTENANCE", gaTable, TArticleDbSconetBEEStructMEFAppartenace::Classe());
}

TErreurStatut* TArticleDbSconetBEEStructDivision::Terminer() {
    StructuresSconetExigerCode(*this, "DIVISION");
    return nullptr;
}

// A group has two lists where a division has one: its MEFs, in the same table as those of the
// divisions, and the divisions it is tied to.
void TArticleDbSconetBEEStructGroupe::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    l.AjouterAssociation("MEFS_APPARTENANCE", gaTable, TArticleDbSconetBEEStructMEFAppartenace::Classe());
    l.AjouterAssociation("DIVISIONS_APPARTENANCE", gaTable, TArticleDbSconetBEEStructDivisionsAppartenance::Classe());
}

TErreurStatut* TArticleDbSconetBEEStructGroupe::Terminer() {
    StructuresSconetExigerCode(*this, "GROUPE");
    return nullptr;
}

TErreurStatut* TArticleDbSconetBEEStructMEFAppartenace::LierAuParent() {
    if (!ArticleParent) return LienParentImpossible(*this);
    SetReference(kStructure, ArticleParent);
    // The flag records which kind of structure the reference designates: true under a GROUPE or a
    // class derived from it, false under a DIVISION.
    SetBooleen(kEstGroupe, ArticleParent->ClassType()->HeriteDe(TArticleDbSconetBEEStructGroupe::Classe()));
    return nullptr;
}

// The division's own code is csTexteRogneFin, so the code looked up must lose its trailing blanks
// too: "3A  " becomes "3A" and can match. Blanks at the start are kept, and the other columns pass
// unchanged.
TErreurStatut* TArticleDbSconetBEEStructDivisionsAppartenance::Convertir(int32_t colonne, const std::string& texte) {
    // Right-trimmed before its lookup: blanks alone are no code, and report nothing.
    return TArticleDbXMLSconetDecrit::Convertir(colonne, colonne == kStructure ? RognerFinSconet(texte) : texte);
}

TErreurStatut* TArticleDbSconetBEEStructDivisionsAppartenance::LierAuParent() {
    if (!ArticleParent) return LienParentImpossible(*this);
    // The group comes from the parent and the division from CODE_STRUCTURE: the two ends of the
    // membership are set in different methods.
    SetReference(kGroupe, ArticleParent);
    return nullptr;
}

void TArticleDbSconetBEEEtabmtAcademie::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLSconetDecrit::DefinirAssociations(l);
    // The establishments are nested in their academy, which is where LierAuParent finds the number
    // it stores.
    l.AjouterAssociation("ETABLISSEMENTS", gaTable, TArticleDbSconetBEEEtabmtEtablissement::Classe());
}

TErreurStatut* TArticleDbSconetBEEEtabmtEtablissement::LierAuParent() {
    if (!ArticleParent) return LienParentImpossible(*this);
    // The academy is kept as its record number, not as a reference. A null parent has already been
    // answered with a status above; a parent that is present but not valid gives
    // kAcademieInvalide, and the establishment is kept.
    SetCardinal(kNumeroAcademie, TArticle::EstValide(ArticleParent) ? ArticleParent->Numero() : kAcademieInvalide);
    return nullptr;
}

} // namespace tvl
