// The transfer of the pupils file into a school base open on disk: small files written per case,
// read into the import base and transferred table by table (pupils, previous year, options,
// structures), the screens answered by the test. Pupils are checked as readable lines.
#include "imports/eleves/TransfertElevesSconet.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <map>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "platform/windows/CodePages.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

// Names go into the base and into its lookups as CP1252, while the literals here are UTF-8. Text
// that has no CP1252 form is returned unchanged, so a wrong character shows up later in a
// comparison rather than here.
std::string Te1252(const std::string& utf8) { return win::Utf8ToCp1252(utf8).value_or(utf8); }

// Day, month and year are padded with zeros, the form used both in the files' date elements and in
// the expected lines: 1 September 2026 gives "01/09/2026". Ten characters and the terminator fit
// in the buffer of 16.
std::string TeDate(TDateTime d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", j, m, a);
    return s;
}

// The root name serves as both opening and closing tag, so it must be a bare element name. The
// data is inserted as it stands, and the parameters are the same whichever file is built.
std::string TeFichier(const std::string& racine, const std::string& donnees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine +
           "><PARAMETRES><UAJ>0990001X</UAJ><ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE><DATE_EXPORT>03/09/2026</DATE_EXPORT>"
           "</PARAMETRES><DONNEES>" +
           donnees + "</DONNEES></" + racine + ">\n";
}

// BirthPlaceLabelsByDepartment depends on these codes and labels, so a change here must be carried
// over to its expected map. The Val-de-Marne commune has a name of 29 characters on purpose: with
// " (94)" after it, the label exceeds 30 characters.
const std::string kTeGeographie =
    "<PAYS_NATIONALITES>"
    "<PAYS_NATIONALITE CODE_PAYS=\"100\" LIBELLE_COURT=\"FRANCE\" LIBELLE_LONG=\"France\"/>"
    "<PAYS_NATIONALITE CODE_PAYS=\"132\" LIBELLE_COURT=\"ROYAUME-UNI\" LIBELLE_LONG=\"Royaume-Uni\"/>"
    "</PAYS_NATIONALITES><DEPARTEMENTS>"
    "<DEPARTEMENT CODE_DEPARTEMENT_INSEE=\"075\" LIBELLE_LONG=\"Paris\"/>"
    "<DEPARTEMENT CODE_DEPARTEMENT_INSEE=\"971\" LIBELLE_LONG=\"Guadeloupe\"/>"
    "<DEPARTEMENT CODE_DEPARTEMENT_INSEE=\"999\" LIBELLE_LONG=\"Etranger\"/>"
    "<DEPARTEMENT CODE_DEPARTEMENT_INSEE=\"094\" LIBELLE_LONG=\"Val-de-Marne\"/>"
    "<DEPARTEMENT CODE_DEPARTEMENT_INSEE=\"099\" LIBELLE_LONG=\"Essai\"/>"
    "</DEPARTEMENTS><COMMUNES>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"75056\" CODE_DEPARTEMENT_INSEE=\"075\" LIBELLE_LONG=\"Paris\"/>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"97101\" CODE_DEPARTEMENT_INSEE=\"971\" LIBELLE_LONG=\"Les Abymes\"/>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"99132\" CODE_DEPARTEMENT_INSEE=\"999\" LIBELLE_LONG=\"Londres\"/>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"94001\" CODE_DEPARTEMENT_INSEE=\"094\""
    " LIBELLE_LONG=\"Saint-Barthelemy-de-la-Vallee\"/>"
    "<COMMUNE CODE_COMMUNE_INSEE=\"99001\" CODE_DEPARTEMENT_INSEE=\"099\" LIBELLE_LONG=\"Essai\"/>"
    "</COMMUNES>";

// Options name a subject by CODE_MATIERE, and the tests then expect its LIBELLE_COURT in the base:
// 030201 must come out as "ANGLAIS LV1". The formation and the regime are referred to by the test
// that imports the same files twice.
const std::string kTeNomenclatures =
    "<MEFS><MEF CODE_MEF=\"10110001110\"><FORMATION>5EME</FORMATION><LIBELLE_EDITION>5EME</LIBELLE_EDITION></MEF></MEFS>"
    "<MATIERES>"
    "<MATIERE CODE_MATIERE=\"030201\" CODE_GESTION=\"AGL1\" LIBELLE_COURT=\"ANGLAIS LV1\"/>"
    "<MATIERE CODE_MATIERE=\"030602\" CODE_GESTION=\"ESP2\" LIBELLE_COURT=\"ESPAGNOL LV2\"/>"
    "<MATIERE CODE_MATIERE=\"020100\" CODE_GESTION=\"LCALA\" LIBELLE_COURT=\"LATIN\"/>"
    "</MATIERES>"
    "<REGIMES><REGIME CODE_REGIME=\"2\" LIBELLE_COURT=\"DP DAN\" LIBELLE_LONG=\"DEMI-PENSIONNAIRE\"/></REGIMES>";

// SetUp creates 5A, 5B, 5LAT and 5ESP in the base, but neither 5Z nor 5ALL. 5ALL is therefore
// known to the file and not to the base, which gives another refusal than 6ZG, a group that this
// list does not hold either.
const std::string kTeStructures =
    "<DIVISIONS><DIVISION CODE_STRUCTURE=\"5A\"/><DIVISION CODE_STRUCTURE=\"5B\"/><DIVISION CODE_STRUCTURE=\"5Z\"/></DIVISIONS>"
    "<GROUPES><GROUPE CODE_STRUCTURE=\"5LAT\"/><GROUPE CODE_STRUCTURE=\"5ESP\"/><GROUPE CODE_STRUCTURE=\"5ALL\"/></GROUPES>";

// The pupil of the double import comes from this school: its CODE_RNE is the one in that pupil's
// SCOLARITE_AN_DERNIER. The commune code refers to the "Essai" commune of kTeGeographie, so the
// two constants must stay in step.
const std::string kTeEtablissements =
    "<ACADEMIES><ACADEMIE CODE_ACADEMIE=\"99\"><ETABLISSEMENTS>"
    "<ETABLISSEMENT CODE_RNE=\"0990009K\" SIGLE=\"EEPU\" DENOM_PRINC=\"ECOLE\" DENOM_COMPL=\"DES TILLEULS\""
    " CODE_COMMUNE_INSEE=\"99001\"/>"
    "</ETABLISSEMENTS></ACADEMIE></ACADEMIES>";

// One pupil of the file: its identifier, identity and the rest as elements.
struct TeEleve {
    // These strings are pasted into the XML without escaping, so a name must not hold "<" or "&",
    // and Reste must already be well-formed elements. Id is what the options and structures refer
    // to through ELEVE_ID, and Naissance is written as dd/mm/yyyy.
    std::string Id, Nom, Prenom, Naissance, Reste;
    std::string Xml() const {
        return "<ELEVE ELEVE_ID=\"" + Id + "\"><NOM>" + Nom + "</NOM><PRENOM>" + Prenom + "</PRENOM><DATE_NAISS>" + Naissance +
               "</DATE_NAISS>" + Reste + "</ELEVE>";
    }
};

// The import base of the transfer with the transfer classes in place, the folder not remembered.
class TBaseTransfertElevesEssai : public TBaseDbXMLSconetTVL {
public:
    // The tables are created from this constructor and not from a base one: during a base class's
    // constructor a virtual call would not reach the AdapterDefinition below, and the transfer
    // classes would not be put in place.
    TBaseTransfertElevesEssai() {
        InitialiserBaseDbXMLSconet();
        InitialiserTransfertElevesSconet();
        CreerFichiersEtTables();
        // No file starts out selected; Importer selects one by one those it has just written and
        // given a path.
        for (auto& f : Fichiers) f->Selectionne = false;
    }
    // The base class adapts the definition first, and the substitution is then looked up by the
    // article class that results. A substitution without its own CreerTable changes the article
    // only and leaves the existing table factory in place.
    void AdapterDefinition(TDefinitionTable& d) override {
        TBaseDbXMLSconetTVL::AdapterDefinition(d);
        if (const SubstitutionSconet* s = SubstitutionSconetDe(d.ClasseArticle)) {
            d.ClasseArticle = s->Article;
            if (s->CreerTable) d.CreerTable = s->CreerTable;
        }
    }
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
};

// Importer does the main work for the tests: it writes the files, reads them into an import base
// and transfers the tables, while the hooks set in SetUp stand for the user and note what the
// screens would have shown. The tests then compare the base itself, the returned report and those
// notes. GoogleTest builds a new fixture for each test, so nothing noted in one test reaches
// another.
class TransfertElevesSconetEssai : public SconetBaseOuverte {
protected:
    // The hooks that SetUp puts into this global object capture the fixture, so they must not be
    // called once the fixture is gone.
    essai::GardeCrochet<EcransPourImportSconet> ecrans_{EcransImportSconet};
    // A folder apart from dossierBase_, so the XML files written by Ecrire do not count among the
    // base's files that FichiersBase reads.
    QTemporaryDir fichiers_;
    // First day of the school year, known once SetUp has written the calendar. The tests state
    // many of their dates as a number of days from it.
    double premier_ = 0;
    // Record numbers by name, filled in SetUp. Reading an unknown name with [] adds it with 0, the
    // value NouvelEleve passes for a pupil without a class, so a misspelt class name would not
    // stop the test by itself.
    std::map<std::string, uint32_t> classes_, groupes_;
    // Counts the rows walked in the correspondence screen, accepted or refused. It is not reset
    // between imports, so a test that imports several times would read a total.
    int propositionsVues_ = 0;
    // the rows of the correspondence screen to refuse, by the import's name
    std::vector<std::string> refuser_;
    // One line per class or group change shown, such as "classe Classe 5A > Classe 5B 01/09/2026
    // 02/09/2026": the last day in the old one, then the first in the new. Imports append to it,
    // so a test that compares it after several imports must clear it before each.
    std::vector<std::string> changementsVus_;

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        // The year is fixed so that expected dates do not move with the day of the run: 1
        // September 2026 plus 364 days is 31 August 2027. The calendar has to be written before
        // premier_ is read, and the assertion checks that the relations start on that same day.
        CalendrierBase calendrier = LireCalendrier();
        calendrier.PremierJour = EncoderDate(2026, 9, 1);
        calendrier.DernierJour = calendrier.PremierJour + 364;
        EcrireCalendrier(calendrier);
        premier_ = PremiereDateAnneeRelations();
        ASSERT_EQ(premier_, EncoderDate(2026, 9, 1));
        // The number is read straight after the creation, while the new record is still the
        // current one; another creation in between would put the wrong number under the name.
        for (const char* nom : {"5A", "5B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes_[nom] = NumeroCourant(UniteClasses());
        }
        for (const char* nom : {"5LAT", "5ESP"}) {
            ASSERT_TRUE(GroupesCreer(nom));
            groupes_[nom] = NumeroCourant(UniteGroupes());
        }
        // Accepts without touching the list, because Importer has already set the path and the
        // selection of its files.
        EcransImportSconet.ChoisirFichiers = [](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&,
                                                const std::string&, bool&) { return true; };
        // Plays the user at the correspondence screen. Refusals are marked in the rows first,
        // since AppliquerCorrespondancesEleves acts on the marks, and the reports are collected
        // after it. A row that is not named in refuser_ keeps the answer it came with. The name is
        // compared as stored, without conversion, so an accented name in refuser_ would have to go
        // through Te1252.
        EcransImportSconet.MettreEnCorrespondanceEleves = [this](ModeCorrespondanceEleves mode) {
            for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok; ok = StockageAllerAuSuivant(CorrespondancesEleves, 0)) {
                auto& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
                ++propositionsVues_;
                if (std::find(refuser_.begin(), refuser_.end(), l.Nom.Texte()) != refuser_.end()) {
                    l.Accepte = 0;
                    StockageModifierRecord(CorrespondancesEleves);
                }
            }
            BilanCorrespondanceEleves b;
            b.Resultat = 1;
            b.Issues = AppliquerCorrespondancesEleves(mode);
            b.Signalements = SignalementsCorrespondancesEleves();
            return b;
        };
        // Notes the changes offered and applies none itself. That is why tests still find a pupil
        // in the old class after an import that proposes a new one.
        EcransImportSconet.ConfirmerChangementsClasses = [this](bool, int, bool, std::vector<ChangementNonApplique>*) {
            for (bool ok = StockageAllerAuPremier(ChangementsClasses, kIndexChangementsAffichage); ok;
                 ok = StockageAllerAuSuivant(ChangementsClasses, kIndexChangementsAffichage)) {
                const auto& l = EnregistrementCourant<LigneChangementClasse>(ChangementsClasses);
                // Heading rows carry no change of their own and would upset the expected number of
                // lines.
                if (l.EstEntete) continue;
                changementsVus_.push_back(std::string(l.EstClasse ? "classe " : "groupe ") + TexteSortieChangement(l) + " > " +
                                          TexteEntreeChangement(l, 0) + " " + TeDate(l.DateSortie) + " " +
                                          TeDate(l.DateEntree));
            }
            return 2;
        };
    }
    // The working tables of the import are released first, while the base is still open; the
    // parent's TearDown then closes it and resets its state.
    void TearDown() override {
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
        LibererChangementsClasses();
        SconetBaseOuverte::TearDown();
    }

    // Binary mode keeps "\n" from becoming "\r\n" on Windows, so the file holds exactly the given
    // bytes. The stream is a temporary: it is flushed and closed at the end of its statement,
    // before the path is handed to a reader.
    std::string Ecrire(const std::string& nom, const std::string& texte) {
        const std::string chemin = fichiers_.filePath(QString::fromStdString(nom)).toStdString();
        std::ofstream(chemin, std::ios::binary) << texte;
        return chemin;
    }

    // The pupils, their options and structures read and transferred; the import base's report kept.
    TBilanImport Importer(const std::vector<TeEleve>& eleves, const std::string& suite = {}, bool mettreAJour = true,
                                bool nouveaux = true) {
        CreerCorrespondancesEleves();
        // The correspondence table is created at each import, but an existing table of changes is
        // kept, rows included. A test that wants a fresh one for its next import must call
        // LibererChangementsClasses in between.
        if (!ChangementsClassesExistent()) CreerChangementsClasses();
        TBaseTransfertElevesEssai base;
        base.MettreAJourEleves = mettreAJour;
        base.ImporterNouveauxEleves = nouveaux;
        std::string xml = "<ELEVES>";
        for (const TeEleve& e : eleves) xml += e.Xml();
        // suite follows the closing tag of ELEVES, so the options and structures become its
        // siblings inside the DONNEES element of BEE_ELEVES.
        xml += "</ELEVES>" + suite;
        const std::pair<const char*, std::string> fichiers[] = {
            {"BEE_GEOGRAPHIQUE", kTeGeographie}, {"BEE_NOMENCLATURES", kTeNomenclatures},
            {"BEE_STRUCTURES", kTeStructures},   {"BEE_ETABLISSEMENTS", kTeEtablissements},
            {"BEE_ELEVES", xml}};
        for (const auto& [racine, donnees] : fichiers) {
            TFichierXML* f = base.FichierDeRacine(racine);
            // EXPECT and not ASSERT, because the fatal macros need a function that returns void.
            // The test below therefore has to skip a null pointer itself.
            EXPECT_NE(f, nullptr) << racine;
            if (!f) continue;
            f->Chemin = Ecrire(std::string(racine) + ".xml", TeFichier(racine, donnees));
            f->Selectionne = true;
        }
        bool abandon = false;
        // The caller owns the returned status, and null means that the reading succeeded. Its
        // message is CP1252 and is converted to be readable in the test output.
        std::unique_ptr<TErreurStatut> lecture(base.LireFichiers(abandon));
        EXPECT_EQ(lecture, nullptr) << (lecture ? win::Cp1252ToUtf8(lecture->GetMessage()) : "");
        // The order matters: the pupils are found, proposed or created first, and the previous
        // year, options and structures then need to know which base pupil an ELEVE_ID stands for.
        for (ClasseRef c : {TArticleDbSconetBEEEleveEleve::Classe(), TArticleDbSconetBEEEleveScolariteAnDernier::Classe(),
                            TArticleDbSconetBEEEleveOptionEleve::Classe(), TArticleDbSconetBEEEleveStructures::Classe()}) {
            auto* t = dynamic_cast<TTableDbXMLSconet*>(base.TableDeClasse(c));
            EXPECT_NE(t, nullptr) << c->nom;
            if (!t) continue;
            // A status from AvantTransfert is passed to the import base, and the transfer still
            // goes ahead. The one Transferer returns is only freed, which is also correct for
            // null; the tests look at refusals through the report.
            if (TErreurStatut* s = t->AvantTransfert(base)) base.SignalerEtLiberer(s);
            delete t->Transferer(base);
        }
        // The import base ends with this call, so what the tests need is copied out of it. sortis_
        // holds the list of the last import only.
        sortis_ = base.ElevesSortisSansClasse;
        return base.Bilan;
    }
    std::vector<uint32_t> sortis_;

    uint32_t NouvelEleve(const std::string& nom, const std::string& prenom, double naissance, const std::string& classe,
                         const std::function<void(Eleve&)>& changer = {}) {
        // An empty class name gives class 0, a pupil without a class. The names are converted
        // here, so callers write them in UTF-8. The birth date must be a whole day to match one
        // read from a file.
        EXPECT_TRUE(CreerEleve(Te1252(nom), Te1252(prenom), classe.empty() ? 0 : classes_[classe], naissance))
            << nom;
        const uint32_t n = NumeroCourant(UniteEleves());
        if (changer) {
            // changer works on a copy, and nothing reaches the base until ModifierEleve writes
            // that copy back.
            Eleve e = EleveCourant();
            changer(e);
            EXPECT_TRUE(ModifierEleve(e, false)) << nom;
        }
        return n;
    }

    // The pupils of the base, one line each, in name order.
    static std::string Ligne(const Eleve& e) {
        // Only what is filled in gets a mark, so a missing mark is a check too: "DUPOND Jean
        // ine=111111111AA" also says that the pupil is neither repeating nor a former one, and has
        // no mobile. A new field added here would change the expected lines of the tests that fill
        // it.
        std::string l = e.Nom.Texte() + " " + e.Prenom.Texte();
        if (!e.Prenom2.Texte().empty()) l += " p2=" + e.Prenom2.Texte();
        if (!e.NumeroNational.Texte().empty()) l += " ine=" + e.NumeroNational.Texte();
        if (e.AnneeCourante.Redoublant) l += " redoublant";
        if (e.Historique) l += " ancien";
        if (e.DateSortie != 0) l += " sortie=" + TeDate(e.DateSortie);
        if (!e.Portable.Texte().empty()) l += " portable=" + e.Portable.Texte();
        if (e.SmsAutorise) l += " sms";
        return win::Cp1252ToUtf8(l);
    }
    std::string LigneDe(uint32_t eleve) {
        std::string l;
        SurEnregistrement(UniteEleves(), eleve, [&] { l = Ligne(EleveCourant()); });
        return l;
    }
    std::vector<std::string> Eleves() {
        std::vector<std::string> lignes;
        ParcourirIndex(UniteEleves(), 0, [&] {
            // A first record without a name is not a pupil to list. The callback answers false to
            // go on to the next record.
            if (NumeroCourant(UniteEleves()) > 1 || !EleveCourant().Nom.Texte().empty()) lignes.push_back(Ligne(EleveCourant()));
            return false;
        });
        // Sorted by UTF-8 bytes, so the result does not depend on the order of the index. Expected
        // lists must follow the same order, where an accented capital comes after the plain
        // letters: "LEFÈVRE" would come after "LEFZ".
        std::sort(lignes.begin(), lignes.end());
        return lignes;
    }
    // The comparison is exact in case and accents, and the walk stops at the first match. Returns
    // 0 if nobody has that name. Of two pupils with the same name only one can be reached, so a
    // test with homonyms has to tell them apart by number.
    uint32_t EleveNomme(const std::string& nom, const std::string& prenom) {
        uint32_t trouve = 0;
        ParcourirIndex(UniteEleves(), 0, [&] {
            if (win::Cp1252ToUtf8(EleveCourant().Nom.Texte()) == nom && win::Cp1252ToUtf8(EleveCourant().Prenom.Texte()) == prenom)
                trouve = NumeroCourant(UniteEleves());
            return trouve != 0;
        });
        return trouve;
    }
    // Looks over the whole school year and not at one day, so a pupil who enters on day 20 still
    // shows a class. LireClasseEleveALaDate is used where the day counts.
    std::string ClasseDe(uint32_t eleve) {
        std::string t;
        LireNomClasseEleveEntreDates(eleve, t, premier_, premier_ + 364);
        return t;
    }
    // 12 years are 4383 days, which gives 01/09/2014. Other ages can leave a part of a day, as 13
    // does with 4748.25; going through the text removes it, and tests convert that text back to
    // get the same whole day in the base as in the file.
    std::string Naissance(int ans = 12) const { return TeDate(premier_ - 365.25 * ans); }
};

// ---- matching

TEST_F(TransfertElevesSconetEssai, PupilsAreFoundByNumberThenIdentityOrProposedOrCreated) {
    const std::string n = Naissance();
    // Taken from the very text the file will carry, because the birth date is compared exactly.
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    NouvelEleve("DUPONT", "Jean", dn, "5A", [](Eleve& e) { e.NumeroNational.Affecter("111111111AA"); });
    NouvelEleve("LEFEVRE", "Zoé", dn, "5A");
    NouvelEleve("Martin", "Léo", dn, "5A");
    NouvelEleve("BERNARD", "Marie Anne", dn, "5A");
    // Thirty days apart with the same class: the file's structures put pupil 5 in 5A, which makes
    // this a proposal. GIRARD below is in 5B while the file says 5A, so the file's pupil is taken
    // for someone else.
    NouvelEleve("ROUX", "Paul", dn - 30, "5A");
    NouvelEleve("GIRARD", "Luc", dn, "5B");

    const TBilanImport bilan = Importer({
        // same national number, another name: found, renamed
        {"1", "DUPOND", "Jean", n, "<ID_NATIONAL>111111111AA</ID_NATIONAL>"},
        // accents only: found
        {"2", "LEFÈVRE", "Zoé", n, ""},
        // case only: proposed (a creation would collide with the base pupil's identity)
        {"3", "MARTIN", "Léo", n, ""},
        // the first name became two words: the second first name already in it is cleared
        {"4", "BERNARD", "Marie Anne", n, "<PRENOM2>Anne</PRENOM2>"},
        // same name and first name in the same class, another birth date, no national number: proposed
        {"5", "ROUX", "Paul", n, ""},
        // the same in another class: created
        {"6", "GIRARD", "Luc", Naissance(13), ""},
        // new
        {"7", "PETIT", "Noé", n, ""},
    }, "<STRUCTURES>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"5\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"6\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "</STRUCTURES>");

    // The two are MARTIN, who differs by case, and ROUX, who differs by birth date. refuser_ is
    // empty, so both are accepted, and the base pupil takes the file's spelling: "Martin" becomes
    // "MARTIN".
    EXPECT_EQ(propositionsVues_, 2);
    EXPECT_EQ(bilan.PropositionsAcceptees, 2);
    const std::vector<std::string> attendus = {
        "BERNARD Marie Anne",
        "DUPOND Jean ine=111111111AA",
        "GIRARD Luc",
        "GIRARD Luc",
        "LEFÈVRE Zoé",
        "MARTIN Léo",
        "PETIT Noé",
        "ROUX Paul",
    };
    EXPECT_EQ(Eleves(), attendus);
    // The second GIRARD and PETIT. With the six pupils of the base that makes the eight lines
    // expected above.
    EXPECT_EQ(bilan.ElevesCrees.size(), 2u);
    // The message is evaluated only when the check fails, thus only when there is a first refusal
    // to show.
    EXPECT_TRUE(bilan.Rejets.empty()) << bilan.Rejets.front().Texte;
}

// The name comparison after the name search: accents ignored, case kept; the first name against
// the normalised and the stored one; the birth date exact.
TEST_F(TransfertElevesSconetEssai, TrouverEleveExistantCases) {
    const double dn = premier_ - 4000;
    const uint32_t lefevre = NouvelEleve("LEFEVRE", "Zoé", dn, "5A");
    const uint32_t dupont = NouvelEleve("DUPONT", "Jean", dn, "5A", [](Eleve& e) { e.NumeroNational.Affecter("111111111AA"); });
    const uint32_t bernard = NouvelEleve("BERNARD", "Marie Anne", dn, "5A");
    struct {
        const char *ine, *nom, *prenom;
        double naissance;
        uint32_t attendu;
    } cas[] = {
        {"111111111AA", "AUTRE", "Nom", dn + 99, dupont}, // the number whatever the rest
        {"", "LEFÈVRE", "Zoé", dn, lefevre},
        {"", "LEFEVRE", "Zoe", dn, lefevre},
        {"", "LEFEVRE", " zoé ", dn, lefevre},
        {"", "Lefevre", "Zoé", dn, 0}, // case kept on the name
        {"", "LEFEVRE", "Zoé", dn + 1, 0},
        {"", "LEFEVRE", "Léa", dn, 0},
        {"", "BERNARD", "Marie Anne", dn, bernard},
        {"999999999ZZ", "BERNARD", "Marie Anne", dn, bernard}, // an unknown number falls back on identity
    };
    for (const auto& c : cas) {
        // When a pupil is found it is left as the current record, which is how the number can be
        // read. After a failure the current record means nothing here, hence the 0.
        const bool trouve = TrouverEleveExistant(c.ine, Te1252(c.nom), Te1252(c.prenom), c.naissance);
        EXPECT_EQ(trouve ? NumeroCourant(UniteEleves()) : 0u, c.attendu) << c.nom << " " << c.prenom;
    }
}

TEST_F(TransfertElevesSconetEssai, GarderChiffresKeepsDigitsOnly) {
    EXPECT_EQ(GarderChiffres("06 12-34.56 78"), "0612345678");
    // The plus sign is dropped like any other separator and no prefix is rewritten: the digits 3,
    // 3, 0 and 6 stay in their order.
    EXPECT_EQ(GarderChiffres("+33 (0)6"), "3306");
    EXPECT_EQ(GarderChiffres(""), "");
}

// ---- fields

TEST_F(TransfertElevesSconetEssai, RepeatingMobileAndSMSAsTheFileGivesThem) {
    const std::string n = Naissance();
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    // The base pupils start as repeating, so a missing DOUBLEMENT that was written as 0 would show
    // as a lost "redoublant". Only Passant, whose file says 0, may lose it.
    NouvelEleve("ANCIEN", "Redoublant", dn, "5A", [](Eleve& e) { e.AnneeCourante.Redoublant = 1; });
    NouvelEleve("ANCIEN", "Passant", dn, "5A", [](Eleve& e) { e.AnneeCourante.Redoublant = 1; });
    // proposed (another birth date in the same class), then accepted
    NouvelEleve("PROPOSE", "Redoublant", dn - 30, "5A", [](Eleve& e) { e.AnneeCourante.Redoublant = 1; });
    Importer({
        {"7", "PROPOSE", "Redoublant", n, ""},
        {"1", "ANCIEN", "Redoublant", n, ""},                          // absent: kept
        {"2", "ANCIEN", "Passant", n, "<DOUBLEMENT>0</DOUBLEMENT>"},   // given: written
        {"3", "ABSENT", "Nouveau", n, ""},                             // absent: not repeating
        {"4", "REDOUBLE", "Nouveau", n, "<DOUBLEMENT>1</DOUBLEMENT>"},
        {"5", "PORTABLE", "Nouveau", n, "<TEL_PORTABLE>06 12-34.56 78</TEL_PORTABLE><ACCEPTE_SMS>1</ACCEPTE_SMS>"},
        {"6", "SANSPORTABLE", "Nouveau", n, "<ACCEPTE_SMS>1</ACCEPTE_SMS>"},
    }, "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"7\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/>"
       "</STRUCTURES_ELEVE></STRUCTURES>");
    EXPECT_EQ(propositionsVues_, 1);
    // PROPOSE keeps its mark as well: acceptance of a proposal follows the same rule as a direct
    // match. SANSPORTABLE has no "sms", since the agreement to receive messages is not kept
    // without a mobile number.
    const std::vector<std::string> attendus = {
        "ABSENT Nouveau",
        "ANCIEN Passant",
        "ANCIEN Redoublant redoublant",
        "PORTABLE Nouveau portable=0612345678 sms",
        "PROPOSE Redoublant redoublant",
        "REDOUBLE Nouveau redoublant",
        "SANSPORTABLE Nouveau",
    };
    EXPECT_EQ(Eleves(), attendus);
}

TEST_F(TransfertElevesSconetEssai, BirthPlaceLabelsByDepartment) {
    const std::string n = Naissance();
    // The three codes are given together, as a complete birth place; pupil G writes its department
    // by hand because it must have no country.
    auto ne = [](const char* pays, const char* departement, const char* commune) {
        return std::string("<CODE_PAYS>") + pays + "</CODE_PAYS><CODE_DEPARTEMENT_NAISS>" + departement +
               "</CODE_DEPARTEMENT_NAISS><CODE_COMMUNE_INSEE_NAISS>" + commune + "</CODE_COMMUNE_INSEE_NAISS>";
    };
    Importer({
        {"1", "A", "Paris", n, ne("100", "075", "75056")},
        {"2", "B", "Abymes", n, ne("100", "971", "97101")},
        {"3", "C", "Londres", n, ne("132", "999", "99132")},
        {"4", "D", "Long", n, ne("100", "094", "94001")},
        {"5", "E", "Paris", n, ne("100", "075", "75056")},
        {"6", "F", "Autre", n, ne("100", "099", "99001")}, // neither found nor created
        {"7", "G", "SansPays", n, "<CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS>"},
    });
    std::map<std::string, std::string> lieux;
    ParcourirIndex(UniteEleves(), 0, [&] {
        // The dash stays when the pupil has no birth place to go to, which is what F and G must
        // show.
        std::string t = "-";
        SurEnregistrement(UniteLieux(), EleveCourant().LieuNaissance, [&] { t = LieuCourant().Libelle.Texte(); });
        if (!EleveCourant().Nom.Texte().empty()) lieux[EleveCourant().Nom.Texte()] = t;
        return false;
    });
    // The department is written without its leading zero, 075 as "(75)", while 971 keeps its three
    // digits, and a birth place abroad has none. D shows the limit of 30 characters:
    // "Saint-Barthelemy-de-la-Vallee (94)" is cut just after the space.
    const std::map<std::string, std::string> attendus = {
        {"A", "Paris (75)"}, {"B", "Les Abymes (971)"}, {"C", "Londres"}, {"D", "Saint-Barthelemy-de-la-Vallee "},
        {"E", "Paris (75)"}, {"F", "-"},  {"G", "-"},
    };
    EXPECT_EQ(lieux, attendus);
    // one place per label
    uint32_t places = 0;
    // The walk takes a plain function and a pointer, so the lambda captures nothing and reaches
    // the counter through its argument.
    LieuxParcourir([](void* n) { ++*static_cast<uint32_t*>(n); return false; }, &places);
    // Five pupils have a place, but A and E share "Paris (75)", which leaves four.
    EXPECT_EQ(places, 4u);
}

// ---- former pupils

TEST_F(TransfertElevesSconetEssai, FormerPupilsWithAndWithoutLeavingDate) {
    const std::string n = Naissance();
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    // Sixty days before the year starts, 03/07/2026: the pupil left before the current year.
    const double sortie = premier_ - 60;
    auto ancien = [&](Eleve& e) {
        e.Historique = 1;
        e.DateSortie = sortie;
    };
    // The file's leaving date decides. With one, the pupil stays a former pupil and only gains the
    // national number if updates are on. Without one the pupil becomes current again, which is a
    // change to the base pupil: with updates off it is refused, and this is the one case with a
    // refusal.
    struct {
        bool mettreAJour;
        std::string sortieFichier; // empty: none
        std::string attendu;
        bool refuse;
    } cas[] = {
        {true, TeDate(sortie), "ANCIEN Eleve ine=222222222BB ancien sortie=" + TeDate(sortie), false},
        {false, TeDate(sortie), "ANCIEN Eleve ancien sortie=" + TeDate(sortie), false}, // counted, nothing saved
        {true, "", "ANCIEN Eleve ine=222222222BB", false},                            // current again
        {false, "", "ANCIEN Eleve ancien sortie=" + TeDate(sortie), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        const uint32_t e = NouvelEleve("ANCIEN", "Eleve", dn, "", ancien);
        const TBilanImport b = Importer({{"1", "ANCIEN", "Eleve", n,
                                                "<ID_NATIONAL>222222222BB</ID_NATIONAL>" +
                                                    (c.sortieFichier.empty() ? "" : "<DATE_SORTIE>" + c.sortieFichier + "</DATE_SORTIE>")}},
                                              "", c.mettreAJour);
        EXPECT_EQ(LigneDe(e), c.attendu);
        EXPECT_EQ(b.Rejets.size(), c.refuse ? 1u : 0u);
        // SupprimerEleve takes no argument and acts on the current record, so the pupil has to be
        // reached first. Without the deletion the next case would start with two pupils of the
        // same identity.
        StockageAllerAuRecord(UniteEleves().Table(), e);
        SupprimerEleve();
    }
}

TEST_F(TransfertElevesSconetEssai, UpdatesOrNewPupilsOffRefuseWithAReason) {
    const std::string n = Naissance();
    NouvelEleve("CONNU", "Eleve", TConversionBaseDbXML::ConvertirDate(n), "5A");
    NouvelEleve("PROCHE", "Eleve", TConversionBaseDbXML::ConvertirDate(n) - 30, "5A");
    TBilanImport b = Importer({{"1", "CONNU", "Eleve", n, "<TEL_PORTABLE>0600000000</TEL_PORTABLE>"},
                                     {"2", "NOUVEAU", "Eleve", n, ""},
                                     {"3", "PROCHE", "Eleve", n, ""}},
                                    "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"3\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/>"
                                    "</STRUCTURES_ELEVE></STRUCTURES>",
                                    false, false);
    // CONNU shows no mobile although the file gives one, and PROCHE keeps the one line it had:
    // neither an update nor a creation took place.
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"CONNU Eleve", "PROCHE Eleve"}));
    // the proposal made while updates are off leaves no row for the screen
    EXPECT_EQ(propositionsVues_, 0);
    EXPECT_EQ(NombreCorrespondancesEleves(), 0u);
    // the last: PROCHE's division, whose pupil the base does not hold under the file's identity
    ASSERT_EQ(b.Rejets.size(), 4u);
    EXPECT_NE(win::Cp1252ToUtf8(b.Rejets[2].Texte).find("PROCHE Eleve (3) : rapproché d'un élève de la base mais non proposé"),
              std::string::npos);
    // Refusals come in the order of the file's pupils, each text starting with the name and the
    // ELEVE_ID in brackets. They are CP1252, hence the conversion before a search for accented
    // words.
    EXPECT_EQ(b.Rejets[0].Fichier, "BEE_ELEVES.xml");
    EXPECT_NE(win::Cp1252ToUtf8(b.Rejets[0].Texte).find("CONNU Eleve (1) : élève de la base non mis à jour"), std::string::npos)
        << win::Cp1252ToUtf8(b.Rejets[0].Texte);
    EXPECT_NE(win::Cp1252ToUtf8(b.Rejets[1].Texte).find("NOUVEAU Eleve (2) : nouvel élève non créé"), std::string::npos);
}

// ---- options

TEST_F(TransfertElevesSconetEssai, OptionsGoInRankOrderWhateverTheFileOrder) {
    const std::string n = Naissance();
    Importer({{"1", "OPTION", "Eleve", n, ""}},
             "<OPTIONS><OPTION ELEVE_ID=\"1\">"
             "<OPTIONS_ELEVE NUM_OPTION=\"2\" CODE_MATIERE=\"030602\"/>"
             "<OPTIONS_ELEVE NUM_OPTION=\"3\" CODE_MATIERE=\"020100\"/>"
             "<OPTIONS_ELEVE NUM_OPTION=\"1\" CODE_MATIERE=\"030201\"/>"
             // no rank of a list: nothing
             "<OPTIONS_ELEVE NUM_OPTION=\"13\" CODE_MATIERE=\"030201\"/>"
             "<OPTIONS_ELEVE NUM_OPTION=\"x\" CODE_MATIERE=\"030602\"/>"
             "</OPTION></OPTIONS>");
    const uint32_t e = EleveNomme("OPTION", "Eleve");
    ASSERT_NE(e, 0u);
    std::vector<std::string> options;
    SurEnregistrement(UniteEleves(), e, [&] {
        // The walk works on the current pupil, so it has to run inside SurEnregistrement. The
        // vector goes through the untyped pointer, as the callback cannot capture.
        ParcourirMatieresDeEleve([](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(MatiereCourante().Libelle.Texte());
            return false;
        }, &options, 1);
    });
    // The file gives ranks 2, 3 and 1, and the base must return 1, 2 and 3. Ranks "13" and "x"
    // carry valid subject codes, so it is the rank alone that keeps them out: three options and
    // not five.
    EXPECT_EQ(options, (std::vector<std::string>{"ANGLAIS LV1", "ESPAGNOL LV2", "LATIN"}));
}

// ---- structures

TEST_F(TransfertElevesSconetEssai, StructuresPlaceChangeAndGroupPupils) {
    const std::string n = Naissance();
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    const uint32_t change = NouvelEleve("CHANGE", "Classe", dn, "5A");
    const uint32_t sans = NouvelEleve("SANS", "Classe", dn, "");
    const uint32_t reste = NouvelEleve("RESTE", "Classe", dn, "5A");
    // Day 20 of the year, 21/09/2026, so that an entry at the file's date can be told from one at
    // the start of the year.
    const double entree = premier_ + 20;
    Importer({
        {"1", "CHANGE", "Classe", n, ""},
        {"2", "SANS", "Classe", n, "<DATE_ENTREE>" + TeDate(entree) + "</DATE_ENTREE>"},
        {"3", "RESTE", "Classe", n, ""},
        {"4", "SANSCLASSE", "Groupe", n, ""},
    }, "<STRUCTURES>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5B\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"2\"><STRUCTURE CODE_STRUCTURE=\"5B\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"3\"><STRUCTURE CODE_STRUCTURE=\"5LAT\" TYPE_STRUCTURE=\"G\"/>"
       "<STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"4\"><STRUCTURE CODE_STRUCTURE=\"5ESP\" TYPE_STRUCTURE=\"G\"/></STRUCTURES_ELEVE>"
       "</STRUCTURES>");
    // the change waits for the update screen: out of 5A at the year's first date, in 5B the day after
    ASSERT_EQ(changementsVus_.size(), 2u);
    EXPECT_EQ(changementsVus_[0], "classe Classe 5A > Classe 5B " + TeDate(premier_) + " " + TeDate(premier_ + 1));
    // The first 23 characters end after the group's name and its space, so the dates that follow
    // are not compared.
    EXPECT_EQ(changementsVus_[1].substr(0, 23), "groupe - > Groupe 5LAT ");
    // The old class is still there because the hook only noted the change.
    EXPECT_EQ(ClasseDe(change), "5A");
    // placed at once, from its entry date
    EXPECT_EQ(ClasseDe(sans), "5B");
    EXPECT_EQ(LireClasseEleveALaDate(sans, entree - 1), 0u);
    EXPECT_EQ(LireClasseEleveALaDate(sans, entree), classes_["5B"]);
    EXPECT_EQ(ClasseDe(reste), "5A");
}

// The last day in the old class is the latest of the year's first date, the day after the pupil's
// last mark and the new class's last test; the first day in the new one the day after.
TEST_F(TransfertElevesSconetEssai, AClassChangeStartsAfterTheLastMarkAndTheNewClasssLastTest) {
    const std::string n = Naissance();
    const uint32_t eleve = NouvelEleve("CHANGE", "Classe", TConversionBaseDbXML::ConvertirDate(n), "5A");
    // trimesters, so that a test belongs to a period of its service
    CalendrierBase calendrier = LireCalendrier();
    // The first bound is 90 days after the start, and the tests of 10 to 12 November fall on days
    // 70 to 72, so they lie before it. The calendar is written before the periods are created.
    calendrier.Bornes = {premier_ + 90, premier_ + 180, premier_ + 300, premier_ + 150, premier_ + 300, premier_ + 364};
    EcrireCalendrier(calendrier);
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerProfesseur("PROF", "P"));
    const uint32_t prof = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerMatiere("Francais", "FRA", 0, 0, false));
    const uint32_t matiere = NumeroCourant(UniteMatieres());
    // Both services share the subject and the teacher and differ only by class, so a difference in
    // the dates comes from the marks and tests. The initialisation has to come before the fields
    // are set.
    auto service = [&](uint32_t classe) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Professeur = prof;
        s.Principal = 1;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return NumeroCourant(UniteServices());
    };
    const uint32_t en5A = service(classes_["5A"]), en5B = service(classes_["5B"]);
    // Traced: a mark on 10 November gives the 11th, the 5B test on the 12th is later, so the pupil
    // leaves on the 12th and enters on the 13th. With the mark alone it is the 11th and 12th, with
    // the test alone the 12th and 13th. With neither, the year's first date holds: 1 and 2
    // September.
    struct {
        double note, devoir5B; // 0: none
        double sortie;
    } cas[] = {
        {EncoderDate(2026, 11, 10), EncoderDate(2026, 11, 12), EncoderDate(2026, 11, 12)},
        {EncoderDate(2026, 11, 10), 0, EncoderDate(2026, 11, 11)},
        {0, EncoderDate(2026, 11, 12), EncoderDate(2026, 11, 12)},
        {0, 0, premier_},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(TeDate(c.sortie));
        std::vector<uint32_t> devoirs;
        if (c.note != 0) {
            // A test in the pupil's present class matters only through the mark given for it,
            // hence the NoteDEleveCreer that follows. The 5B test below needs no mark.
            ASSERT_TRUE(CreerDevoir(en5A, kNoteUn, false, c.note, false, false, "", kNoteVingt, false, {{en5A, 1, 0}}));
            devoirs.push_back(NumeroCourant(UniteTableDevoirs()));
            ASSERT_TRUE(NoteDEleveCreer(kNoteUn, eleve, devoirs.back(), true));
        }
        if (c.devoir5B != 0) {
            ASSERT_TRUE(CreerDevoir(en5B, kNoteUn, false, c.devoir5B, false, false, "", kNoteVingt, false, {{en5B, 1, 0}}));
            devoirs.push_back(NumeroCourant(UniteTableDevoirs()));
        }
        changementsVus_.clear();
        Importer({{"1", "CHANGE", "Classe", n, ""}},
                 "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5B\" TYPE_STRUCTURE=\"D\"/>"
                 "</STRUCTURES_ELEVE></STRUCTURES>");
        EXPECT_EQ(changementsVus_, std::vector<std::string>{"classe Classe 5A > Classe 5B " + TeDate(c.sortie) + " " +
                                                            TeDate(c.sortie + 1)});
        // The tests of this case would push back the date of the next one, so they are deleted,
        // each after being made the current record.
        for (uint32_t d : devoirs) {
            StockageAllerAuRecord(UniteTableDevoirs().Table(), d);
            SupprimerDevoir();
        }
        // Importer keeps an existing table of changes, so this case's row would otherwise still be
        // there in the next.
        LibererChangementsClasses();
    }
}

// Each structure refused names its pupil, its structure and why; the walk goes on.
TEST_F(TransfertElevesSconetEssai, RefusedStructuresAreReported) {
    const std::string n = Naissance();
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    NouvelEleve("ANCIEN", "Eleve", dn, "", [&](Eleve& e) {
        e.Historique = 1;
        e.DateSortie = premier_ - 60;
    });
    const uint32_t present = NouvelEleve("PRESENT", "Eleve", dn, "5A");
    // Each call makes an entry for one structure, so PRESENT appears four times under its
    // ELEVE_ID. A refusal in one entry must not stop the entries after it.
    auto structure = [](const char* id, const char* code, const char* type) {
        return std::string("<STRUCTURES_ELEVE ELEVE_ID=\"") + id + "\"><STRUCTURE CODE_STRUCTURE=\"" + code +
               "\" TYPE_STRUCTURE=\"" + type + "\"/></STRUCTURES_ELEVE>";
    };
    const TBilanImport b = Importer(
        {{"1", "ANCIEN", "Eleve", n, "<DATE_SORTIE>" + TeDate(premier_ - 60) + "</DATE_SORTIE>"}, {"2", "PRESENT", "Eleve", n, ""}},
        "<STRUCTURES>" + structure("1", "5B", "D") + structure("2", "6Z", "D") + structure("2", "6ZG", "G") +
            structure("2", "5ALL", "G") + structure("2", "5ESP", "G") + "</STRUCTURES>");
    std::vector<std::string> textes;
    for (const RejetImport& r : b.Rejets) textes.push_back(win::Cp1252ToUtf8(r.Texte));
    // Three kinds of reason: the pupil is a former one, although 5B itself is valid; the group is
    // in the file's structures but not in the base (5ALL); the structure is not in the file's
    // structures (6Z and 6ZG).
    const std::vector<std::string> attendus = {
        "ANCIEN Eleve (1) - 5B : l'élève n'est pas dans la base ou en est un ancien élève, sa classe ou son groupe n'est pas changé.",
        "PRESENT Eleve (2) - 5ALL : ce groupe n'existe pas dans la base, les groupes de l'élève ne sont pas changés.",
        "PRESENT Eleve (2) - 6Z : cette division n'est pas dans le fichier des structures, la classe de l'élève n'est pas changée.",
        "PRESENT Eleve (2) - 6ZG : ce groupe n'est pas dans le fichier des structures, les groupes de l'élève ne sont pas changés.",
    };
    // Sorted, so the test fixes the texts and their number but not the order in which they are
    // reported.
    std::sort(textes.begin(), textes.end());
    EXPECT_EQ(textes, attendus);
    // the one structure that holds goes on to the update screen
    ASSERT_EQ(changementsVus_.size(), 1u);
    EXPECT_EQ(changementsVus_[0].substr(0, 23), "groupe - > Groupe 5ESP ");
    EXPECT_EQ(ClasseDe(present), "5A");
}

// ---- new pupils with a leaving date

TEST_F(TransfertElevesSconetEssai, NewPupilsWithALeavingDateStayInTheListUnlessAStructurePlacesThem) {
    const std::string n = Naissance();
    // 10/12/2026, a date inside the year, so these pupils are new and yet already have a day on
    // which they leave.
    const std::string sortie = "<DATE_SORTIE>" + TeDate(premier_ + 100) + "</DATE_SORTIE>";
    Importer({
        {"1", "SORTI", "DansSaClasse", n, sortie},
        {"2", "SORTI", "Place", n, sortie},
        {"3", "SORTI", "SansStructure", n, sortie},
    }, "<STRUCTURES>"
       "<STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       // its first entry a group: created without a class, then placed by its division
       "<STRUCTURES_ELEVE ELEVE_ID=\"2\"><STRUCTURE CODE_STRUCTURE=\"5LAT\" TYPE_STRUCTURE=\"G\"/>"
       "<STRUCTURE CODE_STRUCTURE=\"5B\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
       "</STRUCTURES>");
    const uint32_t dansSaClasse = EleveNomme("SORTI", "DansSaClasse"), place = EleveNomme("SORTI", "Place"),
                   sansStructure = EleveNomme("SORTI", "SansStructure");
    EXPECT_EQ(ClasseDe(dansSaClasse), "5A");
    EXPECT_EQ(ClasseDe(place), "5B");
    // DansSaClasse is listed although it has a class, since it was created straight into it; only
    // Place, put in 5B afterwards by its division, is off the list. The numbers are compared in
    // ascending order, whichever of the two was created first.
    EXPECT_EQ(sortis_, (std::vector<uint32_t>{std::min(dansSaClasse, sansStructure), std::max(dansSaClasse, sansStructure)}));
}

// ---- a refused proposal

TEST_F(TransfertElevesSconetEssai, ARefusedProposalsDataGoesToTheNewPupil) {
    const std::string n = Naissance();
    const double dn = TConversionBaseDbXML::ConvertirDate(n);
    const uint32_t roux = NouvelEleve("ROUX", "Paul", dn - 30, "5A");
    // Has to be set before the import, since the screen's hook reads it while the pupils are
    // transferred.
    refuser_ = {"ROUX"};
    const TBilanImport b = Importer(
        {{"1", "ROUX", "Paul", n, "<SCOLARITE_AN_DERNIER><CODE_STRUCTURE>CM2 A</CODE_STRUCTURE></SCOLARITE_AN_DERNIER>"}},
        "<OPTIONS><OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE NUM_OPTION=\"1\" CODE_MATIERE=\"020100\"/></OPTION></OPTIONS>"
        "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE>"
        "</STRUCTURES>");
    EXPECT_EQ(propositionsVues_, 1);
    EXPECT_EQ(b.PropositionsRefusees, 1);
    // Both pupils are "ROUX Paul", so EleveNomme could return either; the new one is the ROUX
    // whose number is not that of the base pupil.
    uint32_t nouveau = 0;
    ParcourirIndex(UniteEleves(), 0, [&] {
        if (EleveCourant().Nom.Texte() == "ROUX" && NumeroCourant(UniteEleves()) != roux) nouveau = NumeroCourant(UniteEleves());
        return false;
    });
    ASSERT_NE(nouveau, 0u);
    auto options = [](uint32_t eleve) {
        uint32_t n = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { n = EleveCompterOptions(1); });
        return n;
    };
    auto classePrecedente = [](uint32_t eleve) {
        uint32_t c = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { c = EleveCourant().ClassePrecedente; });
        return c;
    };
    // The refused pupil must gain nothing. Options and previous year are transferred after the
    // answer, so they would end up here if the ELEVE_ID still led to the pupil that was proposed.
    EXPECT_EQ(options(roux), 0u);
    EXPECT_EQ(classePrecedente(roux), 0u);
    EXPECT_EQ(options(nouveau), 1u);
    EXPECT_NE(classePrecedente(nouveau), 0u);
    EXPECT_EQ(ClasseDe(nouveau), "5A");
    // The pupil made after the refusal counts as a creation in the report, under its own number.
    EXPECT_EQ(b.ElevesCrees, std::vector<uint32_t>{nouveau});
}

// A name differing only by case is proposed; refused, its new pupil cannot be created (the
// identity is the base pupil's): reported, and nothing of the file lands on the refused pupil.
TEST_F(TransfertElevesSconetEssai, ARefusedProposalByCaseIsReportedAndLeavesTheBasePupilAlone) {
    const std::string n = Naissance();
    const uint32_t martin = NouvelEleve("Martin", "Léo", TConversionBaseDbXML::ConvertirDate(n), "5A");
    refuser_ = {"MARTIN"};
    const TBilanImport b = Importer(
        {{"1", "MARTIN", "Léo", n, ""}},
        "<OPTIONS><OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE NUM_OPTION=\"1\" CODE_MATIERE=\"020100\"/></OPTION></OPTIONS>");
    EXPECT_EQ(propositionsVues_, 1);
    // Still a single pupil and still in the base's own spelling: neither the creation nor a
    // renaming took place.
    EXPECT_EQ(Eleves(), std::vector<std::string>{"Martin Léo"});
    ASSERT_EQ(b.SignalementsCorrespondance.size(), 1u);
    EXPECT_EQ(b.SignalementsCorrespondance[0].Motif, MotifSignalementCorrespondance::CreationRefusee);
    uint32_t options = 0;
    SurEnregistrement(UniteEleves(), martin, [&] { options = EleveCompterOptions(1); });
    // The option in the file belongs to a pupil that was not created, so it must be dropped and
    // not given to the base pupil of nearly the same name.
    EXPECT_EQ(options, 0u);
}

// The same by case for a base pupil without a class, beside a homonym born a year earlier, the file
// placing the pupil in a class: proposed all the same, and the walk goes on to the file's next pupils.
TEST_F(TransfertElevesSconetEssai, ACaseOnlyMatchWithoutAClassIsProposedAndTheWalkGoesOn) {
    const std::string n = Naissance();
    const uint32_t durand = NouvelEleve("Durand", "Zoé", TConversionBaseDbXML::ConvertirDate(n), "");
    NouvelEleve("DURAND", "Zoé", TConversionBaseDbXML::ConvertirDate(n) - 365, "");
    const TBilanImport b = Importer(
        {{"1", "DURAND", "Zoé", n, ""}, {"2", "SUIVANT", "Eleve", n, ""}},
        "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/>"
        "</STRUCTURES_ELEVE></STRUCTURES>");
    EXPECT_EQ(propositionsVues_, 1);
    EXPECT_EQ(b.PropositionsAcceptees, 1);
    // The two DURAND lines are the homonym and the former "Durand", renamed by the accepted
    // proposal. SUIVANT shows that the pupil after the proposal was dealt with.
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"DURAND Zoé", "DURAND Zoé", "SUIVANT Eleve"}));
    // The lines above are identical for both homonyms, so only the number proves that the one with
    // the right birth date was updated.
    EXPECT_EQ(b.ElevesMisAJour, std::vector<uint32_t>{durand});
}

// ---- a second import

TEST_F(TransfertElevesSconetEssai, TheSameFilesASecondTimeWriteNothing) {
    const std::string n = Naissance();
    // The first pupil fills as many fields as possible, some in a form that differs from what is
    // stored: "06 00" is kept as digits only. The second import must compare after conversion, or
    // it would see a change where there is none.
    const std::vector<TeEleve> eleves = {
        {"1", "PREMIER", "Eleve", n, "<ID_NATIONAL>333333333CC</ID_NATIONAL><CODE_REGIME>2</CODE_REGIME><CODE_MEF>10110001110</CODE_MEF>"
                                     "<CODE_PAYS>100</CODE_PAYS><CODE_PAYS_NAT>100</CODE_PAYS_NAT>"
                                     "<CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS>"
                                     "<CODE_COMMUNE_INSEE_NAISS>75056</CODE_COMMUNE_INSEE_NAISS><DOUBLEMENT>0</DOUBLEMENT>"
                                     "<TEL_PORTABLE>06 00</TEL_PORTABLE>"
                                     "<SCOLARITE_AN_DERNIER><CODE_MEF>10110001110</CODE_MEF><CODE_STRUCTURE>CM2 A</CODE_STRUCTURE>"
                                     "<CODE_RNE>0990009K</CODE_RNE></SCOLARITE_AN_DERNIER>"},
        {"2", "SECOND", "Eleve", n, ""},
    };
    const std::string suite =
        "<OPTIONS><OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE NUM_OPTION=\"2\" CODE_MATIERE=\"030602\"/>"
        "<OPTIONS_ELEVE NUM_OPTION=\"1\" CODE_MATIERE=\"030201\"/></OPTION></OPTIONS>"
        "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"5A\" TYPE_STRUCTURE=\"D\"/>"
        "<STRUCTURE CODE_STRUCTURE=\"5LAT\" TYPE_STRUCTURE=\"G\"/></STRUCTURES_ELEVE>"
        "<STRUCTURES_ELEVE ELEVE_ID=\"2\"><STRUCTURE CODE_STRUCTURE=\"5B\" TYPE_STRUCTURE=\"D\"/></STRUCTURES_ELEVE></STRUCTURES>";
    TBilanImport b1 = Importer(eleves, suite);
    EXPECT_EQ(b1.ElevesCrees.size(), 2u);
    // a contact the guardian links wrote: the pupils' walk leaves it to them
    ASSERT_TRUE(CreerTelephoneEleve(EleveNomme("PREMIER", "Eleve"), 1, "DURAND Anne", "0100000000", ""));
    const std::vector<std::string> apres = Eleves();
    // Taken after the contact is created, the last write the test makes itself. From here on a
    // changed byte comes from the second import.
    const auto fichiers = FichiersBase();
    changementsVus_.clear();
    TBilanImport b2 = Importer(eleves, suite);
    EXPECT_EQ(Eleves(), apres);
    EXPECT_TRUE(b2.ElevesCrees.empty());
    EXPECT_TRUE(b2.ElevesMisAJour.empty());
    EXPECT_EQ(b2.ElevesInchanges.size(), 2u);
    const auto fichiers2 = FichiersBase();
    // Each earlier file must still exist with the same bytes, and the equal count at the end shows
    // that none was added.
    for (const auto& [nom, octets] : fichiers) {
        auto it = fichiers2.find(nom);
        ASSERT_NE(it, fichiers2.end()) << nom;
        // A plain comparison, since EXPECT_EQ would print the contents of both files when they
        // differ.
        EXPECT_TRUE(it->second == octets) << nom;
    }
    EXPECT_EQ(fichiers2.size(), fichiers.size());
}

} // namespace
} // namespace tvl
