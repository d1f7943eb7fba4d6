#include "imports/structures/ArticlesStsWeb.h"

#include <map>

#include "controls/ParametresSession.h"
#include "objectdb/Traduction.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbXMLStsWeb, TArticleDbXMLSconetDecrit, &CreerInstance<TArticleDbXMLStsWeb>)
TVL_DEFINIR_CLASSE(TTableDbXMLStsWeb, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TBaseDbXMLStsWeb, TBaseDbXML, &CreerInstance<TBaseDbXMLStsWeb>)

#define TVL_DEFINIR_ARTICLE_STSWEB(Nom, ...)                                                                \
    TVL_DEFINIR_CLASSE(Nom, ::tvl::TArticleDbXMLStsWeb, &::tvl::CreerInstance<Nom>)                        \
    const ::tvl::TDescriptionSconet& Nom::Description() const {                                            \
        static const ::tvl::TDescriptionSconet d = __VA_ARGS__;                                             \
        return d;                                                                                           \
    }

// A Cardinal or Boolean column that carries an element's name is read from the file (a whole
// number, a flag); one without a name is filled otherwise.
TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTUaj,
    {nullptr,
     {{"Code", "CODE"}, {"Sigle", "SIGLE"}, {"DenomPrinc", "DENOM_PRINC"}, {"DenomCompl", "DENOM_COMPL"},
      {"CodeNature", "CODE_NATURE"}, {"CodeCategorie", "CODE_CATEGORIE"}, {"MentionDistribution", "MENTION_DISTRIBUTION"},
      {"Adresse", "ADRESSE"}, {"Commune", "COMMUNE"}, {"CodePostal", "CODE_POSTAL"}, {"BoitePostale", "BOITE_POSTALE"},
      {"Cedex", "CEDEX"}, {"Telephone", "TELEPHONE"}, {"Statut", "STATUT"},
      {"EtablissementSensible", "ETABLISSEMENT_SENSIBLE", csBooleen}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTUajAcademie,
    {nullptr, {{"Code", "CODE"}, {"Libelle", "LIBELLE"}, {"NumeroEtablissement", nullptr, csCardinal}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTAnneeScolaire,
    {nullptr, {{"Annee", "ANNEE", csCardinal}, {"DateDebut", "DATE_DEBUT", csDate}, {"DateFin", "DATE_FIN", csDate}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTTypeAHE,
    {"TYPE_AHE", {{"Code", "CODE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}}, "TypeAHEParCode", false,
     true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTCivilite,
    {"CIVILITE", {{"Code", "CODE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}}, "CiviliteParCode", false,
     true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMefStat4,
    {"MEFSTAT4",
     {{"Code", "CODE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"},
      {"IndemnitePP", "INDEMNITE_PP_AUTORISEE", csBooleen}},
     "MEFSTAT4ParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTTauxPond, {"TAUX_POND", {{"Taux", "TAUX", csReel}, {"CpgeBts", "CPGE_BTS"}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTModCours,
    {"MOD_COURS",
     {{"Code", "CODE"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}, {"CoEnseignement", "CO_ENS", csBooleen}},
     "CodeModCours", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTContrat,
    {"CONTRAT",
     {{"Code", "CODE"}, {"CodeGestion", "CODE_GESTION"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"}},
     "ContratParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMatiere,
    {"MATIERE",
     {{"Code", "CODE"}, {"CodeGestion", "CODE_GESTION"}, {"LibelleCourt", "LIBELLE_COURT"}, {"LibelleLong", "LIBELLE_LONG"},
      {"LibelleEdition", "LIBELLE_EDITION"}},
     "MatiereParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMef,
    {"MEF",
     {{"Code", "CODE"}, {"Formation", "FORMATION"}, {"Specialite", "SPECIALITE"}, {"LibelleLong", "LIBELLE_LONG"},
      {"LibelleEdition", "LIBELLE_EDITION"}, {"Mefstat11", "MEFSTAT11"},
      {"Mefstat4", "MEFSTAT4", csReference, &TArticleDbStsWebSTSEDTMefStat4::Classe}},
     "MEFParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMefAppartenance,
    {"MEF_APPARTENANCE",
     {{"MEF", "CODE", csReferenceSevere, &TArticleDbStsWebSTSEDTMef::Classe}, {"NumeroStructure", nullptr, csCardinal},
      {"EstGroupe", nullptr, csBooleen}, {"EffectifPrevu", "EFFECTIF_PREVU", csCardinal},
      {"EffectifCalcule", "EFFECTIF_CALCULE", csCardinal}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTProgramme,
    {"PROGRAMME",
     {{"MEF", "CODE_MEF", csReferenceSevere, &TArticleDbStsWebSTSEDTMef::Classe},
      {"Matiere", "CODE_MATIERE", csReferenceSevere, &TArticleDbStsWebSTSEDTMatiere::Classe}, {"Horaire", "HORAIRE", csReel}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTIndividu,
    {"INDIVIDU",
     {{"TypeRessource", "TYPE"}, {"Id", "ID", csCardinal}, {"Sexe", "SEXE"},
      {"Civilite", "CIVILITE", csReference, &TArticleDbStsWebSTSEDTCivilite::Classe}, {"NomUsage", "NOM_USAGE"},
      {"NomPatronimique", "NOM_PATRONYMIQUE"}, {"Prenom", "PRENOM"}, {"DateNaissance", "DATE_NAISSANCE", csDate},
      {"Grade", "GRADE"}, {"Fonction", "FONCTION"}},
     "IndividuParId", false, false, 2})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTProfesseurPrincipal,
    {"PROF_PRINC",
     {{"Individu", nullptr, csReference, &TArticleDbStsWebSTSEDTIndividu::Classe},
      {"CodeStructure", "CODE_STRUCTURE", csTexteRogneFin}, {"DateDebut", "DATE_DEBUT", csDate}, {"DateFin", "DATE_FIN", csDate}},
     "CodeIndividuStructure", false, false, 2})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDisciplineProfesseur,
    {"DISCIPLINE",
     {{"Individu", nullptr, csReference, &TArticleDbStsWebSTSEDTIndividu::Classe}, {"CodeDiscipline", "CODE"},
      {"Libelle", "LIBELLE_COURT"}, {"Heures", "NB_HEURES", csReel}},
     "IDX_DisciplineProfesseurParIndividu"})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDivision,
    {"DIVISION",
     {{"Code", "CODE"}, {"LibelleLong", "LIBELLE_LONG"}, {"EffectifPrevu", "EFFECTIF_PREVU", csCardinal},
      {"EffectifCalcule", "EFFECTIF_CALCULE", csCardinal},
      {"ContratDivision", "CODE_CONTRAT", csReference, &TArticleDbStsWebSTSEDTContrat::Classe}, {"Taux", "TAUX", csReel}},
     "DivisionParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTGroupe,
    {"GROUPE",
     {{"Code", "CODE", csTexteRogneFin}, {"LibelleLong", "LIBELLE_LONG"}, {"EffectifPrevu", "EFFECTIF_PREVU", csCardinal},
      {"EffectifCalcule", "EFFECTIF_CALCULE", csCardinal}, {"EffectifMax", "EFFECTIF_MAX_EDT", csCardinal},
      {"Contrat", "CODE_CONTRAT", csReference, &TArticleDbStsWebSTSEDTContrat::Classe}},
     "GroupeParCode", false, true})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTService,
    {"SERVICE",
     {{"Matiere", "CODE_MATIERE", csReferenceSevere, &TArticleDbStsWebSTSEDTMatiere::Classe},
      {"ModCours", "CODE_MOD_COURS", csReferenceSevere, &TArticleDbStsWebSTSEDTModCours::Classe},
      {"Structure", nullptr, csReference, &TArticleDbXMLStsWeb::Classe}, {"EstGroupe", nullptr, csBooleen},
      {"Heure", "HEURES_STRUCTURE", csReel}, {"CoEnseignement", "CO_ENS", csBooleen}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTEnseignant,
    {"ENSEIGNANT",
     {{"Service", nullptr, csReference, &TArticleDbStsWebSTSEDTService::Classe}, {"TypeRessource", "TYPE"},
      {"Individu", "ID", csReferenceSevere, &TArticleDbStsWebSTSEDTIndividu::Classe},
      {"HeuresAgent", "HEURES_AGENT", csReel}, {"TauxPonderation", "TAUX_PONDERATION", csReel}}})

TVL_DEFINIR_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDivisionAppartenance,
    {"DIVISION_APPARTENANCE",
     {{"Division", "CODE", csReferenceSevere, &TArticleDbStsWebSTSEDTDivision::Classe},
      {"Groupe", nullptr, csReference, &TArticleDbStsWebSTSEDTGroupe::Classe},
      {"EffectifPrevu", "EFFECTIF_PREVU", csCardinal}, {"EffectifCalcule", "EFFECTIF_CALCULE", csCardinal}},
     "DivisionAppartenanceParNumeroDivisionEtNumeroGroupe"})

// ---- conversions and transfers

namespace {
std::map<ClasseRef, TransfertArticleStsWeb>& TransfertsStsWeb() {
    static std::map<ClasseRef, TransfertArticleStsWeb> transferts;
    return transferts;
}
} // namespace

void EnregistrerTransfertStsWeb(ClasseRef classe, TransfertArticleStsWeb transfert) {
    TransfertsStsWeb()[classe] = std::move(transfert);
}

TErreurStatut* TArticleDbXMLStsWeb::Transferer() {
    const auto& t = TransfertsStsWeb();
    const auto i = t.find(ClassType());
    return i == t.end() || !i->second ? nullptr : i->second(*this);
}

TErreurStatut* TArticleDbXMLStsWeb::Convertir(int32_t colonne, const std::string& texte) {
    const auto& colonnes = Description().Colonnes;
    if (colonne >= 1 && static_cast<size_t>(colonne) <= colonnes.size()) {
        const TColonneSconet& c = colonnes[static_cast<size_t>(colonne) - 1];
        // an unreadable number is -1, an unreadable flag false, without a word
        if (c.Element && c.Conversion == csCardinal) {
            SetCardinal(colonne, static_cast<uint32_t>(TConversionBaseDbXML::ConvertirEntier(texte)));
            return nullptr;
        }
        if (c.Element && c.Conversion == csBooleen) {
            SetBooleen(colonne, TConversionBaseDbXML::ConvertirBooleen(texte));
            return nullptr;
        }
    }
    return TArticleDbXMLSconetDecrit::Convertir(colonne, texte);
}

void TArticleDbStsWebSTSEDTUaj::DefinirAssociations(TDbXMLReader& l) const {
    l.AjouterAssociation("ACADEMIE", gaArticleSeul, TArticleDbStsWebSTSEDTUajAcademie::Classe());
}

void TArticleDbStsWebSTSEDTIndividu::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLStsWeb::DefinirAssociations(l);
    l.AjouterAssociation("PROFS_PRINC", gaTable, TArticleDbStsWebSTSEDTProfesseurPrincipal::Classe());
    l.AjouterAssociation("DISCIPLINES", gaTable, TArticleDbStsWebSTSEDTDisciplineProfesseur::Classe());
}

// The identifier is a whole number: the key is its number, so that " 12" and "12" meet.
std::string TArticleDbStsWebSTSEDTIndividu::CleTexte() {
    return TConversionBaseDbXML::TexteEntier(GetCardinal(kId), 0xFFFFFFFF, 0xFFFFFFFF);
}

void TArticleDbStsWebSTSEDTIndividu::AffecterCle(const std::string& texte, int32_t& index) {
    SetCardinal(kId, static_cast<uint32_t>(TConversionBaseDbXML::ConvertirEntier(texte)));
    index = Description().NumeroIndex;
}

namespace {
// A head-teacher assignment, a discipline, a service, a teacher and a division membership take
// the article enclosing them; met outside one, the column stays empty.
void LierColonneAuParent(TArticleDbXML& article, int32_t colonne) {
    if (article.ArticleParent) article.SetReference(colonne, article.ArticleParent);
}
} // namespace

TErreurStatut* TArticleDbStsWebSTSEDTProfesseurPrincipal::LierAuParent() {
    LierColonneAuParent(*this, kIndividu);
    return nullptr;
}

TErreurStatut* TArticleDbStsWebSTSEDTDisciplineProfesseur::LierAuParent() {
    LierColonneAuParent(*this, kIndividu);
    return nullptr;
}

void TArticleDbStsWebSTSEDTDivision::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLStsWeb::DefinirAssociations(l);
    l.AjouterAssociation("MEFS_APPARTENANCE", gaTable, TArticleDbStsWebSTSEDTMefAppartenance::Classe());
    l.AjouterAssociation("SERVICES", gaTable, TArticleDbStsWebSTSEDTService::Classe());
}

void TArticleDbStsWebSTSEDTGroupe::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLStsWeb::DefinirAssociations(l);
    l.AjouterAssociation("DIVISIONS_APPARTENANCE", gaTable, TArticleDbStsWebSTSEDTDivisionAppartenance::Classe());
    l.AjouterAssociation("MEFS_APPARTENANCE", gaTable, TArticleDbStsWebSTSEDTMefAppartenance::Classe());
    l.AjouterAssociation("SERVICES", gaTable, TArticleDbStsWebSTSEDTService::Classe());
}

void TArticleDbStsWebSTSEDTService::DefinirAssociations(TDbXMLReader& l) const {
    TArticleDbXMLStsWeb::DefinirAssociations(l);
    l.AjouterAssociation("ENSEIGNANTS", gaTable, TArticleDbStsWebSTSEDTEnseignant::Classe());
}

TErreurStatut* TArticleDbStsWebSTSEDTService::LierAuParent() {
    if (!ArticleParent) return nullptr;
    SetReference(kStructure, ArticleParent);
    SetBooleen(kEstGroupe, ArticleParent->ClassType()->HeriteDe(TArticleDbStsWebSTSEDTGroupe::Classe()));
    return nullptr;
}

void TArticleDbStsWebSTSEDTEnseignant::DefinirIndex(TTable& table) const {
    TArticleDbXMLStsWeb::DefinirIndex(table);
    table.CreerIndex("EnseignantParNumeroServiceEtNumeroIndividu", {{kService, 0, 0}, {kIndividu, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TArticleDbStsWebSTSEDTEnseignant::LierAuParent() {
    LierColonneAuParent(*this, kService);
    return nullptr;
}

TErreurStatut* TArticleDbStsWebSTSEDTDivisionAppartenance::Convertir(int32_t colonne, const std::string& texte) {
    return TArticleDbXMLStsWeb::Convertir(colonne, colonne == kDivision ? RognerFinSconet(texte) : texte);
}

TErreurStatut* TArticleDbStsWebSTSEDTDivisionAppartenance::LierAuParent() {
    if (ArticleParent && ArticleParent->ClassType()->HeriteDe(TArticleDbStsWebSTSEDTGroupe::Classe()))
        SetReference(kGroupe, ArticleParent);
    return nullptr;
}

// ---- the file kind and the import base

TFichierXMLStsWeb::TFichierXMLStsWeb() {
    NomRacine = "STS_EDT";
    NomSchema = "sts_edt.xsd";
}

void TFichierXMLStsWeb::DefinirAssociations(TDbXMLReader& l) const {
    l.AjouterAssociation("STS_EDT", gaRacine, nullptr);
    for (const char* passage : {"PARAMETRES", "NOMENCLATURES", "DONNEES", "STRUCTURE"}) l.AjouterAssociation(passage, gaPassage, nullptr);
    l.AjouterAssociation("UAJ", gaArticleSeul, TArticleDbStsWebSTSEDTUaj::Classe());
    l.AjouterAssociation("ACADEMIE", gaArticleSeul, TArticleDbStsWebSTSEDTUajAcademie::Classe());
    l.AjouterAssociation("ANNEE_SCOLAIRE", gaArticleSeul, TArticleDbStsWebSTSEDTAnneeScolaire::Classe());
    l.AjouterAssociation("TYPES_AHE", gaTable, TArticleDbStsWebSTSEDTTypeAHE::Classe());
    l.AjouterAssociation("CIVILITES", gaTable, TArticleDbStsWebSTSEDTCivilite::Classe());
    l.AjouterAssociation("MEFSTATS4", gaTable, TArticleDbStsWebSTSEDTMefStat4::Classe());
    l.AjouterAssociation("TAUX_PONDS", gaTable, TArticleDbStsWebSTSEDTTauxPond::Classe());
    l.AjouterAssociation("MODS_COURS", gaTable, TArticleDbStsWebSTSEDTModCours::Classe());
    l.AjouterAssociation("CONTRATS", gaTable, TArticleDbStsWebSTSEDTContrat::Classe());
    l.AjouterAssociation("MATIERES", gaTable, TArticleDbStsWebSTSEDTMatiere::Classe());
    l.AjouterAssociation("MEFS", gaTable, TArticleDbStsWebSTSEDTMef::Classe());
    l.AjouterAssociation("PROGRAMMES", gaTable, TArticleDbStsWebSTSEDTProgramme::Classe());
    l.AjouterAssociation("INDIVIDUS", gaTable, TArticleDbStsWebSTSEDTIndividu::Classe());
    l.AjouterAssociation("DIVISIONS", gaTable, TArticleDbStsWebSTSEDTDivision::Classe());
    l.AjouterAssociation("GROUPES", gaTable, TArticleDbStsWebSTSEDTGroupe::Classe());
}

std::vector<ClasseRef> ClassesStsWeb() {
    return {
        TArticleDbStsWebSTSEDTUaj::Classe(),
        TArticleDbStsWebSTSEDTUajAcademie::Classe(),
        TArticleDbStsWebSTSEDTAnneeScolaire::Classe(),
        TArticleDbStsWebSTSEDTTypeAHE::Classe(),
        TArticleDbStsWebSTSEDTCivilite::Classe(),
        TArticleDbStsWebSTSEDTMefStat4::Classe(),
        TArticleDbStsWebSTSEDTTauxPond::Classe(),
        TArticleDbStsWebSTSEDTModCours::Classe(),
        TArticleDbStsWebSTSEDTContrat::Classe(),
        TArticleDbStsWebSTSEDTMatiere::Classe(),
        TArticleDbStsWebSTSEDTMef::Classe(),
        TArticleDbStsWebSTSEDTMefAppartenance::Classe(),
        TArticleDbStsWebSTSEDTProgramme::Classe(),
        TArticleDbStsWebSTSEDTEnseignant::Classe(),
        TArticleDbStsWebSTSEDTIndividu::Classe(),
        TArticleDbStsWebSTSEDTProfesseurPrincipal::Classe(),
        TArticleDbStsWebSTSEDTDisciplineProfesseur::Classe(),
        TArticleDbStsWebSTSEDTDivision::Classe(),
        TArticleDbStsWebSTSEDTGroupe::Classe(),
        TArticleDbStsWebSTSEDTService::Classe(),
        TArticleDbStsWebSTSEDTDivisionAppartenance::Classe(),
    };
}

void TBaseDbXMLStsWeb::DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& classes) {
    classes.push_back([] { return std::make_unique<TFichierXMLStsWeb>(); });
}

void TBaseDbXMLStsWeb::DefinirTables(std::vector<TDefinitionTable>& definitions) {
    for (ClasseRef c : ClassesStsWeb()) definitions.push_back({&TTableDbXML::Creer<TTableDbXMLStsWeb>, c});
}

void TBaseDbXMLStsWeb::LireDossier(std::string& dossier) { LireParametreSession(kSessionImportStsWeb, dossier); }

void TBaseDbXMLStsWeb::EcrireDossier(const std::string& dossier) { EcrireParametreSession(kSessionImportStsWeb, dossier); }

bool TBaseDbXMLStsWeb::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) {
    refusRacine_.reset();
    if (!ChoisirFichierExtrait(fichiers, dossier)) return false;
    for (const auto& f : fichiers) {
        if (!f || !f->Selectionne) continue;
        std::string texteErreur, racine;
        TUtilitairesSAX::NoeudRacine(f->Chemin, texteErreur, racine);
        // a missing or unreadable file goes on to the reading, which says why in its own words
        if (racine.empty() || racine == f->NomRacine) continue;
        refusRacine_ = std::make_unique<TErreurStatut>(
            FormaterTexte(TraduireCle("StsWebRefusRacine_SSS"), {TUtilitairesSAX::NomSeul(f->Chemin), racine, f->NomRacine}),
            TErreurStatut::kErreur);
        f->Selectionne = false;
    }
    return true;
}

TErreurStatut* TBaseDbXMLStsWeb::LireFichiers(bool& abandon) {
    TErreurStatut* s = TBaseDbXML::LireFichiers(abandon);
    if (refusRacine_ && !abandon) {
        delete s;
        s = refusRacine_.release();
    }
    refusRacine_.reset();
    return s;
}

void InitialiserArticlesStsWeb() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    InitialiserBaseDbXML();
    for (ClasseRef c : ClassesStsWeb()) EnregistrerArticleSconet(c);
}

} // namespace tvl
