/*
 * Describes the code tables of the extract as data, with no procedure of its own: each definition
 * gives an XML element, the columns read from it and, except for PROGRAMME and OPTION_OBLIGATOIRE,
 * the name of an index. The articles of the other files refer to these classes: a person to its
 * PROFESSION, a guardian link to its LIEN_PARENTE, a division or a group to its CONTRAT. Within
 * the nomenclatures, only PROGRAMME holds such references, to a MEF and a subject;
 * OPTION_OBLIGATOIRE and PCS_SITUATION keep the codes themselves.
 */
#include "imports/eleves/NomenclaturesSconet.h"

namespace tvl {


// A column is written as its name, the XML name it is read from, then a kind and a referenced
// class where needed. Columns count from 1 in the order listed, so the two csDate columns here are
// 14 and 15, and an insertion shifts all that follow. The kind of a key differs between tables:
// CodeRegime and CodeProvenance are csTexteRogne, the other indexed codes keep the default. The
// first flag after the index name is true only for PCS_SITUATION, whose rows pair a profession
// with a situation, so that one profession code can recur.
TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMEF,
    {"MEF",
     {{"CodeMEF", "CODE_MEF"}, {"Formation", "FORMATION"}, {"Specialite", "SPECIALITE"},
      {"LibelleLong", "LIBELLE_LONG"}, {"LibelleEdition", "LIBELLE_EDITION"}, {"StatutMEF", "STATUT_MEF"},
      {"MEFRattachement", "MEF_RATTACHEMENT"}, {"CodeMEFStat", "CODE_MEFSTAT"}, {"NbOptOblig", "NB_OPT_OBLIG"},
      {"NbOptMini", "NB_OPT_MINI"}, {"RenforcementLangues", "RENFORCEMENT_LANGUES"},
      {"InscriptionEtab", "INSCRIPTION_ETAB"}, {"MEFOrigine", "MEF_ORIGINE"},
      {"DateOuverture", "DATE_OUVERTURE", csDate}, {"DateFermeture", "DATE_FERMETURE", csDate}},
     "MEFParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMatiere,
    {"MATIERE",
     {{"CodeMatiere", "CODE_MATIERE"}, {"CodeGestion", "CODE_GESTION", csTexteRogne},
      {"LibelleCourt", "LIBELLE_COURT", csTexteRogne}, {"LibelleLong", "LIBELLE_LONG"},
      {"LibelleEdition", "LIBELLE_EDITION"}, {"MatiereETP", "MATIERE_ETP"}},
     "MatiereParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProgramme,
    {"PROGRAMME",
     {{"MEF", "CODE_MEF", csReferenceSevere, &TArticleDbSconetBEENomencMEF::Classe},
      {"Matiere", "CODE_MATIERE", csReferenceSevere, &TArticleDbSconetBEENomencMatiere::Classe},
      {"CodeModaliteElection", "CODE_MODALITE_ELECT"}, {"Horaire", "HORAIRE", csReel}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencOptionObligatoire,
    {"OPTION_OBLIGATOIRE", {{"CodeMEF", "CODE_MEF"}, {"CodeMatiere", "CODE_MATIERE"}, {"RangOption", "RANG_OPTION"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencModaliteElection,
    {"MODALITE_ELECTION",
     {{"CodeModaliteElect", "CODE_MODALITE_ELECT"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "ModaliteParCodeParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencRegime,
    {"REGIME",
     {{"CodeRegime", "CODE_REGIME", csTexteRogne}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "RegimeParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencLienParente,
    {"LIEN_PARENTE",
     {{"CodeParente", "CODE_PARENTE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "ParenteParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencBourse,
    {"BOURSE",
     {{"CodeBourse", "CODE_BOURSE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"},
      {"BourseNationale", "BOURSE_NATIONALE"}},
     "BourseParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProfession,
    {"PROFESSION",
     {{"CodeProfession", "CODE_PROFESSION"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "ProfessionParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencSituationEmploi,
    {"SITUATION_EMPLOI",
     {{"CodeSituation", "CODE_SITUATION"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"},
      {"TransSituation", "TRANS_SITUATION"}},
     "SituationParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencPCSSituation,
    {"PCS_SITUATION", {{"CodeProfession", "CODE_PROFESSION"}, {"CodeSituation", "CODE_SITUATION"}},
     "ProfessionParCode", true, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProvenance,
    {"PROVENANCE",
     {{"CodeProvenance", "CODE_PROVENANCE", csTexteRogne}, {"LibelleCourt", "LIBELLE_COURT"},
      {"LibelleLong", "LIBELLE_LONG"}},
     "ProvenanceParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMotifSortie,
    {"MOTIF_SORTIE",
     {{"CodeMotifSortie", "CODE_MOTIF_SORTIE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "MotifSortieParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencStatutEleve,
    {"STATUT_ELEVE",
     {{"CodeStatut", "CODE_STATUT"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "StatutEleveParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencContrat,
    {"CONTRAT",
     {{"CodeContrat", "CODE_CONTRAT"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "ContratParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencTypeEtablissement,
    {"TYPE_ETABLISSEMENT",
     {{"CodeTypeEtab", "CODE_TYPE_ETAB"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "TypeEtabParCode", false, true})

} // namespace tvl
