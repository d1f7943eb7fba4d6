/*
 * Reads the ministry extract's XML files into staging tables, one kind of file per root element,
 * and checks that they belong together before the transfer. Each kind maps its block elements to
 * staging classes, and the PARAMETRES block keeps the file's root, establishment code and dates.
 * ParametresLus and DateExportLue, held by the base, tell what the current file has shown:
 * AffecterRacine must run before the block's values, Terminer after them, and FinElementRacine
 * consumes the first flag at the root's end. TrouverInfos is a separate light scan that fills no
 * table.
 */
#include "imports/eleves/BaseDbXMLSconet.h"

#include "controls/ParametresSession.h"
#include "foundation/QzDirectory.h"
#include "imports/eleves/DonneesCommunesSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/ResponsablesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/Traduction.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbSconetBEEParametres, TArticleDbXMLSconet, &CreerInstance<TArticleDbSconetBEEParametres>)
TVL_DEFINIR_CLASSE(TBaseDbXMLSconet, TBaseDbXML, &CreerInstance<TBaseDbXMLSconet>)

namespace {

// Written by hand because this class has no description table from which EnregistrerArticleSconet
// could build them. The last value of a row is the column number, so it must follow the constants
// of the class.
const TInfoPropriete kProprietesParametresSconet[] = {
    {"NoeudRacineParam", "STRING", tkLString, nullptr, TArticleDbSconetBEEParametres::kNoeudRacineParam},
    {"ParametresUAJ", "STRING", tkLString, nullptr, TArticleDbSconetBEEParametres::kParametresUAJ},
    {"ParametresAnneeScolaire", "TDATETIME", tkFloat, nullptr, TArticleDbSconetBEEParametres::kParametresAnneeScolaire},
    {"ParametresDateExport", "TDATETIME", tkFloat, nullptr, TArticleDbSconetBEEParametres::kParametresDateExport},
    {"ParametresHorodatage", "TDATETIME", tkFloat, nullptr, TArticleDbSconetBEEParametres::kParametresHorodatage},
};

// The classes of the staging tables, in the order of the base's tables.
std::vector<ClasseRef> ClassesSconet() {
    // DefinirTables and InitialiserBaseDbXMLSconet both go through this list, so a class added
    // here gets its table and its published properties together.
    return {
        TArticleDbSconetBEEParametres::Classe(),
        TArticleDbSconetBEEGeoPaysNationalite::Classe(),
        TArticleDbSconetBEEGeoDepartement::Classe(),
        TArticleDbSconetBEEGeoCommune::Classe(),
        TArticleDbSconetBEECommunUAJ::Classe(),
        TArticleDbSconetBEECommunAnneeScolaire::Classe(),
        TArticleDbSconetBEECommunPeriodePedagogique::Classe(),
        TArticleDbSconetBEECommunCalendrierFermeture::Classe(),
        TArticleDbSconetBEENomencMEF::Classe(),
        TArticleDbSconetBEENomencMatiere::Classe(),
        TArticleDbSconetBEENomencProgramme::Classe(),
        TArticleDbSconetBEENomencOptionObligatoire::Classe(),
        TArticleDbSconetBEENomencModaliteElection::Classe(),
        TArticleDbSconetBEENomencRegime::Classe(),
        TArticleDbSconetBEENomencLienParente::Classe(),
        TArticleDbSconetBEENomencBourse::Classe(),
        TArticleDbSconetBEENomencProfession::Classe(),
        TArticleDbSconetBEENomencSituationEmploi::Classe(),
        TArticleDbSconetBEENomencPCSSituation::Classe(),
        TArticleDbSconetBEENomencProvenance::Classe(),
        TArticleDbSconetBEENomencMotifSortie::Classe(),
        TArticleDbSconetBEENomencStatutEleve::Classe(),
        TArticleDbSconetBEENomencContrat::Classe(),
        TArticleDbSconetBEENomencTypeEtablissement::Classe(),
        TArticleDbSconetBEEStructDivision::Classe(),
        TArticleDbSconetBEEStructMEFAppartenace::Classe(),
        TArticleDbSconetBEEStructGroupe::Classe(),
        TArticleDbSconetBEEStructDivisionsAppartenance::Classe(),
        TArticleDbSconetBEEEtabmtAcademie::Classe(),
        TArticleDbSconetBEEEtabmtEtablissement::Classe(),
        TArticleDbSconetBEEEleveAdresse::Classe(),
        TArticleDbSconetBEEEleveBourse::Classe(),
        TArticleDbSconetBEEEleveEleve::Classe(),
        TArticleDbSconetBEEEleveScolariteAnDernier::Classe(),
        TArticleDbSconetBEEEleveOption::Classe(),
        TArticleDbSconetBEEEleveOptionEleve::Classe(),
        TArticleDbSconetBEEEleveStructuresEleve::Classe(),
        TArticleDbSconetBEEEleveStructures::Classe(),
        TArticleDbSconetBEERespPersonne::Classe(),
        TArticleDbSconetBEERespResponsableEleve::Classe(),
        TArticleDbSconetBEERespAdresse::Classe(),
    };
}

std::string DossierDeBaseSconet(const std::string& chemin) {
    // Both separators are accepted and the last one is kept: "x/y.xml" gives "x/", and a bare file
    // name gives an empty string.
    const size_t p = chemin.find_last_of("/\\");
    return p == std::string::npos ? std::string() : chemin.substr(0, p + 1);
}

// The header scan: the root, the first UAJ, the export date, and whether an address carries text.
class TTrouveInfosSconet : public TTraitementSax {
public:
    // The first element met is taken as the root and decides the rest of the scan: an unknown root
    // stops it at once, a known one tells whether addresses matter.
    void StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                      const SaxAttributes& attributes) override {
        TTraitementSax::StartElement(uri, localName, qualifiedName, attributes);
        ElementCourant = localName;
        texte_.clear();
        if (!Racine.empty()) return;
        Racine = localName;
        TFichierXMLSconet* f = FichierDeRacine(localName);
        if (!f) throw SaxStop{};
        ChercherAdresses = f->ChercherAdresses;
    }
    void Characters(const std::string& texte) override {
        // One piece of text right after an ADRESSE tag opens is enough to answer the question, so
        // the scan ends there instead of going through the whole file.
        if (ElementCourant == "ADRESSE" && ChercherAdresses) {
            AdressesTrouvees = true;
            throw SaxStop{};
        }
        texte_ += texte;
    }
    void EndElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName) override {
        TTraitementSax::EndElement(uri, localName, qualifiedName);
        // Only the text right inside the element just opened counts, however it was split.
        if (localName == ElementCourant) {
            // Later UAJ elements are ignored even when the first was empty, which is why a flag is
            // used and not a test on the text.
            if (localName == "UAJ" && !uajLu_) {
                UAJ = texte_;
                uajLu_ = true;
            } else if (localName == "DATE_EXPORT") {
                DateExport = TConversionBaseDbXML::ConvertirDate(texte_);
                // With no addresses to look for, the date is the last thing wanted. A UAJ is
                // therefore picked up in such a file only when it comes before the date.
                if (!ChercherAdresses) throw SaxStop{};
            }
        }
        // Clearing the name keeps a parent from matching when it closes after its child: in
        // PARAMETRES holding UAJ, the end of UAJ empties it, so the end of PARAMETRES finds
        // nothing to compare.
        ElementCourant.clear();
        texte_.clear();
    }
    TFichierXMLSconet* FichierDeRacine(const std::string& nom) const {
        // Null entries are skipped. A file kind with the right root but of another class gives
        // null, which stops the scan like an unknown root.
        for (TFichierXML* f : *Fichiers)
            if (f && f->NomRacine == nom) return dynamic_cast<TFichierXMLSconet*>(f);
        return nullptr;
    }

    std::string ElementCourant;
    const std::vector<TFichierXML*>* Fichiers = nullptr;
    std::string Racine;
    TDateTime DateExport = 0;
    std::string UAJ;
    bool ChercherAdresses = false;
    bool AdressesTrouvees = false;

private:
    std::string texte_;
    bool uajLu_ = false;
};

} // namespace

// ---- file kinds

TFichierXMLSconet::TFichierXMLSconet(const char* racine, const char* schema, bool parEtablissement, bool chercherAdresses)
    : ParEtablissement(parEtablissement), ChercherAdresses(chercherAdresses) {
    // These two fields belong to the base class, so they cannot go in the initializer list.
    // NomRacine is the name by which a root element finds its kind.
    NomRacine = racine;
    NomSchema = schema;
}

// The wrapper is the same for all the kinds: the root, DONNEES as a mere passage, and a single
// PARAMETRES article. DefinirDonnees then adds the blocks of the kind itself.
void TFichierXMLSconet::DefinirAssociations(TDbXMLReader& lecteur) const {
    lecteur.AjouterAssociation(NomRacine, gaRacine, nullptr);
    lecteur.AjouterAssociation("DONNEES", gaPassage, nullptr);
    lecteur.AjouterAssociation("PARAMETRES", gaArticleSeul, TArticleDbSconetBEEParametres::Classe());
    DefinirDonnees(lecteur);
}

// A CheminOrigine, when set, decides the folder in place of the inherited answer.
std::string TFichierXMLSconet::Dossier() const { return CheminOrigine.empty() ? TFichierXML::Dossier() : DossierDeBaseSconet(CheminOrigine); }

TFichierXMLSconetGeographie::TFichierXMLSconetGeographie()
    : TFichierXMLSconet("BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false) {}
// Built with ParEtablissement false, this kind may come without a PARAMETRES block, and its
// establishment code is left out of the comparison before the transfer.
void TFichierXMLSconetGeographie::DefinirDonnees(TDbXMLReader& l) const {
    l.AjouterAssociation("PAYS_NATIONALITES", gaTable, TArticleDbSconetBEEGeoPaysNationalite::Classe());
    l.AjouterAssociation("DEPARTEMENTS", gaTable, TArticleDbSconetBEEGeoDepartement::Classe());
    l.AjouterAssociation("COMMUNES", gaTable, TArticleDbSconetBEEGeoCommune::Classe());
}

TFichierXMLSconetCommun::TFichierXMLSconetCommun() : TFichierXMLSconet("BEE_COMMUN", "BEE_Commun.xsd", true, false) {}
void TFichierXMLSconetCommun::DefinirDonnees(TDbXMLReader& l) const {
    // UAJ and ANNEE_SCOLAIRE are single articles here, whereas PARAMETRES has elements of the same
    // names that fill columns of its own article.
    l.AjouterAssociation("UAJ", gaArticleSeul, TArticleDbSconetBEECommunUAJ::Classe());
    l.AjouterAssociation("ANNEE_SCOLAIRE", gaArticleSeul, TArticleDbSconetBEECommunAnneeScolaire::Classe());
    l.AjouterAssociation("PERIODES_PEDAGOGIQUES", gaTable, TArticleDbSconetBEECommunPeriodePedagogique::Classe());
    l.AjouterAssociation("CALENDRIERS_FERMETURES", gaTable, TArticleDbSconetBEECommunCalendrierFermeture::Classe());
}

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature()
    : TFichierXMLSconet("BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false) {}
void TFichierXMLSconetNomenclature::DefinirDonnees(TDbXMLReader& l) const {
    const std::pair<const char*, ClasseRef> tables[] = {
        {"MEFS", TArticleDbSconetBEENomencMEF::Classe()},
        {"MATIERES", TArticleDbSconetBEENomencMatiere::Classe()},
        {"PROGRAMMES", TArticleDbSconetBEENomencProgramme::Classe()},
        {"OPTIONS_OBLIGATOIRES", TArticleDbSconetBEENomencOptionObligatoire::Classe()},
        {"MODALITES_ELECTION", TArticleDbSconetBEENomencModaliteElection::Classe()},
        {"REGIMES", TArticleDbSconetBEENomencRegime::Classe()},
        {"LIENS_PARENTE", TArticleDbSconetBEENomencLienParente::Classe()},
        {"BOURSES", TArticleDbSconetBEENomencBourse::Classe()},
        {"PROFESSIONS", TArticleDbSconetBEENomencProfession::Classe()},
        {"SITUATIONS_EMPLOI", TArticleDbSconetBEENomencSituationEmploi::Classe()},
        {"PCS_SITUATIONS_EMPLOI", TArticleDbSconetBEENomencPCSSituation::Classe()},
        {"PROVENANCES", TArticleDbSconetBEENomencProvenance::Classe()},
        {"MOTIFS_SORTIE", TArticleDbSconetBEENomencMotifSortie::Classe()},
        {"STATUTS_ELEVE", TArticleDbSconetBEENomencStatutEleve::Classe()},
        {"CONTRATS", TArticleDbSconetBEENomencContrat::Classe()},
        {"TYPES_ETABLISSEMENT", TArticleDbSconetBEENomencTypeEtablissement::Classe()},
    };
    // Each element of the list holds a table of its own; a new nomenclature needs a row above and
    // its class in ClassesSconet, which gives it a table.
    for (const auto& [nom, classe] : tables) l.AjouterAssociation(nom, gaTable, classe);
}

TFichierXMLSconetEleve::TFichierXMLSconetEleve() : TFichierXMLSconet("BEE_ELEVES", "BEE_Eleve.xsd", true, false) {}
void TFichierXMLSconetEleve::DefinirDonnees(TDbXMLReader& l) const {
    l.AjouterAssociation("ELEVES", gaTable, TArticleDbSconetBEEEleveEleve::Classe());
    l.AjouterAssociation("OPTIONS", gaTable, TArticleDbSconetBEEEleveOption::Classe());
    l.AjouterAssociation("STRUCTURES", gaTable, TArticleDbSconetBEEEleveStructuresEleve::Classe());
    l.AjouterAssociation("BOURSES", gaTable, TArticleDbSconetBEEEleveBourse::Classe());
    // ADRESSES also occurs in the file of the RESPONSABLES, where it leads to another class: what
    // an element name means depends on the file kind.
    l.AjouterAssociation("ADRESSES", gaTable, TArticleDbSconetBEEEleveAdresse::Classe());
}
TFichierXMLSconetResponsable::TFichierXMLSconetResponsable()
    : TFichierXMLSconet("BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true) {}
// The only kind built with ChercherAdresses true, so its header scan goes on past DATE_EXPORT
// until an address with text is met or the file ends.
void TFichierXMLSconetResponsable::DefinirDonnees(TDbXMLReader& l) const {
    l.AjouterAssociation("PERSONNES", gaTable, TArticleDbSconetBEERespPersonne::Classe());
    l.AjouterAssociation("RESPONSABLES", gaTable, TArticleDbSconetBEERespResponsableEleve::Classe());
    l.AjouterAssociation("ADRESSES", gaTable, TArticleDbSconetBEERespAdresse::Classe());
}
TFichierXMLSconetEtablissement::TFichierXMLSconetEtablissement()
    : TFichierXMLSconet("BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false) {}
// Like the geography, this kind is not compared by establishment, so neither Terminer nor
// FinElementRacine requires anything of its parameters.
void TFichierXMLSconetEtablissement::DefinirDonnees(TDbXMLReader& l) const {
    l.AjouterAssociation("ACADEMIES", gaTable, TArticleDbSconetBEEEtabmtAcademie::Classe());
    l.AjouterAssociation("ETABLISSEMENTS", gaTable, TArticleDbSconetBEEEtabmtEtablissement::Classe());
}
TFichierXMLSconetStructures::TFichierXMLSconetStructures()
    : TFichierXMLSconet("BEE_STRUCTURES", "BEE_Structure.xsd", true, false) {}
void TFichierXMLSconetStructures::DefinirDonnees(TDbXMLReader& l) const {
    l.AjouterAssociation("DIVISIONS", gaTable, TArticleDbSconetBEEStructDivision::Classe());
    l.AjouterAssociation("MEFS_APPARTENANCE", gaTable, TArticleDbSconetBEEStructMEFAppartenace::Classe());
    l.AjouterAssociation("GROUPES", gaTable, TArticleDbSconetBEEStructGroupe::Classe());
    l.AjouterAssociation("DIVISIONS_APPARTENANCE", gaTable, TArticleDbSconetBEEStructDivisionsAppartenance::Classe());
}

// ---- the parameters block

void TArticleDbSconetBEEParametres::DefinirChamps(TDbXMLReader& l) const {
    // Entry 1 stays empty: the root's name reaches it through AffecterRacine.
    l.DefinirNombreChamps(6);
    l.DefinirChamp(kParametresUAJ, "UAJ");
    l.DefinirChamp(kParametresAnneeScolaire, "ANNEE_SCOLAIRE");
    l.DefinirChamp(kParametresDateExport, "DATE_EXPORT");
    l.DefinirChamp(kParametresHorodatage, "HORODATAGE");
}

// Turns the block's texts into column values. The root column is not accepted here, since
// AffecterRacine fills it.
TErreurStatut* TArticleDbSconetBEEParametres::Convertir(int32_t colonne, const std::string& texte) {
    switch (colonne) {
    case kParametresUAJ: SetString(colonne, texte); break;
    case kParametresDateExport:
        // The flag records that some text was there, whatever date it gives. An unreadable date
        // converts to 0, so the stored value alone could not tell it from a missing one.
        if (auto* base = dynamic_cast<TBaseDbXMLSconet*>(BaseXML); base && !RognerSconet(texte).empty())
            base->DateExportLue = true;
        // The export date is then stored like the other two dates.
        [[fallthrough]];
    case kParametresAnneeScolaire:
    case kParametresHorodatage: SetDateTime(colonne, TConversionBaseDbXML::ConvertirDate(texte)); break;
    default: return ChampInconnu();
    }
    return nullptr;
}

// Opens the block for a new file. The root's name is kept in the article because Terminer and
// VerifierAvantTransfert use it to find the file kind again.
void TArticleDbSconetBEEParametres::AffecterRacine(const std::string& racine) {
    SetString(kNoeudRacineParam, racine);
    if (auto* base = dynamic_cast<TBaseDbXMLSconet*>(BaseXML)) {
        base->ParametresLus = true;
        // Without this reset, the date read in an earlier file would count for a file that has
        // none. It must happen before the block's own DATE_EXPORT is converted, or it would erase
        // what that sets.
        base->DateExportLue = false;
    }
}

TErreurStatut* TArticleDbSconetBEEParametres::Terminer() {
    // A file compared by establishment without its code or date would pass the check on an empty key.
    auto* f = BaseXML ? dynamic_cast<TFichierXMLSconet*>(BaseXML->FichierDeRacine(GetString(kNoeudRacineParam))) : nullptr;
    // A root that matches no kind, or a kind that is not compared by establishment, has no
    // required parameters.
    if (!f || !f->ParEtablissement) return nullptr;
    // The code is trimmed for the test, so one made of blanks is refused like an absent one.
    if (RognerSconet(GetString(kParametresUAJ)).empty())
        BaseXML->RefuserLecture(FormaterTexte(TraduireCle("XmlRefusElementManquantDans_SS"), {"UAJ", "PARAMETRES"}));
    // The date is judged by the flag Convertir raised and not by the stored value, so a text that
    // converts to 0 still counts as present.
    auto* base = dynamic_cast<TBaseDbXMLSconet*>(BaseXML);
    if (base && !base->DateExportLue)
        BaseXML->RefuserLecture(FormaterTexte(TraduireCle("XmlRefusElementManquantDans_SS"), {"DATE_EXPORT", "PARAMETRES"}));
    return nullptr;
}

// ---- the import base

TBaseDbXMLSconet::TBaseDbXMLSconet() = default;

TBaseDbXMLSconet::~TBaseDbXMLSconet() = default;

// Hands over one factory per file kind; each call of a factory makes a new object, owned by
// whoever receives it.
void TBaseDbXMLSconet::DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& c) {
    c.push_back([] { return std::make_unique<TFichierXMLSconetGeographie>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetEtablissement>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetCommun>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetNomenclature>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetStructures>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetEleve>(); });
    c.push_back([] { return std::make_unique<TFichierXMLSconetResponsable>(); });
}

void TBaseDbXMLSconet::DefinirTables(std::vector<TDefinitionTable>& definitions) {
    // All the staging classes share TTableDbXMLSconet, so Transferer's walk and its handling of
    // statuses apply to each of them.
    for (ClasseRef c : ClassesSconet()) definitions.push_back({&TTableDbXML::Creer<TTableDbXMLSconet>, c});
}

// The last folder used is remembered under a session key; EcrireDossier must use the same one, or
// the choice would not be found again.
void TBaseDbXMLSconet::LireDossier(std::string& dossier) { dossier = LireParametreSession("Import Sconet"); }

void TBaseDbXMLSconet::EcrireDossier(const std::string& dossier) { EcrireParametreSession("Import Sconet", dossier); }

// A folder given here is handed over for good: FinLecture deletes it with all it holds, so it must
// be a private one such as ExtraireArchiveSconet makes.
void TBaseDbXMLSconet::AjouterDossierTemporaire(const std::string& dossier) { dossiers_.push_back(dossier); }

void TBaseDbXMLSconet::FinLecture() {
    // What the deletion returns is freed unread, so a folder that could not be removed does not
    // interrupt the import.
    for (const std::string& d : dossiers_)
        if (TDirectory::Existe(d)) delete TDirectory::Supprimer(d, true);
    // The emptied list makes a second call harmless, which LireFichiers relies on when it calls
    // this method again after the inherited reading.
    dossiers_.clear();
}

TErreurStatut* TBaseDbXMLSconet::LireFichiers(bool& abandon) {
    TErreurStatut* statut = TBaseDbXML::LireFichiers(abandon);
    // A missing file or an abandon leaves the inherited reading before its end: nothing extracted stays.
    FinLecture();
    // A reading abandoned between a PARAMETRES block and the end of its root leaves the flag
    // raised, and the first file of the next reading would pass as having its block.
    ParametresLus = false;
    return statut;
}

// Refuses a file compared by establishment whose root closes without a PARAMETRES block having
// been met. Terminer cannot see this case, as it belongs to the article of that very block.
void TBaseDbXMLSconet::FinElementRacine(const std::string& racine) {
    const bool lus = ParametresLus;
    // The flag is consumed before any test, whatever the kind of file, so the next one starts from
    // false. If a first file has its block and a second has none, the second is refused.
    ParametresLus = false;
    auto* f = dynamic_cast<TFichierXMLSconet*>(FichierDeRacine(racine));
    if (f && f->ParEtablissement && !lus)
        RefuserLecture(FormaterTexte(TraduireCle("XmlRefusElementManquant_S"), {"PARAMETRES"}));
}

// Makes sure that the files come from one establishment: the first code met is the reference, and
// the others must equal it. With codes A, A and B, the third gives the error and UAJ keeps its
// former value. The inherited check comes first and its status is returned as it is.
TErreurStatut* TBaseDbXMLSconet::VerifierAvantTransfert() {
    if (TErreurStatut* s = TBaseDbXML::VerifierAvantTransfert()) return s;
    TTable* t = TableDeClasse(TArticleDbSconetBEEParametres::Classe());
    std::string reference;
    bool premier = true;
    if (t) {
        // Positions start at 1 and the loop has no bound of its own: it ends when the table
        // answers kIndiceArticleNul.
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = t->NumeroEnPosition(p, 0);
            if (n == kIndiceArticleNul) break;
            TArticle* a = t->ArticleDeNumero(n, true);
            if (!a) continue;
            const std::string racine = a->GetString(TArticleDbSconetBEEParametres::kNoeudRacineParam);
            const std::string uaj = a->GetString(TArticleDbSconetBEEParametres::kParametresUAJ);
            // The article is given back as soon as both texts are copied, before the branches that
            // leave this pass, so none of them keeps hold of it.
            a->Relacher();
            auto* f = dynamic_cast<TFichierXMLSconet*>(FichierDeRacine(racine));
            // The geography and the list of establishments are not tied to one school, so their
            // codes are neither compared nor taken as the reference.
            if (!f || !f->ParEtablissement) continue;
            if (premier) {
                reference = uaj;
                // A flag marks the first code, because an empty reference could not be told from
                // one not yet taken.
                premier = false;
            } else if (uaj != reference) {
                return new TErreurStatut(TraduireCle("SconetEtablissementsDifferents"), TErreurStatut::kErreur);
            }
        }
    }
    // Stays empty when no file compared by establishment was read.
    UAJ = reference;
    return nullptr;
}

// Reads a file's root, code, date and presence of addresses without loading it. The result is
// false only when no reader could be obtained: a file that fails to parse still gives true, with
// whatever was found before the failure, so the caller must look at infos.Racine.
bool TBaseDbXMLSconet::TrouverInfos(const std::string& nomFichier, const std::vector<TFichierXML*>& fichiers,
                                    SaxReader* lecteur, std::string& texteErreur, TInfosFichierSconet& infos) {
    // Holds a reader made for this call and frees it on return; a reader passed in by the caller
    // stays the caller's.
    std::unique_ptr<SaxReader> propre;
    if (!lecteur) {
        TUtilitairesSAX::ObtenirLecteur(TUtilitairesSAX::kVendeur, texteErreur, propre);
        if (!propre) return false;
        lecteur = propre.get();
    }
    TGestionnaireErreurSax erreurs;
    TTrouveInfosSconet trouve;
    // Must be set before the parse: the first element met looks through this list without testing
    // the pointer.
    trouve.Fichiers = &fichiers;
    lecteur->SetErrorHandler(&erreurs);
    lecteur->SetContentHandler(&trouve);
    try {
        lecteur->Parse(nomFichier);
    } catch (const std::exception&) {
        // What was found before stays.
    }
    // Both handlers are locals of this function, while a reader passed in lives on. Left in place,
    // they would be dangling pointers at its next parse.
    lecteur->SetErrorHandler(nullptr);
    lecteur->SetContentHandler(nullptr);
    infos.Racine = trouve.Racine;
    infos.UAJ = trouve.UAJ;
    infos.DateExport = trouve.DateExport;
    infos.AvecAdresses = trouve.AdressesTrouvees;
    return true;
}

// Registers the module's properties once; later calls return at once. The flag is raised before
// the work, so a call made in the course of it does nothing.
void InitialiserBaseDbXMLSconet() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    InitialiserBaseDbXML();
    // The parameters class is registered from its own table and skipped in the loop below. It does
    // not derive from TArticleDbXMLSconetDecrit, and EnregistrerArticleSconet casts to that class
    // without a check.
    EnregistrerProprietesPubliees(TArticleDbSconetBEEParametres::Classe(), kProprietesParametresSconet);
    for (ClasseRef c : ClassesSconet())
        if (c != TArticleDbSconetBEEParametres::Classe()) EnregistrerArticleSconet(c);
}

} // namespace tvl
