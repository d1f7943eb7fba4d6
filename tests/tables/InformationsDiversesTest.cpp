// The web information items, their group links, the answer lists and the answers: the disk
// layouts (and the items' layout of the files below 7.0), the unique title and answer, what each
// deletion takes with it, and the answers read from the per-table file that the web server writes,
// each checked before it is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/Trace.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

using namespace tvl;

namespace {

constexpr double kIdDebut = 45900;

class InformationsDiversesTables : public ::testing::Test {
public:
    uint32_t classeA = 0, classeB = 0, groupe = 0, p1 = 0, p2 = 0, p3 = 0, info1 = 0, info2 = 0;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kIdDebut;
        c.DernierJour = kIdDebut + 364;
        EcrireCalendrier(c);
        CreerCategoriesParDefaut();
    }
    // a test that registered the tables with the record-file layer leaves none registered
    void TearDown() override {
        ReseauLibererRegistre();
        essai::RendreBase();
    }

    static uint32_t Eleve_(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t Info(const std::string& titre, uint8_t genre = kReponseOuiNon, uint32_t enumere = 0, int32_t taille = 100) {
        EXPECT_TRUE(InformationDiverseCreer(0, enumere, titre, "Question", "M. Dupont", genre, kIdDebut, kIdDebut, kIdDebut + 363,
                                            false, CreerTexteChaine("Corps de " + titre), taille))
            << titre;
        return InformationDiverseCouranteNumero();
    }
    static bool Repondre(uint32_t info, uint32_t eleve, double date, uint8_t choix = 2) {
        const uint8_t e[7] = {choix};
        return ReponseQuestionnaireCreer(info, eleve, e, date, 0, false);
    }
    // Two classes of one level and a group; p1 in A all year; p2 in A then in B from day 150; p3 in
    // B and in the group. The first item goes to A, B and the group, the second to A.
    void Ecole() {
        ASSERT_TRUE(NiveauxCreer("6EME", true));
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(GroupesCreer("LATIN"));
        groupe = NumeroCourant(UniteGroupes());
        p1 = Eleve_("UN");
        p2 = Eleve_("DEUX");
        p3 = Eleve_("TROIS");
        ASSERT_TRUE(CreerRelationClasseEleve(classeA, p1, kIdDebut, kIdDebut + 364));
        ASSERT_TRUE(CreerRelationClasseEleve(classeA, p2, kIdDebut, kIdDebut + 149));
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, p2, kIdDebut + 150, kIdDebut + 364));
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, p3, kIdDebut, kIdDebut + 364));
        ASSERT_TRUE(GroupeAjouterEleve(p3, groupe, kIdDebut, kIdDebut + 364));
        info1 = Info("Sortie");
        info2 = Info("Conseil");
        for (uint32_t c : {classeA, classeB}) ASSERT_TRUE(CreerRelationInfoDiverseClasse(c, info1));
        ASSERT_TRUE(CreerRelationInfoDiverseClasse(classeA, info2));
        ASSERT_TRUE(RelationGroupeInfosDiversesCreer(info1, groupe));
        ASSERT_TRUE(Repondre(info1, p1, kIdDebut + 10));
        ASSERT_TRUE(Repondre(info1, p2, kIdDebut + 200)); // while in B
        ASSERT_TRUE(Repondre(info1, p3, kIdDebut + 20));
        ASSERT_TRUE(Repondre(info2, p1, kIdDebut + 30));
    }
    // "item:pupil" of every answer, in record order.
    static std::string Reponses(const InformationsDiversesTables& t) {
        std::string s;
        ParcourirNumeros(UniteReponsesQuestionnaire().Table(), [&] {
            const ReponseQuestionnaire& r = ReponseQuestionnaireCourante();
            s += (r.InfoDiverse == t.info1 ? "I1:" : r.InfoDiverse == t.info2 ? "I2:" : "I?:");
            s += r.Eleve == t.p1 ? "p1 " : r.Eleve == t.p2 ? "p2 " : r.Eleve == t.p3 ? "p3 " : "p? ";
            return false;
        });
        return s;
    }
};

TEST_F(InformationsDiversesTables, OctetsDesDispositions) {
    ASSERT_TRUE(EnumereCreer("Creneaux du soir!!!!xyz", true));
    const uint32_t liste = NumeroCourant(UniteEnumeres());
    EXPECT_EQ(EnumereCourant().Nom.Texte(), "Creneaux du soir!!!!") << "cut to 20";
    const uint32_t categorie = CategorieParDefaut();
    ASSERT_NE(categorie, 0u);
    const uint32_t corps = CreerTexteChaine("Bonjour");
    ASSERT_TRUE(InformationDiverseCreer(categorie, liste, "R\xE9union", "Quel cr\xE9neau ?", "La direction", kReponseListe, 46000.25,
                                        46001, 46010, true, corps, 300));
    std::vector<uint8_t> d(720, 0xEE);
    ASSERT_TRUE(UniteInformationsDiverses().ConvertirVersDisque(&InformationDiverseCourante(), d.data(), 7, 0));
    std::vector<uint8_t> attendu(720, 0);
    EcrireU32(InformationDiverseCourante().Ident, attendu.data());
    EcrireU32(LireEnregistrement<Categorie>(categorie)->Ident, attendu.data() + 4);
    EcrireU32(EnumereCourant().Ident, attendu.data() + 8);
    attendu[12] = 7;
    std::memcpy(&attendu[13], "R\xE9union", 7);
    attendu[267] = 14;
    std::memcpy(&attendu[268], "Quel cr\xE9neau ?", 14);
    attendu[522] = 12;
    std::memcpy(&attendu[523], "La direction", 12);
    attendu[673] = kReponseListe;
    EcrireDouble(46000.25, attendu.data() + 680);
    EcrireDouble(46001, attendu.data() + 688);
    EcrireDouble(46010, attendu.data() + 696);
    attendu[704] = 1;
    EcrireU32(LireEnregistrement<ChaineTexte>(corps)->Ident, attendu.data() + 708);
    EcrireU32(300, attendu.data() + 712);
    EXPECT_EQ(d, attendu);
    const InformationDiverse cree = InformationDiverseCourante();

    // The layout of the files below 7.0: no category, the fields further on; read into the default category.
    const auto& dispositions = UniteInformationsDiverses().Description().Dispositions;
    ASSERT_EQ(dispositions.size(), 2u);
    EXPECT_EQ(dispositions[0].Taille, 768u);
    EXPECT_EQ(dispositions[1].Taille, 720u);
    EXPECT_EQ(dispositions[1].Depuis.Majeure, 7);
    std::vector<uint8_t> ancien(768, 0);
    EcrireU32(77, ancien.data());
    EcrireU32(EnumereCourant().Ident, ancien.data() + 4);
    std::memcpy(&ancien[8], "\x05" "junk!", 6); // not read
    ancien[59] = 4;
    std::memcpy(&ancien[60], "Bal!", 4);
    ancien[314] = 2;
    std::memcpy(&ancien[315], "Q?", 2);
    ancien[569] = 3;
    std::memcpy(&ancien[570], "Moi", 3);
    ancien[720] = kReponseTextuelle;
    EcrireDouble(45000, ancien.data() + 728);
    EcrireDouble(45001, ancien.data() + 736);
    EcrireDouble(45002, ancien.data() + 744);
    ancien[752] = 1;
    EcrireU32(LireEnregistrement<ChaineTexte>(corps)->Ident, ancien.data() + 756);
    EcrireU32(250, ancien.data() + 760);
    InformationDiverse lu{};
    ASSERT_TRUE(dispositions[0].Decoder(ancien.data(), &lu, UniteInformationsDiverses().Description()));
    EXPECT_EQ(lu.Ident, 77u);
    EXPECT_EQ(lu.NumeroCategorie, categorie);
    EXPECT_EQ(lu.NumeroEnumere, liste);
    EXPECT_EQ(lu.Titre.Texte(), "Bal!");
    EXPECT_EQ(lu.TitreQuestion.Texte(), "Q?");
    EXPECT_EQ(lu.Signataire.Texte(), "Moi");
    EXPECT_EQ(lu.GenreReponse, kReponseTextuelle);
    EXPECT_EQ(lu.DateCreation, 45000);
    EXPECT_EQ(lu.DateDePublicationDebut, 45001);
    EXPECT_EQ(lu.DateDePublicationFin, 45002);
    EXPECT_EQ(lu.InfoPubliee, 1);
    EXPECT_EQ(lu.CorpsMessage, corps);
    EXPECT_EQ(lu.TailleReponse, 250);
    // The current layout read back; an item without a category is written with 0.
    InformationDiverse relu{};
    ASSERT_TRUE(UniteInformationsDiverses().ConvertirDepuisDisque(d.data(), &relu, 3, 0));
    EXPECT_EQ(relu.NumeroCategorie, cree.NumeroCategorie);
    EXPECT_EQ(relu.NumeroEnumere, cree.NumeroEnumere);
    EXPECT_EQ(relu.CorpsMessage, cree.CorpsMessage);
    std::vector<uint8_t> recode(720, 0xEE);
    ASSERT_TRUE(UniteInformationsDiverses().ConvertirVersDisque(&relu, recode.data(), 7, 0));
    EXPECT_EQ(recode, d);
    ASSERT_TRUE(InformationDiverseModifierCategorie(0));
    ASSERT_TRUE(UniteInformationsDiverses().ConvertirVersDisque(&InformationDiverseCourante(), d.data(), 7, 0));
    EXPECT_EQ(LireU32(d.data() + 4), 0u);

    // The answer list: 28 bytes.
    std::vector<uint8_t> l(28, 0xEE);
    ASSERT_TRUE(UniteEnumeres().ConvertirVersDisque(&EnumereCourant(), l.data(), 7, 0));
    std::vector<uint8_t> attenduListe(28, 0);
    EcrireU32(EnumereCourant().Ident, attenduListe.data());
    attenduListe[4] = 20;
    std::memcpy(&attenduListe[5], "Creneaux du soir!!!!", 20);
    attenduListe[25] = 1;
    EXPECT_EQ(l, attenduListe);

    // An answer: 40 bytes, the options as bits.
    ASSERT_TRUE(NiveauxCreer("6EME", true));
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t eleve = Eleve_("MARTIN");
    const uint32_t texte = CreerTexteChaine("Oui");
    const uint8_t choix[7] = {0x06, 0, 0, 0, 0, 0, 0x80};
    const uint32_t info = InformationDiverseCouranteNumero();
    ASSERT_TRUE(ReponseQuestionnaireCreer(info, eleve, choix, 46005.5, texte, true));
    std::vector<uint8_t> r(40, 0xEE);
    ASSERT_TRUE(UniteReponsesQuestionnaire().ConvertirVersDisque(&ReponseQuestionnaireCourante(), r.data(), 7, 0));
    std::vector<uint8_t> attenduReponse(40, 0);
    EcrireU32(ReponseQuestionnaireCourante().Ident, attenduReponse.data());
    EcrireU32(LireEnregistrement<InformationDiverse>(info)->Ident, attenduReponse.data() + 4);
    EcrireU32(LireEnregistrement<Eleve>(eleve)->Ident, attenduReponse.data() + 8);
    EcrireDouble(46005.5, attenduReponse.data() + 16);
    attenduReponse[24] = 0x06;
    attenduReponse[30] = 0x80;
    EcrireU32(LireEnregistrement<ChaineTexte>(texte)->Ident, attenduReponse.data() + 32);
    attenduReponse[36] = 1;
    EXPECT_EQ(r, attenduReponse);

    // A group link: the group's ident, then the item's.
    ASSERT_TRUE(GroupesCreer("LATIN"));
    const uint32_t groupe = NumeroCourant(UniteGroupes());
    ASSERT_TRUE(RelationGroupeInfosDiversesCreer(info, groupe));
    TUniteTable& liens = UniteRelationsGroupeInfosDiverses().Unite;
    ASSERT_TRUE(StockageAllerAuRecord(liens.Table(), RelationGroupeInfoDiverseDe(info, groupe)));
    std::vector<uint8_t> g(12, 0xEE);
    ASSERT_TRUE(liens.ConvertirVersDisque(&UniteRelationsGroupeInfosDiverses().Courante(), g.data(), 7, 0));
    EXPECT_EQ(LireU32(g.data()), UniteRelationsGroupeInfosDiverses().Courante().Ident);
    EXPECT_EQ(LireU32(g.data() + 4), LireEnregistrement<Groupe>(groupe)->Ident);
    EXPECT_EQ(LireU32(g.data() + 8), LireEnregistrement<InformationDiverse>(info)->Ident);
    // Read back with a group the base lacks, the link is dropped.
    EcrireU32(999, g.data() + 4);
    RelationInternet perdu{};
    ASSERT_TRUE(liens.ConvertirDepuisDisque(g.data(), &perdu, 3, 0));
    EXPECT_EQ(perdu.B, 0u);
    EXPECT_TRUE(liens.Description().Ecarter(&perdu, 0, 1));
    EXPECT_EQ(UniteInformationsDiverses().Description().TailleDisque, 720u);
    EXPECT_EQ(liens.Description().TailleDisque, 12u);
    EXPECT_EQ(UniteEnumeres().Description().TailleDisque, 28u);
    EXPECT_EQ(UniteReponsesQuestionnaire().Description().TailleDisque, 40u);
}

// A base file below 7.0 holds the items in their older layout: read, they keep their ident and
// fields and go to the default category; from 7.0 on, the current layout is read.
TEST_F(InformationsDiversesTables, ChargementSelonLaVersion) {
    const uint32_t defaut = CategorieParDefaut();
    ASSERT_NE(defaut, 0u);
    const struct {
        VersionFichier Version;
        uint32_t Taille;
    } cas[] = {{{6, 0, 1, 0}, 768}, {{7, 0, 0, 0}, 720}, {{9, 0, 1, 6}, 720}};
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version));
        InformationsDiversesDefinirTable();
        std::vector<uint8_t> d(c.Taille, 0);
        EcrireU32(31, d.data());
        const size_t titre = c.Taille == 768 ? 59 : 12, genre = c.Taille == 768 ? 720 : 673;
        d[titre] = 8;
        std::memcpy(&d[titre + 1], "Kermesse", 8);
        d[genre] = kReponseOuiNon;
        EcrireU32(150, d.data() + (c.Taille == 768 ? 760 : 712));
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(d);
        InformationsDiversesCharger(flux, 1);
        VersionFichierLu = VersionFichier{};
        ASSERT_EQ(InformationsDiversesCompter(), 1u);
        ASSERT_TRUE(InformationsDiversesTrouverParIdent(31));
        const InformationDiverse& r = InformationDiverseCourante();
        EXPECT_EQ(r.Titre.Texte(), "Kermesse");
        EXPECT_EQ(r.GenreReponse, kReponseOuiNon);
        EXPECT_EQ(r.TailleReponse, 150);
        EXPECT_EQ(r.NumeroCategorie, c.Taille == 768 ? defaut : 0u);
    }
}

// A title, a list name and an answer exist once; a refused creation gives its ident back.
TEST_F(InformationsDiversesTables, UnTitreUneListeUneReponse) {
    Info("Sortie au mus\xE9" "e");
    const struct {
        const char* Titre;
        bool Cree;
    } titres[] = {{"Sortie au mus\xE9" "e", false}, {"SORTIE AU MUS\xC9" "E", false}, {"sortie au mus\xE9" "e", false}, {"Sortie", true}};
    for (const auto& c : titres) {
        const uint32_t avant = UniteInformationsDiverses().Compteur();
        EXPECT_EQ(InformationDiverseCreer(0, 0, c.Titre, "", "", 0, kIdDebut, kIdDebut, kIdDebut, false, 0, 100), c.Cree) << c.Titre;
        EXPECT_EQ(UniteInformationsDiverses().Compteur(), avant + (c.Cree ? 1 : 0)) << c.Titre;
    }
    // A rename onto another title, whatever its case, is refused; the old title stays.
    ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), InformationDiverseCouranteNumero()));
    EXPECT_FALSE(InformationDiverseModifierTitre("SORTIE au mus\xE9" "e"));
    EXPECT_EQ(InformationDiverseCourante().Titre.Texte(), "Sortie");
    // A missing answer list refuses the item and the change.
    EXPECT_FALSE(InformationDiverseCreer(0, 42, "Avec liste", "", "", kReponseListe, kIdDebut, kIdDebut, kIdDebut, false, 0, 100));
    EXPECT_FALSE(InformationDiverseModifierEnumere(42));
    EXPECT_FALSE(InformationDiverseModifierCategorie(4242));

    ASSERT_TRUE(EnumereCreer("Oui-Non-Peut-etre", false));
    const uint32_t liste = NumeroCourant(UniteEnumeres());
    EXPECT_FALSE(EnumereCreer("OUI-NON-PEUT-ETRE", true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), liste));
    std::string t = "?";
    EnumereDonnerGenre(0, t);
    EXPECT_EQ(t, "");
    EnumereDonnerGenre(liste, t);
    EXPECT_EQ(t, "choix unique");
    ASSERT_TRUE(EnumereModifierChoixMultiple(true));
    EnumereDonnerGenre(liste, t);
    EXPECT_EQ(t, "choix multiple");

    ASSERT_TRUE(NiveauxCreer("6EME", true));
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t e = Eleve_("MARTIN");
    const uint32_t info = InformationDiverseCouranteNumero();
    ASSERT_TRUE(Repondre(info, e, kIdDebut));
    const uint32_t avant = UniteReponsesQuestionnaire().Compteur();
    EXPECT_FALSE(Repondre(info, e, kIdDebut + 1)) << "a second answer of the pupil to the item";
    EXPECT_EQ(UniteReponsesQuestionnaire().Compteur(), avant);
    EXPECT_FALSE(Repondre(info, 999, kIdDebut)) << "a pupil the base lacks";
    EXPECT_EQ(InformationDiverseCompterReponses(), 1u);

    const struct {
        uint8_t Genre;
        const char* Texte;
    } genres[] = {{0, "Aucune"}, {1, "Textuelle"}, {2, "Oui/Non"}, {3, "Choix dans une liste"}, {7, "Aucune"}};
    for (const auto& c : genres) {
        GenreReponseVersTexte(c.Genre, t);
        EXPECT_EQ(t, c.Texte);
        EXPECT_EQ(TexteVersGenreReponse(c.Texte), c.Genre == 7 ? 0 : c.Genre);
    }
    EXPECT_EQ(TexteVersGenreReponse("oui/non"), 0);
}

// What each deletion takes: one case a row, from the same school.
TEST_F(InformationsDiversesTables, CascadesDesSuppressions) {
    const struct {
        const char* Quoi;
        void (*Supprimer)(InformationsDiversesTables&);
        const char* Reponses;
        uint32_t LiensClasses, LiensGroupes;
    } cas[] = {
        {"rien", [](InformationsDiversesTables&) {}, "I1:p1 I1:p2 I1:p3 I2:p1 ", 3, 1},
        {"l'information 1",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), t.info1));
             InformationDiverseSupprimer();
         },
         "I2:p1 ", 1, 0},
        {"le lien de 1 a 6A (p2 a repondu en 6B)",
         [](InformationsDiversesTables& t) {
             TUniteRelations& u = UniteRelationsInfoDiverseClasse();
             ParcourirNumeros(u.Unite.Table(), [&] {
                 if (u.Courante().A == t.info1 && u.Courante().B == t.classeA) u.Supprimer();
                 return false;
             });
         },
         "I1:p2 I1:p3 I2:p1 ", 2, 1},
        {"le lien de 1 au groupe",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsGroupeInfosDiverses().Unite.Table(), RelationGroupeInfoDiverseDe(t.info1, t.groupe)));
             RelationGroupeInfosDiversesSupprimer();
         },
         "I1:p1 I1:p2 I2:p1 ", 3, 0},
        {"le groupe",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), t.groupe));
             ASSERT_TRUE(SupprimerGroupeCourant());
         },
         "I1:p1 I1:p2 I2:p1 ", 3, 0},
        {"l'eleve p1",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), t.p1));
             SupprimerEleve();
         },
         "I1:p2 I1:p3 ", 3, 1},
        {"la classe 6A",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), t.classeA));
             SupprimerClasse();
         },
         "I1:p2 I1:p3 ", 1, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        essai::RendreBase();
        essai::PreparerBase();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Ecole());
        const uint32_t textes = UniteChainesTexte().Compter();
        c.Supprimer(*this);
        EXPECT_EQ(Reponses(*this), c.Reponses);
        EXPECT_EQ(UniteRelationsInfoDiverseClasse().Unite.Compter(), c.LiensClasses);
        EXPECT_EQ(UniteRelationsGroupeInfosDiverses().Unite.Compter(), c.LiensGroupes);
        EXPECT_EQ(UniteChainesTexte().Compter(), textes - (std::string(c.Quoi) == "l'information 1" ? 1 : 0)) << "the body goes with its item";
    }
}

// The text of a text answer goes with the answer, whichever deletion takes it; the other answer's
// text stays. The long text is two pieces, so a piece left behind shows.
TEST_F(InformationsDiversesTables, TexteDeLaReponsePartAvecElle) {
    const struct {
        const char* Quoi;
        void (*Supprimer)(InformationsDiversesTables&);
        uint32_t Reponses, PiecesPerdues; // answers left, pieces of text gone
    } cas[] = {
        {"la reponse de p1",
         [](InformationsDiversesTables& t) { ASSERT_TRUE(ReponseQuestionnaireSupprimerNumero(ReponseQuestionnaireDe(t.info1, t.p1))); }, 1, 2},
        {"l'information (avec son corps)",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), t.info1));
             InformationDiverseSupprimer();
         },
         0, 2 + 1 + 1},
        {"l'eleve p1",
         [](InformationsDiversesTables& t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), t.p1));
             SupprimerEleve();
         },
         1, 2},
        {"le lien de l'information a la classe de p1",
         [](InformationsDiversesTables& t) {
             TUniteRelations& u = UniteRelationsInfoDiverseClasse();
             ParcourirNumeros(u.Unite.Table(), [&] {
                 if (u.Courante().A == t.info1 && u.Courante().B == t.classeA) u.Supprimer();
                 return false;
             });
             EXPECT_EQ(u.Unite.Compter(), 0u);
         },
         1, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        essai::RendreBase();
        essai::PreparerBase();
        SetUp();
        ASSERT_TRUE(NiveauxCreer("6EME", true));
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = NumeroCourant(UniteClasses());
        p1 = Eleve_("UN");
        p2 = Eleve_("DEUX");
        ASSERT_TRUE(CreerRelationClasseEleve(classeA, p1, kIdDebut, kIdDebut + 364));
        info1 = Info("Avis", kReponseTextuelle, 0, 1000);
        ASSERT_TRUE(CreerRelationInfoDiverseClasse(classeA, info1));
        const uint8_t aucun[7] = {};
        ASSERT_TRUE(ReponseQuestionnaireCreer(info1, p1, aucun, kIdDebut + 3, CreerTexteChaine(std::string(300, 'a')), true));
        ASSERT_TRUE(ReponseQuestionnaireCreer(info1, p2, aucun, kIdDebut + 4, CreerTexteChaine("Non merci"), false));
        const uint32_t pieces = UniteChainesTexte().Compter();
        c.Supprimer(*this);
        EXPECT_EQ(UniteReponsesQuestionnaire().Compter(), c.Reponses);
        EXPECT_EQ(UniteChainesTexte().Compter(), pieces - c.PiecesPerdues);
        if (c.Reponses) {
            std::string texte;
            RecupererTexteChaine(LireEnregistrement<ReponseQuestionnaire>(ReponseQuestionnaireDe(info1, p2))->ReponseTextuelle, texte);
            EXPECT_EQ(texte, "Non merci");
        }
    }
}

// A list of groups linked, or of answers deleted, counts down in the wait window from two records on.
TEST_F(InformationsDiversesTables, AttenteDesListes) {
    ASSERT_NO_FATAL_FAILURE(Ecole());
    ASSERT_TRUE(GroupesCreer("GREC"));
    const uint32_t grec = NumeroCourant(UniteGroupes());
    ASSERT_TRUE(GroupesCreer("ALLEMAND"));
    const uint32_t allemand = NumeroCourant(UniteGroupes());
    std::vector<std::string> attente;
    essai::GardeCrochet<decltype(ControlesDonnees.Attente)> gardeAttente{ControlesDonnees.Attente};
    ControlesDonnees.Attente.Montrer = [&](const std::string&, uint32_t n) { attente.push_back("montrer " + std::to_string(n)); };
    ControlesDonnees.Attente.Cacher = [&] { attente.push_back("cacher"); };
    const auto ensemble = [](std::initializer_list<uint32_t> valeurs) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t v : valeurs) LongSetAjouter(v, e);
        return e;
    };
    LongSet un = ensemble({grec});
    RelationsGroupeInfosDiversesCreerListe(un, info2);
    EXPECT_EQ(un.Nombre, 1u);
    EXPECT_TRUE(attente.empty()) << "no wait window for one group";
    // the group linked already and one the base lacks are not given back
    LongSet trois = ensemble({grec, allemand, 999});
    RelationsGroupeInfosDiversesCreerListe(trois, info2);
    ASSERT_FALSE(attente.empty());
    EXPECT_EQ(attente.front(), "montrer 3");
    ASSERT_EQ(trois.Nombre, 1u);
    EXPECT_EQ(trois[1], allemand);
    EXPECT_EQ(GroupesDeInformationDiverse(info2), (std::vector<uint32_t>{grec, allemand}));

    attente.clear();
    LongSet seule = ensemble({ReponseQuestionnaireDe(info2, p1)});
    ReponsesQuestionnaireSupprimerListe(seule);
    EXPECT_TRUE(attente.empty()) << "no wait window for one answer";
    EXPECT_EQ(seule.Nombre, 0u);
    LongSet reponses = ensemble({ReponseQuestionnaireDe(info1, p1), ReponseQuestionnaireDe(info1, p2), ReponseQuestionnaireDe(info1, p3)});
    ReponsesQuestionnaireSupprimerListe(reponses);
    ASSERT_FALSE(attente.empty());
    EXPECT_EQ(attente.front(), "montrer 3");
    EXPECT_EQ(reponses.Nombre, 0u);
    EXPECT_EQ(UniteReponsesQuestionnaire().Compter(), 0u);
    for (LongSet* e : {&un, &trois, &seule, &reponses}) LongSetLiberer(*e);
    ControlesDonnees.Attente = {};
}

// Deleting a list takes its choices and leaves the items without one, as the base file would read them.
TEST_F(InformationsDiversesTables, ListeSupprimeeLaisseLesInformations) {
    ASSERT_TRUE(EnumereCreer("Creneaux", false));
    const uint32_t liste = NumeroCourant(UniteEnumeres());
    const uint32_t info = Info("Reunion", kReponseListe, liste);
    ASSERT_TRUE(CreerChoixReponse(liste, 1, "Lundi"));
    ASSERT_TRUE(CreerChoixReponse(liste, 2, "Mardi"));
    ASSERT_TRUE(EnumereCreer("Autre", false));
    ASSERT_TRUE(CreerChoixReponse(NumeroCourant(UniteEnumeres()), 1, "Jamais"));
    EXPECT_EQ(EnumereCompterInformationsDiverses(), 0u) << "the new list is current";
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), liste));
    EXPECT_EQ(EnumereCompterInformationsDiverses(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), liste));
    EnumereSupprimer();
    EXPECT_EQ(UniteEnumeres().Compter(), 1u);
    EXPECT_EQ(UniteChoixReponse().Compter(), 1u) << "the list's choices go with it, the other list's stay";
    ASSERT_EQ(UniteInformationsDiverses().Compter(), 1u);
    EXPECT_EQ(LireEnregistrement<InformationDiverse>(info)->Titre.Texte(), "Reunion");
    EXPECT_EQ(LireEnregistrement<InformationDiverse>(info)->NumeroEnumere, 0u);
    EXPECT_EQ(LireEnregistrement<InformationDiverse>(info)->GenreReponse, kReponseListe);
}

// The answers of the per-table file, as the web server writes them: each record read is checked
// against the base, a bad one left out with a trace line.
TEST_F(InformationsDiversesTables, ReponsesDuFichierControlees) {
    ASSERT_NO_FATAL_FAILURE(Ecole());
    ASSERT_TRUE(EnumereCreer("Creneaux", false));
    const uint32_t liste = NumeroCourant(UniteEnumeres());
    for (int rang : {1, 2, 3}) ASSERT_TRUE(CreerChoixReponse(liste, rang, "Choix " + std::to_string(rang)));
    const uint32_t aListe = Info("Reunion", kReponseListe, liste);
    const uint32_t aTexte = Info("Avis", kReponseTextuelle, 0, 12);
    const uint32_t p4 = Eleve_("QUATRE");
    const uint32_t court = CreerTexteChaine("D'accord"), long_ = CreerTexteChaine("Beaucoup trop long pour douze");
    const struct {
        const char* Quoi;
        uint32_t Info, Eleve;
        uint8_t Choix0;
        uint32_t Texte;
        bool Garde;
    } cas[] = {
        {"oui", info1, p4, 0x02, 0, true},
        {"une information inconnue", 0, p4, 0x02, 0, false},
        {"un eleve inconnu", aListe, 0, 0x02, 0, false},
        {"le choix 3 de la liste", aListe, p4, 0x08, 0, true},
        {"le choix 4 hors de la liste", aListe, p2, 0x10, 0, false},
        {"deux choix d'une liste unique", aListe, p3, 0x06, 0, false},
        {"le choix 3 d'un oui/non", info2, p2, 0x08, 0, false},
        {"un texte court", aTexte, p1, 0, court, true},
        {"un texte trop long", aTexte, p2, 0, long_, false},
        {"un texte absent", aTexte, p3, 0, 9999, false},
    };
    // registered with the record-file layer, as a base's opening does
    ReseauLibererRegistre();
    DeclarerTables();
    std::vector<std::string> traces;
    essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> trace{TraceurParDefaut()->SurLigne};
    TraceurParDefaut()->SurLigne = [&](TCustomTraceur*, const std::string& l) { traces.push_back(l); };
    uint32_t identFichier = 5000;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const size_t tracesAvant = traces.size();
        std::vector<uint8_t> d(40, 0);
        EcrireU32(++identFichier, d.data());
        EcrireU32(c.Info ? LireEnregistrement<InformationDiverse>(c.Info)->Ident : 777, d.data() + 4);
        EcrireU32(c.Eleve ? LireEnregistrement<Eleve>(c.Eleve)->Ident : 888, d.data() + 8);
        EcrireDouble(kIdDebut + 5, d.data() + 16);
        d[24] = c.Choix0;
        EcrireU32(c.Texte == 9999 ? 9999 : c.Texte ? LireEnregistrement<ChaineTexte>(c.Texte)->Ident : 0, d.data() + 32);
        d[36] = 1;
        // As the record-file layer does for each slot of the file: decode, add, then tell the table.
        TUniteTable& u = UniteReponsesQuestionnaire();
        const uint32_t avant = u.Compter();
        ASSERT_TRUE(u.ConvertirDepuisDisque(d.data(), u.Table(), 40 * identFichier, kOperationCreation));
        StockageAjouterRecord(u.Table());
        ASSERT_EQ(StockageStatut, 1);
        u.ApresRecordCharge(d.data(), kOperationCreation);
        EXPECT_EQ(u.Compter(), avant + (c.Garde ? 1 : 0));
        EXPECT_EQ(traces.size(), tracesAvant + (c.Garde ? 0 : 1));
        if (!c.Garde && !traces.empty()) {
            EXPECT_NE(traces.back().find(std::to_string(identFichier)), std::string::npos) << traces.back();
        }
    }
    // The kept ones came from the web.
    EXPECT_EQ(LireEnregistrement<ReponseQuestionnaire>(ReponseQuestionnaireDe(info1, p4))->ReponseSurInternet, 1);
}

} // namespace
