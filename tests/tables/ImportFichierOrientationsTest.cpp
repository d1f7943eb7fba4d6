// The guidance reference filled from "Orientations.dbf" (a small file written here byte by byte)
// and from rows staged as another import stages them: levels, orientations, natures, specialities
// and options found or made, establishments looked up, and the rows whose records could not be
// made, or that name no speciality, taking nothing of another row.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/Trace.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiDBase.h"
#include "tables/EssaiOrientation.h"
#include "tables/LectureDBase.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::dbfChamp;
using essai::dbfOctets;

const std::vector<dbfChamp> kChampsOrientations = {{"NIV", 'C', 12}, {"ORT", 'C', 6},  {"OP1", 'C', 5},
                                                   {"OP2", 'C', 5},  {"SPE", 'C', 40}, {"CYC", 'C', 2},
                                                   {"NAT", 'C', 20}};

// NIV, ORT, OP1, OP2, SPE, CYC, NAT
const std::vector<std::vector<std::string>> kLignesOrientations = {
    {"3", "2GT", "ALL", "ESP", "SECONDE GENERALE", "2", "Passage"},
    {"3", "2GT", "SI", "", "SECONDE TECHNOLOGIQUE", "2", "Passage"},
    {"3", "CAP", "CUIS", "", "", "A", "Apprentissage"},
    {"2NDE", "1S", "", "", "PREMIERE S", "2", "Passage"},
    {"1", "TS", "", "", "", "2", "Passage"},
};

class ImportFichierOrientations : public essai::BaseOrientation {
protected:
    void SetUp() override {
        BaseOrientation::SetUp();
        ControlesDonnees.MessageAvecBoutons = [this](const std::string& texte, uint8_t, uint8_t) {
            messages.push_back(texte);
            return 0;
        };
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) {
            messages.push_back(texte);
        };
        TraceurParDefaut()->SurLigne = [this](TCustomTraceur*, const std::string& l) { traces.push_back(l); };
    }
    void TearDown() override {
        LignesOrientationLiberer();
        BaseOrientation::TearDown();
    }

    void Poser(const std::string& nom, const std::vector<uint8_t>& o) const {
        std::ofstream(dossier.path().toStdString() + "/" + nom, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    bool Importer() const { return ImporterFichierOrientationsDepuis(dossier.path().toStdString()); }

    static uint32_t NumeroNiveau(const std::string& nom) {
        return NiveauxTrouverParNom(nom) ? NumeroCourant(UniteNiveaux()) : 0;
    }
    static uint32_t NumeroOrientation(const std::string& code) {
        return OrientationsTrouverParCode(code) ? NumeroCourant(UniteOrientations()) : 0;
    }
    static uint32_t SpecialiteDe(uint32_t orientation, const std::string& libelle) {
        return SpecialitesTrouverParLibelle(orientation, libelle) ? NumeroCourant(UniteSpecialites()) : 0;
    }
    static uint32_t NumeroOption(const std::string& a, const std::string& b = "", const std::string& c = "") {
        return OptionsTrouverParLibelles(a, b, c) ? NumeroCourant(UniteOptions()) : 0;
    }
    // The nature label of the level's link with the orientation; "-" without a link.
    static std::string NatureDuLien(uint32_t orientation, uint32_t niveau) {
        if (!RelationsOrientationNiveauTrouver(orientation, niveau))
            return "-";
        const auto n = LireEnregistrement<Nature>(RelationOrientationNiveauCourante().Nature);
        return n ? n->Libelle.Texte() : std::string();
    }
    // The speciality-option links, each as "speciality label/option label 1".
    static std::vector<std::string> LiensOptions() {
        std::vector<std::string> liens;
        ParcourirNumeros(UniteRelationsSpecialiteOption().Table(), [&] {
            const RelationSpecialiteOption r = RelationSpecialiteOptionCourante();
            const auto s = LireEnregistrement<Specialite>(r.Specialite);
            const auto o = LireEnregistrement<OptionOrientation>(r.Option);
            liens.push_back((s ? s->Libelle.Texte() : "?") + "/" + (o ? o->Libelle1.Texte() : "?"));
            return false;
        });
        return liens;
    }
    static void Ligne(const std::string& niveau, const std::string& etablissement, const std::string& nom,
                      const std::string& orientation, const std::string& specialite,
                      const std::string& option = "", const std::string& langue = "") {
        LigneImportOrientations l;
        std::memset(&l, 0, sizeof l);
        l.CleNiveau.Affecter(niveau);
        l.CodeEtablissement.Affecter(etablissement);
        l.NomEtablissement.Affecter(nom);
        if (etablissement.size() > 2)
            l.Departement.Affecter(etablissement.substr(1, 2));
        l.VilleEtablissement.Affecter("VILLE");
        l.CodeOrientation.Affecter(orientation);
        l.Nature.Affecter("Passage");
        l.Specialite.Affecter(specialite);
        l.CodeSpecialite.Affecter(specialite.substr(0, 5));
        l.Option1.Affecter(option);
        l.Langues[0].Affecter(langue);
        ASSERT_TRUE(AjouterLigneOrientation(l));
    }
    static void Integrer() {
        TCrochetTable crochet;
        IntegrerLignesOrientation();
    }

    QTemporaryDir dossier;
    std::vector<std::string> messages, traces;
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> trace_{
        TraceurParDefaut()->SurLigne};
};

// The file's rows: "3" and "1" are the levels 3EME and 1ERE, two specialities of one orientation
// give one orientation and one level link, a cycle that is no number is 0, a row without a
// speciality links its options to none, and nothing is made for an establishment.
TEST_F(ImportFichierOrientations, FichierDuProgramme) {
    Poser("Orientations.dbf", dbfOctets(kChampsOrientations, kLignesOrientations));
    const uint32_t niveaux = UniteNiveaux().Compter();
    uint32_t manquants = 0;
    for (const char* n : {"3EME", "2NDE", "1ERE"})
        manquants += NumeroNiveau(n) == 0;
    ASSERT_TRUE(Importer());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(traces.empty()) << traces.front();

    EXPECT_EQ(NumeroNiveau("3"), 0u);
    EXPECT_EQ(NumeroNiveau("1"), 0u);
    const uint32_t troisieme = NumeroNiveau("3EME"), seconde = NumeroNiveau("2NDE"),
                   premiere = NumeroNiveau("1ERE");
    ASSERT_NE(troisieme, 0u);
    ASSERT_NE(seconde, 0u);
    ASSERT_NE(premiere, 0u);
    EXPECT_EQ(LireEnregistrement<tvl::Niveau>(troisieme)->Nom.Texte(), "3EME");
    EXPECT_EQ(UniteNiveaux().Compter(), niveaux + manquants);

    EXPECT_EQ(UniteOrientations().Compter(), 4u);
    const uint32_t gt = NumeroOrientation("2GT"), cap = NumeroOrientation("CAP"), s = NumeroOrientation("1S"),
                   ts = NumeroOrientation("TS");
    EXPECT_EQ(LireEnregistrement<tvl::Orientation>(gt)->Cycle, 2);
    EXPECT_EQ(LireEnregistrement<tvl::Orientation>(cap)->Cycle, 0);
    EXPECT_EQ(UniteRelationsOrientationNiveau().Compter(), 4u);
    EXPECT_EQ(NatureDuLien(gt, troisieme), "Passage");
    EXPECT_EQ(NatureDuLien(cap, troisieme), "Apprentissage");
    EXPECT_EQ(NatureDuLien(s, seconde), "Passage");
    EXPECT_EQ(NatureDuLien(ts, premiere), "Passage");
    EXPECT_EQ(NatureDuLien(gt, seconde), "-");

    EXPECT_EQ(OrientationCompterSpecialites(gt), 2u);
    EXPECT_NE(SpecialiteDe(gt, "SECONDE GENERALE"), 0u);
    EXPECT_NE(SpecialiteDe(gt, "SECONDE TECHNOLOGIQUE"), 0u);
    EXPECT_NE(SpecialiteDe(s, "PREMIERE S"), 0u);
    EXPECT_EQ(UniteSpecialites().Compter(), 3u);
    EXPECT_EQ(LireEnregistrement<Specialite>(SpecialiteDe(gt, "SECONDE GENERALE"))->Code.Texte(), "");

    // the options of the CAP row exist but belong to no speciality
    EXPECT_NE(NumeroOption("ALL", "ESP"), 0u);
    EXPECT_NE(NumeroOption("CUIS"), 0u);
    EXPECT_EQ(LiensOptions(), (std::vector<std::string>{"SECONDE GENERALE/ALL", "SECONDE TECHNOLOGIQUE/SI"}));

    for (TUniteTable* u :
         {&UniteEtablissementsAccueil(), &UniteLV1s(), &UniteRelationsOrientationEtablissementAccueil(),
          &UniteRelationsEtablissementAccueilLV1(), &UniteRelationsSpecialiteEtablissementAccueil(),
          &UniteRelationsOptionEtablissementAccueil()})
        EXPECT_EQ(u->Compter(), 0u) << u->Description().Tag;
}

// Imported twice, the file makes nothing more; a nature changed in the file replaces the link's.
TEST_F(ImportFichierOrientations, SecondImportNeCreeRien) {
    Poser("Orientations.dbf", dbfOctets(kChampsOrientations, kLignesOrientations));
    ASSERT_TRUE(Importer());
    auto comptes = [] {
        std::vector<uint32_t> n;
        for (TUniteTable* u :
             {&UniteNiveaux(), &UniteOrientations(), &UniteNatures(), &UniteRelationsOrientationNiveau(),
              &UniteSpecialites(), &UniteOptions(), &UniteRelationsSpecialiteOption()})
            n.push_back(u->Compter());
        return n;
    };
    const std::vector<uint32_t> avant = comptes();
    auto lignes = kLignesOrientations;
    lignes[2][6] = "Passage";
    Poser("Orientations.dbf", dbfOctets(kChampsOrientations, lignes));
    ASSERT_TRUE(Importer());
    const std::vector<uint32_t> apres = comptes();
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(NatureDuLien(NumeroOrientation("CAP"), NumeroNiveau("3EME")), "Passage");
}

// The file's name is found whatever its case; without it nothing is read and nothing said.
TEST_F(ImportFichierOrientations, NomSansCasseEtFichierAbsent) {
    ASSERT_TRUE(Importer());
    EXPECT_EQ(UniteOrientations().Compter(), 0u);
    EXPECT_TRUE(messages.empty());
    Poser("ORIENTATIONS.DBF", dbfOctets(kChampsOrientations, {kLignesOrientations[0]}));
    ASSERT_TRUE(Importer());
    EXPECT_EQ(UniteOrientations().Compter(), 1u);
    EXPECT_EQ(LignesOrientation, nullptr);
}

// A file cut short, or of another format, is refused with the reader's message and nothing of it
// is integrated; the reference made before stays whole.
TEST_F(ImportFichierOrientations, FichierCoupeOuAutreFormat) {
    ASSERT_TRUE(OrientationsCreer("3PRO", 1));
    const std::vector<uint8_t> entier = dbfOctets(kChampsOrientations, kLignesOrientations);
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Octets;
    };
    const std::vector<Cas> cas = {
        {"coupe", std::vector<uint8_t>(entier.begin(), entier.end() - 40)},
        {"entete seule", std::vector<uint8_t>(entier.begin(), entier.begin() + 20)},
        {"texte",
         [] {
             const std::string t = "NIV;ORT;SPE\n3;2GT;SECONDE\n";
             return std::vector<uint8_t>(t.begin(), t.end());
         }()},
    };
    for (const Cas& c : cas) {
        messages.clear();
        Poser("Orientations.dbf", c.Octets);
        EXPECT_FALSE(Importer()) << c.Nom;
        ASSERT_EQ(messages.size(), 1u) << c.Nom;
        EXPECT_NE(messages[0].find("Orientations.dbf"), std::string::npos) << c.Nom << ": " << messages[0];
        EXPECT_EQ(UniteOrientations().Compter(), 1u) << c.Nom;
        EXPECT_NE(NumeroOrientation("3PRO"), 0u) << c.Nom;
        for (TUniteTable* u :
             {&UniteNatures(), &UniteRelationsOrientationNiveau(), &UniteSpecialites(), &UniteOptions()})
            EXPECT_EQ(u->Compter(), 0u) << c.Nom << " " << u->Description().Tag;
        EXPECT_EQ(LignesOrientation, nullptr);
    }
}

// Rows staged with establishments: an establishment without a code is made once for all its rows
// (found again by code and name), one with a code is found by it; the orientation, its
// speciality, the speciality's options and the languages are linked with the row's establishment.
TEST_F(ImportFichierOrientations, EtablissementsDesLignes) {
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("3EME", "", "LYCEE SANS CODE", "2GT", "SECONDE GENERALE", "ALL", "ANG");
    Ligne("3EME", "", "LYCEE SANS CODE", "CAP", "CUISINE", "CUIS", "ESP");
    Ligne("3EME", "", "LYCEE SANS CODE", "2GT", "SECONDE GENERALE", "ESP");
    Ligne("3EME", "0750001A", "LYCEE A", "2GT", "SECONDE GENERALE", "ALL", "ANG");
    Ligne("3EME", "0750001A", "LYCEE A BIS", "CAP", "CUISINE", "CUIS");
    // no name: no establishment, nothing linked
    Ligne("3EME", "0750002B", "", "2GT", "SECONDE GENERALE", "ALL", "ITA");
    Integrer();
    EXPECT_TRUE(traces.empty()) << traces.front();

    ASSERT_EQ(UniteEtablissementsAccueil().Compter(), 2u);
    ASSERT_TRUE(EtablissementsAccueilTrouverCodeNom("", "LYCEE SANS CODE"));
    const uint32_t sansCode = NumeroCourant(UniteEtablissementsAccueil());
    ASSERT_TRUE(EtablissementsAccueilTrouverCodeNom("0750001A", "LYCEE A"));
    const uint32_t a = NumeroCourant(UniteEtablissementsAccueil());
    EXPECT_EQ(LireEnregistrement<EtablissementAccueil>(a)->Departement.Texte(), "75");
    EXPECT_EQ(LireEnregistrement<EtablissementAccueil>(a)->Ville.Texte(), "VILLE");

    // each establishment offers both orientations, their specialities and their options
    for (uint32_t e : {sansCode, a}) {
        for (const char* o : {"2GT", "CAP"}) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), e));
            EXPECT_TRUE(OrientationsTrouverParCode(o));
            EXPECT_TRUE(OrientationTrouverEtablissementAccueil(e)) << e << " " << o;
        }
        ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), e));
        EXPECT_TRUE(EtablissementAccueilTrouverSpecialite(
            SpecialiteDe(NumeroOrientation("2GT"), "SECONDE GENERALE")));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), e));
        EXPECT_TRUE(EtablissementAccueilTrouverSpecialite(SpecialiteDe(NumeroOrientation("CAP"), "CUISINE")));
    }
    EXPECT_EQ(LireEnregistrement<Specialite>(SpecialiteDe(NumeroOrientation("CAP"), "CUISINE"))->Code.Texte(),
              "CUISI");
    EXPECT_EQ(LiensOptions(),
              (std::vector<std::string>{"SECONDE GENERALE/ALL", "CUISINE/CUIS", "SECONDE GENERALE/ESP"}));
    // three offers by the establishment without a code, two by the other
    EXPECT_EQ(UniteRelationsOptionEtablissementAccueil().Compter(), 5u);
    EXPECT_EQ(UniteLV1s().Compter(), 3u);
    // ITA is made, but linked with no establishment
    EXPECT_EQ(UniteRelationsEtablissementAccueilLV1().Compter(), 3u);
}

// An establishment typed with its code in lower case does not stand for the rows' code in capitals:
// the first row makes that one, and the following rows find it rather than each making another.
TEST_F(ImportFichierOrientations, CodeDEtablissementDUneAutreCasse) {
    ASSERT_TRUE(EtablissementsAccueilCreer("0750001a", "ANNEXE", "75", "PARIS"));
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("3EME", "0750001A", "LYCEE A", "2GT", "SECONDE GENERALE", "ALL");
    Ligne("3EME", "0750001A", "LYCEE A", "CAP", "CUISINE", "CUIS");
    Ligne("3EME", "0750001A", "LYCEE A", "1S", "PREMIERE S");
    Integrer();
    EXPECT_EQ(UniteEtablissementsAccueil().Compter(), 2u);
    ASSERT_TRUE(EtablissementsAccueilTrouverCodeNom("0750001A", "LYCEE A"));
    const uint32_t a = NumeroCourant(UniteEtablissementsAccueil());
    for (const char* o : {"2GT", "CAP", "1S"}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), a));
        EXPECT_TRUE(OrientationsTrouverParCode(o));
        EXPECT_TRUE(OrientationTrouverEtablissementAccueil(a)) << o;
    }
}

// Every record a row makes is a creation under its table's own command, journalled as it is made,
// in the order of the row's steps; the speciality's code is set by a modification of it.
TEST_F(ImportFichierOrientations, ChaqueCreationSousSaCommande) {
    ASSERT_TRUE(NiveauxTrouverParNom("3EME") || NiveauxCreer("3EME", false));
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("3EME", "0750001A", "LYCEE A", "2GT", "SECONDE", "ALL", "ANG");
    essai::JournalCommandesCourantes journal;
    Integrer();
    using essai::LigneJournal;
    EXPECT_EQ(journal.Lignes(), (std::vector<std::string>{
                                    LigneJournal(CM_CREER_ETABLISSEMENTACCUEIL, 0),
                                    LigneJournal(CM_CREER_ORIENTATION, 0),
                                    LigneJournal(CM_CREER_NATURE, 0),
                                    LigneJournal(CM_CREER_RELATIONORIENTATIONNIVEAU, 0),
                                    LigneJournal(0x80580100, 0),
                                    LigneJournal(CM_CREER_LV1, 0),
                                    LigneJournal(0x80570100, 0),
                                    LigneJournal(CM_CREER_SPECIALITE, 0),
                                    LigneJournal(CM_MODIFIER_SPECIALITE, 1),
                                    LigneJournal(0x80590100, 0),
                                    LigneJournal(CM_CREER_OPTION, 0),
                                    LigneJournal(0x805A0100, 0),
                                    LigneJournal(0x805B0100, 0),
                                }));
}

// A creation refused (here the orientations' and the specialities' counters behind an ident they
// already gave, as a base whose counters lag behind its records has them) stops the row's steps
// that need its record, with a trace line: nothing is hung on the record another row left current.
TEST_F(ImportFichierOrientations, CreationRefuseeArreteLaLigne) {
    ASSERT_TRUE(OrientationsCreer("AUTRE", 1));
    const uint32_t autre = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(SpecialitesCreer("AUTRE SPECIALITE", autre));
    const uint32_t specialiteAutre = NumeroCourant(UniteSpecialites());
    UniteSpecialites().Compteur() = 0;
    ASSERT_TRUE(LignesOrientationCreer());
    // a speciality refused: its row's options do not go to the speciality before it
    Ligne("3EME", "0750001A", "LYCEE A", "AUTRE", "NOUVELLE SPECIALITE", "ALL");
    Integrer();
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find(".SPE"), std::string::npos) << traces[0];
    EXPECT_NE(traces[0].find("NOUVELLE SPECIALITE"), std::string::npos) << traces[0];
    EXPECT_EQ(UniteSpecialites().Compter(), 1u);
    EXPECT_NE(NumeroOption("ALL"), 0u);
    EXPECT_TRUE(LiensOptions().empty());
    EXPECT_EQ(UniteRelationsSpecialiteEtablissementAccueil().Compter(), 0u);

    // an orientation refused (the specialities' counter right again): no nature link, no
    // establishment link, no speciality under the orientation the search stopped on
    LignesOrientationLiberer();
    traces.clear();
    UniteSpecialites().Compteur() = 1;
    UniteOrientations().Compteur() = 0;
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("2NDE", "0750002B", "LYCEE B", "2GT", "SECONDE GENERALE", "ESP");
    Integrer();
    ASSERT_FALSE(traces.empty());
    EXPECT_NE(traces[0].find(".ORI"), std::string::npos) << traces[0];
    EXPECT_EQ(NumeroOrientation("2GT"), 0u);
    // the links of the first row only
    EXPECT_EQ(UniteRelationsOrientationNiveau().Compter(), 1u);
    EXPECT_EQ(UniteRelationsOrientationEtablissementAccueil().Compter(), 1u);
    EXPECT_EQ(OrientationCompterSpecialites(autre), 1u);
    EXPECT_NE(LireEnregistrement<Specialite>(specialiteAutre), std::nullopt);
    EXPECT_TRUE(LiensOptions().empty());
}

// A row without an orientation code makes no speciality: its label would otherwise go under the
// orientation of the row before it; its options exist and belong to none.
TEST_F(ImportFichierOrientations, LigneSansOrientation) {
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("3EME", "", "", "2GT", "SECONDE GENERALE");
    Ligne("3EME", "", "", "", "SANS ORIENTATION", "OPT");
    Integrer();
    EXPECT_EQ(UniteSpecialites().Compter(), 1u);
    EXPECT_EQ(OrientationCompterSpecialites(NumeroOrientation("2GT")), 1u);
    EXPECT_NE(NumeroOption("OPT"), 0u);
    EXPECT_TRUE(LiensOptions().empty());
}

// Rows without a level key come first in the index: they take no level, and a row's orientation
// is linked with its own level only.
TEST_F(ImportFichierOrientations, LigneSansNiveau) {
    ASSERT_TRUE(NiveauxTrouverParNom("2NDE") || NiveauxCreer("2NDE", false));
    ASSERT_TRUE(LignesOrientationCreer());
    Ligne("", "", "", "2GT", "SECONDE GENERALE");
    Integrer();
    EXPECT_NE(NumeroOrientation("2GT"), 0u);
    EXPECT_EQ(UniteRelationsOrientationNiveau().Compter(), 0u);
    EXPECT_EQ(UniteSpecialites().Compter(), 1u);
}

} // namespace
