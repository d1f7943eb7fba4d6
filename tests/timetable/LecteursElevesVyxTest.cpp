// The timetable product's pupils and guardians read into the base and the staging stores, from
// files the test makes itself: the pupils a build creates, the classes and groups it stages, the
// guardians records made from the links, and the rows that are skipped.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiDBase.h"
#include "tables/EssaiTables.h"
#include "tables/LectureDBase.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "timetable/LecteursElevesVyx.h"
#include "timetable/LecteursReferencesVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"

#include <QTableWidget>
#include <QTest>

#include "controls/Ecran.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "objectdb/Traduction.h"
#include "controls/LiensCoquille.h"
#include "platform/vcl/Graphics.h"

using namespace tvl;
using essai::dbfChamp;

namespace {

constexpr double kRentree = 46265; // 31 August 2026

class LecteursElevesVyx_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(StockagesImportCreer());
        contexte.PremiereDateAnnee = kRentree;
        LigneImportClasse classe{};
        classe.Ident = 20;
        classe.Nom.Affecter("3A");
        ASSERT_TRUE(AjouterLigneImport(ImportClasses, classe));
        LigneImportGroupe groupe{};
        groupe.Ident = 30;
        ASSERT_TRUE(AjouterLigneImport(ImportGroupes, groupe));
    }
    void TearDown() override {
        StockagesImportLiberer();
        essai::RendreBase();
    }
    static void Lire(const std::vector<dbfChamp>& champs, const std::vector<std::vector<std::string>>& lignes, const TLecteurImport& lecteur) {
        FichierDBase f;
        ASSERT_TRUE(f.OuvrirOctets("VYX_ESSAI.DBF", essai::dbfOctets(champs, lignes))) << f.Erreur();
        f.Parcourir(lecteur);
    }
    void LireEleves(const std::vector<std::vector<std::string>>& lignes) {
        Lire({{"IDENT", 'N', 5}, {"NOM", 'C', 25}, {"PRENOM", 'C', 25}, {"NNA", 'C', 13}, {"DATEN", 'D', 8}, {"ICLASSE", 'N', 5},
              {"DATESORT", 'D', 8}, {"IG1", 'N', 5}, {"IG2", 'N', 5}, {"IREGIME", 'N', 3}, {"MAIL", 'C', 60}},
             lignes, LecteurElevesVyx("VYX_ELEVE.DBF", contexte));
    }
    static std::vector<Eleve> Eleves() {
        std::vector<Eleve> v;
        UniteEleves().Parcourir(0, [&] {
            v.push_back(EleveCourant());
            return false;
        });
        return v;
    }
    static uint32_t Numero(const std::string& nom) {
        uint32_t n = 0;
        UniteEleves().Parcourir(0, [&] {
            if (EleveCourant().Nom.Texte() != nom) return false;
            n = StockageNumeroRecordCourant(UniteEleves().Table());
            return true;
        });
        return n;
    }
    ContexteElevesVyx contexte;
};

// A build creates each pupil once (a second row of the same name, first name and birth date is
// skipped), stages its class and groups when the file's class and groups are staged, and sets a
// leaving date on or before the year's start on the pupil only.
TEST_F(LecteursElevesVyx_, ConstructionClassesEtGroupes) {
    const uint32_t avant = UniteEleves().Compter();
    LireEleves({{"1", "DURAND", "Lea", "111", "20120304", "20", "", "30", "31", "", "lea@ecole.fr"},
                {"2", "DURAND", "Lea", "222", "20120304", "20"},
                {"3", "MARTIN", "Paul", "333", "20110101", "99", "20270110", "30"},
                {"4", "PETIT", "Zoe", "444", "20110202", "20", "20260831", "30"}});
    ASSERT_EQ(UniteEleves().Compter(), avant + 3);
    const uint32_t durand = Numero("DURAND"), martin = Numero("MARTIN"), petit = Numero("PETIT");
    ASSERT_TRUE(durand && martin && petit);
    StockageAllerAuRecord(UniteEleves().Table(), durand);
    EXPECT_EQ(EleveCourant().NumeroNational.Texte(), "111");
    EXPECT_EQ(EleveCourant().Email.Texte(), "lea@ecole.fr");
    EXPECT_FALSE(EleveCourant().LoginInternet.Texte().empty());
    StockageAllerAuRecord(UniteEleves().Table(), martin);
    EXPECT_EQ(EleveCourant().DateSortie, 46397.0); // 10 January 2027: no staged class, set on the pupil
    StockageAllerAuRecord(UniteEleves().Table(), petit);
    EXPECT_EQ(EleveCourant().DateSortie, kRentree);

    std::string s;
    for (bool ok = StockageAllerAuPremier(ImportEleves, 3); ok; ok = StockageAllerAuSuivant(ImportEleves, 3)) {
        const auto& l = EnregistrementCourant<LigneImportEleve>(ImportEleves);
        s += std::to_string(l.Ident) + ":" + std::to_string(l.Classe) + (l.Eleve == durand ? ":durand " : ":? ");
    }
    EXPECT_EQ(s, "1:20:durand ");
    s.clear();
    for (bool ok = StockageAllerAuPremier(ImportElevesGroupes, 1); ok; ok = StockageAllerAuSuivant(ImportElevesGroupes, 1)) {
        const auto& l = EnregistrementCourant<LigneImportEleveGroupe>(ImportElevesGroupes);
        s += std::to_string(l.Groupe) + (l.Eleve == durand ? ":durand " : l.Eleve == martin ? ":martin " : ":? ");
    }
    EXPECT_EQ(s, "30:durand 30:martin ");
}

// The staged regime gives the pupil its regime and, on each open day (the product's in a build), the
// regime's kind.
TEST_F(LecteursElevesVyx_, Regime) {
    ASSERT_TRUE(CreerRegimeEleve("INTERNE", 3));
    const uint32_t interne = RegimeEleveCourant().Ident;
    const uint32_t numero = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    LigneImportRegime regime{};
    regime.Ident = 7, regime.Regime = interne;
    ASSERT_TRUE(AjouterLigneImport(ImportRegimes, regime));
    essai::JoursOuvresGrille jours({1, 1, 0, 1, 1, 0, 0});
    LireEleves({{"1", "DURAND", "Lea", "", "20120304", "20", "", "", "", "7"}});
    StockageAllerAuRecord(UniteEleves().Table(), Numero("DURAND"));
    EXPECT_EQ(EleveCourant().AnneeCourante.Regime, numero);
    const uint8_t attendu[7] = {3, 3, 0, 3, 3, 0, 0};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(EleveCourant().Repas[j], attendu[j]) << j;
    // a build's open days are the product's, not the base's
    contexte.JoursOuvres = std::array<uint8_t, 7>{1, 1, 1, 1, 1, 1, 0};
    LireEleves({{"2", "MARTIN", "Tom", "", "20120304", "20", "", "", "", "7"}});
    StockageAllerAuRecord(UniteEleves().Table(), Numero("MARTIN"));
    const uint8_t duProduit[7] = {3, 3, 3, 3, 3, 3, 0};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(EleveCourant().Repas[j], duProduit[j]) << j;
}

// An import of new pupils creates no second pupil for a current pupil known under other names
// (same national number); the pupil import stages such a pupil.
TEST_F(LecteursElevesVyx_, ImportNouveauxElevesConnusParNumero) {
    contexte.TypeImport = 5, contexte.DonneesAImporter = 2;
    LireEleves({{"1", "DURAND", "Lea", "111", "20120304", "20"}});
    const uint32_t apres = UniteEleves().Compter();
    LireEleves({{"2", "DURANT", "Lea", "111", "20120304", "20"}, {"3", "NOUVEL", "Ali", "555", "20120505", "20"}});
    EXPECT_EQ(UniteEleves().Compter(), apres + 1);
    EXPECT_NE(Numero("NOUVEL"), 0u);
    EXPECT_EQ(Numero("DURANT"), 0u);
}

// Two pupils with the same two guardians share one guardians record; a link whose first guardian
// is unknown is skipped; a first guardian 0 gives the second guardian the first block; the second
// guardian gets report cards when its address is another.
TEST_F(LecteursElevesVyx_, Responsables) {
    LireEleves({{"1", "DURAND", "Lea", "", "20120304", "20"},
                {"2", "DURAND", "Tom", "", "20130304", "20"},
                {"3", "MARTIN", "Paul", "", "20110101", "20"},
                {"4", "PETIT", "Zoe", "", "20110202", "20"}});
    Lire({{"IDENT", 'N', 5}, {"ICIVILIT", 'N', 3}, {"NOM", 'C', 25}, {"PRENOMS", 'C', 25}, {"ADRESSE1", 'C', 32}, {"ADRESSE2", 'C', 32},
          {"CODEPOST", 'C', 10}, {"IVILLE", 'N', 5}, {"EMAIL", 'C', 60}, {"MOTPASSE", 'C', 16}, {"TELEPHON", 'C', 20}, {"PORTABLE", 'C', 20},
          {"SMS", 'N', 1}},
         {{"101", "1", "DURAND", "Marc", "1 rue Haute", "", "29000", "0", "", "", "", "0611111111", "1"},
          {"102", "2", "DURAND", "Anne", "9 rue Basse", "", "29000", "0", "", "", "", "", "1"},
          {"103", "1", "MARTIN", "Luc", "2 place", "", "29200"}},
         LecteurElevesVyx("VYX_RESPONSABLE.DBF", contexte));
    ASSERT_EQ(StockageNombreRecords(ImportResponsables), 3u);
    const uint32_t avant = UniteResponsables().Compter();
    Lire({{"IELEVE", 'N', 5}, {"IRESP1", 'N', 5}, {"IRESP2", 'N', 5}},
         {{"1", "101", "102"}, {"2", "101", "102"}, {"3", "0", "103"}, {"4", "999", "103"}, {"77", "101", "0"}},
         LecteurElevesVyx("VYX_RESPONSABLESELEVE.DBF", contexte));
    EXPECT_EQ(UniteResponsables().Compter(), avant + 2);

    const auto responsables = [](const std::string& nom, const std::string& prenom) {
        uint32_t r = 0;
        UniteEleves().Parcourir(0, [&] {
            if (EleveCourant().Nom.Texte() != nom || EleveCourant().Prenom.Texte() != prenom) return false;
            r = EleveCourant().Responsables;
            return true;
        });
        return r;
    };
    const uint32_t lea = responsables("DURAND", "Lea"), tom = responsables("DURAND", "Tom");
    ASSERT_NE(lea, 0u);
    EXPECT_EQ(lea, tom);
    EXPECT_EQ(responsables("PETIT", "Zoe"), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), lea));
    const Responsables& r = ResponsablesCourant();
    EXPECT_EQ(r.R[0].Prenoms.Texte(), "Marc");
    EXPECT_EQ(r.R[1].Prenoms.Texte(), "Anne");
    EXPECT_EQ(r.R[0].AutorisationSMS, 1);
    EXPECT_EQ(r.R[0].DestinataireBulletin, 1);
    EXPECT_EQ(r.R[1].DestinataireBulletin, 1);
    EXPECT_EQ(r.R[1].DestinataireCourrier, 0);
    const uint32_t paul = responsables("MARTIN", "Paul");
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), paul));
    EXPECT_EQ(ResponsablesCourant().R[0].Prenoms.Texte(), "Luc");
    EXPECT_EQ(ResponsablesCourant().R[1].Nom.Texte(), "");

    LigneImportResponsable cle{};
    cle.Ident = 102;
    EnregistrementCourant<LigneImportResponsable>(ImportResponsables) = cle;
    StockageChercherCle(ImportResponsables, kIndexImportIdent);
    ASSERT_EQ(StockageStatut, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportResponsable>(ImportResponsables).Responsables, lea);
    EXPECT_EQ(EnregistrementCourant<LigneImportResponsable>(ImportResponsables).NumeroResponsable, 2);
}

TEST(MemesNomsSansAccents, Table) {
    EXPECT_TRUE(MemesNomsSansAccents(" H\xE9l\xE8ne ", "HELENE"));
    EXPECT_TRUE(MemesNomsSansAccents("fran\xE7ois", "FRANCOIS"));
    EXPECT_FALSE(MemesNomsSansAccents("ANNE", "ANNIE"));
}

} // namespace

namespace {

#ifdef TVL_DONNEES_EDT
// The hand-made case "references" (tests/data/edt, over the courses of v14) read in a build's
// order, each file through its reader: the staging rows of every reference and pupil store and
// what the build wrote into the base.
TEST_F(LecteursElevesVyx_, CasReferencesEnConstruction) {
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    const std::string dossier = std::string(TVL_DONNEES_EDT) + "/references/";
    const auto lire = [&](const std::string& nom) {
        FichierDBase f;
        ASSERT_TRUE(f.Ouvrir(dossier + nom)) << nom << ": " << f.Erreur();
        TLecteurImport l = LecteurElevesVyx(nom, contexte);
        if (!l) l = LecteurReferenceVyx(nom, {true});
        ASSERT_TRUE(l) << nom;
        f.Parcourir(l);
    };
    const uint32_t eleves = UniteEleves().Compter(), responsables = UniteResponsables().Compter();
    for (const char* nom : {"VYX_NIVEAU.DBF", "VYX_CIVILITE.DBF", "VYX_REGIME.DBF", "VYX_MATIERE.DBF", "VYX_DISCIPLINE.DBF", "VYX_VILLE.DBF",
                            "VYX_PROFESSEUR.DBF", "VYX_MOTIFDABSENCE.DBF", "VYX_ABSENCE.DBF", "VYX_CLASSE.DBF", "VYX_GROUPE.DBF",
                            "VYX_PARTITION.DBF", "VYX_PARTIE.DBF", "VYX_RELATIONRESSOURCE.DBF", "VYX_MEF.DBF", "VYX_RELATIONCLASSEMEF.DBF",
                            "VYX_JOURFERIE.DBF", "VYX_PAYS.DBF", "VYX_ELEVE.DBF", "VYX_MATIEREELEVE.DBF", "VYX_RESPONSABLE.DBF",
                            "VYX_RESPONSABLESELEVE.DBF", "VYX_CALENDRIER.DBF"})
        lire(nom);
    const auto compte = [](TTableStockage* s) { return StockageNombreRecords(s); };
    EXPECT_EQ(compte(ImportCivilites), 2u);
    EXPECT_EQ(compte(ImportNiveaux), 1u);
    EXPECT_EQ(compte(ImportRegimes), 2u);
    EXPECT_EQ(compte(ImportMatieres), 2u);
    EXPECT_EQ(compte(ImportDisciplines), 1u);
    EXPECT_EQ(compte(ImportProfesseurs), 1u);
    EXPECT_EQ(compte(ImportMotifsAbsence), 2u);
    EXPECT_EQ(compte(ImportAbsencesProfesseurs), 1u);
    EXPECT_EQ(compte(ImportClasses), 1u);
    EXPECT_EQ(compte(ImportGroupes), 1u);
    EXPECT_EQ(compte(ImportPartitions), 1u);
    EXPECT_EQ(compte(ImportParties), 1u);
    EXPECT_EQ(compte(ImportRelationsRessources), 2u);
    EXPECT_EQ(compte(ImportMefs), 1u);
    EXPECT_EQ(compte(ImportJoursFeries), 1u);
    EXPECT_EQ(compte(ImportPays), 1u);
    EXPECT_EQ(compte(ImportVilles), 2u);
    EXPECT_EQ(compte(ImportCalendriers), 2u);
    EXPECT_EQ(compte(ImportEleves), 2u);
    EXPECT_EQ(compte(ImportElevesGroupes), 1u);
    EXPECT_EQ(compte(ImportMatieresEleves), 2u);
    EXPECT_EQ(compte(ImportResponsables), 2u);
    EXPECT_EQ(UniteEleves().Compter(), eleves + 3);
    EXPECT_EQ(UniteResponsables().Compter(), responsables + 1);

    StockageAllerAuPremier(ImportProfesseurs, 1);
    const auto& p = EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs);
    EXPECT_EQ(p.Telephone.Texte(), "0612");
    EXPECT_EQ(p.TelephonePortable.Texte(), "0611223344");
    EXPECT_EQ(p.Ville.Texte(), "BREST");
    StockageAllerAuPremier(ImportMatieres, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Couleur, 255u);
    StockageAllerAuSuivant(ImportMatieres, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Couleur, 0xFFFFu);

    const uint32_t lea = Numero("DURAND");
    ASSERT_NE(lea, 0u);
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    const Eleve e = EleveCourant();
    EXPECT_EQ(e.Ville.Texte(), "BREST");
    EXPECT_NE(e.Pays, 0u);
    EXPECT_NE(e.AnneeCourante.Mef, 0u);
    EXPECT_NE(e.AnneeCourante.Regime, 0u);
    ASSERT_NE(e.Responsables, 0u);
    StockageAllerAuRecord(UniteResponsables().Table(), e.Responsables);
    EXPECT_EQ(ResponsablesCourant().NumeroGEP, 5u);
    EXPECT_EQ(ResponsablesCourant().R[0].Ville.Texte(), "BREST");
}

// The pupils of the case "references" imported as new pupils into a base where Lea is already
// known, by her national number, under another name: she is proposed instead of being dropped or
// made twice, her staged row waits on her image, and the user's answer settles her. The same file
// read again proposes and creates nothing.
class NouveauxElevesProposesVyx : public LecteursElevesVyx_, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LecteursElevesVyx_::SetUp();
        StockagesImportLiberer();
        ASSERT_TRUE(StockagesImportCreer());
        contexte.TypeImport = 5, contexte.DonneesAImporter = 2;
        ASSERT_TRUE(CreerEleve("DURANDE", "Lea", 0, 40000));
        lea = StockageNumeroRecordCourant(UniteEleves().Table());
        Eleve e = EleveCourant();
        e.NumeroNational.Affecter("111111111AA");
        ASSERT_TRUE(ModifierEleve(e, false));
        ASSERT_TRUE(CreerClasse("3REF"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        identClasse = ClasseCourante().Ident;
        ImportVyxEnCours = &choix;
    }
    void TearDown() override {
        ImportVyxEnCours = nullptr;
        ReinitialiserImportVyx();
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
        LecteursElevesVyx_::TearDown();
    }
    void LireCas() {
        ASSERT_TRUE(CreerCorrespondancesEleves());
        const std::string dossier = std::string(TVL_DONNEES_EDT) + "/references/";
        for (const char* nom : {"VYX_CLASSE.DBF", "VYX_GROUPE.DBF", "VYX_ELEVE.DBF"}) {
            FichierDBase f;
            ASSERT_TRUE(f.Ouvrir(dossier + nom)) << nom << ": " << f.Erreur();
            TLecteurImport l = LecteurElevesVyx(nom, contexte);
            if (!l) l = LecteurReferenceVyx(nom, {false});
            ASSERT_TRUE(l) << nom;
            f.Parcourir(l);
        }
        // the staged class "3A" matched with the base's class, as the classes' correspondence does
        for (bool ok = StockageAllerAuPremier(ImportClasses, 0); ok; ok = StockageAllerAuSuivant(ImportClasses, 0)) {
            EnregistrementCourant<LigneImportClasse>(ImportClasses).Classe = identClasse;
            StockageModifierRecord(ImportClasses);
        }
    }
    static LigneImportEleve RangeeDeLIdent(int32_t ident) {
        LigneImportEleve trouvee{};
        for (bool ok = StockageAllerAuPremier(ImportEleves, 0); ok; ok = StockageAllerAuSuivant(ImportEleves, 0))
            if (EnregistrementCourant<LigneImportEleve>(ImportEleves).Ident == ident) trouvee = EnregistrementCourant<LigneImportEleve>(ImportEleves);
        return trouvee;
    }
    ImportVyxPourCorrespondances choix{true, false};
    uint32_t lea = 0, classe = 0, identClasse = 0;
};

TEST_P(NouveauxElevesProposesVyx, ProposeeParSonNumeroPuisReglee) {
    const bool accepte = GetParam();
    const uint32_t avant = UniteEleves().Compter();
    LireCas();
    ASSERT_EQ(NombreCorrespondancesEleves(), 1u);
    StockageAllerAuPremier(CorrespondancesEleves, 0);
    EXPECT_EQ(EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Eleve, lea);
    EXPECT_EQ(EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Nom.Texte(), "DURAND");
    const double dateFichier = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).DateNaissance;
    // Tom and the former pupil made; neither Lea nor the file's second row of her identity
    EXPECT_EQ(UniteEleves().Compter(), avant + 2);
    const LigneImportEleve enAttente = RangeeDeLIdent(1);
    EXPECT_EQ(enAttente.Eleve, 0u);
    EXPECT_EQ(enAttente.NumeroImage, DerniereImageEleve());
    EXPECT_EQ(enAttente.Classe, 2);

    if (!accepte) {
        StockageAllerAuPremier(CorrespondancesEleves, 0);
        EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = 0;
        ASSERT_TRUE(StockageModifierRecord(CorrespondancesEleves));
    }
    const std::vector<IssueCorrespondanceEleve> issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::EmploiDuTemps);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_TRUE(SignalementsCorrespondancesEleves().empty());
    const CalendrierBase c = LireCalendrier();
    if (accepte) {
        // the base's Lea takes the file's identity; her staged row names nobody: she is no new pupil
        EXPECT_EQ(UniteEleves().Compter(), avant + 2);
        StockageAllerAuRecord(UniteEleves().Table(), lea);
        EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
        EXPECT_EQ(EleveCourant().DateNaissance, dateFichier);
        EXPECT_EQ(RangeeDeLIdent(1).Eleve, 0u);
        EXPECT_EQ(issues[0].EleveRetenu, lea);
    } else {
        // a new Lea in the base class of her staged class, named by her staged row
        EXPECT_EQ(UniteEleves().Compter(), avant + 3);
        const uint32_t nouvelle = issues[0].EleveRetenu;
        ASSERT_NE(nouvelle, 0u);
        EXPECT_NE(nouvelle, lea);
        EXPECT_EQ(RangeeDeLIdent(1).Eleve, nouvelle);
        EXPECT_EQ(LireClasseEleveEntreDates(nouvelle, c.PremierJour, c.PremierJour + 364), classe);
        StockageAllerAuRecord(UniteEleves().Table(), nouvelle);
        EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
        EXPECT_EQ(EleveCourant().NumeroNational.Texte(), "111111111AA");
        StockageAllerAuRecord(UniteEleves().Table(), lea);
        EXPECT_EQ(EleveCourant().Nom.Texte(), "DURANDE");
    }
    LibererDonneesImportEleves();

    // the same import again: every pupil is known by his identity now
    const uint32_t apres = UniteEleves().Compter();
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    LireCas();
    EXPECT_EQ(NombreCorrespondancesEleves(), 0u);
    EXPECT_EQ(UniteEleves().Compter(), apres);
}

INSTANTIATE_TEST_SUITE_P(AccepteeOuRefusee, NouveauxElevesProposesVyx, ::testing::Bool());

// The pupils' part of the import asks once, after the other new pupils are placed: the refused Lea
// is placed in her class once, by her creation, not again by the placing of the staged pupils.
TEST_F(NouveauxElevesProposesVyx, DemandeeUneFoisApresLesAutres) {
    LireCas();
    ImportVyx().TypeImport = kImportDonneesVyx;
    ImportVyx().DonneesAImporter = kDonneesNouveauxEleves;
    int demandes = 0;
    uint32_t nouvelle = 0;
    DialoguesElevesVyx d;
    d.CorrespondanceEleves = [&] {
        ++demandes;
        StockageAllerAuPremier(CorrespondancesEleves, 0);
        EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = 0;
        StockageModifierRecord(CorrespondancesEleves);
        const auto issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::EmploiDuTemps);
        if (issues.size() == 1) nouvelle = issues[0].EleveRetenu;
    };
    EXPECT_TRUE(ImporterElevesVyx(d));
    EXPECT_EQ(demandes, 1);
    ASSERT_NE(nouvelle, 0u);
    int relations = 0;
    UniteRelationsClasseEleve().Parcourir(0, [&] {
        if (RelationClasseEleveCourante().Eleve == nouvelle) ++relations;
        return false;
    });
    EXPECT_EQ(relations, 1);
    // without a proposal nothing is asked
    LibererDonneesImportEleves();
    LireCas();
    ImportVyx().DonneesAImporter = kDonneesNouveauxEleves;
    EXPECT_TRUE(ImporterElevesVyx(d));
    EXPECT_EQ(demandes, 1);
}

// The same file read by an update of known pupils: Lea, known by her national number under another
// name, is proposed on her own record (her address, which the file does not give, kept in the image;
// her e-mail the file's), her staged row waiting on her image; the file's guardians read before the
// answer are written on nobody; the file's other pupils are no pupils of the base and nothing is
// made. Accepted, she takes the file's identity and fields and her row names her; refused, she is
// left as she was and her row names nobody. With both choices
// she is proposed once, by the update's reader, her row waiting on her image with her staged class;
// refused, she is made anew in that class.
class MiseAJourElevesProposesVyx : public NouveauxElevesProposesVyx {
protected:
    void SetUp() override {
        NouveauxElevesProposesVyx::SetUp();
        StockageAllerAuRecord(UniteEleves().Table(), lea);
        Eleve e = EleveCourant();
        e.Adresse[0].Affecter("3 rue Neuve");
        e.Email.Affecter("lea@ecole.fr");
        ASSERT_TRUE(ModifierEleve(e, false));
        choix = {false, true};
        contexte.DonneesAImporter = kDonneesMiseAJourEleves;
    }
    // VYX_ELEVE.DBF read as the import's reader does, by the choices
    void LireMiseAJour() {
        ASSERT_TRUE(CreerCorrespondancesEleves());
        const std::string dossier = std::string(TVL_DONNEES_EDT) + "/references/";
        for (const char* nom : {"VYX_CLASSE.DBF", "VYX_GROUPE.DBF", "VYX_ELEVE.DBF"}) {
            FichierDBase f;
            ASSERT_TRUE(f.Ouvrir(dossier + nom)) << nom << ": " << f.Erreur();
            if (std::string(nom) != "VYX_ELEVE.DBF") {
                f.Parcourir(LecteurReferenceVyx(nom, {false}));
                continue;
            }
            f.Parcourir([&](const FichierDBase& ligne) {
                MettreAJourEleveVyx(ligne);
                if (contexte.DonneesAImporter & kDonneesNouveauxEleves) LireEleveVyx(ligne, contexte);
                return false;
            });
        }
        for (bool ok = StockageAllerAuPremier(ImportClasses, 0); ok; ok = StockageAllerAuSuivant(ImportClasses, 0)) {
            EnregistrementCourant<LigneImportClasse>(ImportClasses).Classe = identClasse;
            StockageModifierRecord(ImportClasses);
        }
    }
};

TEST_P(MiseAJourElevesProposesVyx, ProposeeSurSaFichePuisReglee) {
    const bool accepte = GetParam();
    const uint32_t avant = UniteEleves().Compter();
    LireMiseAJour();
    ASSERT_EQ(NombreCorrespondancesEleves(), 1u);
    ASSERT_EQ(StockageNombreRecords(ImagesEleves), 1u);
    StockageAllerAuPremier(CorrespondancesEleves, 0);
    EXPECT_EQ(EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Eleve, lea);
    EXPECT_EQ(EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Nom.Texte(), "DURAND");
    const double dateFichier = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).DateNaissance;
    ASSERT_NE(dateFichier, 40000.0);
    EXPECT_EQ(UniteEleves().Compter(), avant) << "an update makes no pupil";
    StockageAllerAuPremier(ImagesEleves, 0);
    const Eleve image = EnregistrementCourant<Eleve>(ImagesEleves);
    EXPECT_EQ(image.Nom.Texte(), "DURANDE");
    EXPECT_EQ(image.Adresse[0].Texte(), "3 rue Neuve");
    EXPECT_EQ(image.Email.Texte(), "lea@famille.fr");
    const LigneImportEleve enAttente = RangeeDeLIdent(1);
    EXPECT_EQ(enAttente.Eleve, 0u) << "her row names no base pupil before the answer";
    EXPECT_EQ(enAttente.NumeroImage, DerniereImageEleve());
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    EXPECT_EQ(EleveCourant().Email.Texte(), "lea@ecole.fr") << "nothing written before the answer";
    // the file's guardians, read before the answer, are written on no base pupil
    const uint32_t fiches = UniteResponsables().Compter();
    for (const char* nom : {"VYX_RESPONSABLE.DBF", "VYX_RESPONSABLESELEVE.DBF"}) {
        FichierDBase f;
        ASSERT_TRUE(f.Ouvrir(std::string(TVL_DONNEES_EDT) + "/references/" + nom)) << nom << ": " << f.Erreur();
        f.Parcourir(LecteurElevesVyx(nom, contexte));
    }
    EXPECT_EQ(UniteResponsables().Compter(), fiches);
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    EXPECT_EQ(EleveCourant().Responsables, 0u);

    // the screen: the file's identity left, the base's right; refused by a click on its mark
    std::string titre, gauche, droite;
    test::Repondeur<TFicheCorrespondanceEleve> ecran([&](TFicheCorrespondanceEleve* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        ASSERT_EQ(f->Liste->rowCount(), 1);
        gauche = vcl::QStringToAnsi(f->Liste->item(0, 1)->text());
        droite = vcl::QStringToAnsi(f->Liste->item(0, 5)->text());
        if (!accepte) {
            QTableWidgetItem* marque = f->Liste->item(0, TFicheCorrespondanceEleve::kColonneOuiNon);
            ASSERT_NE(marque, nullptr);
            QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, f->Liste->visualItemRect(marque).center());
        }
        test::SauverImage(f, std::string("correspondance-eleve-vyx-mise-a-jour-") + (accepte ? "acceptee" : "refusee") + "-sans-utilisateur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    const BilanCorrespondanceEleves bilan = MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::EmploiDuTemps);
    EXPECT_EQ(titre, TraduireCle("EcnCorrespondanceEleveTitreMAJ"));
    EXPECT_EQ(gauche, "DURAND");
    EXPECT_EQ(droite, "DURANDE");
    const std::vector<IssueCorrespondanceEleve>& issues = bilan.Issues;
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Acceptee, accepte);
    EXPECT_TRUE(bilan.Signalements.empty());
    LibererFichesOuvertes();
    EXPECT_EQ(UniteEleves().Compter(), avant);
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    if (accepte) {
        EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
        EXPECT_EQ(EleveCourant().DateNaissance, dateFichier);
        EXPECT_EQ(EleveCourant().Email.Texte(), "lea@famille.fr");
        EXPECT_EQ(EleveCourant().Adresse[0].Texte(), "3 rue Neuve");
        EXPECT_EQ(RangeeDeLIdent(1).Eleve, lea);
        EXPECT_EQ(issues[0].EleveRetenu, lea);
    } else {
        EXPECT_EQ(EleveCourant().Nom.Texte(), "DURANDE");
        EXPECT_EQ(EleveCourant().DateNaissance, 40000.0);
        EXPECT_EQ(EleveCourant().Email.Texte(), "lea@ecole.fr");
        EXPECT_EQ(RangeeDeLIdent(1).Eleve, 0u);
        EXPECT_EQ(issues[0].EleveRetenu, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(AccepteeOuRefusee, MiseAJourElevesProposesVyx, ::testing::Bool());

TEST_F(MiseAJourElevesProposesVyx, LesDeuxChoixProposentUneFois) {
    choix = {true, true};
    contexte.DonneesAImporter = kDonneesMiseAJourEleves | kDonneesNouveauxEleves;
    const uint32_t avant = UniteEleves().Compter();
    LireMiseAJour();
    EXPECT_EQ(NombreCorrespondancesEleves(), 1u);
    EXPECT_EQ(StockageNombreRecords(ImagesEleves), 1u) << "rows and images paired";
    StockageAllerAuPremier(ImagesEleves, 0);
    EXPECT_EQ(EnregistrementCourant<Eleve>(ImagesEleves).Nom.Texte(), "DURANDE");
    // Tom and the former pupil are new; Lea and the second row of her identity are not
    EXPECT_EQ(UniteEleves().Compter(), avant + 2);
    // her row waits on her image with her staged class, naming no pupil of the base before the answer
    const LigneImportEleve enAttente = RangeeDeLIdent(1);
    EXPECT_EQ(enAttente.Eleve, 0u);
    EXPECT_EQ(enAttente.Classe, 2);
    EXPECT_EQ(enAttente.NumeroImage, DerniereImageEleve());
    // refused: a new Lea in the base class of her staged class, named by her row; the base's untouched
    StockageAllerAuPremier(CorrespondancesEleves, 0);
    EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = 0;
    ASSERT_TRUE(StockageModifierRecord(CorrespondancesEleves));
    const std::vector<IssueCorrespondanceEleve> issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::EmploiDuTemps);
    ASSERT_EQ(issues.size(), 1u);
    const uint32_t nouvelle = issues[0].EleveRetenu;
    ASSERT_NE(nouvelle, 0u);
    EXPECT_NE(nouvelle, lea);
    EXPECT_EQ(UniteEleves().Compter(), avant + 3);
    EXPECT_EQ(RangeeDeLIdent(1).Eleve, nouvelle);
    const CalendrierBase c = LireCalendrier();
    EXPECT_EQ(LireClasseEleveEntreDates(nouvelle, c.PremierJour, c.PremierJour + 364), classe);
    StockageAllerAuRecord(UniteEleves().Table(), nouvelle);
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURANDE");
    EXPECT_EQ(EleveCourant().Email.Texte(), "lea@ecole.fr");
}
#endif

} // namespace

namespace {

// An update finds a current pupil by name, first name and birth date, stages its row, writes the
// file's fields over its record but keeps its address and e-mail where the file's are empty; a row
// of no pupil of the base creates nothing.
TEST_F(LecteursElevesVyx_, MiseAJourElevesConnus) {
    LireEleves({{"1", "DURAND", "Lea", "111", "20120304", "", "", "", "", "", "lea@ecole.fr"}});
    const uint32_t lea = Numero("DURAND");
    ASSERT_NE(lea, 0u);
    const uint32_t nombre = UniteEleves().Compter();
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("VYX_ELEVE.DBF", essai::dbfOctets({{"IDENT", 'N', 5}, {"NOM", 'C', 25}, {"PRENOM", 'C', 25}, {"DATEN", 'D', 8},
                                                                  {"SEXE", 'N', 1}, {"MAIL", 'C', 60}, {"ADRESSE1", 'C', 32}, {"TELEPHON", 'C', 20}},
                                                                 {{"8", "DURAND", "Lea", "20120304", "2", "", "3 rue Neuve", "0298000000"},
                                                                  {"9", "INCONNU", "Ali", "20120304", "1", "x@y.fr", "ailleurs"}})));
    f.Parcourir(MettreAJourEleveVyx);
    EXPECT_EQ(UniteEleves().Compter(), nombre);
    StockageAllerAuRecord(UniteEleves().Table(), lea);
    EXPECT_EQ(EleveCourant().Email.Texte(), "lea@ecole.fr");
    EXPECT_EQ(EleveCourant().Adresse[0].Texte(), "3 rue Neuve");
    EXPECT_EQ(EleveCourant().Portable.Texte(), "0298000000");
    EXPECT_EQ(EleveCourant().Sexe, 2);
    ASSERT_EQ(StockageNombreRecords(ImportEleves), 1u);
    StockageAllerAuPremier(ImportEleves, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportEleve>(ImportEleves).Ident, 8);
    EXPECT_EQ(EnregistrementCourant<LigneImportEleve>(ImportEleves).Eleve, lea);
}

} // namespace

namespace {

// A pupil that has its guardians record: an unchanged guardian keeps the contacts the row leaves
// empty and gets SMS when it now has a mobile; a changed guardian takes every contact of the row and
// a new web login; a convocation field sets its block's two flags; children counts given by neither
// file keep the record's.
TEST_F(LecteursElevesVyx_, ResponsablesExistants) {
    LireEleves({{"1", "DURAND", "Lea", "", "20120304", "20"}});
    StockageAllerAuRecord(UniteEleves().Table(), Numero("DURAND"));
    Responsables ancien{};
    ResponsablesInitialiserEnregistrement(ancien);
    ResponsablesInitialiserBloc(ancien.R[0]);
    ResponsablesInitialiserBloc(ancien.R[1]);
    ancien.R[0].Nom.Affecter("DURAND"), ancien.R[0].Prenoms.Affecter("H\xE9l\xE8ne"), ancien.R[0].Email.Affecter("helene@famille.fr");
    ancien.R[1].Nom.Affecter("DURAND"), ancien.R[1].Prenoms.Affecter("Marc"), ancien.R[1].Email.Affecter("marc@famille.fr");
    ancien.NbEnfantsACharge = 3, ancien.NbEnfantsSecondDegre = 2;
    ASSERT_TRUE(EleveEnregistrerResponsables(ancien));
    const uint32_t numero = EleveCourant().Responsables;
    ASSERT_NE(numero, 0u);
    StockageAllerAuRecord(UniteResponsables().Table(), numero);
    const std::string loginMarc = ResponsablesCourant().R[1].LoginCrypte.Texte();

    Lire({{"IDENT", 'N', 5}, {"NOM", 'C', 25}, {"PRENOMS", 'C', 25}, {"EMAIL", 'C', 60}, {"PORTABLE", 'C', 20}, {"SMS", 'N', 1}},
         {{"101", "DURAND", "HELENE", "", "0611111111", "1"}, {"102", "MARTIN", "Paul", "", "", "0"}}, LireResponsableVyx);
    Lire({{"IELEVE", 'N', 5}, {"IRESP1", 'N', 5}, {"IRESP2", 'N', 5}, {"R2CONVOC", 'N', 1}}, {{"1", "101", "102", "1"}}, LierResponsablesEleveVyx);
    StockageAllerAuRecord(UniteEleves().Table(), Numero("DURAND"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), EleveCourant().Responsables));
    const Responsables& r = ResponsablesCourant();
    EXPECT_EQ(r.R[0].Email.Texte(), "helene@famille.fr");
    EXPECT_EQ(r.R[0].TelPortable.Texte(), "0611111111");
    EXPECT_EQ(r.R[0].AutorisationSMS, 1);
    EXPECT_EQ(r.R[1].Nom.Texte(), "MARTIN");
    EXPECT_EQ(r.R[1].Email.Texte(), "");
    EXPECT_NE(r.R[1].LoginCrypte.Texte(), loginMarc);
    EXPECT_EQ(r.R[1].DestinataireBulletin, 1);
    EXPECT_EQ(r.R[1].DestinataireCourrier, 1);
    EXPECT_EQ(r.NbEnfantsACharge, 3) << "neither file gives the counts: the family's are kept";
    EXPECT_EQ(r.NbEnfantsSecondDegre, 2);
}

} // namespace

#ifdef TVL_DONNEES_EDT
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "tables/ElementsImport.h"
#include "timetable/ImportVyx.h"
#include "timetable/ListesImportVyx.h"

namespace {

// The readers as the lists hang them: a build from the "references" case reads every reference
// and pupil file through the import list; an import of new pupils lists the pupils' section and
// reads it alone.
class ListesElevesVyx_ : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
        ReinitialiserImportVyx();
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        FinaliserElementsImport();
        ReinitialiserImportVyx();
        essai::RendreBase();
    }
    static void Importer(uint8_t type, uint32_t donnees) {
        DefinirDossierImport(std::string(TVL_DONNEES_EDT) + "/references", type);
        ImportVyx().TypeImport = type;
        ImportVyx().DonneesAImporter = donnees;
        LireVersionProduit(true);
        ASSERT_TRUE(ConstruireListeFichiersImport());
        LireFichiersImport();
    }
};

TEST_F(ListesElevesVyx_, ConstructionParLaListe) {
    const uint32_t eleves = UniteEleves().Compter();
    Importer(kImportConstruireVyx, kDonneesConstruction);
    EXPECT_EQ(StockageNombreRecords(ImportCivilites), 2u);
    EXPECT_EQ(StockageNombreRecords(ImportProfesseurs), 1u);
    EXPECT_EQ(StockageNombreRecords(ImportCalendriers), 2u);
    EXPECT_EQ(StockageNombreRecords(ImportEleves), 2u);
    EXPECT_EQ(StockageNombreRecords(ImportResponsables), 2u);
    EXPECT_EQ(UniteEleves().Compter(), eleves + 3);
}

TEST_F(ListesElevesVyx_, SectionDesElevesSeule) {
    const uint32_t eleves = UniteEleves().Compter();
    Importer(kImportDonneesVyx, kDonneesNouveauxEleves);
    const uint32_t groupe = ChercherElementImport(kSectionEleves, TraduireCle("ImportVyxGroupeResponsables"));
    ASSERT_NE(groupe, 0u);
    EXPECT_FALSE(EstElementManquant(groupe));
    EXPECT_EQ(CompterGroupesImport(), 9u);
    EXPECT_EQ(StockageNombreRecords(ImportProfesseurs), 0u);
    EXPECT_EQ(StockageNombreRecords(ImportClasses), 1u);
    // the open base's year, not the product's, decides: the tests' base has no calendar, so the
    // pupil who left in June is staged too
    EXPECT_EQ(StockageNombreRecords(ImportEleves), 3u);
    EXPECT_EQ(UniteEleves().Compter(), eleves + 3);
}

} // namespace
#endif

#ifdef TVL_DONNEES_EDT
namespace {

// A build, and an import of the timetable, which gives the base the product's grid, count the
// teachers' absences in the places of that grid (one an hour in the case), whatever the base's grid
// was.
TEST_F(ListesElevesVyx_, AbsencesAuPasDuProduit) {
    essai::GardeCrochet<PasGrilleHoraire> grille{GrilleHoraireBase};
    GrilleHoraireBase.PlacesParHeure = 4;
    for (const auto& [type, donnees] : {std::pair{kImportConstruireVyx, kDonneesConstruction},
                                        std::pair{kImportDonneesVyx, kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs}}) {
        SCOPED_TRACE(int(type));
        Importer(type, donnees);
        ASSERT_EQ(StockageNombreRecords(ImportAbsencesProfesseurs), 1u);
        StockageAllerAuPremier(ImportAbsencesProfesseurs, 1);
        EXPECT_EQ(EnregistrementCourant<LigneImportAbsenceProfesseur>(ImportAbsencesProfesseurs).PremierePlace, 8);
        EXPECT_EQ(EnregistrementCourant<LigneImportAbsenceProfesseur>(ImportAbsencesProfesseurs).DernierePlace, 10);
    }
}

// A build gives a pupil's regime on the product's open days (Monday to Friday in the case), not on
// the base's.
TEST_F(ListesElevesVyx_, RepasAuxJoursDuProduit) {
    essai::JoursOuvresGrille jours({1, 1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(CreerRegimeEleve("DEMI-PENSIONNAIRE", 1));
    Importer(kImportConstruireVyx, kDonneesConstruction);
    ASSERT_TRUE(ElevesTrouverParNomPrenomDate("DURAND", "Lea", EncoderDate(2012, 3, 4)));
    const uint8_t attendu[7] = {1, 1, 1, 1, 1, 0, 0};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(EleveCourant().Repas[j], attendu[j]) << j;
}

} // namespace
#endif

// A row whose value does not convert ends a build's reading of the pupils file with nothing of that
// row in the base: a value of the pupil's record (the town), of the class or of a group staged, the
// first row or a later one. Read a second time, the file gives the same pupils: it stops at the same
// row rather than skipping the pupil the first reading made and reading on.
TEST_F(LecteursElevesVyx_, ValeurNonConvertieRienDeSaLigne) {
    essai::GardeCrochet<TProcAfficherMessage> messages{ProcAfficherMessage};
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
    const std::vector<dbfChamp> champs = {{"IDENT", 'N', 5}, {"NOM", 'C', 25}, {"PRENOM", 'C', 25}, {"DATEN", 'D', 8},
                                          {"ICLASSE", 'N', 5}, {"IG1", 'N', 5}, {"IVILLE", 'N', 5}};
    const struct {
        const char* cas;
        std::vector<std::vector<std::string>> lignes;
        std::vector<std::string> crees;
    } cas[] = {
        {"town", {{"1", "DURAND", "Lea", "20120304", "", "", "x1"}, {"2", "MARTIN", "Tom", "20120304"}}, {}},
        {"class", {{"3", "PETIT", "Zoe", "20110202", "2x"}, {"4", "BLANC", "Eve", "20110202"}}, {}},
        {"group", {{"5", "NOIR", "Ian", "20110202", "20", "3x"}}, {}},
        {"later row", {{"6", "ROUX", "Ada", "20110202", "20"}, {"7", "VERT", "Max", "20110202", "", "", "?"}, {"8", "GRIS", "Luc", "20110202"}},
         {"ROUX"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QTemporaryDir dossier;
        const std::string chemin = (dossier.path() + "/VYX_ELEVE.DBF").toStdString();
        const std::vector<uint8_t> octets = essai::dbfOctets(champs, c.lignes);
        std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
        const uint32_t avant = UniteEleves().Compter();
        for (int lecture = 1; lecture <= 2; ++lecture) {
            SCOPED_TRACE(lecture);
            EXPECT_THROW(LireFichierDBase(chemin, LecteurElevesVyx("VYX_ELEVE.DBF", contexte)), ErreurDBase);
            EXPECT_EQ(UniteEleves().Compter(), avant + c.crees.size());
            for (const std::string& nom : c.crees) EXPECT_NE(Numero(nom), 0u) << nom;
        }
    }
}
