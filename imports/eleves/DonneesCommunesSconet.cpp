/*
 * Describes as data how the elements of the geography file and of the common file become columns
 * of staging articles. Each definition gives the name of an element, or null, then its columns as
 * pairs of column name and XML element, with a kind where the value is a date or a reference. The
 * establishment's article ties the two groups together: its town and country codes are declared as
 * references to the town and country articles.
 */
#include "imports/eleves/DonneesCommunesSconet.h"

namespace tvl {

// The geography articles, this one and the two after it, put their code in column 1 and name an
// index after it; those of the common file name no index. The order of the pairs matters, since
// code that reads an article does so by column number, counted from 1: here CodePays is 1 and
// LibelleLong is 3. A new column is therefore least disruptive at the end of a list.
TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoPaysNationalite,
    {"PAYS_NATIONALITE",
     {{"CodePays", "CODE_PAYS"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "PaysParCode", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoDepartement,
    {"DEPARTEMENT",
     {{"CodeDepartementInsee", "CODE_DEPARTEMENT_INSEE"}, {"CodeDepartementMen", "CODE_DEPARTEMENT_MEN"},
      {"CodeAcademie", "CODE_ACADEMIE"}, {"LibelleLong", "LIBELLE_LONG"}},
     "DepartementParCodeInsee", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune,
    {"COMMUNE",
     {{"CodeCommuneInsee", "CODE_COMMUNE_INSEE"}, {"CodeDepartementInsee", "CODE_DEPARTEMENT_INSEE"},
      {"LibelleLong", "LIBELLE_LONG"}},
     "CommuneParCodeInsee", false, true})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunUAJ,
    {nullptr,
     {{"EtabUAJId", "ETAB_UAJ_ID"}, {"NumSiren", "NUM_SIREN"}, {"DenomPrinc", "DENOM_PRINC"},
      {"DenomCompl", "DENOM_COMPL"}, {"NomResp", "NOM_RESP"}, {"QualResp", "QUAL_RESP"},
      {"Ligne1Adresse", "LIGNE1_ADRESSE"}, {"Ligne2Adresse", "LIGNE2_ADRESSE"}, {"Ligne3Adresse", "LIGNE3_ADRESSE"},
      {"Ligne4Adresse", "LIGNE4_ADRESSE"}, {"BoitePost", "BOITE_POST"}, {"CommuneEtrangere", "COMMUNE_ETRANGERE"},
      {"Telephone", "TELEPHONE"}, {"Telecopie", "TELECOPIE"}, {"Mel1", "MEL_1"}, {"Mel2", "MEL_2"},
      {"CodeTypeEtab", "CODE_TYPE_ETAB"}, {"SecteurCode", "SECTEUR_CODE"}, {"CodePostal", "CODE_POSTAL"},
      {"CommuneInsee", "CODE_COMMUNE_INSEE", csReference, &TArticleDbSconetBEEGeoCommune::Classe},
      {"Pays", "CODE_PAYS", csReference, &TArticleDbSconetBEEGeoPaysNationalite::Classe}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunAnneeScolaire,
    {nullptr,
     {{"DateDebutEleve", "DATE_DEBUT_ELEVE", csDate}, {"DateFinEleve", "DATE_FIN_ELEVE", csDate},
      {"DateDebutProf", "DATE_DEBUT_PROF", csDate}, {"DateFinProf", "DATE_FIN_PROF", csDate}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunPeriodePedagogique,
    {"PERIODE_PEDAGOGIQUE",
     {{"CodePeriode", "CODE_PERIODE"}, {"DateDebut", "DATE_DEBUT", csDate}, {"DateFin", "DATE_FIN", csDate},
      {"LLPeriode", "LL_PERIODE"}, {"LLOrientation", "LL_ORIENTATION"}, {"Indice", "INDICE"},
      {"CodeTypePeriode", "CODE_TYPE_PERIODE"}}})

TVL_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunCalendrierFermeture,
    {"CALENDRIER_FERMETURE",
     {{"MotifLibelleCourt", "LC_MOTIF"}, {"MotifLibelleLong", "LL_MOTIF"}, {"DateDebut", "DATE_DEBUT", csDate},
      {"DateFin", "DATE_FIN", csDate}, {"LibelleFermeture", "LL_FERMETURE"}}})

} // namespace tvl
