#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "EssaiDBase.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

using namespace tvl;

namespace {

class Matieres : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        UniteMatieres().DefinirTable();
        UniteCorrespondancesMetaMatiere().DefinirTable();
        UniteMetaMatieres().DefinirTable();
        MetaMatieresMatieres = essai::VoisineReelleDecalee(".MTM");
    }
    // What the reference subjects and the services install at start, put back after each test.
    essai::GardeCrochet<TableVoisine> metaMatieres_{MetaMatieresMatieres};
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    void TearDown() override {
        essai::RendreBase();
    }
    // A service of the subject, or a pupil's option of the year (0 previous, 1 current), written as
    // they stand: the subjects' uses are read from the real tables.
    static void Service(uint32_t matiere) {
        if (!UniteServices().Table()) UniteServices().DefinirTable();
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = 1;
        ASSERT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
    }
    static void Option(uint32_t matiere, uint8_t annee, uint32_t eleve = 1) {
        if (!UniteRelationsMatiereEleve().Table()) UniteRelationsMatiereEleve().DefinirTable();
        RelationMatiereEleve r;
        RelationsMatiereEleveInitialiserEnregistrement(r);
        r.Matiere = matiere;
        r.Eleve = eleve;
        r.Annee = annee;
        r.Rang = 1;
        ASSERT_TRUE(UniteRelationsMatiereEleve().Creer(&r, CM_CREER_RELATION_MATIERE_ELEVE));
    }
    static uint32_t Creer(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0xFFFF, false)) << libelle;
        return StockageNumeroRecordCourant(UniteMatieres().Table());
    }
    // A reference subject labelled with its name.
    static uint32_t Meta(const std::string& nom) {
        EXPECT_TRUE(MetaMatieresCreer(nom, nom, 1)) << nom;
        return StockageNumeroRecordCourant(UniteMetaMatieres().Table());
    }
    static bool MetaExiste(uint32_t m) { return m != 0 && MetaMatieresMatieres.Existe(m); }
    static Matiere& Aller(uint32_t m) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), m));
        return MatiereCourante();
    }
    static Matiere Lire(VersionFichier v, const essai::Octets& o) {
        VersionFichierLu = v;
        UniteMatieres().DefinirTable();
        FluxBaseMemoire flux(o.Vecteur());
        MatieresCharger(flux, 1);
        VersionFichierLu = VersionFichier{};
        EXPECT_EQ(MatieresCompter(), 1u);
        StockageAllerAuPremier(UniteMatieres().Table(), 1);
        return MatiereCourante();
    }
};

TEST_F(Matieres, FichiersDeBase) {
    Meta("FRANCAIS");
    essai::Octets o128(128);
    o128.U32(0, 12).Texte(4, "FRANC").Texte(21, "Fran\xE7" "ais").Texte(52, "Fran\xE7" "ais langue maternelle").U8(118, 0);
    o128.U32(120, kReserveMatiere).U32(124, 1001);
    Matiere r = Lire({9, 0, 1, 6}, o128);
    EXPECT_EQ(r.Ident, 12u);
    EXPECT_EQ(r.Code.Texte(), "FRANC");
    EXPECT_EQ(r.Libelle.Texte(), "Fran\xE7" "ais");
    EXPECT_EQ(r.LibelleLong.Texte(), "Fran\xE7" "ais langue maternelle");
    EXPECT_EQ(r.Extraite, 0);
    EXPECT_EQ(r.Reserve, kReserveMatiere);
    EXPECT_EQ(r.MetaMatiere, 1u);
    FluxBaseMemoire sortie;
    MatieresEnregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), o128.Vecteur());
    // A partial export writes it extracted.
    FluxBaseMemoire partiel;
    const std::vector<uint32_t> liste{12};
    MatieresEnregistrer(partiel, &liste);
    ASSERT_EQ(partiel.Octets().size(), 128u);
    EXPECT_EQ(partiel.Octets()[118], 1);
    EXPECT_EQ(MatiereCourante().Extraite, 0);

    r = Lire({8, 0, 0, 0}, essai::Octets(64).U32(0, 3).Texte(4, "MATHS").Texte(21, "Math\xE9matiques").U8(52, 1).U32(56, 5).U32(60, 1001));
    EXPECT_EQ(r.Libelle.Texte(), "Math\xE9matiques");
    EXPECT_EQ(r.LibelleLong.Texte(), "");
    EXPECT_EQ(r.Reserve, 5u);
    EXPECT_EQ(r.MetaMatiere, 1u);
    // 5.x: a 6-character code.
    r = Lire({5, 0, 0, 0}, essai::Octets(52).U32(0, 3).Texte(4, "ANGLAI").Texte(11, "Anglais LV1").U8(42, 0).U32(48, 1001));
    EXPECT_EQ(r.Code.Texte(), "ANGLAI");
    EXPECT_EQ(r.Libelle.Texte(), "Anglais LV1");
    EXPECT_EQ(r.Extraite, 0);
    // 1.0.1 to 2.0: a 20-character label, extracted since the file is older than 3.0.
    r = Lire({1, 5, 0, 0}, essai::Octets(52).U32(0, 3).Texte(4, "HG").Texte(21, "Histoire-g\xE9ographie").U8(42, 0));
    EXPECT_EQ(r.Code.Texte(), "HG");
    EXPECT_EQ(r.Libelle.Texte(), "Histoire-g\xE9ographie");
    EXPECT_EQ(r.Extraite, 1);
    // 1.0.0: a 12-character label.
    r = Lire({1, 0, 0, 0}, essai::Octets(44).U32(0, 3).Texte(4, "EPS").Texte(21, "Education ph").U8(34, 0).U32(36, 9).U32(40, 1001));
    EXPECT_EQ(r.Libelle.Texte(), "Education ph");
    EXPECT_EQ(r.Extraite, 1);
    EXPECT_EQ(r.Reserve, 9u);
    EXPECT_EQ(r.MetaMatiere, 1u);
}

TEST_F(Matieres, FichierParTable) {
    Meta("SVT");
    const auto lire = [](uint32_t taille, const essai::Octets& o, uint8_t operation, Matiere r) {
        for (const DispositionDisque& d : UniteMatieres().Description().Dispositions)
            if (d.Taille == taille) {
                OperationDecodee = operation;
                d.Decoder(o.Donnees(), &r, UniteMatieres().Description());
            }
        return r;
    };
    essai::Octets o124(124);
    o124.U32(0, 4).Texte(4, "SVT").Texte(21, "Sciences de la vie").Texte(52, "Sciences de la vie et de la Terre").U32(120, 1001);
    Matiere r = lire(124, o124, kOperationCreation, Matiere{});
    EXPECT_EQ(r.LibelleLong.Texte(), "Sciences de la vie et de la Terre");
    EXPECT_EQ(r.MetaMatiere, 1u);
    EXPECT_EQ(r.Extraite, 1);
    EXPECT_EQ(r.Reserve, kReserveMatiere);
    std::vector<uint8_t> disque(124);
    UniteMatieres().ConvertirVersDisque(&r, disque.data(), 0, kOperationModification);
    EXPECT_EQ(disque, o124.Vecteur());
    Matiere avant{};
    avant.Extraite = 0;
    avant.Reserve = 7;
    r = lire(124, o124, kOperationModification, avant);
    EXPECT_EQ(r.Extraite, 0) << "another user's change keeps this user's mark";
    EXPECT_EQ(r.Reserve, 7u);
    r = lire(56, essai::Octets(56).U32(0, 4).Texte(4, "SVT").Texte(21, "SVT 6e").U32(52, 1001), kOperationCreation, Matiere{});
    EXPECT_EQ(r.Libelle.Texte(), "SVT 6e");
    EXPECT_EQ(r.MetaMatiere, 1u);
    r = lire(48, essai::Octets(48).U32(0, 4).Texte(4, "SVTXYZ").Texte(11, "SVT 5e").U32(44, 1001), kOperationCreation, Matiere{});
    EXPECT_EQ(r.Code.Texte(), "SVTXYZ");
    EXPECT_EQ(r.Libelle.Texte(), "SVT 5e");
    EXPECT_EQ(r.MetaMatiere, 1u);
}

TEST_F(Matieres, CreationEtMetaMatiere) {
    CorrespondancesMetaMatiereCreerParDefaut();
    MatieresCreerParDefaut();
    EXPECT_TRUE(MatiereEstParDefaut());
    EXPECT_EQ(MatiereCourante().MetaMatiere, 0u);
    const uint32_t maths = Creer("  math\xE9matiques 6e", "MATH6");
    EXPECT_EQ(NomDeMetaMatiere(Aller(maths).MetaMatiere), "MATHEMATIQUES");
    EXPECT_EQ(CouleurDeMetaMatiere(MatiereCourante().MetaMatiere), 0xFFFFu);
    const uint32_t astro = Creer("Astronomie", "ASTRO");
    EXPECT_EQ(NomDeMetaMatiere(Aller(astro).MetaMatiere), "Astronomie") << "a reference subject of its own name";
    const uint32_t sansCode = Creer("Latin", "");
    EXPECT_EQ(Aller(sansCode).MetaMatiere, 0u) << "no code: no reference subject";
    // Same label, another code: two subjects; same label and code: refused.
    Creer("Astronomie", "ASTRO2");
    EXPECT_FALSE(CreerMatiere("ASTRONOMIE", "astro", 0, 0xFFFF, false));
    EXPECT_EQ(MatieresTrouverIdentParLibelleEtCode("", "Latin"), Aller(sansCode).Ident);
    EXPECT_EQ(MatieresTrouverIdentParLibelleEtCode("", "Astronomie"), 0u) << "two subjects bear that label";
    EXPECT_EQ(MatieresTrouverIdentParLibelleEtCode("ASTRO2", "astronomie"), 5u);
    EXPECT_EQ(LireCouleurMatiere(0), 0x00949494u);
    EXPECT_EQ(LireCouleurMatiere(99), 0x00949494u);
    ModifierCouleurDeMetaMatiere(Aller(maths).MetaMatiere, 0x123456);
    EXPECT_EQ(LireCouleurMatiere(maths), 0x123456u);
    {
        // The reference subject of Astronomie renamed to the second modern language's code.
        TPositionSauvee position(UniteMetaMatieres().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteMetaMatieres().Table(), Aller(astro).MetaMatiere));
        MetaMatiere r = MetaMatiereCourante();
        r.Nom.Affecter("LV2");
        ASSERT_TRUE(MetaMatieresModifier(r));
    }
    EXPECT_TRUE(MatiereEstLangueVivante2(astro));
    EXPECT_TRUE(MatiereEstLangueVivante(astro));
    EXPECT_FALSE(MatiereEstLangueVivante1(astro));
    std::string texte;
    LireLibelleMatiere(maths, true, texte);
    EXPECT_EQ(texte, "MATH6 - " + std::string("  math\xE9matiques 6e"));
    EXPECT_TRUE(MatieresPositionnerSurCodeOuLibelle("ASTRO", true));
    EXPECT_EQ(MatiereCourante().Code.Texte(), "ASTRO");
    EXPECT_FALSE(MatieresPositionnerSurCodeOuLibelle("", false)) << "the default subject";
}

TEST_F(Matieres, VieScolaire) {
    MatieresCreerParDefaut();
    Creer("FRANCAIS", "FR");
    Creer("ANGLAIS", "AN");
    Creer("Histoire", "HG");
    UniteSousMatieres().DefinirTable();
    EXPECT_TRUE(CreerMatiereVieScolaire());
    EXPECT_EQ(MatiereCourante().Libelle.Texte(), "VIE SCOLAIRE");
    EXPECT_EQ(MatiereCourante().Code.Texte(), "VIESCOLAIRE");
    EXPECT_EQ(UniteSousMatieres().Compter(), 2u) << "its written and oral sub-subjects";
    const uint32_t n = MatieresCompter();
    EXPECT_TRUE(CreerMatiereVieScolaire());
    EXPECT_EQ(MatieresCompter(), n);
    EXPECT_EQ(UniteSousMatieres().Compter(), 2u);
}

TEST_F(Matieres, FusionEtAppariement) {
    const uint32_t fr = Creer("Fran\xE7" "ais", "FR");
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) {
        EXPECT_EQ(t, 16);
        paires.emplace_back(lu, base);
    };
    essai::Octets a(128), b(128);
    a.U32(0, 70).Texte(4, "fr").Texte(21, "FRAN\xC7" "AIS");
    b.U32(0, 71).Texte(4, "PHILO").Texte(21, "Philosophie");
    std::vector<uint8_t> octets = a.Vecteur();
    octets.insert(octets.end(), b.Vecteur().begin(), b.Vecteur().end());
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    MatieresCharger(flux, 2);
    ModeTransfert = false;
    ASSERT_EQ(paires.size(), 2u);
    EXPECT_EQ(paires[0], std::make_pair(70u, Aller(fr).Ident));
    EXPECT_EQ(paires[1].first, 71u);
    EXPECT_EQ(MatieresCompter(), 2u) << "the unmatched subject is created";
    // A matching import pairs and inserts nothing.
    paires.clear();
    FichierBaseDonnees.EstTableSelectionnee = [](int t) { return t == 61; };
    FluxBaseMemoire encore(octets);
    MatieresCharger(encore, 2);
    EXPECT_EQ(paires.size(), 2u);
    EXPECT_EQ(MatieresCompter(), 2u);
}

TEST_F(Matieres, ChangementsDeCodeLibelleEtMetaMatiere) {
    const uint32_t a = Creer("Physique", "PC1"), b = Creer("Physique", "PC2");
    Aller(b);
    EXPECT_FALSE(ModifierCodeMatiere("pc1"));
    EXPECT_EQ(Aller(b).Code.Texte(), "PC2");
    EXPECT_TRUE(ModifierCodeMatiere("PC2")) << "the same value is written again";
    EXPECT_TRUE(ModifierLibelleMatiere("Physique appliqu\xE9" "e"));
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> changes;
    EvenementsDe(".MAT").AbonnerModification("essai", ChampModifie::MetaMatiere, [&](uint32_t m, const Modification& c) {
        changes.emplace_back(m, std::get<uint32_t>(c.Ancien), std::get<uint32_t>(c.Nouveau));
    });
    Aller(a);
    const uint32_t o = MatiereCourante().MetaMatiere;
    essai::Journal journal;
    ModifierMetaMatiereMatiere(o);
    EXPECT_EQ(journal.Texte(), "") << "its own reference subject: nothing";
    const uint32_t n = Meta("SCIENCES");
    ModifierMetaMatiereMatiere(n);
    EXPECT_EQ(Aller(a).MetaMatiere, n);
    EXPECT_EQ(changes, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{a, o, n}}));
    EXPECT_FALSE(EcrireMetaMatiereMatiere(99));
    EXPECT_EQ(MatiereCourante().MetaMatiere, n);
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(a, s);
    LongSetAjouter(b, s);
    LongSetAjouter(40, s);
    ModifierMetaMatiereMatieresDuTableau(s, 0);
    EXPECT_EQ(s.Nombre, 2u);
    EXPECT_EQ(Aller(a).MetaMatiere, 0u);
    EXPECT_EQ(Aller(b).MetaMatiere, 0u);
    LongSetLiberer(s);
}

TEST_F(Matieres, Extraction) {
    MatieresCreerParDefaut();
    const uint32_t a = Creer("Allemand", "ALL"), b = Creer("Breton", "BRE");
    Creer("Chinois", "CHI");
    MatieresDesextraireTout();
    EXPECT_EQ(MatieresCompterExtraites(), 1u) << "the default subject stays";
    EXPECT_EQ(MatieresCompterExtraitesParIndex(), 0u);
    ModifierExtraiteMatiereParHandle(b, true);
    EXPECT_EQ(MatieresCompterExtraitesParIndex(), 1u);
    MatieresExtraireTout();
    EXPECT_EQ(MatieresCompterExtraitesParIndex(), 3u);
    Service(a);
    MatieresExtraireSansService();
    EXPECT_EQ(Aller(a).Extraite, 0);
    EXPECT_EQ(MatieresCompterExtraites(), 3u);
}

TEST_F(Matieres, Suppression) {
    MatieresCreerParDefaut();
    const uint32_t defaut = StockageNumeroRecordCourant(UniteMatieres().Table());
    const uint32_t a = Creer("Astronomie", "AST"), b = Creer("Botanique", "BOT");
    std::vector<uint32_t> supprimees;
    EvenementsDe(".MAT").AbonnerSuppression("essai", [&](uint32_t m) { supprimees.push_back(m); });
    const uint32_t metaA = Aller(a).MetaMatiere;
    SupprimerMatiere();
    EXPECT_EQ(supprimees, std::vector<uint32_t>{a});
    EXPECT_FALSE(MetaExiste(metaA)) << "its reference subject went with it";
    Aller(defaut);
    SupprimerMatiere();
    EXPECT_TRUE(SupprimerMatiereParHandle(defaut));
    EXPECT_EQ(MatieresCompter(), 2u) << "the default subject is never deleted";
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(b, s);
    LongSetAjouter(a, s);
    SupprimerMatieresDuTableau(s);
    ASSERT_EQ(s.Nombre, 1u);
    EXPECT_EQ(s[1], a) << "only the handle that named no subject";
    EXPECT_EQ(MatieresCompter(), 1u);
    LongSetLiberer(s);
}

TEST_F(Matieres, SuppressionDUneSelection) {
    const uint32_t a = Creer("Arts", "ART"), b = Creer("Biologie", "BIO"), c = Creer("Chimie", "CHI");
    Service(a);
    Option(c, 0);
    EXPECT_EQ(MatiereDonnerUtilisationsParHandle(a), kMatiereDansServices);
    EXPECT_EQ(MatiereDonnerUtilisationsParHandle(c), kMatiereDansOptionsAnneePrecedente);
    Option(b, 1, 2);
    EXPECT_EQ(MatiereDonnerUtilisationsParHandle(b), kMatiereDansOptions) << "this year's options first";
    Option(b, 0, 2);
    EXPECT_EQ(MatiereDonnerUtilisationsParHandle(b), kMatiereDansOptions);
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsMatiereEleve().Table(), 2));
    SupprimerRelationMatiereEleve();
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsMatiereEleve().Table(), 3));
    SupprimerRelationMatiereEleve();
    std::vector<std::string> textes;
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        textes.push_back(t);
        return 6;
    };
    const auto t = [](const char* cle) { return TraduireCle(cle); };
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(a, s);
    LongSetAjouter(b, s);
    EXPECT_TRUE(SupprimerMatieresSelection(s));
    EXPECT_EQ(textes.back(), t("TvlMatieresNePeuventEtreSupprimeesCar") + "\r\n1 " + t("TvlMatiereDEntreEllesUtiliseesDansServices") +
                                 ".\r\n" + t("TvlMatiereSupprimerLesAutres"));
    ASSERT_EQ(s.Nombre, 1u);
    EXPECT_EQ(s[1], a);
    EXPECT_FALSE(MatiereExiste(b));
    // One subject in services: explained, nothing deleted.
    EXPECT_FALSE(SupprimerMatieresSelection(s));
    EXPECT_EQ(textes.back(), t("TvlMatiereCetteMatiereNePeutEtreSupprimeeCar") + " \r" + t("TvlMatiereutiliseeDansLesServices") + ".");
    EXPECT_TRUE(MatiereExiste(a));
    // One subject only in last year's options: the previous-year wording; a yes deletes it.
    LongSetVider(s);
    LongSetAjouter(c, s);
    EXPECT_TRUE(SupprimerMatieresSelection(s));
    EXPECT_EQ(textes.back(), t("TvlMatiereUtilisee") + " " + t("TvlMatiereDansLesOptions") + " " + t("TvlMatiereDeLAnneePrec") + " !\r" +
                                 t("TvlMatiereVoulezVousSupprimer") + "\r" + t("TvlMatiereLaSelection"));
    EXPECT_FALSE(MatiereExiste(c));
    EXPECT_EQ(UniteRelationsMatiereEleve().Compter(), 0u) << "its options went with it";
    EXPECT_EQ(s.Nombre, 0u);
    LongSetLiberer(s);
}

// ---------------------------------------------------------------- subject correspondence

TEST_F(Matieres, NormalisationDesLibelles) {
    const struct {
        const char* Libelle;
        const char* Attendu;
    } cas[] = {
        {"   mathematiques", "MATHEMATIQUES"},
        {"Fran\xE7" "ais 6e", "FRANCAIS"},
        {"Anglais LV1", "LV1"},
        {"lv2 espagnol", "LV2"},
        {"Allemand lv3", "LV3"},
        {"LV1 techno", "TECHNOLOGIE"},
        {"Physique chimie", "PHYSIQUE-CHIMIE"},
        {"TECHNOLOGIE", "TECHNOLOGIE"},
        {"Musique", "Musique"},
        {"   ", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(NormaliserLibelleMatiere(c.Libelle), c.Attendu) << c.Libelle;
    CorrespondancesMetaMatiereCreerParDefaut();
    CorrespondanceMetaMatiereCourante().Libelle.Affecter("   mathematiques");
    EXPECT_TRUE(TrouverCorrespondanceMatiere());
    EXPECT_EQ(CorrespondanceMetaMatiereCourante().MetaMatiere.Texte(), "MATHEMATIQUES");
    CorrespondanceMetaMatiereCourante().Libelle.Affecter("Musique");
    EXPECT_FALSE(TrouverCorrespondanceMatiere());
}

TEST_F(Matieres, CorrespondancesParDefautEtFichier) {
    CorrespondancesMetaMatiereCreerParDefaut();
    EXPECT_EQ(CorrespondancesMetaMatiereCompter(), 28u);
    std::vector<std::string> libelles;
    UniteCorrespondancesMetaMatiere().Parcourir(1, [&] {
        libelles.push_back(CorrespondanceMetaMatiereCourante().Libelle.Texte());
        return false;
    });
    EXPECT_EQ(libelles.front(), "FRANCAIS");
    EXPECT_EQ(libelles[22], "SECT.TECHN.AGRIC.TERT.");
    EXPECT_EQ(libelles.back(), "NIVEAU A2 EN LANGUE ETRANGERE");
    ASSERT_TRUE(UniteCorrespondancesMetaMatiere().TrouverParIdent(3));
    EXPECT_EQ(CorrespondanceMetaMatiereCourante().LibelleLong.Texte(), "PREMIERE LANGUE VIVANTE");
    // The golden bytes of the 120-byte record.
    std::vector<uint8_t> disque(120);
    UniteCorrespondancesMetaMatiere().ConvertirVersDisque(UniteCorrespondancesMetaMatiere().Tampon(), disque.data(), 0, 1);
    essai::Octets attendu(120);
    attendu.U32(0, 3).Texte(4, "LV1").Texte(35, "LV1").Texte(66, "PREMIERE LANGUE VIVANTE");
    EXPECT_EQ(disque, attendu.Vecteur());

    // With the dBase file beside the program, whatever the case of its name: its live rows follow,
    // a row without COURT is skipped and a label already there fails silently.
    QTemporaryDir dossier;
    {
        const auto o = essai::dbfOctets({{"MAT", 'C', 30}, {"COURT", 'C', 30}},
                                        {{"ASTRONOMIE", "SCIENCES"}, {"EFFACEE", "AUTRE"}, {"CUISINE", ""}, {"LV1", "AUTRE"}},
                                        {' ', '*', ' ', ' '});
        std::ofstream(dossier.path().toStdString() + "/Matieres.DBF", std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    UniteCorrespondancesMetaMatiere().DefinirTable();
    CorrespondancesMetaMatiereCreerParDefautDepuis(dossier.path().toStdString());
    EXPECT_EQ(CorrespondancesMetaMatiereCompter(), 29u);
    CorrespondanceMetaMatiereCourante().Libelle.Affecter("ASTRONOMIE");
    EXPECT_TRUE(TrouverCorrespondanceMatiere());
    EXPECT_EQ(CorrespondanceMetaMatiereCourante().MetaMatiere.Texte(), "SCIENCES");
    EXPECT_EQ(CorrespondanceMetaMatiereCourante().LibelleLong.Texte(), "");
    CorrespondanceMetaMatiereCourante().Libelle.Affecter("EFFACEE");
    EXPECT_FALSE(TrouverCorrespondanceMatiere()) << "a deleted row";
}

TEST_F(Matieres, ConversionAvantQuatre) {
    CorrespondancesMetaMatiereCreerParDefaut();
    MatieresCreerParDefaut();
    // A subject whose reference subject bears its own label moves to the correspondence's.
    const uint32_t m = Creer("Maths", "M");
    const uint32_t propre = Meta("Maths");
    Aller(m);
    ModifierMetaMatiereMatiere(propre);
    VersionFichierLu = {3, 0, 0, 0};
    EXPECT_TRUE(CorrespondancesMetaMatiereConvertirApresChargement());
    VersionFichierLu = VersionFichier{};
    EXPECT_EQ(NomDeMetaMatiere(Aller(m).MetaMatiere), "MATHEMATIQUES");
    EXPECT_FALSE(MetaExiste(propre)) << "the unused reference subject is purged";
    EXPECT_FALSE(CorrespondancesMetaMatiereConvertirApresChargement()) << "a current base";
}

} // namespace
