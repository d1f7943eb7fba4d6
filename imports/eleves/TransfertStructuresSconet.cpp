/*
 * Moves one staging record at a time into the school base, cutting its text to a fixed length
 * before looking for a match. A profession goes straight into the enumerations, and the number of
 * its label is written back into the staging record. A division or group already known is skipped;
 * an unknown one becomes an import line numbered by the transfer table. A null return means done
 * or nothing to do.
 */
#include "imports/eleves/TransfertStructuresSconet.h"

#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/TablesTransfertSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "objectdb/Traduction.h"
#include "tables/EcnDonnee.h"
#include "tables/personnes/TvlEnumerations.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbSconetBEENomencProfessionTVL, TArticleDbSconetBEENomencProfession,
                   &CreerInstance<TArticleDbSconetBEENomencProfessionTVL>)
TVL_DEFINIR_CLASSE(TArticleDbSconetBEEStructDivisionTVL, TArticleDbSconetBEEStructDivision,
                   &CreerInstance<TArticleDbSconetBEEStructDivisionTVL>)
TVL_DEFINIR_CLASSE(TArticleDbSconetBEEStructGroupeTVL, TArticleDbSconetBEEStructGroupe,
                   &CreerInstance<TArticleDbSconetBEEStructGroupeTVL>)

namespace {

constexpr uint8_t kGenreProfession = 0;


// The article's own table when it has the transfer type, else the one its base holds for the
// staging class; null when neither fits, which the callers turn into a transfer error.
template <class TableTVL>
TableTVL* TableTransfert(TArticleDbXML& article, ClasseRef staging) {
    if (auto* t = dynamic_cast<TableTVL*>(article.Table())) return t;
    return article.BaseXML ? dynamic_cast<TableTVL*>(article.BaseXML->TableDeClasse(staging)) : nullptr;
}

} // namespace

TErreurStatut* TArticleDbSconetBEENomencProfessionTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    const std::string libelle = GetString(kLibelleCourt).substr(0, 35);
    // An error is returned only when the label can be neither created nor found.
    if (!CreerEnumeration(libelle, kGenreProfession) && !EnumerationsTrouverParLibelle(libelle, kGenreProfession))
        return ErreurTransfert();
    // Takes the current record of the enumerations table, so it must come before anything moves
    // that record.
    SetCardinal(kNumeroArticleTableQa, StockageNumeroRecordCourant(UniteEnumerations().Table()));
    if (TErreur* e = Modifier()) return TErreurStatut::DepuisErreur(e, TErreurStatut::kTrace | TErreurStatut::kAvertissement);
    return nullptr;
}

TErreurStatut* TArticleDbSconetBEEStructDivisionTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    const std::string code = GetString(kCodeStructure).substr(0, 30);
    // The cut code is compared, so two codes with the same first 30 characters count as one
    // division.
    if (ClasseDeNomSconet(code)) return nullptr;
    auto* table = TableTransfert<TTableDbXMLSconetStructureDivisionTVL>(*this, TArticleDbSconetBEEStructDivision::Classe());
    if (!table) return ErreurTransfert();
    LigneImportClasse ligne{};
    // Counted only after the checks above, so a known division uses up no number.
    ligne.Ident = table->IncrementerCompteur();
    ligne.Nom.Affecter(code);
    ligne.NumeroEtablissement.Affecter(GetString(kCodeRNE).substr(0, 20));
    return AjouterLigneImport(ImportClasses, ligne) ? nullptr : ErreurTransfert();
}

TErreurStatut* TArticleDbSconetBEEStructGroupeTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    const std::string code = GetString(kCodeStructure).substr(0, 16);
    if (GroupeDeNomSconet(code)) return nullptr;
    auto* table = TableTransfert<TTableDbXMLSconetStructureGroupeTVL>(*this, TArticleDbSconetBEEStructGroupe::Classe());
    if (!table) return ErreurTransfert();
    LigneImportGroupe ligne{};
    ligne.Ident = table->IncrementerCompteur();
    ligne.Nom.Affecter(code);
    return AjouterLigneImport(ImportGroupes, ligne) ? nullptr : ErreurTransfert();
}

void InitialiserTransfertStructuresSconet() {
    EnregistrerSubstitutionSconet(TArticleDbSconetBEENomencProfession::Classe(), TArticleDbSconetBEENomencProfessionTVL::Classe());
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEStructDivision::Classe(), TArticleDbSconetBEEStructDivisionTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbXMLSconetStructureDivisionTVL>);
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEStructGroupe::Classe(), TArticleDbSconetBEEStructGroupeTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbXMLSconetStructureGroupeTVL>);
}

} // namespace tvl
